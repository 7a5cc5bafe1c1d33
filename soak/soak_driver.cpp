/*
 * Plays a random user on the live editor for a set number of seconds. The run is a chain of
 * zero-delay timer shots, not a loop: each step checks what the last action left behind, samples
 * memory, does one thing and queues the next step, so the editor's event loop runs in between. An
 * action that opens a modal dialog blocks until ModalAnswerer, working from its own timer, has
 * dealt with it. Since an action can close or switch charts, the active view is looked up again
 * after such points instead of being kept. The end of the run repeats the undo checks, judges
 * memory growth and closes the editor.
 */
#include "soak_driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <cstdio>

#include "app/shell/child_frame.h"
#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "modal_answerer.h"
#include "soak_checks.h"
#include "soak_files.h"
#include "soak_memory.h"
#include "soak_random.h"
#include "soak_report.h"

namespace stepwright {

namespace {

// Beyond these the run only spends its time on size: charts are cut back.
constexpr int kMostOpenCharts = 5;
constexpr int kMostRows = 3000;
// Counted in steps of the run, including those spent on keeping the bounds or reopening charts.
constexpr int kUndoCheckEvery = 50;
// Every chart is saved, closed and opened again this often: undo histories
// grow with every edit by design, and would hide a leak in the memory curve.
constexpr int kReopenEverySeconds = 120;
// The growth allowed after the first minute.
constexpr int64_t kMostGrowthBytes = 20 << 20;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const std::vector<Key> kMoveKeys = {
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_PageUp, {}},
    {Qt::Key_PageDown, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_Up, Qt::ShiftModifier},
    {Qt::Key_Down, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
};
// PressViewKey sends these with the modifiers given here; PlaceNotes takes only the key and draws
// a modifier of its own.
const std::vector<Key> kNoteKeys = {
    {Qt::Key_Z, {}},
    {Qt::Key_Q, {}},
    {Qt::Key_S, {}},
    {Qt::Key_E, {}},
    {Qt::Key_C, {}},
    {Qt::Key_1, Qt::KeypadModifier},
    {Qt::Key_7, Qt::KeypadModifier},
    {Qt::Key_5, Qt::KeypadModifier},
    {Qt::Key_9, Qt::KeypadModifier},
    {Qt::Key_3, Qt::KeypadModifier},
    {Qt::Key_Z, Qt::ShiftModifier},
};
const std::vector<Key> kCommandKeys = {
    {Qt::Key_Insert, {}},
    {Qt::Key_Insert, Qt::ControlModifier},
    {Qt::Key_Delete, {}},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_T, Qt::ControlModifier},
    {Qt::Key_I, Qt::ControlModifier},
    {Qt::Key_Space, {}},
    {Qt::Key_F4, {}},
    {Qt::Key_F5, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_1, Qt::ControlModifier},
    {Qt::Key_2, Qt::ControlModifier},
    {Qt::Key_3, Qt::ControlModifier},
    {Qt::Key_4, Qt::ControlModifier},
    {Qt::Key_5, Qt::ControlModifier},
    {Qt::Key_6, Qt::ControlModifier},
};
// Unlike the keys above, these are also sent when no chart is open, and then go to the main
// window.
const std::vector<Key> kAcceleratorKeys = {
    {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier},
    {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_F6, {}},
    {Qt::Key_F6, Qt::ShiftModifier},  {Qt::Key_P, Qt::ControlModifier},
};

// QKeySequence writes its portable form by default, such as "Ctrl+Z", so the notes read the same
// in any language.
std::string KeyName(const Key& key) {
    return QKeySequence(QKeyCombination(key.modifiers, key.key)).toString().toStdString();
}

}  // namespace

