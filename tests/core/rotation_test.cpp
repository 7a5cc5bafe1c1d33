// Step rotation: where each transform carries a note, the identities between
// transforms over many generated rows, and the rows a rotation may touch.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "chart_pattern.h"
#include "core/chart_data.h"

namespace stepwright {
namespace {

using Destinations = std::array<int, kPanelCount>;  // panel a note moves to, by panel it is on

constexpr RotationPlayer kPlayers[] = {RotationPlayer::OneP, RotationPlayer::TwoP,
                                       RotationPlayer::Double};
constexpr RotationKind kKinds[] = {RotationKind::MirrorLeftRight, RotationKind::MirrorTopBottom,
                                   RotationKind::TurnLeft, RotationKind::TurnRight,
                                   RotationKind::HalfTurn};

// Panels of a pad: 0 down-left, 1 up-left, 2 centre, 3 up-right, 4 down-right.
// +90 carries up-left to down-left, up-right to up-left, down-right to
// up-right and down-left to down-right; -90 goes the other way.
Destinations ExpectedDestinations(RotationPlayer player, RotationKind kind) {
    // Double treats the ten panels as one wide pad, so a left-right mirror reverses the whole row
    // and notes cross from one pad to the other. Its half turn is the top-bottom mirror followed
    // by that reversal: panel 0 goes to 1, then to 8. Quarter turns land in the default branch,
    // the identity, because they leave a double row as it is.
    if (player == RotationPlayer::Double) {
        switch (kind) {
            case RotationKind::MirrorLeftRight: return {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
            case RotationKind::MirrorTopBottom: return {1, 0, 2, 4, 3, 6, 5, 7, 9, 8};
            case RotationKind::HalfTurn: return {8, 9, 7, 5, 6, 3, 4, 2, 0, 1};
            default: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        }
    }
    // The table is for one pad and reads from source to destination: pad[1] = 0 under TurnLeft
    // means that a note on up-left ends on down-left. Reading it the other way would swap the two
    // quarter turns, since each is the inverse of the other. The mirrors and the half turn are
    // their own inverses and would hide the mistake.
    std::array<int, 5> pad{};
    switch (kind) {
        case RotationKind::MirrorLeftRight: pad = {4, 3, 2, 1, 0}; break;
        case RotationKind::MirrorTopBottom: pad = {1, 0, 2, 4, 3}; break;
        case RotationKind::TurnLeft: pad = {4, 0, 2, 1, 3}; break;
        case RotationKind::TurnRight: pad = {1, 3, 2, 4, 0}; break;
        case RotationKind::HalfTurn: pad = {3, 4, 2, 0, 1}; break;
    }
    // Starting from the identity keeps the other player's five panels in place. For TwoP the
    // offset is added on both sides: panel 6 under TurnLeft reads pad[1] = 0 and goes to panel 5.
    Destinations to{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int offset = player == RotationPlayer::OneP ? 0 : 5;
    for (int i = 0; i < 5; ++i)
        to[static_cast<size_t>(offset + i)] = offset + pad[static_cast<size_t>(i)];
    return to;
}

TEST(RotateSteps, CarriesANoteFromEachPanelToItsPlace) {
    for (RotationPlayer player : kPlayers) {
        for (RotationKind kind : kKinds) {
            const Destinations to = ExpectedDestinations(player, kind);
            for (int panel = 0; panel < kPanelCount; ++panel) {
                ChartData chart = ChartFromPattern(L".");
                // The ten panels start empty, and the last three characters hold 1, 2 and 4 so
                // that moving or clearing one of them shows in the comparison. With one note per
                // row, a failure names the exact panel that went astray.
                chart.StepRows[0] = L"0000000000124";
                chart.StepRows[0][static_cast<size_t>(panel)] = L'1';
                std::wstring expected = L"0000000000124";
                expected[static_cast<size_t>(to[static_cast<size_t>(panel)])] = L'1';
                chart.RotateSteps(player, kind, 0, 0);
                EXPECT_EQ(chart.StepRows[0], expected)
                    << "player " << static_cast<int>(player) << ", kind " << static_cast<int>(kind)
                    << ", panel " << panel;
            }
        }
    }
}

// Rows of random codes, the characters past the panels included.
ChartData RandomChart(size_t rowCount) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> pick(0, 3);
    ChartData chart;
    chart.StepRows.assign(rowCount, StepRow());
    for (StepRow& row : chart.StepRows)
        for (size_t panel = 0; panel < StepRow::kLength; ++panel)
            row[panel] = L"0124"[pick(random)];
    // The second key equals the row count, which is the place after the last row, so commands
    // there are covered as well as those before row 0.
    chart.RowCommands = {{0, {L"|B150|"}}, {static_cast<int32_t>(rowCount), {L"|T8|"}}};
    return chart;
}

// Takes the chart by value, so the shared source rows stay as they were, and applies the kinds
// from left to right over the inclusive range 0 to RowCount() - 1.
ChartData Rotated(ChartData chart, RotationPlayer player,
                  std::initializer_list<RotationKind> kinds) {
    for (RotationKind kind : kinds) chart.RotateSteps(player, kind, 0, chart.RowCount() - 1);
    return chart;
}

TEST(RotateSteps, IdentitiesHoldOverGeneratedRows) {
    using K = RotationKind;
    const ChartData rows = RandomChart(500);
    for (RotationPlayer player : kPlayers) {
        SCOPED_TRACE(static_cast<int>(player));
        EXPECT_EQ(Rotated(rows, player, {K::MirrorLeftRight, K::MirrorLeftRight}), rows);
        EXPECT_EQ(Rotated(rows, player, {K::MirrorTopBottom, K::MirrorTopBottom}), rows);
        EXPECT_EQ(Rotated(rows, player, {K::HalfTurn, K::HalfTurn}), rows);
        EXPECT_EQ(Rotated(rows, player, {K::TurnLeft, K::TurnLeft, K::TurnLeft, K::TurnLeft}),
                  rows);
        EXPECT_EQ(Rotated(rows, player, {K::TurnRight, K::TurnLeft}), rows);
        EXPECT_EQ(Rotated(rows, player, {K::TurnLeft, K::TurnRight}), rows);
        EXPECT_EQ(Rotated(rows, player, {K::MirrorTopBottom, K::MirrorLeftRight}),
                  Rotated(rows, player, {K::HalfTurn}));
    }
    // Double is left out here because its quarter turns change nothing: two of them give the
    // original rows, not the half turn. The EXPECT_NE matters since a quarter turn that did
    // nothing would still pass the four-turn and the left-right checks above.
    for (RotationPlayer pad : {RotationPlayer::OneP, RotationPlayer::TwoP}) {
        EXPECT_EQ(Rotated(rows, pad, {K::TurnLeft, K::TurnLeft}),
                  Rotated(rows, pad, {K::HalfTurn}));
        EXPECT_NE(Rotated(rows, pad, {K::TurnLeft}), rows);
    }
    EXPECT_EQ(Rotated(rows, RotationPlayer::Double, {K::TurnLeft}), rows);
    EXPECT_EQ(Rotated(rows, RotationPlayer::Double, {K::TurnRight}), rows);
}

StepRow SwapPads(StepRow row) {
    // Characters from index 10 on stay put, and a second call restores the row, which lets the
    // same function translate into the swapped layout and back.
    for (size_t i = 0; i < 5; ++i) {
        const wchar_t first = row[i];
        row[i] = row[i + 5];
        row[i + 5] = first;
    }
    return row;
}

TEST(RotateSteps, MovesCodesOnlyWithinThePlayersPanels) {
    const ChartData rows = RandomChart(300);
    ChartData swapped = rows;
    for (StepRow& row : swapped.StepRows) row = SwapPads(row);
    for (RotationKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ChartData oneP = Rotated(rows, RotationPlayer::OneP, {kind});
        const ChartData twoP = Rotated(rows, RotationPlayer::TwoP, {kind});
        const ChartData wide = Rotated(rows, RotationPlayer::Double, {kind});
        // The second pad turns as the first one would in its place.
        ChartData twoPViaOneP = Rotated(swapped, RotationPlayer::OneP, {kind});
        for (StepRow& row : twoPViaOneP.StepRows) row = SwapPads(row);
        EXPECT_EQ(twoP, twoPViaOneP);
        // The first player's rotation must leave index 5 onwards alone, the second's must leave 0
        // to 4 and 10 onwards, and a double one may move codes across the ten panels but not past
        // them.
        for (size_t r = 0; r < rows.StepRows.size(); ++r) {
            const std::wstring before = rows.StepRows[r].str();
            EXPECT_EQ(oneP.StepRows[r].str().substr(5), before.substr(5));
            EXPECT_EQ(twoP.StepRows[r].str().substr(0, 5), before.substr(0, 5));
            EXPECT_EQ(twoP.StepRows[r].str().substr(10), before.substr(10));
            EXPECT_EQ(wide.StepRows[r].str().substr(10), before.substr(10));
        }
        EXPECT_EQ(oneP.RowCommands, rows.RowCommands);
    }
}

TEST(RotateSteps, ChangesOnlyTheRowsOfTheRange) {
    ChartData chart = ChartFromPattern(L"AAAAA", {{2, {L"|T8|"}}});
    chart.RotateSteps(RotationPlayer::OneP, RotationKind::MirrorLeftRight, 2, 2);
    EXPECT_EQ(PatternOf(chart), L"AAEAA");
    // Row 2 is mirrored a second time and returns to A while rows 1 and 3 become E, so AAEAA turns
    // into AEAEA. The range includes both ends.
    chart.RotateSteps(RotationPlayer::OneP, RotationKind::MirrorLeftRight, 1, 3);
    EXPECT_EQ(PatternOf(chart), L"AEAEA");
    EXPECT_EQ(chart.RowCommands, (RowCommandMap{{2, {L"|T8|"}}}));

    // A long note selected whole stays one run on its new panel.
    ChartData longNote = ChartFromPattern(L".KKK.");
    longNote.RotateSteps(RotationPlayer::OneP, RotationKind::TurnLeft, 0, 4);
    EXPECT_EQ(PatternOf(longNote), L".OOO.");
}

TEST(RotateSteps, OutOfRangeRowsAndUnknownKindsChangeNothing) {
    ChartData empty = ChartFromPattern(L"");
    empty.RotateSteps(RotationPlayer::OneP, RotationKind::HalfTurn, 0, 0);
    EXPECT_EQ(empty.RowCount(), 0);

    ChartData chart = ChartFromPattern(L"ABC");
    // The range 2 to 0 is reversed and 3 to 9 starts behind the last row, 2, so neither selects a
    // row. The casts then pass a kind and a player outside the values in kKinds and kPlayers.
    chart.RotateSteps(RotationPlayer::OneP, RotationKind::MirrorLeftRight, 2, 0);
    chart.RotateSteps(RotationPlayer::OneP, RotationKind::MirrorLeftRight, 3, 9);
    chart.RotateSteps(RotationPlayer::OneP, static_cast<RotationKind>(5), 0, 2);
    chart.RotateSteps(static_cast<RotationPlayer>(3), RotationKind::MirrorLeftRight, 0, 2);
    EXPECT_EQ(PatternOf(chart), L"ABC");
    chart.RotateSteps(RotationPlayer::OneP, RotationKind::MirrorLeftRight, -4,
                      1);  // cut to rows 0..1
    EXPECT_EQ(PatternOf(chart), L"EDC");
}

}  // namespace
}  // namespace stepwright
