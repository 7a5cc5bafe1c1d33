#pragma once
// Why an import or export was refused, as a fact with its numbers and names
// rather than a sentence, so that the command-line tool can say it in
// English and the editor in Korean from the same fact (as notices are).

#include <optional>
#include <string>
#include <vector>

#include "core/file_io.h"

namespace stepwright::exchange {

enum class RefusalCode {
    // Files and formats
    NotAChartFile,  // (the path is said in front)
    NotASimfile,
    NotAnExportFormat,
    SmNotWritten,
    PackNotSsc,
    NotAValidPtn,       // the chart reader's reason
    CannotOpenFile,     // path, error number, the system's message
    CannotReadFile,     // path, error number, the system's message
    CannotSaveFile,     // path, error number, the system's message
    FileTooLarge,       // path
    FileTooLargeBytes,  // path, bytes
    // Simfiles
    NoPumpChart,
    NoSuchChart,          // pump charts in the file, the chart asked for
    TwoPlayerChart,       // steps type
    TooManyMeasures,      // measures
    EntryNotBeatValue,    // tag, entry
    EntryNotBeatValues,   // tag, entry
    EntryWithoutBeat,     // tag, entry
    EntryOutsideChart,    // tag, entry
    EntryValueNotNumber,  // tag, entry
    NegativeLength,       // tag, beat
    TempoNotAboveZero,    // tempo, beat
    PauseOutOfRange,      // seconds, beat
    TickCountOutOfRange,  // tick count
    RowsNeededOverLimit,  // rows
    OffsetOutOfRange,
    // .ucs files
    UcsHeaderWithoutEquals,
    UcsUnknownMode,  // mode
    UcsBpmNotAboveZero,
    UcsDelayOutOfRange,
    UcsSplitOutOfRange,  // largest split
    UcsBeatOutOfRange,
    UcsRowsBeforeMode,
    UcsRowsBeforeTempo,
    UcsRowWidth,    // characters of the row, columns of the mode
    RowsOverLimit,  // rows
    UcsNegativeDelayInside,
    UcsRowsTooFast,  // rows a minute
    UcsRowsTooSlow,
    UcsUnknownCharacter,  // character
    UcsNoMode,
    // Writing
    ChartTooLong,  // rows of the chart, rows allowed
    StartTooFar,   // milliseconds
    PauseTooLong,  // row, milliseconds
    RowTooFast,    // row, rows a minute, rows a minute allowed
    EmptyPack,
    PackDoesNotReadBack,  // charts
};

// An export refused because the format cannot hold the chart: by its writer,
// or when what it wrote did not read back.
enum class HoldingStage { None, Writing, ReadingBack };

struct Refusal {
    Refusal() = default;
    Refusal(RefusalCode why, std::vector<std::string> arguments = {},
            std::optional<size_t> fileLine = {})
        : code(why), args(std::move(arguments)), line(fileLine) {}

    RefusalCode code = RefusalCode::NotAChartFile;
    // The numbers and names the sentence takes, in the order listed above.
    std::vector<std::string> args;
    std::optional<size_t> line;  // the file line it is about
    int chart = 0;               // in a song pack, the chart it is about (from 1); 0 for none
    HoldingStage stage = HoldingStage::None;
    std::string path;  // the file it is about, said first; empty for none
    bool operator==(const Refusal&) const = default;
};

// The whole reason in English, the file first: as the command-line tool
// has always said it.
std::string EnglishText(const Refusal& refusal);

// For a file that could not be opened, read or saved.
Refusal RefusalOf(const FileFailure& failure);

// Sets the fact and its English together, so that the two never part.
template <class Result>
void Refuse(Result& result, Refusal refusal) {
    result.error = EnglishText(refusal);
    result.refusal = std::move(refusal);
}

}  // namespace stepwright::exchange
