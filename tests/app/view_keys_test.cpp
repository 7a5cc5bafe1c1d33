// The chart view's keys as real key presses: moves and the selection, note
// keys, the keys of commands, the speeds, held keys, and a chart without rows.

#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>

#include "app/commands/command_ids.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "view_test_support.h"

using namespace stepwright;

namespace {

using Keys = Qt::KeyboardModifiers;
// Qt sets this modifier on keys from the numeric keypad. It tells the keypad's 1, which writes a
// note, from the 1 of the digit row, which alone does nothing.
constexpr auto kKeypad = Qt::KeypadModifier;

// Commands whose keys the view sends; recorded instead of run.
const std::vector<int> kSentCommands = {cmd::Stop,        cmd::TempoEditor,     cmd::InsertRows,
                                        cmd::AppendRows,  cmd::DeleteRows,      cmd::EditCopy,
                                        cmd::EditCut,     cmd::EditPaste,       cmd::EditPasteOver,
                                        cmd::RotateSteps, cmd::IntervalSetting, cmd::PlayFromCursor,
                                        cmd::Play};

// Rows 4 px apart in a 600 px window: 144 rows a column, row 146 level with row 2.
ChartData TwoHundredRows() { return EmptyRowsChart(4, 200); }

// The parameters run cursor first, but SetSelection takes the anchor first. The cursor is unsigned
// and the anchor signed, as in the view's own CursorRow and AnchorRow.
void Place(ViewHarness& h, uint32_t cursor, int32_t anchor) {
    h.View().SetSelection({anchor, cursor});
}

// Sends one real press, then the given number of auto-repeats, then the release, so the key acts
// repeats + 1 times and a count of 0 is a single tap. sendEvent delivers before it returns, which
// lets the events live on the stack.
void Hold(ViewHarness& h, Qt::Key key, int repeats) {
    QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&h.View(), &first);
    for (int i = 0; i < repeats; ++i) {
        // The last argument marks the event as an auto-repeat. The text is empty, so the view has
        // to act on the key code alone.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&h.View(), &repeat);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&h.View(), &release);
}

// The key's name in Qt's portable form, used in the names of data rows and in a failure message.
QByteArray KeyName(Qt::Key key) { return QKeySequence(key).toString().toUtf8(); }

// Reads the row from the harness's chart at the time of the call. The index is not checked, so the
// row must exist.
std::wstring Row(const ViewHarness& h, int row) { return h.Chart().StepRows[size_t(row)].str(); }

// Builds the expected row: an empty one with a single panel replaced. Comparing the whole row with
// it also shows that the key touched no other panel. Panels 0 to 4 are the first pad, 5 to 9 the
// second.
std::wstring WithCode(int panel, wchar_t code) {
    std::wstring row(kEmptyStepRow);
    row[size_t(panel)] = code;
    return row;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The tests build
// their own ViewHarness, so no selection, speed or chart carries over from one case to the next.
class ViewKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the cursor and anchor before the key, then after it. A plain move brings the
    // anchor along and so collapses the selection; with Shift the anchor stays where it was.
    void moves_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<uint>("cursor");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<uint>("movedCursor");
        QTest::addColumn<int>("movedAnchor");
        // A default-made Keys holds no modifier. QTest checks the type of a value against its
        // column, which is why single modifiers are wrapped in Keys and key codes in int.
        const Keys none, shift = Qt::ShiftModifier;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 5u << 2 << 6u << 6;
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << 5u << 2 << 6u << 2;
        QTest::newRow("Ctrl+Down")
            << int(Qt::Key_Down) << Keys(Qt::ControlModifier) << 5u << 2 << 6u << 6;
        QTest::newRow("keypad Down") << int(Qt::Key_Down) << Keys(kKeypad) << 5u << 2 << 6u << 6;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 5u << 9 << 4u << 4;
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << 5u << 9 << 4u << 9;
        QTest::newRow("Up on row 0 collapses") << int(Qt::Key_Up) << none << 0u << 4 << 0u << 0;
        QTest::newRow("Down on the last row collapses")
            << int(Qt::Key_Down) << none << 199u << 150 << 199u << 199;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << 50u << 40 << 0u << 0;
        QTest::newRow("Shift+Home") << int(Qt::Key_Home) << shift << 50u << 40 << 0u << 40;
        QTest::newRow("End") << int(Qt::Key_End) << none << 5u << 5 << 199u << 199;
        QTest::newRow("Shift+End") << int(Qt::Key_End) << shift << 5u << 3 << 199u << 3;
        // Num Lock off: the keypad's 8 is Up and still moves.
        QTest::newRow("keypad Up") << int(Qt::Key_Up) << Keys(kKeypad) << 5u << 9 << 4u << 4;
        // A page is one column, here 144 rows: 2 + 144 = 146. Left, Right and the Page keys all
        // move by that amount.
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 2u << 2 << 146u << 146;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 2u << 0 << 146u << 146;
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << 2u << 0 << 146u << 0;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 146u << 146 << 2u << 2;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 146u << 150 << 2u << 2;
        QTest::newRow("Shift+Page Up") << int(Qt::Key_PageUp) << shift << 146u << 150 << 2u << 150;
        // 150 + 144 = 294 lies past the end, so the cursor stops at the last row, 199.
        QTest::newRow("Page Down in the last column")
            << int(Qt::Key_PageDown) << none << 150u << 150 << 199u << 199;
        // 100 - 144 would be negative, and the cursor row is unsigned, so the move has to stop at
        // row 0.
        QTest::newRow("Page Up in the first column")
            << int(Qt::Key_PageUp) << none << 100u << 100 << 0u << 0;
    }
    // Besides the new cursor and anchor, a move must leave the document unmodified and the picture
    // as expected.
    void moves() {
        QFETCH(int, key);
        QFETCH(Keys, keys);
        QFETCH(uint, cursor);
        QFETCH(int, anchor);
        QFETCH(uint, movedCursor);
        QFETCH(int, movedAnchor);
        ViewHarness h(TwoHundredRows());
        Place(h, cursor, anchor);
        QTest::keyClick(&h.View(), Qt::Key(key), keys);
        QCOMPARE(h.View().CursorRow(), movedCursor);
        QCOMPARE(h.View().AnchorRow(), movedAnchor);
        QVERIFY(!h.Doc().IsModified());
        QCOMPARE(h.Shown(), h.Expected());
    }

