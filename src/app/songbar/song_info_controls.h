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
inline constexpr int Bpm2 = 1004;  // hidden
inline constexpr int Bpm3 = 1005;  // hidden
inline constexpr int StartTime = 1006;
inline constexpr int StartTime2 = 1007;  // hidden
inline constexpr int Difficulty = 1008;
inline constexpr int Bunki = 1009;   // hidden
inline constexpr int Bunki2 = 1010;  // hidden
inline constexpr int IntroFile = 1011;
inline constexpr int SongFile = 1012;
inline constexpr int DiscFile = 1013;
inline constexpr int TitleFile = 1014;
inline constexpr int StartTime3 = 1015;  // hidden
inline constexpr int TickCount = 1021;
inline constexpr int Player = 1022;  // combo box
inline constexpr int BrowseSong = 1038;
inline constexpr int BrowseIntro = 1039;
inline constexpr int BrowseDisc = 1040;
inline constexpr int BrowseTitle = 1041;

// Longest text taken from a control.
inline constexpr int kMaxFieldLength = 255;

// A control of the bar and the header field it shows, in the bar's order:
// everything the bar's layout, its filling and the edits need of a field.
// The player field has two: the combo box and a hidden edit control.
struct BarField {
    SongField field;
    int control;
    const char* label;  // nullptr: none; Korean, translated with context "SongInfoControls"
    int widthUnits;     // dialog units
    bool shown;
    int row;           // the bar's line, 0 to 3
    int spaceBefore;   // dialog units before the label
    int browseButton;  // 0: none
    // A negative number leaves the control as it was instead of emptying it.
    bool negativeKeepsText = false;
};
const std::vector<BarField>& BarFields();
const BarField* FindBarField(int control);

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
