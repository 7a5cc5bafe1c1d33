/*
 * Reads and writes the remembered choices through QSettings, one getter and setter for each.
 * Numbers are clamped both ways, so callers get a value in range even if the store was changed
 * elsewhere. Nothing is cached: each call goes to the settings again.
 */
#include "app/testplay/test_play_settings.h"

#include <QSettings>
#include <algorithm>

#include "app/settings/app_settings.h"
#include "core/play/recording.h"

namespace stepwright::test_play_settings {

using namespace app_settings;

namespace {

constexpr int kMostLatencyMs = 500;

// Falls back when the key is absent or its value does not convert to an integer. Range is left to
// the caller.
int ReadInt(const char* key, int fallback) {
    bool ok = false;
    const int value = QSettings().value(QLatin1String(key), fallback).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

int Speed() {
    // A stored 12 reads as 8 and a stored 0 as 1.
    return std::clamp(ReadInt(kTestPlaySpeed, kTestPlaySpeedDefault), kSlowestSpeed, kFastestSpeed);
}

void SetSpeed(int speed) {
    QSettings().setValue(QLatin1String(kTestPlaySpeed),
                         std::clamp(speed, kSlowestSpeed, kFastestSpeed));
}

int LeadInMs() {
    return std::clamp(ReadInt(kTestPlayLeadInMs, kTestPlayLeadInMsDefault), 0, kLongestLeadInMs);
}

void SetLeadInMs(int ms) {
    QSettings().setValue(QLatin1String(kTestPlayLeadInMs), std::clamp(ms, 0, kLongestLeadInMs));
}

bool Autoplay() {
    return QSettings().value(QLatin1String(kTestPlayAutoplay), kTestPlayAutoplayDefault).toBool();
}

void SetAutoplay(bool on) { QSettings().setValue(QLatin1String(kTestPlayAutoplay), on); }

int RecordLatencyMs() {
    return std::clamp(ReadInt(kRecordLatencyMs, kRecordLatencyMsDefault), 0, kMostLatencyMs);
}

void SetRecordLatencyMs(int ms) {
    QSettings().setValue(QLatin1String(kRecordLatencyMs), std::clamp(ms, 0, kMostLatencyMs));
}

int RecordLongNoteMs() {
    // The default belongs to Recording, so the two cannot drift apart; the clamp still applies to
    // it.
    return std::clamp(ReadInt(kRecordLongNoteMs, static_cast<int>(Recording::kLongNoteMsDefault)),
                      kLeastLongNoteMs, kMostLongNoteMs);
}

void SetRecordLongNoteMs(int ms) {
    QSettings().setValue(QLatin1String(kRecordLongNoteMs),
                         std::clamp(ms, kLeastLongNoteMs, kMostLongNoteMs));
}

RecordGrid RecordGridChoice() {
    // Unknown numbers fall to EveryRow instead of being cast to an enum value that does not exist.
    // The setter stores the enum's integer, so 1 and 2 here must match the values in RecordGrid
    // for a choice to survive the round trip.
    switch (ReadInt(kRecordGrid, kRecordGridDefault)) {
        case 1: return RecordGrid::EverySecondRow;
        case 2: return RecordGrid::EveryBeat;
        default: return RecordGrid::EveryRow;
    }
}

void SetRecordGridChoice(RecordGrid grid) {
    QSettings().setValue(QLatin1String(kRecordGrid), static_cast<int>(grid));
}

}  // namespace stepwright::test_play_settings