    // A keyboard move brings the cursor's column into the window.
    void movesScrollTheCursorIntoView() {
        // 600 rows of 4 px take 2400 px, at least four columns in a window 600 px high. A width of
        // 150 px holds only one whole column of 96 px, so paging has to scroll.
        ViewHarness h(EmptyRowsChart(4, 600), {150, 600});
        const int columnWidth = 96;
        // Layout x counts from the start of the chart, so it is compared with the scrolled range.
        // At scroll position 0 a column at x = 96 would end at 192, past 150, and count as not
        // shown. The 150 must match the window width given above.
        const auto cursorColumnShown = [&] {
            const int x = h.View().Scene().Layout()[h.View().CursorRow()].x;
            const int left = h.View().ScrollPosition();
            return left <= x && x + columnWidth <= left + 150;
        };
        // The check runs after each key, not just at the end, and the list goes right and then
        // back left, so scrolling is tested in both directions.
        for (Qt::Key key :
             {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Left, Qt::Key_Home}) {
            QTest::keyClick(&h.View(), key);
            QVERIFY2(cursorColumnShown(), KeyName(key).constData());
        }
        QCOMPARE(h.View().ScrollPosition(), 0);
        // Goes back to the end so that the final picture is compared while the view is scrolled.
        QTest::keyClick(&h.View(), Qt::Key_End);
        QVERIFY(h.View().ScrollPosition() > 0);
        QCOMPARE(h.Shown(), h.Expected());
    }

