#pragma once
// What an import or export could not carry, as a fact with its numbers and
// names rather than a sentence, so that the command-line tool can say it in
// English and the editor in Korean from the same fact.

#include <string>
#include <vector>

namespace stepwright::exchange {

enum class NoticeCode {
    // Reading .ssc, .sm and .ucs files
    FirstOfSeveralChartsRead,    // charts in the file, steps type, difficulty, meter
    OtherStepsTypesLeftOut,      // count
    WideLines,                   // panels, first line
    BracketedNotes,              // count
    MinesLeftOut,                // count
    FakeNotesLeftOut,            // count
    KeysoundNotesLeftOut,        // count
    KeysoundIndicesLeftOut,      // count
    UnknownNotesLeftOut,         // count, code
    NegativeTicksLeftOut,        // count
    EndlessPausesLeftOut,      // count
    NotesNeverReached,         // count
    NarrowLines,                 // count, panels, first line
    NoTempo,
    SpeedsLeftOut,
    ScrollsLeftOut,
    TimeSignaturesLeftOut,
    CombosLeftOut,
    RollsBecomeHolds,           // count
    LiftsBecomeTaps,            // count
    HeadsWithoutTail,           // count
    TailsWithoutHead,           // count
    NotesInWarps,               // count
    NotesInFakes,               // count
    SscTouchingHolds,           // count, rows
    TagsLeftOut,                // tag names
    UcsHeaderLeftOut,           // header key
    UcsTouchingHolds,           // count
    FirstRowTimeNotHundredths,  // milliseconds
    RowsTooFast,                // count, rows a minute
    LateNotes,                  // count, milliseconds
    MendedPauses,               // count, first row
    // Writing
    PlayerNeitherSingleNorDouble,  // player
    CodesOutsidePanels,            // count, panels
    OneRowHoldsAsTaps,             // count
    FieldsWithoutPlace,            // tags
    CommandsAfterLastRow,          // count
    HeaderFieldWrittenOtherwise,   // tag
    CharactersReplaced,            // count
    TicksNotDividing48,            // count
    RowsTooFastForSsc,             // count
    UcsSplitCapped,                // count, largest split
    UcsPauseAfterLastRow,
    PackTitleLeftOut,
    PackSongFileLeftOut,
};

struct Notice {
    NoticeCode code;
    // The numbers and names the sentence takes, in the order listed above.
    std::vector<std::string> args;
    int line = 0;   // the file line it is about; 0 for none
    int chart = 0;  // in a song pack, the chart it is about (from 1); 0 for none
    bool operator==(const Notice&) const = default;
};

// The sentence with its "chart N: " and "line N: " in front, in English.
std::string EnglishText(const Notice& notice);
std::vector<std::string> EnglishTexts(const std::vector<Notice>& notices);

}  // namespace stepwright::exchange
