#include <gtest/gtest.h>

#include <optional>

#include "chart_pattern.h"
#include "core/play/judgement_session.h"
#include "core/play/play_timeline.h"

namespace stepwright {
namespace {

// 120 BPM, four rows a beat, from 0 ms: row r sounds at 125 r ms.
ChartData PlainChart(std::wstring_view pattern) {
    ChartData chart = ChartFromPattern(pattern);
    chart.Song.BPM = L"120";
    chart.Song.TICKCOUNT = 4;
    chart.Song.STARTTIME = 0;
    return chart;
}

std::vector<PlayNote> NotesOf(const ChartData& chart, bool doubles = false) {
    return CollectPlayNotes(chart, PlayTimeline(chart), doubles);
}

void PlayTo(JudgementSession& session, double fromMs, double toMs) {
    for (double ms = fromMs; ms <= toMs; ms += 16.7) session.Advance(ms);
    session.Advance(toMs);
}

TEST(Judgement, AutoplayHitsEverythingPerfectly) {
    // Taps on lanes 0-4 and 6, long notes on lanes 0 and 7 (doubles), a
    // tempo change, a delay and a delay beat on the way.
    ChartData chart = PlainChart(L"A.BKKK.CRRRE.AF...");
    chart.RowCommands = {{3, {L"|B180|"}}, {7, {L"|D300|"}}, {10, {L"|E3|"}}};
    chart.StepRows[13][6] = L'1';
    chart.Song.PLAYER = L"DOUBLE";
    JudgementSession session(NotesOf(chart, true), PlayMode::Autoplay, -1e9);
    ASSERT_EQ(session.Notes().size(), 9u);  // 7 taps, 2 long notes
    PlayTo(session, -500, 5000);
    EXPECT_TRUE(session.IsOver());
    EXPECT_EQ(session.Count(Judgement::Perfect), 7 + 2 * 2);
    EXPECT_EQ(session.MaxCombo(), 11);
    EXPECT_EQ(session.Offsets(), std::vector<double>(9, 0.0));
    for (Judgement other : {Judgement::Great, Judgement::Good, Judgement::Bad, Judgement::Miss})
        EXPECT_EQ(session.Count(other), 0);
    // Each note is hit when it is due, not when the frame comes.
    for (const JudgementEvent& event : session.Events())
        EXPECT_EQ(event.songMs, event.tail ? session.Notes()[event.note].endMs
                                           : session.Notes()[event.note].startMs);
}

// One tap at 1000 ms (row 8), pressed early or late by the offset.
TEST(Judgement, PressesFallIntoTheirWindows) {
    const std::vector<PlayNote> notes = NotesOf(PlainChart(L"........C"));
    struct Case {
        double offset;
        Judgement expected;
    };
    // Offsets a double holds exactly, either side of each window's edge.
    const Case cases[] = {
        {0, Judgement::Perfect},    {-41.5, Judgement::Perfect}, {41.75, Judgement::Great},
        {-83.25, Judgement::Great}, {83.5, Judgement::Good},     {-125, Judgement::Good},
        {125.25, Judgement::Bad},   {-166.5, Judgement::Bad},    {166.75, Judgement::Miss},
        {-166.75, Judgement::Miss},
    };
    for (const Case& c : cases) {
        JudgementSession session(notes, PlayMode::Keyboard, 0);
        PlayTo(session, 0, 1000 + c.offset);
        session.Press(2, 1000 + c.offset);
        PlayTo(session, 1000 + c.offset, 1500);
        EXPECT_EQ(session.Count(c.expected), 1) << c.offset;
        EXPECT_TRUE(session.IsOver());
        const bool hit = c.expected != Judgement::Miss;
        EXPECT_EQ(session.Offsets(), hit ? std::vector<double>{c.offset} : std::vector<double>{})
            << c.offset;
        EXPECT_EQ(session.Combo(), KeepsCombo(c.expected) ? 1 : 0) << c.offset;
    }
}

TEST(Judgement, APassedNoteIsMissedOnceTheBadWindowIsOver) {
    JudgementSession session(NotesOf(PlainChart(L"........A")), PlayMode::Keyboard, 0);
    session.Advance(1166.7);
    EXPECT_EQ(session.ProgressOf(0), NoteProgress::Waiting);
    session.Advance(1166.8);
    EXPECT_EQ(session.ProgressOf(0), NoteProgress::Missed);
    EXPECT_EQ(session.Count(Judgement::Miss), 1);
    // Too late to hit it now; a press far from any note judges nothing.
    session.Press(0, 1166.9);
    EXPECT_EQ(session.Events().size(), 1u);
}

// Notes at 1000 and 1125 ms in lane 0: a press judges the nearer one, the
// other is still there to be hit or missed.
TEST(Judgement, APressTakesTheNearestNoteOfItsLane) {
    JudgementSession session(NotesOf(PlainChart(L"........AA.B")), PlayMode::Keyboard, 0);
    session.Press(1, 1100);  // lane 1 has nothing near
    session.Release(1, 1101);
    session.Press(0, 1100);
    ASSERT_EQ(session.Events().size(), 1u);
    EXPECT_EQ(session.Events()[0].note, 1u);
    EXPECT_EQ(session.Events()[0].offsetMs, -25);
    // Held key repeats are not presses.
    session.Press(0, 1110);
    EXPECT_EQ(session.Events().size(), 1u);
    session.Release(0, 1120);
    PlayTo(session, 1100, 1600);
    EXPECT_EQ(session.ProgressOf(0), NoteProgress::Missed);
    EXPECT_EQ(session.ProgressOf(2), NoteProgress::Missed);
    EXPECT_EQ(session.Count(Judgement::Perfect), 1);
    EXPECT_EQ(session.Count(Judgement::Miss), 2);
    EXPECT_EQ(session.MaxCombo(), 1);
    EXPECT_EQ(session.Combo(), 0);
}

// A long note on lane 0 from 1000 to 1500 ms (rows 8 - 12), its head hit on time.
TEST(Judgement, ALongNoteHeldToItsEndOrLetGoEarly) {
    const std::vector<PlayNote> notes = NotesOf(PlainChart(L"........KKKKK..."));
    ASSERT_EQ(notes.size(), 1u);
    ASSERT_EQ(notes[0].endMs, 1500);
    struct Case {
        std::optional<double> releaseMs;  // none: held past the end
        Judgement tail;
    };
    const Case cases[] = {
        {std::nullopt, Judgement::Perfect},
        {1500, Judgement::Perfect},
        {1420, Judgement::Perfect},  // within the release window
        {1400, Judgement::Miss},
        {1100, Judgement::Miss},
    };
    for (const Case& c : cases) {
        JudgementSession session(notes, PlayMode::Keyboard, 0);
        PlayTo(session, 0, 1000);
        session.Press(0, 1000);
        EXPECT_EQ(session.ProgressOf(0), NoteProgress::Holding);
        const double until = c.releaseMs.value_or(1600);
        PlayTo(session, 1000, until);
        if (c.releaseMs) session.Release(0, *c.releaseMs);
        PlayTo(session, until, 2000);
        ASSERT_EQ(session.Events().size(), 2u);
        EXPECT_TRUE(session.Events()[1].tail);
        EXPECT_EQ(session.Events()[1].judgement, c.tail) << until;
        EXPECT_EQ(session.ProgressOf(0),
                  c.tail == Judgement::Perfect ? NoteProgress::Hit : NoteProgress::Missed);
        EXPECT_EQ(session.Combo(), c.tail == Judgement::Perfect ? 2 : 0);
        EXPECT_TRUE(session.IsOver());
    }
    // A long note never pressed misses both its head and its end.
    JudgementSession missed(notes, PlayMode::Keyboard, 0);
    PlayTo(missed, 0, 2000);
    EXPECT_EQ(missed.Count(Judgement::Miss), 2);
}

// A run from a later row plays the notes from there on only.
TEST(Judgement, NotesBeforeTheStartAreNotPlayed) {
    JudgementSession session(NotesOf(PlainChart(L"A...B...C")), PlayMode::Autoplay, 500);
    PlayTo(session, 0, 1500);
    EXPECT_EQ(session.ProgressOf(0), NoteProgress::Skipped);
    EXPECT_EQ(session.Count(Judgement::Perfect), 2);
    EXPECT_EQ(session.Count(Judgement::Miss), 0);
}

}  // namespace
}  // namespace stepwright
