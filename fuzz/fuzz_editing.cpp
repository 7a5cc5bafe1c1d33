// A chart and a sequence of edits from the input, positions and counts out
// of range included. After every edit the row-command keys lie in 0..row
// count and the chart saves and reads back equal; a rotation followed by its
// inverse restores the rows; a refused edit changes nothing.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/chart_data.h"
#include "core/chart_syntax.h"
#include "fuzz_chart.h"

namespace {

using namespace stepwright;

// Edits stay this small so that a run spends its time on edits, not on
// copying rows.
constexpr int32_t kRowBudget = 3000;

// Yields a row index that is in range five times in eight, otherwise just below zero, at or just
// past the end, or any 32-bit value. The std::max keeps the range valid for a chart without rows,
// where the result is 0.
int32_t FuzzRowIndex(FuzzedDataProvider& in, const ChartData& chart) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: return in.ConsumeIntegral<int32_t>();
        case 1: return in.ConsumeIntegralInRange(-3, -1);
        case 2: return chart.RowCount() + in.ConsumeIntegralInRange(0, 2);
        default: return in.ConsumeIntegralInRange(0, std::max(chart.RowCount() - 1, 0));
    }
}

int64_t FuzzCount(FuzzedDataProvider& in, const ChartData& chart) {
    // The fourth value is one more than Edit's limit, kMaxIndexableRows minus the present rows, so
    // it probes the exact edge of refusal. It depends on the chart's size, which is why this array
    // is rebuilt on each call.
    const int64_t refused[] = {std::numeric_limits<int64_t>::min(), -1,
                               std::numeric_limits<int64_t>::max(),
                               kMaxIndexableRows - chart.RowCount() + 1, int64_t{1} << 40};
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.PickValueInArray(refused);
    return in.ConsumeIntegralInRange<int64_t>(0, 40);
}

// Clipboard text of rows and commands between CR LF pairs, or any bytes.
std::wstring FuzzClipboard(FuzzedDataProvider& in) {
    std::wstring text;
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        for (char c : in.ConsumeRandomLengthString(64))
            text += static_cast<wchar_t>(static_cast<unsigned char>(c));
        return text;
    }
    for (int items = in.ConsumeIntegralInRange(0, 12); items > 0; --items) {
        for (int breaks = in.ConsumeIntegralInRange(0, 2); breaks > 0; --breaks) text += L"\r\n";
        if (in.ConsumeIntegralInRange(0, 3) == 0) {
            text += FuzzCommandLine(in);
        } else {
            std::wstring row = FuzzRow(in).str();
            // FuzzRow can produce '2', but a pasted row may hold only '0', '1' and '4', so one '2'
            // left in would make the whole text invalid.
            std::replace(row.begin(), row.end(), L'2', L'4');
            text += row;
        }
        text += L"\r\n";
    }
    return text;
}

// Zero lines give an empty text, which Edit uses to check that a row's commands are removed.
std::wstring FuzzCommandText(FuzzedDataProvider& in) {
    std::wstring text;
    for (int lines = in.ConsumeIntegralInRange(0, 4); lines > 0; --lines)
        text += FuzzCommandLine(in) + L"\r\n";
    return text;
}

// The two turns undo each other; every other kind has to be its own inverse, or the last check in
// Rotate aborts.
RotationKind Inverse(RotationKind kind) {
    if (kind == RotationKind::TurnLeft) return RotationKind::TurnRight;
    if (kind == RotationKind::TurnRight) return RotationKind::TurnLeft;
    return kind;
}