SoakDriver::SoakDriver(CStepwrightApp& app, const SoakFiles& files, SoakRandom& random,
                       SoakChecks& checks, ModalAnswerer& answerer, MemoryCurve& memory,
                       int seconds)
    : m_app(app),
      m_files(files),
      m_random(random),
      m_checks(checks),
      m_answerer(answerer),
      m_memory(memory),
      m_seconds(seconds) {
    // The numbers are relative weights, not percentages. They add up to 103, so "view key" comes
    // up in 30 of 103 draws; a weight can be changed without adjusting the others.
    m_actions = {
        {"view key", 30, &SoakDriver::PressViewKey},
        {"notes", 10, &SoakDriver::PlaceNotes},
        {"mouse", 12, &SoakDriver::UseMouse},
        {"menu command", 14, &SoakDriver::RunMenuCommand},
        {"accelerator", 4, &SoakDriver::PressAccelerator},
        {"undo/redo run", 6, &SoakDriver::UndoRedoRun},
        {"undo check", 1, &SoakDriver::CheckUndo},
        {"song bar", 8, &SoakDriver::EditSongBar},
        {"player box", 2, &SoakDriver::PickPlayer},
        {"play", 4, &SoakDriver::PlaySong},
        {"clipboard", 4, &SoakDriver::SetClipboard},
        {"save", 3, &SoakDriver::SaveChart},
        {"windows", 2, &SoakDriver::ArrangeWindows},
        {"drop", 1, &SoakDriver::DropChart},
        {"switch chart", 2, &SoakDriver::SwitchChart},
    };
    for (const Action& action : m_actions) m_totalWeight += action.weight;
    // Every command of the table, but ending the program is the run's last step.
    for (int id : AllCommandIds())
        if (id != cmd::AppExit) m_commands.push_back(id);
}

// Returns at once; the first step runs when the event loop gets to it.
void SoakDriver::Start() {
    m_clock.start();
    m_nextReopen = kReopenEverySeconds;
    QTimer::singleShot(0, this, &SoakDriver::Step);
}

CChildFrame* SoakDriver::Active() const { return m_app.MainFrame()->ActiveChild(); }

// Null when no chart is open, which callers must expect at any time.
CStepwrightView* SoakDriver::ActiveView() const {
    CChildFrame* child = Active();
    return child ? child->GetView() : nullptr;
}

// One turn of the run. Its order matters: the checks come before the time test, so the last action
// is checked as well before Finish is called.
void SoakDriver::Step() {
    // Runs a pass of the event loop after the action, not straight after it, so updates the editor
    // had queued have had a chance to reach the position pane.
    CheckAfterAction();
    const double elapsed = double(m_clock.elapsed()) / 1000.0;
    m_memory.Sample(elapsed);
    if (elapsed >= m_seconds) return Finish();
    if (elapsed >= m_nextReopen) {
        // Moves on from the planned time, not from now: a reopening due at 120 seconds that
        // happens at 125 is still followed by one due at 240.
        m_nextReopen += kReopenEverySeconds;
        SaveAndReopen();
    } else if (!KeepBounds()) {
        // Walks the table, taking each weight off the pick until the rest fits. A pick of 45 loses
        // 30 for "view key" and 10 for "notes", and the remaining 5 is below 12, so "mouse" is
        // chosen.
        int pick = m_random.Below(m_totalWeight);
        const Action* chosen = &m_actions.front();
        for (const Action& action : m_actions) {
            if (pick < action.weight) {
                chosen = &action;
                break;
            }
            pick -= action.weight;
        }
        // Noted before the action runs, so a failure inside it is reported with its name already
        // on record.
        NoteAction(chosen->name);
        (this->*chosen->run)();
    }
    ++Tally().actions;
    // Queued only once the action has returned. Dialogs and waits inside an action run event loops
    // of their own, and a step queued earlier could start there in the middle of it.
    QTimer::singleShot(0, this, &SoakDriver::Step);
}

void SoakDriver::CheckAfterAction() {
    m_checks.CheckWrittenFiles();
    m_checks.CheckPositionPane();
    // Comparing with 49 instead of 0 puts the checks at counts 49, 99 and so on, and none before
    // the first action.
    if (Tally().actions % kUndoCheckEvery == kUndoCheckEvery - 1) CheckUndo();
}

