/*
 * Links the song bar's control numbers to members of SongInfo and converts between field text and
 * stored values. A binding carries two member pointers, one for text and one for an integer;
 * exactly one is set in each row, so callers must check which before using it.
 */
#include "app/song_info_controls.h"

#include <algorithm>

#include "core/numbers.h"

namespace stepwright::songbar {

const std::vector<EditBinding>& EditBindings() {
    static const std::vector<EditBinding> bindings = {
        {Title, &SongInfo::TITLE, nullptr},
        {PlayerText, &SongInfo::PLAYER, nullptr},
        {Bpm, &SongInfo::BPM, nullptr},
        {Bpm2, &SongInfo::BPM2, nullptr},
        {Bpm3, &SongInfo::BPM3, nullptr},
        {IntroFile, &SongInfo::INTROFILE, nullptr},
        {SongFile, &SongInfo::SONGFILE, nullptr},
        {DiscFile, &SongInfo::DISCFILE, nullptr},
        {TitleFile, &SongInfo::TITLEFILE, nullptr},
        {StartTime, nullptr, &SongInfo::STARTTIME},
        {StartTime2, nullptr, &SongInfo::STARTTIME2},
        {Difficulty, nullptr, &SongInfo::DIFFICULTY},
        {Bunki, nullptr, &SongInfo::BUNKI},
        {Bunki2, nullptr, &SongInfo::BUNKI2},
        {StartTime3, nullptr, &SongInfo::STARTTIME3},
        {TickCount, nullptr, &SongInfo::TICKCOUNT},
    };
    return bindings;
}

// The result points into the static table, which is built once and never changes, so it stays
// valid. A control without a binding gives nullptr.
const EditBinding* FindEditBinding(int control) {
    const auto& bindings = EditBindings();
    auto it = std::find_if(bindings.begin(), bindings.end(),
                           [control](const EditBinding& binding) { return binding.control == control; });
    return it == bindings.end() ? nullptr : &*it;
}

// Gives the edit field that belongs to a browse button, or 0 for any other number.
int BrowseTarget(int button) {
    switch (button) {
    case BrowseSong: return SongFile;
    case BrowseIntro: return IntroFile;
    case BrowseDisc: return DiscFile;
    case BrowseTitle: return TitleFile;
    default: return 0;
    }
}

QString IntegerFieldText(int32_t value) { return value < 0 ? QString() : QString::number(value); }

// Empty text and -1 stand for each other. Any negative value shows as empty, so -7 would read back
// as -1, while 0 shows as "0".
int32_t IntegerFieldValue(const QString& text) {
    if (text.isEmpty()) return -1;
    return LeadingInteger(ToWide(text));
}

QString LimitFieldText(const QString& text) {
    if (text.size() <= kMaxFieldLength) return text;
    QString cut = text.left(kMaxFieldLength);
    // The limit counts UTF-16 units. A cut in the middle of a surrogate pair would leave half a
    // character, so that half goes too and the result is one unit shorter than the limit.
    if (cut.back().isHighSurrogate()) cut.chop(1);
    return cut;
}

std::wstring ToWide(const QString& text) { return text.toStdWString(); }
QString FromWide(const std::wstring& text) { return QString::fromStdWString(text); }

}  // namespace stepwright::songbar