    // The panel column is the index in the step row that the key must write.
    void noteKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<int>("panel");
        const Keys none;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << false << 0;
        QTest::newRow("Q") << int(Qt::Key_Q) << none << false << 1;
        QTest::newRow("S") << int(Qt::Key_S) << none << false << 2;
        QTest::newRow("E") << int(Qt::Key_E) << none << false << 3;
        QTest::newRow("C") << int(Qt::Key_C) << none << false << 4;
        QTest::newRow("letters write the first pad in doubles")
            << int(Qt::Key_C) << none << true << 4;
        // Shift makes no difference to a note key.
        QTest::newRow("Shift+Z") << int(Qt::Key_Z) << Keys(Qt::ShiftModifier) << false << 0;
        QTest::newRow("Shift+Q") << int(Qt::Key_Q) << Keys(Qt::ShiftModifier) << false << 1;
        // The five keys lie on the keypad as the panels do on a pad: 1 lower left, 7 upper left, 5
        // centre, 9 upper right, 3 lower right. That is the panel order 0 to 4, and Z, Q, S, E, C
        // follow it too.
        const std::pair<Qt::Key, int> keypad[] = {
            {Qt::Key_1, 0}, {Qt::Key_7, 1}, {Qt::Key_5, 2}, {Qt::Key_9, 3}, {Qt::Key_3, 4}};
        for (auto [key, panel] : keypad) {
            const QByteArray digit = KeyName(key);
            QTest::newRow(("keypad " + digit).constData())
                << int(key) << Keys(kKeypad) << false << panel;
            // In doubles the keypad writes the second pad, five panels on: keypad 7 gives panel 1
            // in singles and 6 in doubles.
            QTest::newRow(("keypad " + digit + " in doubles").constData())
                << int(key) << Keys(kKeypad) << true << panel + 5;
        }
        QTest::newRow("Shift+keypad 5 in doubles")
            << int(Qt::Key_5) << Keys(kKeypad | Qt::ShiftModifier) << true << 7;
        // Num Lock off: the same keys arrive as End, Home, Clear, Page Up
        // and Page Down and still write their notes.
        const std::pair<Qt::Key, int> numLockOff[] = {{Qt::Key_End, 0},
                                                      {Qt::Key_Home, 1},
                                                      {Qt::Key_Clear, 2},
                                                      {Qt::Key_PageUp, 3},
                                                      {Qt::Key_PageDown, 4}};
        // The keypad modifier decides here. The same End, Home, Page Up and Page Down without it
        // are moves, while keypad Up and Down still move because 8 and 2 are not note keys.
        for (auto [key, panel] : numLockOff) {
            const QByteArray name = KeyName(key);
            QTest::newRow(("keypad " + name + " (Num Lock off)").constData())
                << int(key) << Keys(kKeypad) << false << panel;
            QTest::newRow(("keypad " + name + " (Num Lock off) in doubles").constData())
                << int(key) << Keys(kKeypad) << true << panel + 5;
        }
    }
    // Presses the key twice on one row: the first press writes a note, the second takes it away
    // again.
    void noteKeys() {
        QFETCH(int, key);
        QFETCH(Keys, keys);
        QFETCH(bool, doubles);
        QFETCH(int, panel);
        ChartData chart = TwoHundredRows();
        // The chart has to be DOUBLE before the view opens. On a SINGLE chart a note on the second
        // pad raises a question, and no answer is queued here.
        if (doubles) chart.Song.PLAYER = L"DOUBLE";
        ViewHarness h(chart);
        h.View().SendCommand(doubles ? cmd::ViewDouble : cmd::ViewSingle);
        // Set so that a digit wrongly read as a speed key shows up: keypad 5 would leave speed 5
        // instead of 3.
        h.View().SendCommand(cmd::Speed3);
        Place(h, 10, 10);
        QTest::keyClick(&h.View(), Qt::Key(key), keys);
        QCOMPARE(Row(h, 10), WithCode(panel, L'1'));
        QVERIFY(h.Doc().IsModified());
        QCOMPARE(h.View().Speed(), 3u);
        QCOMPARE(h.Shown(), h.Expected());
        QTest::keyClick(&h.View(), Qt::Key(key), keys);
        QCOMPARE(Row(h, 10), WithCode(panel, L'0'));
        // The whole chart is compared, so the two presses must have left nothing behind in other
        // rows or in the song's fields.
        QCOMPARE(h.Chart(), chart);
    }

    // 더블 on a SINGLE chart: the first note on the second pad asks whether
    // the chart is meant to be DOUBLE. 예 makes it so with the note, as one
    // undo step; 아니요 places the note and does not ask again; 취소 places
    // nothing. The first pad never asks.
    void secondPadOnSingleChart_data() {
        // The answer is the button's full text with its mnemonic. The count covers two notes on
        // the second pad: 예 and 아니요 settle the matter with the first, while 취소 settles nothing, so
        // the second note asks again.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<int>("questionsForTwoNotes");
        QTest::newRow("예") << QStringLiteral("예(&Y)") << QStringLiteral("DOUBLE") << true << 1;
        QTest::newRow("아니요") << QStringLiteral("아니요(&N)") << QStringLiteral("SINGLE") << true
                                << 1;
        QTest::newRow("취소") << QStringLiteral("취소") << QStringLiteral("SINGLE") << false << 2;
    }
    void secondPadOnSingleChart() {
        QFETCH(QString, answer);
        QFETCH(QString, player);
        QFETCH(bool, placed);
        QFETCH(int, questionsForTwoNotes);
        const ChartData chart = TwoHundredRows();
        // The case only makes sense on a SINGLE chart, so the test checks this about its starting
        // chart first.
        QCOMPARE(chart.Song.PLAYER, std::wstring(L"SINGLE"));
        ViewHarness h(chart);
        h.View().SendCommand(cmd::ViewDouble);
        Place(h, 10, 10);
        QTest::keyClick(&h.View(), Qt::Key_Z);  // first pad: no question
        ModalAnswers answers;
        MessageSeen seen;
        // Answers are queued before the keys, since the question comes up while a key press is
        // being handled. Exactly the expected number is queued, and the count below shows that all
        // were used.
        for (int i = 0; i < questionsForTwoNotes; ++i) answers.Expect(PressButton(answer, &seen));
        Place(h, 11, 11);
        // Keypad 1 and 3 are panels 0 and 4 of a pad, so in doubles they write panels 5 and 9.
        QTest::keyClick(&h.View(), Qt::Key_1, kKeypad);
        QVERIFY(seen.text.contains(QStringLiteral("SINGLE")));
        Place(h, 12, 12);
        QTest::keyClick(&h.View(), Qt::Key_3, kKeypad);
        QCOMPARE(answers.Answered(), questionsForTwoNotes);
        QCOMPARE(QString::fromStdWString(h.Chart().Song.PLAYER), player);
        QCOMPARE(Row(h, 11), WithCode(5, placed ? L'1' : L'0'));
        QCOMPARE(Row(h, 12), WithCode(9, placed ? L'1' : L'0'));
        // The answer decides the chart's player field, not the view: it stays in doubles even when
        // the chart remains SINGLE.
        QVERIFY(h.View().IsDouble());
        // Only 예 changes the player field, so only that case has the combined undo step to check.
        if (answer != QStringLiteral("예(&Y)")) return;
        // The second note, then the player change with the first note.
        h.Doc().UndoStack().undo();
        h.Doc().UndoStack().undo();
        QCOMPARE(h.Chart().Song.PLAYER, std::wstring(L"SINGLE"));
        QCOMPARE(Row(h, 11), WithCode(5, L'0'));
        // The note on row 10 was a step of its own before the question, so two undos do not reach
        // it.
        QCOMPARE(Row(h, 10), WithCode(0, L'1'));
    }

    // One row toggles between empty and note, and clears a long-note piece;
    // a selection gets a run of long-note pieces, as often as asked.
    void noteKeyOnCodesAndSelections() {
        ChartData chart = TwoHundredRows();
        // A long-note piece under the cursor. The key must turn it into an empty panel, not into a
        // plain note.
        chart.StepRows[10][0] = L'4';
        ViewHarness h(chart);
        Place(h, 10, 10);
        QTest::keyClick(&h.View(), Qt::Key_Z);
        QCOMPARE(Row(h, 10), WithCode(0, L'0'));
        // The cursor is above the anchor here, and the selection covers rows 5 to 9 with both ends
        // included.
        Place(h, 5, 9);
        // The second press must give the same run again: on a selection the key does not toggle as
        // it does on one row.
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(&h.View(), Qt::Key_Z);
            // Rows 4 and 10 are included to show that the run stops at the selection's edges.
            for (int row = 4; row <= 10; ++row)
                QCOMPARE(Row(h, row), WithCode(0, row >= 5 && row <= 9 ? L'4' : L'0'));
            QCOMPARE(h.View().CursorRow(), 5u);
            QCOMPARE(h.View().AnchorRow(), 9);
        }
        QCOMPARE(h.Shown(), h.Expected());
    }

    void commandKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("command");
        const Keys none, ctrl = Qt::ControlModifier;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << cmd::Stop;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << cmd::TempoEditor;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << none << cmd::InsertRows;
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << cmd::AppendRows;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << cmd::DeleteRows;
        // C is also a note key. With Ctrl it must copy and write no note; the test body checks
        // this by comparing the chart.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << cmd::EditCopy;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << cmd::EditCut;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << cmd::EditPaste;
        QTest::newRow("Ctrl+Shift+V")
            << int(Qt::Key_V) << Keys(ctrl | Qt::ShiftModifier) << cmd::EditPasteOver;
        // Shift where no command names it changes nothing.
        QTest::newRow("Ctrl+Shift+C")
            << int(Qt::Key_C) << Keys(ctrl | Qt::ShiftModifier) << cmd::EditCopy;
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << cmd::RotateSteps;
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << cmd::IntervalSetting;
        QTest::newRow("F4") << int(Qt::Key_F4) << none << cmd::PlayFromCursor;
        QTest::newRow("F5") << int(Qt::Key_F5) << none << cmd::Play;
    }
    // The commands are only recorded, so a changed chart or selection could come only from the key
    // handling itself. Comparing the whole list also catches a command sent twice.
    void commandKeys() {
        QFETCH(int, key);
        QFETCH(Keys, keys);
        QFETCH(int, command);
        ViewHarness h(TwoHundredRows());
        h.RecordCommands(kSentCommands);
        // A selection of three rows, so that a key which wrongly collapses it would show.
        Place(h, 10, 12);
        QTest::keyClick(&h.View(), Qt::Key(key), keys);
        QCOMPARE(h.Sent(), std::vector<int>{command});
        QCOMPARE(h.Chart(), EmptyRowsChart(4, 200));
        QVERIFY(!h.Doc().IsModified());
        QCOMPARE(h.View().CursorRow(), 10u);
        QCOMPARE(h.View().AnchorRow(), 12);
    }

    void keysThatDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Keys>("keys");
        const Keys none;
        // I, T, V and X are commands only with Ctrl, and the digits need Ctrl or the keypad.
        for (Qt::Key key :
             {Qt::Key_I, Qt::Key_T, Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_1, Qt::Key_7})
            QTest::newRow(KeyName(key).constData()) << int(key) << none;
        // The speed keys end at Ctrl+6.
        QTest::newRow("Ctrl+7") << int(Qt::Key_7) << Keys(Qt::ControlModifier);
        // Ctrl with a note key belongs to the window's shortcuts, never to the chart.
        const Keys ctrl = Qt::ControlModifier;
        // C is left out because Ctrl+C is the copy command.
        for (Qt::Key key : {Qt::Key_Z, Qt::Key_Q, Qt::Key_S, Qt::Key_E})
            QTest::newRow(("Ctrl+" + KeyName(key)).constData()) << int(key) << ctrl;
        QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << Keys(ctrl | Qt::ShiftModifier);
        // With both modifiers a keypad digit is neither a note nor a speed: Ctrl+keypad 1 must not
        // act as Ctrl+1.
        for (Qt::Key key : {Qt::Key_1, Qt::Key_5, Qt::Key_9})
            QTest::newRow(("Ctrl+keypad " + KeyName(key)).constData())
                << int(key) << Keys(ctrl | kKeypad);
        // Alt turns off each kind of key: notes, moves and commands.
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << Keys(Qt::AltModifier);
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << Keys(Qt::AltModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << Keys(Qt::AltModifier);
        QTest::newRow("Alt+F5") << int(Qt::Key_F5) << Keys(Qt::AltModifier);
    }
    void keysThatDoNothing() {
        QFETCH(int, key);
        QFETCH(Keys, keys);
        ViewHarness h(TwoHundredRows());
        h.RecordCommands(kSentCommands);
        // Speed3 is not in the recorded list, so it still runs and Sent stays empty. Starting from
        // 3 makes a wrong change to speed 1 or 5 visible.
        h.View().SendCommand(cmd::Speed3);
        Place(h, 10, 12);
        QTest::keyClick(&h.View(), Qt::Key(key), keys);
        QVERIFY(h.Sent().empty());
        QCOMPARE(h.Chart(), EmptyRowsChart(4, 200));
        QVERIFY(!h.Doc().IsModified());
        QCOMPARE(h.View().Speed(), 3u);
        QCOMPARE(h.View().CursorRow(), 10u);
        QCOMPARE(h.View().AnchorRow(), 12);
    }

    void speedKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("speed");
        // Key and speed agree up to 5; there is no speed 6 or 7, and Ctrl+6 gives speed 8.
        const std::pair<Qt::Key, uint> speeds[] = {{Qt::Key_1, 1}, {Qt::Key_2, 2}, {Qt::Key_3, 3},
                                                   {Qt::Key_4, 4}, {Qt::Key_5, 5}, {Qt::Key_6, 8}};
        for (auto [key, speed] : speeds)
            QTest::newRow(("Ctrl+" + KeyName(key)).constData()) << int(key) << speed;
    }
    void speedKeys() {
        QFETCH(int, key);
        QFETCH(uint, speed);
        ViewHarness h(TwoHundredRows());
        // Starts from a speed other than the wanted one, so a key that does nothing fails: speed 2
        // begins at 4, the others at 2.
        h.View().SendCommand(speed == 2 ? cmd::Speed4 : cmd::Speed2);
        QTest::keyClick(&h.View(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(h.View().Speed(), speed);
        QCOMPARE(h.Chart(), EmptyRowsChart(4, 200));
        QCOMPARE(h.Shown(), h.Expected());
    }

    // Every auto-repeat of a held key acts again.
    void heldKeysRepeat() {
        ViewHarness h(TwoHundredRows());
        Place(h, 5, 5);
        // One press and three repeats move four rows, from 5 to 9.
        Hold(h, Qt::Key_Down, 3);
        QCOMPARE(h.View().CursorRow(), 9u);
        // Three actions toggle the note on, off and on again, so it ends as a note. The single tap
        // that follows clears it.
        Hold(h, Qt::Key_Z, 2);
        QCOMPARE(Row(h, 9), WithCode(0, L'1'));
        Hold(h, Qt::Key_Z, 0);
        QCOMPARE(Row(h, 9), WithCode(0, L'0'));
    }

    // No key reads or writes a row that a chart without rows does not have.
    void chartWithoutRows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Keys>("keys");
        const Keys none;
        // Covers the moves and two note keys; the rows below add Shift and the keypad.
        for (Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageDown,
                            Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left, Qt::Key_Z, Qt::Key_C})
            QTest::newRow(KeyName(key).constData()) << int(key) << none;
        QTest::newRow("Shift+End") << int(Qt::Key_End) << Keys(Qt::ShiftModifier);
        QTest::newRow("keypad 1") << int(Qt::Key_1) << Keys(kKeypad);
    }
    void chartWithoutRows() {
        QFETCH(int, key);
        QFETCH(Keys, keys);
        // Both modes are needed because keypad 1 aims at the first pad in singles and the second
        // in doubles.
        for (bool doubles : {false, true}) {
            ViewHarness h(EmptyRowsChart(4, 0));
            h.View().SendCommand(doubles ? cmd::ViewDouble : cmd::ViewSingle);
            QTest::keyClick(&h.View(), Qt::Key(key), keys);
            // Without rows the cursor and anchor rest at 0, though there is no row 0 to read. Code
            // that uses the cursor as an index must check the row count first.
            QCOMPARE(h.View().CursorRow(), 0u);
            QCOMPARE(h.View().AnchorRow(), 0);
            QCOMPARE(h.Chart().RowCount(), 0);
            QVERIFY(!h.Doc().IsModified());
            QCOMPARE(h.Shown(), h.Expected());
        }
    }
};

// Supplies main with a QApplication, which the view needs as a widget. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ViewKeysTest)
#include "view_keys_test.moc"