// Makes at most one correction a turn and returns true when it did, which uses up the turn; Step
// then draws no random action. Whatever is still out of bounds waits for the next turn.
bool SoakDriver::KeepBounds() {
    CMainFrame* frame = m_app.MainFrame();
    const QList<CChildFrame*> charts = frame->Documents().Frames();
    if (charts.isEmpty()) {
        NoteAction("bounds: new chart");
        // The answerer may cancel the open dialog, leaving no chart; the next turn then comes here
        // again.
        frame->RouteCommand(m_random.Percent(50) ? cmd::FileNew : cmd::FileOpen);
        return true;
    }
    if (charts.size() > kMostOpenCharts) {
        NoteAction("bounds: close a chart");
        frame->RouteCommand(cmd::FileClose);
        return true;
    }
    CStepwrightView* view = ActiveView();
    if (view && view->GetDocument()->Chart().RowCount() > kMostRows) {
        NoteAction("bounds: cut the chart to its first rows");
        // Cuts with key presses, as a user would, so the deletion goes through the editor's own
        // key handling. The 20 Downs leave the first rows outside the selection that Shift+End
        // makes.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < 20; ++i) QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Delete);
        return true;
    }
    return false;
}

void SoakDriver::PressViewKey() {
    CStepwrightView* view = ActiveView();
    if (!view) return;
    const int kind = m_random.Below(10);
    // Of the ten values, 0 to 4 give a move, 5 and 6 a note, and 7 to 9 a command key.
    const Key& key = m_random.Pick(kind < 5 ? kMoveKeys : kind < 7 ? kNoteKeys : kCommandKeys);
    NoteAction("key " + KeyName(key));
    QTest::keyClick(view, key.key, key.modifiers);
}

void SoakDriver::PlaceNotes() {
    CStepwrightView* view = ActiveView();
    const int count = m_random.Between(1, 12);
    // The view is fetched again before each note, and the run of notes ends early if no chart is
    // left.
    for (int i = 0; i < count && (view = ActiveView()); ++i) {
        QTest::keyClick(view, m_random.Pick(kNoteKeys).key,
                        m_random.Percent(20) ? Qt::KeypadModifier : Qt::NoModifier);
        if (m_random.Percent(70)) QTest::keyClick(view, Qt::Key_Down);
    }
}

void SoakDriver::UseMouse() {
    CStepwrightView* view = ActiveView();
    if (!view) return;
    // A scroll area gets its mouse events through the viewport, so the positions are in the
    // viewport's coordinates and not the view's.
    QWidget* port = view->viewport();
    // A chart window can be squeezed until the viewport has no width or height; the floor of 1
    // keeps Below from being asked for a number out of zero.
    auto point = [&] {
        return QPoint(m_random.Below(std::max(1, port->width())),
                      m_random.Below(std::max(1, port->height())));
    };
    const QPoint at = point();
    // A plain click has two of the seven cases and so comes up twice as often as any other
    // gesture; the wheel takes the last value.
    switch (m_random.Below(7)) {
        case 0:
        case 1:
            NoteAction("click");
            QTest::mouseClick(port, Qt::LeftButton, {}, at);
            break;
        case 2:
            NoteAction("shift click");
            QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier, at);
            break;
        case 3: {
            NoteAction("drag");
            QTest::mousePress(port, Qt::LeftButton, {}, at);
            const int moves = m_random.Between(1, 6);
            // Each move goes to a fresh random point, so a drag jumps about the viewport and need
            // not end near where it began.
            for (int i = 0; i < moves; ++i) QTest::mouseMove(port, point());
            QTest::mouseRelease(port, Qt::LeftButton, {}, point());
            break;
        }
        case 4:
            NoteAction("double click");
            QTest::mouseDClick(port, Qt::LeftButton, {}, at);
            break;
        case 5:
            NoteAction("right click");
            QTest::mouseClick(port, Qt::RightButton, {}, at);
            break;
        default: {
            NoteAction("wheel");
            // 120 is one notch of an ordinary wheel in Qt's units, eighths of a degree.
            const QPoint delta(0, m_random.Percent(50) ? 120 : -120);
            QWheelEvent wheel(at, port->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent returns only after the event is handled, so the event can live on the
            // stack.
            QApplication::sendEvent(port, &wheel);
        }
    }
}

