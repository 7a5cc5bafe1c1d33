#pragma once
// The choices test play and recording remember between runs.

#include "core/play/record_grid.h"

namespace stepwright::test_play_settings {

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 8;

int Speed();
void SetSpeed(int speed);  // clamped to 1..8
bool Autoplay();
void SetAutoplay(bool on);
// Milliseconds taken off each recorded press, 0 to 500.
int RecordLatencyMs();
void SetRecordLatencyMs(int ms);
RecordGrid RecordGridChoice();
void SetRecordGridChoice(RecordGrid grid);

}  // namespace stepwright::test_play_settings
