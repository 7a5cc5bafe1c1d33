/*
 * Holds the one table that ties each control to its header field, label, size and place, and
 * answers lookups by control or browse button from it. The bar builds and fills itself from this
 * table, and the document uses it to turn a control number back into a field. The conversions
 * below carry values between control text and the chart's integers and wide strings.
 */
#include "app/songbar/song_info_controls.h"

#include <QtGlobal>
#include <algorithm>

#include "core/numbers.h"

namespace stepwright::songbar {

// The table is built on the first call and lives until the program ends, so pointers from
// FindBarField stay valid. Entries must stay grouped by row, as the bar opens a new line whenever
// the row changes.
const std::vector<BarField>& BarFields() {
    using F = SongField;
    // The file fields are about 24 characters wide: a usual file name shows whole.
    // The labels are shown through QCoreApplication::translate; the header
    // tags among them read the same in every language.
    static const std::vector<BarField> fields = {
        {F::TITLE, Title, QT_TRANSLATE_NOOP("SongInfoControls", "제목"), 138, true, 0, 0, 0},
        {F::DIFFICULTY, Difficulty, QT_TRANSLATE_NOOP("SongInfoControls", "난이도"), 44, true, 0,
         12, 0},
        {F::TICKCOUNT, TickCount, QT_TRANSLATE_NOOP("SongInfoControls", "틱카운트"), 50, true, 0, 4,
         0, true},
        {F::PLAYER, Player, QT_TRANSLATE_NOOP("SongInfoControls", "플레이어"), 63, true, 0, 4, 0},
        {F::PLAYER, PlayerText, nullptr, 44, false, 0, 0, 0},
        {F::BPM, Bpm, "BPM", 44, true, 1, 0, 0},
        {F::BPM2, Bpm2, "BPM2", 44, false, 1, 0, 0},
        {F::BPM3, Bpm3, "BPM3", 44, false, 1, 0, 0},
        {F::STARTTIME2, StartTime2, "STARTTIME2", 44, false, 1, 0, 0},
        {F::STARTTIME3, StartTime3, "STARTTIME3", 44, false, 1, 0, 0},
        {F::STARTTIME, StartTime, "STARTTIME", 44, true, 2, 0, 0},
        {F::BUNKI, Bunki, QT_TRANSLATE_NOOP("SongInfoControls", "분기"), 44, false, 2, 0, 0},
        {F::BUNKI2, Bunki2, QT_TRANSLATE_NOOP("SongInfoControls", "분기2"), 44, false, 2, 0, 0},
        {F::SONGFILE, SongFile, QT_TRANSLATE_NOOP("SongInfoControls", "송파일"), 4 * 24, true, 3, 0,
         BrowseSong},
        {F::INTROFILE, IntroFile, QT_TRANSLATE_NOOP("SongInfoControls", "인트로파일"), 4 * 24, true,
         3, 8, BrowseIntro},
        {F::DISCFILE, DiscFile, QT_TRANSLATE_NOOP("SongInfoControls", "디스크파일"), 4 * 24, true,
         3, 8, BrowseDisc},
        {F::TITLEFILE, TitleFile, QT_TRANSLATE_NOOP("SongInfoControls", "타이틀파일"), 4 * 24, true,
         3, 8, BrowseTitle},
    };
    return fields;
}

const BarField* FindBarField(int control) {
    const auto& fields = BarFields();
    auto it = std::find_if(fields.begin(), fields.end(),
                           [control](const BarField& field) { return field.control == control; });
    return it == fields.end() ? nullptr : &*it;
}

// Fields without a button store 0, so without the test for 0 a call with 0 would match the first
// entry and return Title.
int BrowseTarget(int button) {
    for (const BarField& field : BarFields())
        if (button != 0 && field.browseButton == button) return field.control;
    return 0;
}

QString IntegerFieldText(int32_t value) { return value < 0 ? QString() : QString::number(value); }

// The empty case is handled first because it means "not set", unlike "0". Every negative value
// comes back as -1 after a round trip: -5 shows as empty and reads as -1.
int32_t IntegerFieldValue(const QString& text) {
    if (text.isEmpty()) return -1;
    return LeadingInteger(ToWide(text));
}

QString LimitFieldText(const QString& text) {
    if (text.size() <= kMaxFieldLength) return text;
    QString cut = text.left(kMaxFieldLength);
    // If the 255th unit opens a surrogate pair, its other half was cut off, so it goes too and 254
    // units remain.
    if (cut.back().isHighSurrogate()) cut.chop(1);
    return cut;
}

std::wstring ToWide(const QString& text) { return text.toStdWString(); }
QString FromWide(const std::wstring& text) { return QString::fromStdWString(text); }

}  // namespace stepwright::songbar
