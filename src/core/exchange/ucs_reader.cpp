// Reading a .ucs file. Row i of block k is reached at the sum over earlier
// blocks j of Delay_j + n_j rows at block j's tempo, plus Delay_k + i rows at
// block k's tempo: the first block's Delay is the lead-in, a later block's
// Delay a pause before its first row.

#include <algorithm>
#include <cmath>

#include "core/exchange/decimal_text.h"
#include "core/exchange/timed_rows.h"
#include "core/exchange/ucs_format.h"

namespace stepwright::exchange {
namespace {

constexpr int64_t kMaxSplit = 1000;

struct Block {
    long double bpm = 0;
    int64_t split = 0;
    bool hasBpm = false, hasSplit = false;
};

}  // namespace

ImportResult ReadUcs(std::string_view bytes) {
    ImportResult result;
    size_t lineNumber = 0, touching = 0;
    const auto refuse = [&](Refusal why) {
        Refuse(result, std::move(why));
        result.warnings.clear();
        return result;
    };
    // About the line being read.
    const auto refuseLine = [&](RefusalCode code, std::vector<std::string> args = {}) {
        return refuse({code, std::move(args), lineNumber});
    };
    int columns = 0;
    TimedChart timed;
    Block block;
    bool inRows = false;
    long double pendingDelay = 0;  // a block's Delay waits for its first row
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        const std::string_view line = Trimmed(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        ++lineNumber;
        if (line.empty()) continue;
        if (line[0] == ':') {
            const size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                return refuseLine(RefusalCode::UcsHeaderWithoutEquals);
            const std::string_view key = Trimmed(line.substr(1, equals - 1)),
                                   value = Trimmed(line.substr(equals + 1));
            // A block header after rows starts the next block, which keeps
            // the tempo and Split of the one before unless it sets its own.
            if (key == "BPM" || key == "Delay" || key == "Beat" || key == "Split") inRows = false;
            if (key == "Format") continue;
            if (key == "Mode") {
                if (value == "Single")
                    columns = 5;
                else if (value == "Double")
                    columns = 10;
                else
                    return refuseLine(RefusalCode::UcsUnknownMode,
                                      {std::string(value.substr(0, 20))});
            } else if (key == "BPM") {
                const auto bpm = ParseDecimal(value);
                if (!bpm || !(*bpm > 0) || *bpm > kMaxRowsPerMinute)
                    return refuseLine(RefusalCode::UcsBpmNotAboveZero);
                block.bpm = *bpm;
                block.hasBpm = true;
            } else if (key == "Delay") {
                const auto delay = ParseDecimal(value);
                if (!delay || std::fabs(*delay) > kMaxMilliseconds)
                    return refuseLine(RefusalCode::UcsDelayOutOfRange);
                pendingDelay += *delay;
            } else if (key == "Split") {
                const auto split = ParseWhole(value, 1, kMaxSplit);
                if (!split)
                    return refuseLine(RefusalCode::UcsSplitOutOfRange, {std::to_string(kMaxSplit)});
                block.split = *split;
                block.hasSplit = true;
            } else if (key == "Beat") {
                if (!ParseWhole(value, 1, 1000)) return refuseLine(RefusalCode::UcsBeatOutOfRange);
            } else {
                result.warnings.push_back({NoticeCode::UcsHeaderLeftOut,
                                           {std::string(key.substr(0, 30))},
                                           static_cast<int>(lineNumber)});
            }
            continue;
        }
        if (columns == 0) return refuseLine(RefusalCode::UcsRowsBeforeMode);
        if (!block.hasBpm || !block.hasSplit) return refuseLine(RefusalCode::UcsRowsBeforeTempo);
        if (static_cast<int>(line.size()) != columns)
            return refuseLine(RefusalCode::UcsRowWidth,
                              {std::to_string(line.size()), std::to_string(columns)});
        if (timed.rows.size() >= static_cast<size_t>(kMaxRows))
            return refuse({RefusalCode::RowsOverLimit, {std::to_string(kMaxRows)}});
        if (!inRows) {
            // The pause before the block's first row: the lead-in for the
            // first block, a pause after the row before for later ones.
            if (timed.rows.empty())
                timed.startMs += pendingDelay;
            else if (pendingDelay < 0)
                return refuseLine(RefusalCode::UcsNegativeDelayInside);
            else
                timed.rows.back().pauseMs += pendingDelay;
            pendingDelay = 0;
            inRows = true;
        }
        // Our writer rounds BPM to nine decimals: allow for that at the limit.
        const long double rowsPerMinute = block.bpm * static_cast<long double>(block.split);
        if (rowsPerMinute > kMaxRowsPerMinute + 1e-3L)
            return refuseLine(RefusalCode::UcsRowsTooFast,
                              {std::to_string(static_cast<int64_t>(kMaxRowsPerMinute))});
        // Like a pause, a row may last a day at most.
        if (rowsPerMinute * kMaxMilliseconds < 60000)
            return refuseLine(RefusalCode::UcsRowsTooSlow);
        TimedRow row;
        row.tick = static_cast<int32_t>(block.split);
        row.rowsPerMinute = rowsPerMinute;
        for (size_t c = 0; c < line.size(); ++c) {
            const char code = line[c];
            switch (code) {
                case '.': break;
                case 'X': row.notes[c] = L'1'; break;
                case 'M':
                    // A hold right after another in the same panel joins it.
                    if (!timed.rows.empty() && timed.rows.back().notes[c] == L'4') ++touching;
                    row.notes[c] = L'4';
                    break;
                case 'H':
                case 'W': row.notes[c] = L'4'; break;
                default:
                    return refuseLine(RefusalCode::UcsUnknownCharacter, {std::string(1, code)});
            }
        }
        timed.rows.push_back(row);
    }
    if (columns == 0) return refuse({RefusalCode::UcsNoMode});
    if (pendingDelay > 0 && !timed.rows.empty()) timed.rows.back().pauseMs += pendingDelay;
    if (touching > 0)
        result.warnings.push_back({NoticeCode::UcsTouchingHolds, {std::to_string(touching)}});
    SongInfo song;
    song.PLAYER = columns == 10 ? L"DOUBLE" : L"SINGLE";
    result.chart = BuildTimedChart(timed, song, result.warnings);
    result.ok = true;
    return result;
}

}  // namespace stepwright::exchange
