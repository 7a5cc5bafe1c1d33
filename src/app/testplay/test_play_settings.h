#pragma once
// The choices test play and recording remember between runs.

#include "core/play/record_grid.h"

namespace stepwright::test_play_settings {

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 8;

int Speed();
void SetSpeed(int speed);  // clamped to 1..8
// Milliseconds of counting in before the song starts, 0 to kLongestLeadInMs.
inline constexpr int kLongestLeadInMs = 10'000;
int LeadInMs();
void SetLeadInMs(int ms);
bool Autoplay();
void SetAutoplay(bool on);
// Milliseconds taken off each recorded press, 0 to 500.
int RecordLatencyMs();
void SetRecordLatencyMs(int ms);
// The least hold of a recorded long note, 50 to 2000 ms (Recording's
// default until set).
inline constexpr int kLeastLongNoteMs = 50;
inline constexpr int kMostLongNoteMs = 2000;
int RecordLongNoteMs();
void SetRecordLongNoteMs(int ms);
RecordGrid RecordGridChoice();
void SetRecordGridChoice(RecordGrid grid);

}  // namespace stepwright::test_play_settings
