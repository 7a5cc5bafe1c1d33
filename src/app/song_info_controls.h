#pragma once
// The controls of the song information bar by number, the header field each
// edit control stands for, and the conversions between field and text.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/song_info.h"

namespace stepwright::songbar {

inline constexpr int Title = 1001;
inline constexpr int PlayerText = 1002;  // hidden
inline constexpr int Bpm = 1003;
inline constexpr int Bpm2 = 1004;        // hidden
inline constexpr int Bpm3 = 1005;        // hidden
inline constexpr int StartTime = 1006;
inline constexpr int StartTime2 = 1007;  // hidden
inline constexpr int Difficulty = 1008;
inline constexpr int Bunki = 1009;       // hidden
inline constexpr int Bunki2 = 1010;      // hidden
inline constexpr int IntroFile = 1011;
inline constexpr int SongFile = 1012;
inline constexpr int DiscFile = 1013;
inline constexpr int TitleFile = 1014;
inline constexpr int StartTime3 = 1015;  // hidden
inline constexpr int TickCount = 1021;
inline constexpr int Player = 1022;      // combo box
inline constexpr int BrowseSong = 1038;
inline constexpr int BrowseIntro = 1039;
inline constexpr int BrowseDisc = 1040;
inline constexpr int BrowseTitle = 1041;

// Longest text taken from a control.
inline constexpr int kMaxFieldLength = 255;

// An edit control and its field: exactly one of text and number is set.
struct EditBinding {
    int control;
    std::wstring SongInfo::*text;
    int32_t SongInfo::*number;
};
const std::vector<EditBinding>& EditBindings();
const EditBinding* FindEditBinding(int control);

// The edit control that a browse button fills; 0 for another number.
int BrowseTarget(int button);

// Integer fields: a negative value shows as an empty field, an empty field
// stores -1, any other text its leading decimal number (0 when none).
QString IntegerFieldText(int32_t value);
int32_t IntegerFieldValue(const QString& text);

// The first kMaxFieldLength UTF-16 units, never ending inside a surrogate pair.
QString LimitFieldText(const QString& text);

std::wstring ToWide(const QString& text);
QString FromWide(const std::wstring& text);

}  // namespace stepwright::songbar
