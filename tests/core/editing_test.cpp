// Inserting, appending, deleting and pasting rows, the clipboard text, and
// the row-command edit: rows and command keys after each edit.

#include <gtest/gtest.h>

#include <string>

#include "chart_pattern.h"
#include "core/chart_data.h"

namespace stepwright {
namespace {

// A fifth command beside kTempo, kTick, kDelay and kBeat. Its number has digits on both sides of
// the point, unlike the ones PasteRows refuses below.
const std::wstring kLate = L"#BPM:99.5;";

// One shape serves inserting, appending and deleting, so the meaning of a and b depends on the
// test that reads them. A command key r stands for the commands before row r; a key equal to the
// row count holds those after the last row.
struct EditCase {
    const char* name;
    std::wstring rows;
    RowCommandMap commands;
    int32_t a;  // position or first row
    int64_t b;  // count or last row
    std::wstring expectedRows;
    RowCommandMap expectedCommands;
};

// The whole map is compared, so an entry left behind with an empty list fails just as a wrong key
// does.
void ExpectChart(const ChartData& chart, const std::wstring& rows, const RowCommandMap& commands) {
    EXPECT_EQ(PatternOf(chart), rows);
    EXPECT_EQ(chart.RowCommands, commands);
}

// Commands stay with the row they precede: keys below the position keep their number, keys from it
// on grow by the count. With three rows before row 8, key 3 stays, 8 becomes 11, and 10, the
// commands after the last row, becomes 13. The position is cut to the chart first, so position 7
// in two rows acts as 2 and moves key 2 to 3.
TEST(InsertEmptyRows, InsertsBeforePositionAndMovesKeysFromIt) {
    const EditCase cases[] = {
        {"one row at 4 (count 0 counts as 1)",
         L"ABCDEFG",
         {{4, {kTempo}}, {7, {kTick}}},
         4,
         0,
         L"ABCD.EFG",
         {{5, {kTempo}}, {8, {kTick}}}},
        {"three rows before 8",
         L"ABCDEFGHIJ",
         {{3, {kDelay}}, {8, {kTempo}}, {9, {kBeat}}, {10, {kTick}}},
         8,
         3,
         L"ABCDEFGH...IJ",
         {{3, {kDelay}}, {11, {kTempo}}, {12, {kBeat}}, {13, {kTick}}}},
        {"at the top",
         L"AB",
         {{0, {kTempo}}, {1, {kTick}}},
         0,
         2,
         L"..AB",
         {{2, {kTempo}}, {3, {kTick}}}},
        {"after the last row",
         L"AB",
         {{1, {kTempo}}, {2, {kTick}}},
         2,
         1,
         L"AB.",
         {{1, {kTempo}}, {3, {kTick}}}},
        {"into a chart without rows", L"", {{0, {kTick}}}, 0, 0, L".", {{1, {kTick}}}},
        {"negative position clamps to 0", L"AB", {{0, {kTempo}}}, -3, 1, L".AB", {{1, {kTempo}}}},
        {"position past the end clamps to it", L"AB", {{2, {kTick}}}, 7, 1, L"AB.", {{3, {kTick}}}},
        {"negative count is ignored", L"AB", {{1, {kTempo}}}, 1, -2, L"AB", {{1, {kTempo}}}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart = ChartFromPattern(c.rows, c.commands);
        chart.InsertEmptyRows(c.a, c.b);
        ExpectChart(chart, c.expectedRows, c.expectedCommands);
    }
}

// Appending differs from inserting at the end: an insert at row 3 of three rows would move key 3
// on, while here it keeps its number.
TEST(AppendEmptyRows, AddsRowsAndLeavesKeysAlone) {
    const EditCase cases[] = {
        // Anchor 2, cursor 0: the commands after the last row now precede the first new row.
        {"two rows",
         L"ABC",
         {{1, {kTempo}}, {3, {kTick}}},
         0,
         2,
         L"ABC..",
         {{1, {kTempo}}, {3, {kTick}}}},
        {"count 0 counts as 1", L"A", {}, 0, 0, L"A.", {}},
        {"chart without rows", L"", {{0, {kTick}}}, 0, 0, L".", {{0, {kTick}}}},
        {"negative count is ignored", L"A", {}, 0, -1, L"A", {}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart = ChartFromPattern(c.rows, c.commands);
        // Only the count is passed; a has no meaning for appending.
        chart.AppendEmptyRows(c.b);
        ExpectChart(chart, c.expectedRows, c.expectedCommands);
    }
}

// The range is cut to the chart before anything is counted, then keys inside it go and later ones
// drop by the number of rows really deleted. For -2 to 0 that is one row, so key 3 becomes 2. A
// chart's only row is kept together with its commands, but deleting all of three rows is allowed
// and leaves the commands after the last row under key 0.
TEST(DeleteRows, DropsCommandsOfDeletedRowsAndMovesLaterKeysUp) {
    const EditCase cases[] = {
        {"rows 3 to 5",
         L"ABCDEFGHIJ",
         {{2, {kDelay}},
          {3, {kTempo}},
          {4, {kTick}},
          {5, {kBeat}},
          {6, {kLate}},
          {9, {kTempo, kTick}},
          {10, {kDelay}}},
         3,
         5,
         L"ABCGHIJ",
         {{2, {kDelay}}, {3, {kLate}}, {6, {kTempo, kTick}}, {7, {kDelay}}}},
        {"selection 5..10 of twelve rows",
         L"ABCDEFGHIJKL",
         {{11, {kTempo}}},
         5,
         10,
         L"ABCDEL",
         {{5, {kTempo}}}},
        {"the only row stays",
         L"A",
         {{0, {kTempo}}, {1, {kTick}}},
         0,
         0,
         L"A",
         {{0, {kTempo}}, {1, {kTick}}}},
        {"every row of three", L"ABC", {{1, {kTempo}}, {3, {kTick}}}, 0, 2, L"", {{0, {kTick}}}},
        {"chart without rows", L"", {{0, {kTick}}}, 0, 0, L"", {{0, {kTick}}}},
        {"first after last deletes nothing",
         L"ABCD",
         {{2, {kTempo}}},
         3,
         1,
         L"ABCD",
         {{2, {kTempo}}}},
        {"range past the end is cut",
         L"ABCD",
         {{1, {kDelay}}, {2, {kTempo}}, {4, {kTick}}},
         2,
         9,
         L"AB",
         {{1, {kDelay}}, {2, {kTick}}}},
        {"negative first is cut",
         L"ABCD",
         {{0, {kTempo}}, {3, {kTick}}},
         -2,
         0,
         L"BCD",
         {{2, {kTick}}}},
        {"range wholly past the end", L"ABCD", {{4, {kTick}}}, 5, 9, L"ABCD", {{4, {kTick}}}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart = ChartFromPattern(c.rows, c.commands);
        // The field is 64 bits wide for the counts of the other tests; the last rows given here
        // all fit in 32.
        chart.DeleteRows(c.a, static_cast<int32_t>(c.b));
        ExpectChart(chart, c.expectedRows, c.expectedCommands);
    }
}

struct PasteCase {
    const char* name;
    std::wstring rows;
    RowCommandMap commands;
    std::wstring text;
    int32_t pos;
    std::wstring expectedRows;
    RowCommandMap expectedCommands;
    // The row after the last pasted one, which is the clamped position plus the number of step
    // rows in the text. Command lines don't count: a text of two commands pasted at 1 gives 1.
    int32_t expectedNext;
};

// Unlike InsertEmptyRows, pasting leaves the commands at the position where they are, now in front
// of the first pasted row; only keys beyond it move. In the first case key 6 keeps its delay, the
// pasted tempo follows the new row under key 7, and the old 7 and 10 become 8 and 11. Commands
// ahead of the text's first row are added to the end of the list already at the position.
TEST(PasteRows, InsertsBeforeTheCursorRowWithTheTextsCommands) {
    const std::wstring A = PatternRow(L'A');
    const std::wstring E = PatternRow(L'E');
    const std::wstring K = PatternRow(L'K');
    const PasteCase cases[] = {
        {"empty row and a tempo command at 6",
         L"ABCDEFGHIJ",
         {{6, {kDelay}}, {7, {kTick}}, {10, {kBeat}}},
         L"0000000000000\r\n" + kTempo + L"\r\n",
         6,
         L"ABCDEF.GHIJ",
         {{6, {kDelay}}, {7, {kTempo}}, {8, {kTick}}, {11, {kBeat}}},
         7},
        {"leading commands join the list after its lines",
         L"ABC",
         {{1, {kTick}}},
         kTempo + L"\r\n" + kDelay + L"\r\n" + E + L"\r\n",
         1,
         L"AEBC",
         {{1, {kTick, kTempo, kDelay}}},
         2},
        {"commands only",
         L"AB",
         {{1, {kTick}}},
         kLate + L"\r\n" + kBeat + L"\r\n",
         1,
         L"AB",
         {{1, {kTick, kLate, kBeat}}},
         1},
        {"split at every CR and LF, blank lines dropped",
         L"C",
         {},
         L"\r\n\r\n" + A + L"\n\n" + kLate + L"\r" + K + L"\r\n\r\n",
         0,
         L"AKC",
         {{1, {kLate}}},
         2},
        {"trailing commands after the last row",
         L"BC",
         {{2, {kTick}}},
         A + L"\r\n" + kTempo + L"\r\n",
         2,
         L"BCA",
         {{2, {kTick}}, {3, {kTempo}}},
         3},
        {"into a chart without rows",
         L"",
         {{0, {kTick}}},
         PatternText(L"AB"),
         0,
         L"AB",
         {{0, {kTick}}},
         2},
        {"negative position clamps to 0",
         L"B",
         {{0, {kTick}}},
         PatternText(L"A"),
         -5,
         L"AB",
         {{0, {kTick}}},
         1},
        {"position past the end clamps to it",
         L"B",
         {{1, {kTick}}},
         PatternText(L"A"),
         9,
         L"BA",
         {{1, {kTick}}},
         2},
        {"no lines at all", L"AB", {{1, {kTick}}}, L"\r\n", 1, L"AB", {{1, {kTick}}}, 1},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart = ChartFromPattern(c.rows, c.commands);
        // PasteRows returns an optional, and an empty one equals no number, so a refused text
        // fails here as well.
        EXPECT_EQ(chart.PasteRows(c.text, c.pos), c.expectedNext);
        ExpectChart(chart, c.expectedRows, c.expectedCommands);
    }
}

// A paste is all or nothing: the whole text has to be valid before the chart changes.
TEST(PasteRows, RefusesMalformedTextWithoutChange) {
    // A valid row comes first in each text, so a paste that worked line by line would leave this
    // row behind and be caught by the comparison.
    const std::wstring good = PatternRow(L'A') + L"\r\n";
    const std::wstring texts[] = {
        good + L"000000000000\r\n",    // twelve codes
        good + L"00000000000000\r\n",  // fourteen codes
        good + L"0000000000002\r\n",   // the end code
        good + L"00000x0000000\r\n",   // not a code
        good + L"|X5|\r\n",            // unknown command
        good + L"#BPM:1.;\r\n",        // number ending in its point
        good + L"|B.5|\r\n",           // number starting with its point
        good + L"#TITLE:x;\r\n",       // header line
    };
    for (const std::wstring& text : texts) {
        // PrintToString escapes the line breaks, which keeps the malformed line readable in the
        // trace.
        SCOPED_TRACE(testing::PrintToString(text));
        ChartData chart = ChartFromPattern(L"BC", {{1, {kTick}}});
        const ChartData before = chart;
        EXPECT_EQ(chart.PasteRows(text, 1), std::nullopt);
        EXPECT_EQ(chart, before);
    }
}

// A row's commands are the ones under its own key, so they are written above it. Those that follow
// the last copied row belong to the next key and are not taken along.
TEST(CopyRowsText, WritesEachRowAfterItsCommandsWithCrLf) {
    const ChartData chart =
        ChartFromPattern(L"ABCDE", {{1, {kTick}}, {3, {kTempo}}, {4, {kDelay}}, {5, {kBeat}}});
    const std::wstring C = PatternRow(L'C');
    const std::wstring D = PatternRow(L'D');
    // The tick command of row 1 and the delay of row 4 lie outside 2..3.
    EXPECT_EQ(chart.CopyRowsText(2, 3), C + L"\r\n" + kTempo + L"\r\n" + D + L"\r\n");

    const ChartData twoCommands = ChartFromPattern(L"AB", {{1, {kLate, kTick}}});
    EXPECT_EQ(twoCommands.CopyRowsText(1, 1),
              kLate + L"\r\n" + kTick + L"\r\n" + PatternRow(L'B') + L"\r\n");
}

// The range is cut to the chart, and a reversed one or one wholly past the end gives empty text.
// Even a range reaching past the end leaves out the commands after the last row, here the tick
// under key 2.
TEST(CopyRowsText, OutOfRangeRowsAreLeftOut) {
    const ChartData chart = ChartFromPattern(L"AB", {{0, {kTempo}}, {2, {kTick}}});
    const std::wstring all = kTempo + L"\r\n" + PatternText(L"AB");
    EXPECT_EQ(chart.CopyRowsText(-4, 9), all);
    EXPECT_EQ(chart.CopyRowsText(1, 0), L"");
    EXPECT_EQ(chart.CopyRowsText(2, 5), L"");
    EXPECT_EQ(ChartFromPattern(L"").CopyRowsText(0, 0), L"");
}

TEST(CopyRowsText, PastedBackReproducesRowsAndCommands) {
    const ChartData source =
        ChartFromPattern(L"ABCDEF", {{1, {kTick}}, {2, {kTempo, kDelay}}, {4, {kBeat}}});
    ChartData target = ChartFromPattern(L"XY", {{1, {kLate}}});
    // Four rows go in at 1, so the next row is 5. The tick copied with row B joins the list
    // already at key 1; the other keys keep their numbers because the rows were copied from row 1
    // and pasted at row 1.
    EXPECT_EQ(target.PasteRows(source.CopyRowsText(1, 4), 1), 5);
    ExpectChart(target, L"XBCDEY", {{1, {kLate, kTick}}, {2, {kTempo, kDelay}}, {4, {kBeat}}});
}

// Cutting is copying followed by deleting, in that order, since the deletion drops the commands of
// the rows too. Key 4 falls by three and still stands after the last row.
TEST(CutRows, AllRowsButOneLeaveThatRow) {
    ChartData chart = ChartFromPattern(L"ABCD", {{1, {kTempo}}, {4, {kTick}}});
    const std::wstring text = chart.CopyRowsText(0, 2);
    chart.DeleteRows(0, 2);
    EXPECT_EQ(text, PatternRow(L'A') + L"\r\n" + kTempo + L"\r\n" + PatternText(L"BC"));
    ExpectChart(chart, L"D", {{1, {kTick}}});
}

// The text replaces the row's whole list, and a text without commands erases the entry instead of
// storing an empty list. Rows 0 to 3 are accepted for this chart of three, 3 being the place after
// the last row. A step row anywhere in the text refuses all of it, so the tempo line before it is
// not stored either.
TEST(SetRowCommands, ReplacesOrRemovesTheRowsEntry) {
    struct Case {
        const char* name;
        int32_t row;
        std::wstring text;
        RowCommandMap expected;
    };
    const RowCommandMap start = {{1, {kTick, kDelay}}, {3, {kBeat}}};
    const Case cases[] = {
        {"replaces the list",
         1,
         kTempo + L"\r\n" + kLate + L"\r\n",
         {{1, {kTempo, kLate}}, {3, {kBeat}}}},
        {"creates an entry", 2, kTempo, {{1, {kTick, kDelay}}, {2, {kTempo}}, {3, {kBeat}}}},
        {"blank lines vanish, lone CR and LF split",
         1,
         L"\r\n\r\n" + kTempo + L"\n\n" + kLate + L"\r" + kTick,
         {{1, {kTempo, kLate, kTick}}, {3, {kBeat}}}},
        {"empty text removes the entry", 1, L"", {{3, {kBeat}}}},
        {"empty text on a row without entry", 0, L"", start},
        {"line breaks only remove the entry", 1, L"\r\n\r\n", {{3, {kBeat}}}},
        {"after the last row", 3, kTempo, {{1, {kTick, kDelay}}, {3, {kTempo}}}},
        {"negative row is ignored", -1, kTempo, start},
        {"row past the end is ignored", 4, kTempo, start},
        {"a step row is refused", 1, kTempo + L"\r\n0000000000000", start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart = ChartFromPattern(L"ABC", start);
        chart.SetRowCommands(c.row, c.text);
        ExpectChart(chart, L"ABC", c.expected);
    }
}

TEST(TogglePanel, OneRowTogglesBetweenEmptyAndNote) {
    // Only an empty panel gets a note; a note, a long-note piece and the end code 2 are all
    // cleared.
    const std::pair<wchar_t, wchar_t> codes[] = {
        {L'0', L'1'}, {L'1', L'0'}, {L'4', L'0'}, {L'2', L'0'}};
    for (auto [before, after] : codes) {
        for (int panel = 0; panel < kPanelCount; ++panel) {
            // The changed row has a neighbour on each side, so a toggle that spills over shows up
            // there.
            ChartData chart = ChartFromPattern(L"-A-");
            chart.StepRows[1][static_cast<size_t>(panel)] = before;
            StepRow expected = chart.StepRows[1];
            expected[static_cast<size_t>(panel)] = after;
            chart.TogglePanel(panel, 1, 1);
            EXPECT_EQ(chart.StepRows[1], expected) << "panel " << panel;
            EXPECT_EQ(chart.StepRows[0], PatternRow(L'-'));
            EXPECT_EQ(chart.StepRows[2], PatternRow(L'-'));
        }
    }
}

// Over several rows the panel is set, not flipped: each row from the lower to the higher end gets
// a 4, whatever it held and whichever end is the anchor. A second call therefore changes nothing,
// while on a single row it would undo the first.
TEST(TogglePanel, SelectionGetsLongNotePiecesOnBothEnds) {
    for (auto [anchor, cursor] : {std::pair<int32_t, uint32_t>{1, 3}, {3, 1}}) {
        ChartData chart = ChartFromPattern(L"CCCCC");  // notes on panel 2
        chart.TogglePanel(2, anchor, cursor);
        EXPECT_EQ(PatternOf(chart), L"CMMMC");
        chart.TogglePanel(2, anchor, cursor);
        EXPECT_EQ(PatternOf(chart), L"CMMMC");
    }
}

TEST(TogglePanel, TouchesNoRowOutsideTheChart) {
    ChartData empty = ChartFromPattern(L"");
    empty.TogglePanel(0, 0, 0);
    empty.TogglePanel(0, 0, 3);
    EXPECT_EQ(empty.RowCount(), 0);

    ChartData chart = ChartFromPattern(L"...");
    chart.TogglePanel(0, 3, 3);   // cursor past the end
    // A row holds 13 codes, but the panels are only the first ten, so index 10 would reach a code
    // that is no panel.
    chart.TogglePanel(10, 1, 1);  // no such panel
    chart.TogglePanel(-1, 0, 2);
    EXPECT_EQ(PatternOf(chart), L"...");
    chart.TogglePanel(0, -2, 1);  // cut to rows 0..1
    EXPECT_EQ(PatternOf(chart), L"KK.");
    // Anchor and cursor differ, so this counts as a selection although only row 2 is left after
    // the cut: the panel gets a long-note piece, L, and not a plain note.
    chart.TogglePanel(1, 5, 2);  // cut to row 2
    EXPECT_EQ(PatternOf(chart), L"KKL");
    // Read as -1, the cursor gives the range -1 to 0, cut to row 0. That row already had a 4 on
    // panel 0 and gains one on panel 2.
    chart.TogglePanel(2, 0, UINT32_MAX);  // the cursor reads as row -1
    EXPECT_EQ(chart.StepRows[0], L"4040000000000");
}

}  // namespace
}  // namespace stepwright