void SoakDriver::RunMenuCommand() {
    const int id = m_random.Pick(m_commands);
    QAction* action = m_app.MainFrame()->Actions().Action(id);
    // Brings the enabled flags up to date first; they could otherwise still describe the state
    // before the last action. A greyed command is noted but not triggered.
    m_app.MainFrame()->UpdateCommandStates();
    NoteAction("command " + std::to_string(id) + " " + CommandText(id).toStdString() +
               (action->isEnabled() ? "" : " (greyed)"));
    if (action->isEnabled()) action->trigger();
}

void SoakDriver::PressAccelerator() {
    const Key& key = m_random.Pick(kAcceleratorKeys);
    NoteAction("accelerator " + KeyName(key));
    QWidget* target = ActiveView();
    if (!target) target = m_app.MainFrame();
    QTest::keyClick(target, key.key, key.modifiers);
}

// Goes one way for the whole run, undoing in 60 of 100 cases. The presses are not limited to the
// steps available, so running past either end of the history is covered too.
void SoakDriver::UndoRedoRun() {
    const int count = m_random.Between(1, 15);
    const bool undo = m_random.Percent(60);
    NoteAction(std::to_string(count) + (undo ? " undos" : " redos"));
    for (int i = 0; i < count; ++i) {
        CStepwrightView* view = ActiveView();
        if (!view) return;
        QTest::keyClick(view, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    }
}

// Used both as a weighted action and by CheckAfterAction; without an active chart it does nothing.
void SoakDriver::CheckUndo() {
    if (CChildFrame* child = Active()) m_checks.CheckUndoRoundTrip(*child->GetDocument());
}

void SoakDriver::EditSongBar() {
    CChildFrame* child = Active();
    if (!child) return;
    static const std::vector<int> controls = {
        songbar::Title,      songbar::Bpm,       songbar::StartTime,
        songbar::Difficulty, songbar::TickCount, songbar::SongFile,
        songbar::IntroFile,  songbar::DiscFile,  songbar::TitleFile};
    const int control = m_random.Pick(controls);
    QLineEdit* edit = child->GetSongInfoBar()->Edit(control);
    // A field that does not exist or is not shown is left alone, and the turn passes without an
    // edit.
    if (!edit || !edit->isVisible()) return;
    const QString text = m_files.FieldText(m_random, control);
    NoteAction("bar " + std::to_string(control) + " \"" + text.toStdString() + "\"");
    edit->setFocus();
    // Mostly replaces the field's text; otherwise goes to its end, so that the new text is added
    // to the old and makes longer or malformed values.
    if (m_random.Percent(70)) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QTest::keyClick(edit, Qt::Key_End);
    }
    TypeText(edit, text);
    // Tab and Return are the two usual ways to finish a line edit: one moves the focus away, the
    // other confirms in place.
    QTest::keyClick(edit, m_random.Percent(50) ? Qt::Key_Tab : Qt::Key_Return);
    if (m_random.Percent(30)) {
        // The browse buttons open a file dialog for the field.
        static const std::vector<int> buttons = {songbar::BrowseSong, songbar::BrowseIntro,
                                                 songbar::BrowseDisc, songbar::BrowseTitle};
        if (QPushButton* button = child->GetSongInfoBar()->BrowseButton(m_random.Pick(buttons)))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    // Gives the keyboard back to the chart. The view is looked up again because the steps above
    // may have run a dialog.
    if (CStepwrightView* view = ActiveView()) view->setFocus();
}

void SoakDriver::PickPlayer() {
    CChildFrame* child = Active();
    if (!child) return;
    QComboBox* box = child->GetSongInfoBar()->PlayerBox();
    NoteAction("player box");
    box->setFocus();
    if (m_random.Percent(70)) {
        // An arrow key changes a combo box's choice without opening its list, so no popup needs an
        // answer here.
        QTest::keyClick(box, m_random.Percent(50) ? Qt::Key_Down : Qt::Key_Up);
    } else if (box->lineEdit()) {
        // Only an editable combo box has a line edit. Selecting its text first makes the typed
        // text replace it.
        box->lineEdit()->selectAll();
        TypeText(box->lineEdit(),
                 m_random.Pick(std::vector<QString>{"SINGLE", "DOUBLE", "COUPLE", "x", ""}));
    }
    if (CStepwrightView* view = ActiveView()) view->setFocus();
}

void SoakDriver::PlaySong() {
    CStepwrightView* view = ActiveView();
    if (!view) return;
    QTest::keyClick(view, m_random.Percent(50) ? Qt::Key_F5 : Qt::Key_F4);
    // The cursor follows the song for a while; keys keep coming meanwhile.
    const int turns = m_random.Between(1, 6);
    // One to six waits of 20 to 150 milliseconds, so at most about 0.9 seconds of waiting in one
    // action.
    for (int i = 0; i < turns; ++i) {
        // qWait keeps the event loop running, unlike a sleep, so timers and repainting go on. A
        // chart may be closed meanwhile, hence the new lookup after it.
        QTest::qWait(m_random.Between(20, 150));
        if (!(view = ActiveView())) return;
        // Takes the key without its modifiers, so the Shift entries of the table act as plain
        // moves here.
        if (m_random.Percent(30)) QTest::keyClick(view, m_random.Pick(kMoveKeys).key);
    }
    // When Esc is not sent, whatever F4 or F5 started carries on into the actions that follow.
    if ((view = ActiveView()) && m_random.Percent(60)) QTest::keyClick(view, Qt::Key_Escape);
}

void SoakDriver::SetClipboard() {
    const QString text = m_files.ClipboardText(m_random);
    NoteAction("clipboard " + std::to_string(text.size()) + " characters");
    // This is the clipboard of the whole desktop session, so the run overwrites what the user had
    // copied. In about a third of the cases nothing is pasted at once, and the text waits for a
    // later paste.
    QGuiApplication::clipboard()->setText(text);
    if (CStepwrightView* view = ActiveView(); view && m_random.Percent(70))
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
}

// Only presses the key. Any file this writes is found and compared by CheckWrittenFiles at the
// start of the next step.
void SoakDriver::SaveChart() {
    CStepwrightView* view = ActiveView();
    if (!view) return;
    NoteAction("save");
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
}

void SoakDriver::ArrangeWindows() {
    CMainFrame* frame = m_app.MainFrame();
    switch (m_random.Below(3)) {
        case 0: {
            const QSize size(m_random.Between(200, 1400), m_random.Between(150, 1000));
            NoteAction("resize " + std::to_string(size.width()) + "x" +
                       std::to_string(size.height()));
            frame->resize(size);
            break;
        }
        case 1:
            if (CChildFrame* child = Active()) {
                NoteAction("resize chart window");
                child->resize(m_random.Between(100, 1200), m_random.Between(80, 900));
            }
            break;
        default:
            NoteAction("maximize or restore chart window");
            // Acts on the window's present state, so repeated draws switch it back and forth.
            if (CChildFrame* child = Active())
                child->isMaximized() ? child->showNormal() : child->showMaximized();
    }
}

void SoakDriver::DropChart() {
    const QString path = m_files.ExistingFile(m_random, {"ptn"});
    if (path.isEmpty()) return;
    NoteAction("drop " + path.toStdString());
    // The events hold only a pointer to this data; it outlives them because both are sent
    // synchronously within this method.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    CMainFrame* frame = m_app.MainFrame();
    const QPoint at(frame->width() / 2, frame->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    // As in a real drag, the drop is sent only if the window has accepted the drag entering it.
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
}

void SoakDriver::SwitchChart() {
    const QList<CChildFrame*> charts = m_app.MainFrame()->Documents().Frames();
    if (charts.isEmpty()) return;
    // The draw may fall on the chart already active, which leaves things as they are.
    CChildFrame* chosen = charts[m_random.Below(int(charts.size()))];
    NoteAction("activate " + chosen->GetDocument()->GetTitle().toStdString());
    m_app.MainFrame()->MdiArea()->setActiveSubWindow(chosen);
}

void SoakDriver::SaveAndReopen() {
    CMainFrame* frame = m_app.MainFrame();
    NoteAction("save, close and reopen every chart");
    for (CChildFrame* child : frame->Documents().Frames()) {
        // Closing a chart ends its undo history, so this is the last chance to check it.
        m_checks.CheckUndoRoundTrip(*child->GetDocument());
        frame->MdiArea()->setActiveSubWindow(child);
        QTest::keyClick(child->GetView(), Qt::Key_S, Qt::ControlModifier);
    }
    // A chart the user will not save stays open; the next round closes it.
    for (CChildFrame* child : frame->Documents().Frames()) {
        // The close command goes through the main frame and not to a given window, so the chart is
        // made active first.
        frame->MdiArea()->setActiveSubWindow(child);
        frame->RouteCommand(cmd::FileClose);
    }
    FlushDeletes();
    // Must come before the reopening below: an open also reports its path, and the bytes kept from
    // the save would be replaced before the file was compared with them.
    m_checks.CheckWrittenFiles();
    frame->RouteCommand(cmd::FileMruFirst);
}

// Called from Step, which then queues no further step, so the chain ends here.
void SoakDriver::Finish() {
    if (m_finished) return;
    m_finished = true;
    // Printed before the last round trips, so those are not in the totals, and the line is out
    // even if one of them fails.
    std::printf("soak: %lld actions, %lld invariant checks, %lld dialogs answered\n",
                static_cast<long long>(Tally().actions), static_cast<long long>(Tally().checks),
                static_cast<long long>(Tally().dialogsAnswered));
    // A last round trip on every chart still open.
    for (CChildFrame* child : m_app.MainFrame()->Documents().Frames())
        m_checks.CheckUndoRoundTrip(*child->GetDocument());
    // Taken after the last checks, so the memory they leave in use is part of the final figure.
    m_memory.SampleNow(double(m_clock.elapsed()) / 1000.0);
    m_memory.PrintSummary();
    // SOAK_HEAP_PROFILE=1: where the memory still held was allocated.
    if (qEnvironmentVariableIntValue("SOAK_HEAP_PROFILE")) PrintHeapProfile();
    // The limit is 20,971,520 bytes, and reaching it already fails the run. A run too short to
    // have a baseline is not judged. The shift by 20 turns bytes into whole megabytes: 31,457,280
    // gives 30.
    if (m_memory.HasBaseline() && m_memory.GrowthBytes() >= kMostGrowthBytes)
        FailSoak(std::string(m_memory.GrowthMeasure()) + " grew by " +
                 std::to_string(m_memory.GrowthBytes() >> 20) + " MB after the first minute");
    std::fflush(stdout);
    NoteAction("exit");
    // Must be set before the exit command, which may ask about unsaved charts: a random answer or
    // Esc could otherwise call off the exit.
    m_answerer.SetClosing(true);
    m_app.MainFrame()->RouteCommand(cmd::AppExit);
    // Ends the event loop in any case, even if the exit command left the main window open.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace stepwright
