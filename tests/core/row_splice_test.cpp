// Splices and patches: each row edit as a splice gives the same chart as the
// ChartData operation, and what applying it returns takes the edit back.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "chart_pattern.h"
#include "core/edit_splices.h"
#include "core/row_splice.h"

namespace stepwright {
namespace {

ChartData RandomChart(std::mt19937& random) {
    // The repeated dot makes empty rows more frequent than any single note. Zero rows are possible
    // too, so the edits also meet an empty chart.
    static const std::wstring kSymbols = L"...-ABCDEJKOTUZ";
    const int rows = std::uniform_int_distribution<int>(0, 12)(random);
    std::wstring pattern;
    for (int i = 0; i < rows; ++i) pattern += kSymbols[random() % kSymbols.size()];
    RowCommandMap commands;
    const std::wstring lines[] = {kTempo, kTick, kDelay, kBeat};
    // Keys run up to and including rows, since commands may stand after the last row. The two
    // lines can be equal, which covers repeated commands at one key.
    for (int key = 0; key <= rows; ++key)
        if (random() % 3 == 0) commands[key] = {lines[random() % 4], lines[random() % 4]};
    return ChartFromPattern(pattern, commands);
}

std::wstring RandomPasteText(std::mt19937& random) {
    static const std::wstring kSymbols = L".AKZ";
    std::wstring text;
    const int lines = std::uniform_int_distribution<int>(1, 5)(random);
    for (int i = 0; i < lines; ++i) {
        if (random() % 3 == 0)
            text += kTempo + L"\r\n";
        else
            text += PatternRow(kSymbols[random() % kSymbols.size()]) + L"\r\n";
    }
    return text;
}

// One edit both ways: the ChartData operation, and the splice or patch.
struct EditPair {
    const char* name;
    std::function<bool(ChartData&)> operation;  // false: refused, nothing changed
    // Returns false where the edit is refused and then leaves apply unset. Otherwise apply
    // receives a function that performs the edit on a chart equal to the one the splice or patch
    // was computed from.
    std::function<bool(const ChartData&, std::function<void(ChartData&)>&)> asUndoable;
};

// Arguments are drawn once and captured by value, so both halves of a pair get the same edit and
// the functions can outlive this call. The splices and patches are computed here from chart,
// before an operation has run.
std::vector<EditPair> EditPairs(std::mt19937& random, const ChartData& chart) {
    const int32_t rows = chart.RowCount();
    auto anyRow = [&] { return std::uniform_int_distribution<int32_t>(-2, rows + 2)(random); };
    const int32_t a = anyRow(), b = anyRow();
    const int32_t first = std::min(a, b), last = std::max(a, b);
    // A count of -1 stands for a refused edit, while 0 counts as done although it adds nothing.
    // The splice builders must draw the same line: no splice for -1, but one for 0.
    const int64_t count = std::uniform_int_distribution<int64_t>(-1, 4)(random);
    const auto interval = static_cast<uint32_t>(random() % 4);
    const bool doubles = random() % 2 == 0;
    const int panel = static_cast<int>(random() % 10);
    const auto player = static_cast<RotationPlayer>(random() % 3);
    const auto kind = static_cast<RotationKind>(random() % 5);
    const std::wstring text = RandomPasteText(random);
    const std::wstring commandText =
        random() % 3 == 0 ? L"" : kTick + L"\r\n\r\n" + kDelay + L"\r\n";

    auto splice = [](std::optional<RowSplice> s) {
        return [s](const ChartData&, std::function<void(ChartData&)>& apply) {
            if (!s) return false;
            apply = [s](ChartData& c) { ApplyRowSplice(c, *s); };
            return true;
        };
    };
    auto patch = [](RowPatch p) {
        return [p](const ChartData&, std::function<void(ChartData&)>& apply) {
            // SwapRowPatch writes the replaced rows back into the patch, so the lambda must be
            // mutable. A second call of the same function would therefore swap the old rows in
            // again.
            apply = [p](ChartData& c) mutable { SwapRowPatch(c, p); };
            return true;
        };
    };
    return {
        {"insert",
         [=](ChartData& c) {
             c.InsertEmptyRows(a, count);
             return count >= 0;
         },
         splice(InsertRowsSplice(chart, a, count))},
        {"append",
         [=](ChartData& c) {
             c.AppendEmptyRows(count);
             return count >= 0;
         },
         splice(AppendRowsSplice(chart, count))},
        {"delete",
         [=](ChartData& c) {
             // The pair counts deletion as done even for a range outside the chart, so the builder
             // has to return a splice when no row is removed as well.
             c.DeleteRows(first, last);
             return true;
         },
         splice(DeleteRowsSplice(chart, first, last))},
        {"paste", [=](ChartData& c) { return c.PasteRows(text, a).has_value(); },
         splice(PasteRowsSplice(chart, text, a))},
        {"respace", [=](ChartData& c) { return c.RespaceRows(first, last, doubles, interval); },
         splice(RespaceRowsSplice(chart, first, last, doubles, interval))},
        {"row commands",
         [=](ChartData& c) {
             c.SetRowCommands(a, commandText);
             return true;
         },
         splice(RowCommandsSplice(chart, a, commandText))},
        {"toggle",
         [=](ChartData& c) {
             // A negative b wraps in the cast, -2 becoming 4294967294, and both calls receive that
             // same large value.
             c.TogglePanel(panel, a, static_cast<uint32_t>(b));
             return true;
         },
         patch(TogglePanelPatch(chart, panel, a, static_cast<uint32_t>(b)))},
        {"rotate",
         [=](ChartData& c) {
             c.RotateSteps(player, kind, first, last);
             return true;
         },
         patch(RotationPatch(chart, player, kind, first, last))},
    };
}

TEST(RowSplice, EveryEditAsASpliceMatchesItsOperationAndUndoes) {
    std::mt19937 random(20261217);
    for (int round = 0; round < 3000; ++round) {
        const ChartData original = RandomChart(random);
        const std::wstring pattern = PatternOf(original);
        for (const EditPair& edit : EditPairs(random, original)) {
            SCOPED_TRACE(std::string(edit.name) + " in round " + std::to_string(round) + " on " +
                         std::string(pattern.begin(), pattern.end()));
            ChartData expected = original;
            const bool done = edit.operation(expected);
            std::function<void(ChartData&)> apply;
            // The two sides must agree on refusal before their results are compared. After a
            // refusal the operation's copy still has to equal the original, so a half-made change
            // would fail.
            ASSERT_EQ(edit.asUndoable(original, apply), done);
            if (!done) {
                EXPECT_EQ(expected, original);
                continue;
            }
            ChartData chart = original;
            apply(chart);
            ASSERT_EQ(chart, expected);
        }
    }
}

TEST(RowSplice, WhatASpliceReturnsTakesItBackAndAppliesAgain) {
    std::mt19937 random(4242);
    for (int round = 0; round < 3000; ++round) {
        const ChartData original = RandomChart(random);
        const int32_t rows = original.RowCount();
        RowSplice splice;
        splice.first = std::uniform_int_distribution<int32_t>(-2, rows + 2)(random);
        splice.removeCount = std::uniform_int_distribution<int32_t>(-1, rows + 1)(random);
        const int added = std::uniform_int_distribution<int>(0, 4)(random);
        for (int i = 0; i < added; ++i) splice.rows.push_back(PatternRow(L'B'));
        // The splice starts at the clamped row, so its new command window runs from at to at +
        // added. The loop goes one key beyond on each side to offer commands that fall outside it:
        // with at = 3 and two rows added, the window is 3 to 5 and keys 2 and 6 lie outside.
        const int32_t at = std::clamp(splice.first, 0, rows);
        for (int key = at - 1; key <= at + added + 1; ++key)
            if (random() % 2 == 0) splice.commands[key] = {kBeat};

        ChartData chart = original;
        const RowSplice undo = ApplyRowSplice(chart, splice);
        for (const auto& [key, lines] : chart.RowCommands)
            ASSERT_TRUE(key >= 0 && key <= chart.RowCount());
        ChartData edited = chart;
        // Undoing returns a splice in turn, and applying that one must give the edited chart
        // again. Each application thus yields the inverse for the chart it leaves behind.
        const RowSplice redo = ApplyRowSplice(chart, undo);
        ASSERT_EQ(chart, original);
        ApplyRowSplice(chart, redo);
        ASSERT_EQ(chart, edited);
    }
}

TEST(RowSplice, KeysMoveWithTheirRowsAndTheRangeIsCut) {
    // Rows ABCDE; commands before B, before D and after the last row.
    const ChartData original =
        ChartFromPattern(L"ABCDE", {{1, {kTempo}}, {3, {kTick}}, {5, {kDelay}}});
    struct Case {
        const char* name;
        RowSplice splice;
        std::wstring rows;
        RowCommandMap commands;
        RowSplice undo;
    };
    // The key just behind the inserted rows belongs to the window, so its commands come from the
    // splice and are not shifted. In the first case D's tick goes from 3 to 2 because the splice
    // lists it at 2, while the delay behind the window shifts with its place: 5 - 2 + 1 = 4.
    const Case cases[] = {
        {"replace B,C by one row; D's commands follow it",
         {1, 2, {PatternRow(L'J')}, {{1, {kBeat}}, {2, {kTick}}}},
         L"AJDE",
         {{1, {kBeat}}, {2, {kTick}}, {4, {kDelay}}},
         {1, 1, {PatternRow(L'B'), PatternRow(L'C')}, {{1, {kTempo}}, {3, {kTick}}}}},
        {"a range past the end is cut to the rows",
         {4, 9, {}, {{4, {kBeat}}}},
         L"ABCD",
         {{1, {kTempo}}, {3, {kTick}}, {4, {kBeat}}},
         {4, 0, {PatternRow(L'E')}, {{5, {kDelay}}}}},
        {"commands outside the new window are dropped",
         {0, 0, {PatternRow(L'J')}, {{3, {kBeat}}}},
         L"JABCDE",
         {{2, {kTempo}}, {4, {kTick}}, {6, {kDelay}}},
         {0, 1, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart = original;
        EXPECT_EQ(ApplyRowSplice(chart, c.splice), c.undo);
        EXPECT_EQ(PatternOf(chart), c.rows);
        EXPECT_EQ(chart.RowCommands, c.commands);
    }
}

// A held key that inserts rows again and again is one undo step: the merged
// undo gives the chart before the first insertion, and what it returns
// redoes both. Insertions apart from each other do not merge.
TEST(RowSplice, InsertionUndosMergeWhenTheLaterIsAtOrInsideTheEarlier) {
    std::mt19937 random(7);
    int merged = 0, apart = 0;
    for (int round = 0; round < 400; ++round) {
        const ChartData original = RandomChart(random);
        ChartData chart = original;
        auto insertAnywhere = [&](const ChartData& c) {
            const int32_t at = std::uniform_int_distribution<int32_t>(0, c.RowCount())(random);
            return random() % 2 ? AppendRowsSplice(c, 1 + random() % 3)
                                : InsertRowsSplice(c, at, 1 + random() % 3);
        };
        auto first = insertAnywhere(chart);
        ASSERT_TRUE(first);
        const RowSplice earlier = ApplyRowSplice(chart, *first);
        auto second = insertAnywhere(chart);
        ASSERT_TRUE(second);
        const RowSplice later = ApplyRowSplice(chart, *second);
        const ChartData afterBoth = chart;
        const std::optional<RowSplice> both = MergeInsertionUndos(earlier, later);
        // later.first counts in the chart after the first insertion. If that one added rows 2 to
        // 4, its undo has first 2 and removeCount 3, and a second insertion at 2 to 5 merges, 5
        // being directly behind the added rows. At 1 or 6 it stays apart.
        const bool touches =
            later.first >= earlier.first && later.first <= earlier.first + earlier.removeCount;
        ASSERT_EQ(both.has_value(), touches) << round;
        if (!both) {
            ++apart;
            continue;
        }
        ++merged;
        const RowSplice redo = ApplyRowSplice(chart, *both);
        EXPECT_EQ(chart, original) << round;
        ApplyRowSplice(chart, redo);
        EXPECT_EQ(chart, afterBoth) << round;
    }
    EXPECT_GT(merged, 50);
    EXPECT_GT(apart, 50);
    // An undo that puts a row back did not come from a pure insertion, so the merge is refused
    // even though both start at the same row.
    EXPECT_FALSE(MergeInsertionUndos({0, 1, {PatternRow(L'A')}, {}}, {0, 1, {}, {}}));
}

TEST(RowPatch, SwapsOnlyRowsThatExist) {
    ChartData chart = ChartFromPattern(L"ABC");
    RowPatch patch{2, {PatternRow(L'J'), PatternRow(L'I')}};
    SwapRowPatch(chart, patch);
    EXPECT_EQ(PatternOf(chart), L"ABJ");
    EXPECT_EQ(patch, (RowPatch{2, {PatternRow(L'C'), PatternRow(L'I')}}));
    SwapRowPatch(chart, patch);
    EXPECT_EQ(PatternOf(chart), L"ABC");
}

}  // namespace
}  // namespace stepwright