void Rotate(ChartData& chart, FuzzedDataProvider& in) {
    const auto player = static_cast<RotationPlayer>(in.ConsumeIntegralInRange(0, 3));
    const auto kind = static_cast<RotationKind>(in.ConsumeIntegralInRange(0, 5));
    // The two ends are drawn independently, so last may lie before first. Then no row counts as in
    // range below, and the rotation must leave every row as it was.
    const int32_t first = FuzzRowIndex(in, chart), last = FuzzRowIndex(in, chart);
    const ChartData before = chart;
    chart.RotateSteps(player, kind, first, last);
    for (int32_t row = 0; row < chart.RowCount(); ++row) {
        const StepRow &now = chart.StepRows[static_cast<size_t>(row)],
                      &was = before.StepRows[static_cast<size_t>(row)];
        const bool inRange = row >= first && row <= last;
        // Cells from kPanelCount on must stay as they were even in a rotated row.
        for (size_t panel = kPanelCount; panel < StepRow::kLength; ++panel)
            if (now[panel] != was[panel]) std::abort();
        if (!inRange && now != was) std::abort();
    }
    if (chart.RowCommands != before.RowCommands) std::abort();
    // The inverse runs on a copy, so the caller's chart keeps the rotation and later edits build
    // on it.
    ChartData undone = chart;
    undone.RotateSteps(player, Inverse(kind), first, last);
    if (undone.StepRows != before.StepRows) std::abort();
}

