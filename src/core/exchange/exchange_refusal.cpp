/*
 * Puts refusals into English and turns file failures into refusals. The sentence is built from
 * front to back: path, holding stage, chart, line, then the template with its arguments filled in.
 * Refuse calls this whenever it stores a refusal, so a refusal changed afterwards has to go
 * through Refuse again or the stored text goes stale. File failures carry their path as an
 * argument inside the sentence, while other refusals get it as a prefix.
 */
#include "core/exchange/exchange_refusal.h"

#include "core/exchange/exchange_notice.h"
#include "core/translated_text.h"

namespace stepwright::exchange {
namespace {

// The %n numbers follow the argument order listed beside the enum, and a template may pass over an
// argument it does not show.
const char* EnglishSentence(RefusalCode code) {
    switch (code) {
        case RefusalCode::NotAChartFile: return "not a .ptn, .ssc, .sm or .ucs file";
        case RefusalCode::NotASimfile: return "not an .ssc or .sm file";
        case RefusalCode::NotAnExportFormat: return "not a .ptn, .ssc or .ucs file";
        case RefusalCode::SmNotWritten:
            return "charts are exported as .ssc, which StepMania reads in place of .sm";
        case RefusalCode::PackNotSsc: return "a song pack is written as .ssc";
        case RefusalCode::NotAValidPtn: return "not a valid chart: %1";
        // %2, the system's error number, is left out on purpose of the sentence: "a.ssc", 2 and
        // "No such file" give: cannot open "a.ssc": No such file.
        case RefusalCode::CannotOpenFile: return "cannot open \"%1\": %3";
        case RefusalCode::CannotReadFile: return "cannot read \"%1\": %3";
        case RefusalCode::CannotSaveFile: return "cannot save \"%1\": %3";
        case RefusalCode::FileTooLarge: return "\"%1\" is too large to be a chart";
        case RefusalCode::FileTooLargeBytes: return "\"%1\" is too large to be a chart (%2 bytes)";
        case RefusalCode::NoPumpChart:
            return "the file holds no pump-single, pump-double or pump-halfdouble chart";
        case RefusalCode::TwoPlayerChart:
            return "a %1 chart holds two players' notes in one chart, which a chart of ours cannot hold";
        // The count in the file comes first and the number asked for second; 2 and 5 give "the
        // file holds 2 pump charts; there is no chart 5".
        case RefusalCode::NoSuchChart: return "the file holds %1 pump charts; there is no chart %2";
        case RefusalCode::TooManyMeasures: return "the chart has more than %1 measures";
        // The tag is passed without its '#', which the template adds: BPMS and 4:120 give: #BPMS:
        // "4:120" is not beat=value.
        case RefusalCode::EntryNotBeatValue: return "#%1: \"%2\" is not beat=value";
        case RefusalCode::EntryNotBeatValues: return "#%1: \"%2\" is not beat=values";
        case RefusalCode::EntryWithoutBeat: return "#%1: \"%2\" has no beat number";
        case RefusalCode::EntryOutsideChart: return "#%1: \"%2\" lies outside the chart's beats";
        case RefusalCode::EntryValueNotNumber:
            return "#%1: \"%2\" has a value that is not a number";
        case RefusalCode::NegativeLength: return "#%1 at beat %2 has a negative length";
        case RefusalCode::TempoNotAboveZero:
            return "the tempo %1 at beat %2 is not above 0 (negative tempos as warps are not read)";
        case RefusalCode::PauseOutOfRange:
            return "a pause of %1 s at beat %2 is not between 0 and a day (negative pauses as warps are not read)";
        // The range 0 to 48 is part of the text and not an argument, so a change of that limit
        // needs a change here too.
        case RefusalCode::TickCountOutOfRange:
            return "a tick count of %1 is not a whole number from 0 to 48";
        case RefusalCode::RowsNeededOverLimit: return "the chart would need more than %1 rows";
        case RefusalCode::OffsetOutOfRange:
            return "#OFFSET is not a number of seconds within a day";
        case RefusalCode::UcsHeaderWithoutEquals: return "a header line without '='";
        case RefusalCode::UcsUnknownMode: return "the mode \"%1\" is neither Single nor Double";
        case RefusalCode::UcsBpmNotAboveZero: return "the BPM is not a number above 0";
        case RefusalCode::UcsDelayOutOfRange:
            return "the Delay is not a number of milliseconds within a day";
        // The upper limit is an argument here, whereas the Beat sentence below has its 1000
        // written out.
        case RefusalCode::UcsSplitOutOfRange: return "the Split is not a whole number from 1 to %1";
        case RefusalCode::UcsBeatOutOfRange: return "the Beat is not a whole number from 1 to 1000";
        case RefusalCode::UcsRowsBeforeMode: return "rows before :Mode=Single or :Mode=Double";
        case RefusalCode::UcsRowsBeforeTempo: return "rows before the block's :BPM and :Split";
        case RefusalCode::UcsRowWidth: return "a row of %1 characters; the mode needs %2";
        case RefusalCode::RowsOverLimit: return "the chart has more than %1 rows";
        case RefusalCode::UcsNegativeDelayInside:
            return "a negative Delay inside the chart cannot be held";
        case RefusalCode::UcsRowsTooFast:
            return "the block's BPM x Split gives more than %1 rows a minute";
        case RefusalCode::UcsRowsTooSlow:
            return "the block's BPM x Split gives rows longer than a day";
        case RefusalCode::UcsUnknownCharacter: return "the character '%1' is none of . X M H W";
        case RefusalCode::UcsNoMode: return "the file has no :Mode=Single or :Mode=Double line";
        case RefusalCode::ChartTooLong:
            return "the chart has %1 rows, more than the %2 an exchanged chart may have";
        case RefusalCode::StartTooFar:
            return "the start time, %1 ms, is more than a day from the song's start";
        case RefusalCode::PauseTooLong:
            return "the pause after row %1, %2 ms, is longer than a day";
        case RefusalCode::RowTooFast: return "row %1's tempo gives %2 rows a minute, more than %3";
        case RefusalCode::EmptyPack: return "a song pack needs at least one chart";
        // %1 is the number of charts that went into the pack, not the number found on reading it
        // back.
        case RefusalCode::PackDoesNotReadBack: return "the pack does not read back as %1 charts";
    }
    return "";
}

}  // namespace

std::string EnglishText(const Refusal& refusal) {
    std::string text;
    if (!refusal.path.empty()) text += refusal.path + ": ";
    // Built even for chart 0, which means none; the uses below check for a number above 0 first.
    const std::string chart = "chart " + std::to_string(refusal.chart);
    // A chart of a pack that did not read back is named within the phrase.
    if (refusal.stage == HoldingStage::ReadingBack && refusal.chart > 0)
        text += "the format cannot hold " + chart + ": ";
    else if (refusal.stage != HoldingStage::None)
        text += "the format cannot hold this chart: ";
    // Left out after reading back, where the phrase above has already named the chart. In the
    // Writing stage it follows the general phrase: "the format cannot hold this chart: chart 3: ".
    if (refusal.chart > 0 && refusal.stage != HoldingStage::ReadingBack) text += chart + ": ";
    // The line is optional, with no number standing for none as in a notice, so a line that is set
    // is printed whatever its value.
    if (refusal.line) text += "line " + std::to_string(*refusal.line) + ": ";
    return text + FillArgs(EnglishSentence(refusal.code), refusal.args);
}

// Leaves the refusal's own path empty, because the sentences quote the path from the first
// argument; setting both would say it twice.
Refusal RefusalOf(const FileFailure& failure) {
    // One list serves the three system failures, in the order path, error number, message that
    // their templates count on.
    const std::vector<std::string> withError = {failure.path, std::to_string(failure.error),
                                                failure.message};
    switch (failure.step) {
        case FileFailure::Step::Open: return {RefusalCode::CannotOpenFile, withError};
        case FileFailure::Step::Read: return {RefusalCode::CannotReadFile, withError};
        case FileFailure::Step::Save: return {RefusalCode::CannotSaveFile, withError};
        // Leaves the switch because a file that is too large has no system error to report and
        // takes other arguments.
        case FileFailure::Step::TooLarge: break;
    }
    // The size is said only when it is above 0, so the text never reads "(0 bytes)". A failure
    // with 70000000 bytes ends in "(70000000 bytes)".
    if (failure.bytes > 0)
        return {RefusalCode::FileTooLargeBytes, {failure.path, std::to_string(failure.bytes)}};
    return {RefusalCode::FileTooLarge, {failure.path}};
}

}  // namespace stepwright::exchange
