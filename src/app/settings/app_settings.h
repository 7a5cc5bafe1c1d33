#pragma once
// The settings file, ~/.config/Stepwright/Stepwright.conf, and every setting
// the editor reads from it, with the value it takes when the file has none.
// Each setting is written with that value on start-up, so that a user looking
// in the file finds all of them to edit.

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace stepwright::app_settings {

inline constexpr const char* kOrganization = "Stepwright";
inline constexpr const char* kApplication = "Stepwright";

inline constexpr const char* kAutosaveSeconds = "Settings/AutosaveSeconds";
inline constexpr int kAutosaveSecondsDefault = 60;
inline constexpr const char* kShowWaveform = "Settings/ShowWaveform";
inline constexpr bool kShowWaveformDefault = false;
// 1 약하게, 2 보통, 3 강하게.
inline constexpr const char* kWaveformStrength = "Settings/WaveformStrength";
inline constexpr int kWaveformStrengthDefault = 2;
inline constexpr const char* kFollowPlayingRow = "Settings/FollowPlayingRow";
inline constexpr bool kFollowPlayingRowDefault = false;
inline constexpr const char* kAssistTick = "Settings/AssistTick";
inline constexpr bool kAssistTickDefault = false;
inline constexpr const char* kPlaybackRatePercent = "Settings/PlaybackRatePercent";
inline constexpr int kPlaybackRatePercentDefault = 100;
// The speed of a chart opened without a choice of its own (new charts among
// them): the last speed chosen.
inline constexpr const char* kDefaultSpeed = "Settings/DefaultSpeed";
inline constexpr unsigned kDefaultSpeedDefault = 1;
// How many charts' own speed and mode (group "Chart Views") are kept.
inline constexpr const char* kChartViewsKept = "Settings/ChartViewsKept";
inline constexpr int kChartViewsKeptDefault = 100;
inline constexpr const char* kChartViewsGroup = "Chart Views";
inline constexpr const char* kShowOverview = "Settings/ShowOverview";
inline constexpr bool kShowOverviewDefault = true;
// Test play's scroll speed, 1 to 8, and whether the notes play themselves.
inline constexpr const char* kTestPlaySpeed = "TestPlay/Speed";
inline constexpr int kTestPlaySpeedDefault = 2;
inline constexpr const char* kTestPlayAutoplay = "TestPlay/Autoplay";
inline constexpr bool kTestPlayAutoplayDefault = false;
// How long test play shows the first notes and counts in before the song.
inline constexpr const char* kTestPlayLeadInMs = "TestPlay/LeadInMs";
inline constexpr int kTestPlayLeadInMsDefault = 2000;
// Recording: how long after the sound the keyboard's presses arrive, and the
// rows a press may land on (0 every row, 1 every second row, 2 every beat).
inline constexpr const char* kRecordLatencyMs = "Record/InputLatencyMs";
inline constexpr int kRecordLatencyMsDefault = 0;
inline constexpr const char* kRecordGrid = "Record/Grid";
inline constexpr int kRecordGridDefault = 0;
// How long a recorded press must at least be held to make a long note.
inline constexpr const char* kRecordLongNoteMs = "Record/LongNoteMs";
// The interface's language, "ko" or "en".
inline constexpr const char* kLanguage = "Settings/Language";
inline constexpr const char* kLanguageDefault = "ko";
// Empty: the open dialog starts where Qt puts it.
inline constexpr const char* kLastOpenFolder = "Settings/LastOpenFolder";

// The recent-file list (group "Recent File List") and the charts' own views
// (group "Chart Views") are not among them: the editor keeps them as charts
// are opened and viewed, and they have nothing to default to.
std::vector<std::pair<QString, QVariant>> Defaults();

// The organisation the settings were kept under before they moved to
// kOrganization.
QString OldOrganization();

// Sets the application's names (which place the settings file), brings the
// old file's settings over when there is no new file yet, and writes each
// setting the file does not hold with its default.
void Prepare();

}  // namespace stepwright::app_settings