void Edit(ChartData& chart, FuzzedDataProvider& in) {
    const ChartData before = chart;
    // Held in 64 bits so that the sums with counts and intervals below do not overflow.
    const int64_t rows = chart.RowCount();
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: {
            const int panel = in.ConsumeIntegralInRange(-1, kPanelCount);
            chart.TogglePanel(panel, FuzzRowIndex(in, chart),
                              static_cast<uint32_t>(FuzzRowIndex(in, chart)));
            if (chart.RowCount() != rows || chart.RowCommands != before.RowCommands) std::abort();
            break;
        }
        case 1:
        case 2: {
            const bool append = in.ConsumeBool();
            const int32_t pos = FuzzRowIndex(in, chart);
            const int64_t count = FuzzCount(in, chart);
            const bool accepted = count >= 0 && count <= kMaxIndexableRows - rows;
            // An accepted count of 0 still adds one row, and a refused count adds none: 0 gives 1,
            // 5 gives 5, -1 gives 0.
            const int64_t grown = accepted ? std::max<int64_t>(count, 1) : 0;
            // This has to come before the call, since an accepted count may be large enough to
            // exhaust memory.
            if (rows + grown > kRowBudget) break;
            if (append)
                chart.AppendEmptyRows(count);
            else
                chart.InsertEmptyRows(pos, count);
            // A position outside the chart is pulled to the nearest end: with 10 rows, -3 inserts
            // before row 0 and 99 after row 9.
            const int64_t at = append ? rows : std::clamp<int64_t>(pos, 0, rows);
            std::vector<StepRow> expected = before.StepRows;
            expected.insert(expected.begin() + at, static_cast<size_t>(grown), StepRow());
            if (chart.StepRows != expected) std::abort();
            break;
        }
        case 3: {
            const int32_t first = FuzzRowIndex(in, chart), last = FuzzRowIndex(in, chart);
            chart.DeleteRows(first, last);
            const int64_t from = std::max<int64_t>(first, 0),
                          to = std::min<int64_t>(last, rows - 1);
            std::vector<StepRow> expected = before.StepRows;
            // The only row of a chart is never deleted. Otherwise the range is cut to the chart:
            // with 10 rows, deleting 8 to 12 removes rows 8 and 9, and a reversed range removes
            // nothing.
            if (rows != 1 && from <= to)
                expected.erase(expected.begin() + from, expected.begin() + to + 1);
            if (chart.StepRows != expected) std::abort();
            break;
        }
        case 4: {
            const std::wstring text = FuzzClipboard(in);
            const int32_t pos = FuzzRowIndex(in, chart);
            // A step row takes 13 characters, so this bounds the rows a paste can add without
            // parsing the text.
            if (rows + static_cast<int64_t>(text.size()) / 13 + 1 > kRowBudget) break;
            const bool valid = IsValidPasteText(text);
            const auto after = chart.PasteRows(text, pos);
            if (valid && !after) std::abort();
            if (!after) {
                // The returned position is the clamped one plus the rows added: 3 rows pasted at 5
                // into a 10-row chart give 8 and a count of 13.
                if (!(chart == before)) std::abort();
            } else if (*after - std::clamp<int64_t>(pos, 0, rows) != chart.RowCount() - rows) {
                std::abort();
            }
            break;
        }
        case 5: Rotate(chart, in); break;
        case 6: {
            const int32_t first = FuzzRowIndex(in, chart), last = FuzzRowIndex(in, chart);
            const bool doubles = in.ConsumeBool();
            const uint32_t interval = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint32_t>(0, 16)
                                                       : in.ConsumeIntegral<uint32_t>();
            const int64_t from = std::max<int64_t>(first, 0),
                          to = std::min<int64_t>(last, rows - 1);
            // Counts the rows of the range with a step in the columns that matter: all of them for
            // doubles, else the first kPanelCount.
            int64_t kept = 0;
            for (int64_t row = from; row <= to; ++row)
                kept += !chart.StepRows[static_cast<size_t>(row)].AllEmpty(
                    0, doubles ? StepRow::kLength : kPanelCount);
            // With two or more such rows, the range shrinks to them plus interval rows in each
            // gap. For 20 rows, range 4 to 11, 3 kept and interval 2, that is 20 - 8 + 3 + 2 * 2 =
            // 19.
            const int64_t grown =
                kept < 2 ? rows : rows - (to - from + 1) + kept + int64_t{interval} * (kept - 1);
            // Exceeding kMaxRows alone is no ground for refusal: a chart already above it may
            // still be respaced if it does not grow.
            const bool refused = grown > kMaxRows && grown > rows;
            if (!refused && grown > kRowBudget) break;
            if (chart.RespaceRows(first, last, doubles, interval) == refused) std::abort();
            if (chart.RowCount() != (refused ? rows : grown)) std::abort();
            if (refused && !(chart == before)) std::abort();
            break;
        }
        case 7: {
            const int32_t row = FuzzRowIndex(in, chart);
            const std::wstring text = FuzzCommandText(in);
            if (!text.empty() && !IsValidCommandText(text)) std::abort();
            chart.SetRowCommands(row, text);
            // The row count itself is a valid key, one past the last row.
            if (row >= 0 && row <= rows) {
                const auto entry = chart.RowCommands.find(row);
                const size_t lines = std::count(text.begin(), text.end(), L'\n');
                // An empty text must erase the map entry, not leave an empty list behind;
                // otherwise the entry holds one command per line break.
                if (lines == 0 ? entry != chart.RowCommands.end()
                               : entry == chart.RowCommands.end() || entry->second.size() != lines)
                    std::abort();
            } else if (!(chart == before)) {
                std::abort();
            }
            break;
        }
    }
}

void CheckSavedAndReadBack(const ChartData& chart) {
    // The map is ordered by row, so checking its first and last keys covers all of them.
    if (!chart.RowCommands.empty() && (chart.RowCommands.begin()->first < 0 ||
                                       chart.RowCommands.rbegin()->first > chart.RowCount()))
        std::abort();
    ChartData back;
    if (!back.LoadChartBytes(chart.SaveChartBytes())) std::abort();
    // A '2' moved first in a row by a rotation is written as '0'.
    ChartData expected = chart;
    for (StepRow& row : expected.StepRows)
        if (row[0] == L'2') row[0] = L'0';
    if (!(back == expected)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Through the file once, so that the header holds what a file can hold.
    ChartData chart;
    if (!chart.LoadChartBytes(FuzzChart(in, 200).SaveChartBytes())) std::abort();
    // Stops once the input is used up, because the provider then returns only the lowest value of
    // each range and further edits would repeat themselves.
    for (int edits = in.ConsumeIntegralInRange(1, 24); edits > 0 && in.remaining_bytes() > 0;
         --edits) {
        Edit(chart, in);
        // Checking after each edit ties a failure to the edit that caused it.
        CheckSavedAndReadBack(chart);
    }
    return 0;
}
