/*
 * Turns notices into English for display. A notice's code selects a sentence template, its
 * arguments replace %1, %2 and so on, and the chart and line numbers go in front. The order of the
 * arguments is a contract between the code that raises a notice, the list beside the enum and the
 * templates here: changing it in one place alone puts numbers in the wrong spots. Nothing here
 * keeps state, so a notice gives the same text each time.
 */
#include "core/exchange/exchange_notice.h"

#include "core/translated_text.h"

namespace stepwright::exchange {
namespace {

// The switch has no default, so compilers that check enum switches can point out a code without a
// sentence. The results are string literals, which live as long as the program.
const char* EnglishSentence(NoticeCode code) {
    switch (code) {
        // "chart 1" is fixed text and %1 is the file's count. The arguments 3, pump-single, Hard,
        // 12 give "chart 1 of the file's 3 pump charts is read (pump-single, Hard, 12)".
        case NoticeCode::FirstOfSeveralChartsRead:
            return "chart 1 of the file's %1 pump charts is read (%2, %3, %4)";
        case NoticeCode::OtherStepsTypesLeftOut:
            return "%1 charts of other steps types are left out";
        case NoticeCode::WideLines:
            return "lines have more characters than the chart's %1 panels (the first is line %2): the first %1 are read";
        case NoticeCode::BracketedNotes:
            return "%1 bracketed notes are read by their kind; their other attributes are left out";
        case NoticeCode::MinesLeftOut: return "%1 mines are left out";
        case NoticeCode::FakeNotesLeftOut: return "%1 fake notes are left out";
        case NoticeCode::KeysoundNotesLeftOut: return "%1 keysound notes are left out";
        case NoticeCode::KeysoundIndicesLeftOut:
            return "%1 keysound indices after notes are left out; their notes are read";
        case NoticeCode::UnknownNotesLeftOut: return "%1 notes of unknown kind '%2' are left out";
        case NoticeCode::NegativeTicksLeftOut:
            return "%1 tick counts at negative beats are left out";
        case NoticeCode::EndlessPausesLeftOut:
            return "%1 pauses of more than a day are left out: the song ends in them";
        case NoticeCode::NotesNeverReached:
            return "%1 notes after a pause of more than a day are left out: the game never reaches them";
        // Here %1 counts lines and %2 is the panels, unlike the wide-line sentence above. The
        // adjacent literals join into one, so the space before the closing quote keeps "the" and
        // "panels" apart.
        case NoticeCode::NarrowLines:
            return "%1 lines have fewer characters than the chart's %2 panels (the first is line %3): the "
                   "panels they leave out are read as empty, as the game reads them";
        case NoticeCode::NoTempo:
            return "the chart has no tempo (#BPMS): 60 BPM is used, as the game does";
        case NoticeCode::SpeedsLeftOut:
            return "speed changes are left out (they change scrolling only)";
        case NoticeCode::ScrollsLeftOut:
            return "scroll changes are left out (they change scrolling only)";
        case NoticeCode::TimeSignaturesLeftOut:
            return "time signatures are left out (they change measure lines only)";
        case NoticeCode::CombosLeftOut: return "combo multipliers are left out";
        case NoticeCode::RollsBecomeHolds: return "%1 rolls become holds";
        case NoticeCode::LiftsBecomeTaps: return "%1 lifts become taps";
        case NoticeCode::HeadsWithoutTail: return "%1 hold heads without a tail are left out";
        case NoticeCode::TailsWithoutHead: return "%1 hold tails without a head are left out";
        case NoticeCode::NotesInWarps:
            return "%1 notes inside warps are left out: the game skips them";
        case NoticeCode::NotesInFakes:
            return "%1 notes inside fake segments are left out: the game does not judge them";
        case NoticeCode::SscTouchingHolds:
            return "%1 holds start a 192nd of a measure after another hold of their panel ends, too close for a row "
                   "between them: each such pair becomes one long note (at rows %2)";
        case NoticeCode::TagsLeftOut:
            return "tags with no place in a chart of ours are left out: %1";
        case NoticeCode::UcsHeaderLeftOut: return "the header :%1 is left out";
        case NoticeCode::UcsTouchingHolds:
            return "%1 holds start on the row after another hold of their panel ends: each such pair becomes one long note";
        case NoticeCode::FirstRowTimeNotHundredths:
            return "the first row's time, %1 ms, is not a whole number of hundredths of a second: an empty row goes before it";
        case NoticeCode::RowsTooFast:
            return "%1 rows come faster than a chart of ours holds (warps, or tempos beyond %2 rows a minute): they take "
                   "the fastest tempo it holds, and the rows after them give the time back";
        // "such fast stretches" points back to the RowsTooFast sentence, so this one makes sense
        // only after it in the list.
        case NoticeCode::LateNotes:
            return "%1 rows with notes inside such fast stretches come up to %2 ms late";
        // %2 is a row of the chart, not a line of the file; a file line would go into the notice's
        // line field and be said in front.
        case NoticeCode::MendedPauses:
            return "tempos or pauses that are not whole rows a minute or whole milliseconds: %1 rows (the first is row %2) "
                   "get a pause of whole milliseconds that keeps every row within half a millisecond";
        case NoticeCode::PlayerNeitherSingleNorDouble:
            return "the player \"%1\" is neither SINGLE nor DOUBLE: the chart is written as a double chart";
        // The template takes three values while the notice lists two, count and panels.
        // EnglishText supplies %3.
        case NoticeCode::CodesOutsidePanels:
            return "%1 codes outside the %2 panels of a %3 chart (or '2' codes inside rows) are left out";
        case NoticeCode::OneRowHoldsAsTaps: return "%1 long notes of one row are written as taps";
        case NoticeCode::FieldsWithoutPlace:
            return "header fields with no place in this format are left out: %1";
        case NoticeCode::CommandsAfterLastRow:
            return "%1 commands after the last row are left out (they change no row's time)";
        // Holds a single tag; ExportChartFile adds one notice for each such field instead of
        // joining the names.
        case NoticeCode::HeaderFieldWrittenOtherwise:
            return "the header field %1 is written otherwise than held";
        case NoticeCode::CharactersReplaced:
            return "%1 characters that code page 949 cannot hold are written as '?'";
        // For example, a tick count of 10 does not divide 48, and the next smaller one that does
        // is 8.
        case NoticeCode::TicksNotDividing48:
            return "%1 rows have a tick count that does not divide 48: they are written with the next smaller one that "
                   "does and a tempo that keeps their times";
        case NoticeCode::RowsTooFastForSsc:
            return "%1 rows are faster than .ssc holds at their tick count: they are written with a finer one and a "
                   "tempo that keeps their times";
        // %2, the largest split, stands twice: as the limit that was passed and as the value
        // written.
        case NoticeCode::UcsSplitCapped:
            return "%1 rows have a tick count above %2: they are written with Split %2 and a tempo that keeps their times";
        case NoticeCode::UcsPauseAfterLastRow: return "the pause after the last row is left out";
        // "its" needs the "chart N: " prefix to refer to, so this notice and the next should have
        // their chart number set.
        case NoticeCode::PackTitleLeftOut:
            return "its TITLE is left out: the pack takes the first chart's";
        case NoticeCode::PackSongFileLeftOut:
            return "its SONGFILE is left out: the pack takes the first chart's";
    }
    // Reached only by a value that matches no case above; the prefixes are still put in front of
    // the empty sentence.
    return "";
}

}  // namespace

// For CodesOutsidePanels the first filling is thrown away and the template filled afresh with a
// third argument: 4 and 10 give "4 codes outside the 10 panels of a double chart", while 4 and 5
// give "a single chart". The size check keeps the indexing of the two arguments in range.
std::string EnglishText(const Notice& notice) {
    std::string sentence = FillArgs(EnglishSentence(notice.code), notice.args);
    // The double or single of CodesOutsidePanels is a word of the sentence.
    if (notice.code == NoticeCode::CodesOutsidePanels && notice.args.size() == 2)
        sentence = FillArgs(
            EnglishSentence(notice.code),
            {notice.args[0], notice.args[1], notice.args[1] == "10" ? "double" : "single"});
    if (notice.line > 0) sentence = "line " + std::to_string(notice.line) + ": " + sentence;
    if (notice.chart > 0) sentence = "chart " + std::to_string(notice.chart) + ": " + sentence;
    return sentence;
}

// Gives one text per notice in the same order, so positions in the two lists match; an empty list
// gives an empty one.
std::vector<std::string> EnglishTexts(const std::vector<Notice>& notices) {
    std::vector<std::string> texts;
    for (const Notice& notice : notices) texts.push_back(EnglishText(notice));
    return texts;
}

}  // namespace stepwright::exchange
