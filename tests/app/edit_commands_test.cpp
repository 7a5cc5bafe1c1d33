// The editing commands of a chart window through its keys, menus and dialogs,
// with the clipboard: what each does to rows, row commands, cursor and the
// modified flag, and that undo gives back exactly the chart, cursor and
// modified flag from before and redo the edited chart again.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>

#include "../core/chart_pattern.h"
#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/dialogs/cos_dlg.h"
#include "app/shell/main_frame.h"
#include "app/dialogs/rotation_dlg.h"
#include "app/songbar/song_info_bar.h"
#include "app/dialogs/insert_rows_dlg.h"
#include "app/dialogs/space_setting_dlg.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "render/chart_scene.h"

using namespace stepwright;

namespace {

const QString kPasteRefused = QStringLiteral("붙여넣을 수 없습니다.");
const QString kInputRefused = QStringLiteral("입력값이 올바르지 않습니다.");

// Ten rows A..J; a tempo change before D, a tick change before J, a delay
// after the last row.
ChartData TenRows() {
    return ChartFromPattern(L"ABCDEFGHIJ", {{3, {kTempo}}, {9, {kTick}}, {10, {kDelay}}});
}

struct Snapshot {
    ChartData chart;
    CursorRows cursor;
    bool modified;
};

// Pixels of the view's window inside area in the label's ink: dark and
// blue, which neither the page, the beat lines, the bands nor an empty
// row's arrows are.
int LabelPixels(CStepwrightView& view, const QRect& area) {
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), shown.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), shown.width() - 1);
             ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.blue() > c.red() + 60 && qGray(c.rgb()) < 150) ++count;
        }
    return count;
}

// A running editor with one chart open from a file.
class Editor {
public:
    explicit Editor(const ChartData& chart, bool doubles = false) {
        ChartData saved = chart;
        saved.Song.PLAYER = doubles ? L"DOUBLE" : L"SINGLE";
        const QString path = dir_.filePath(QStringLiteral("chart.ptn"));
        QVERIFY(saved.SaveChart(QFile::encodeName(path).toStdString()).ok);
        QVERIFY(Start(app_, {path}));
        frame_ = OpenFrames(app_).first();
        View().setFocus();
    }
    ~Editor() {
        for (CChildFrame* frame : OpenFrames(app_)) frame->GetDocument()->SetModifiedFlag(false);
    }

    CStepwrightDoc& Doc() { return *frame_->GetDocument(); }
    CStepwrightView& View() { return *frame_->GetView(); }
    CChildFrame& Frame() { return *frame_; }
    const ChartData& Chart() { return Doc().Chart(); }
    CStepwrightApp& App() { return app_; }

    void Place(int32_t anchor, uint32_t cursor) { View().SetSelection({anchor, cursor}); }
    CursorRows Cursor() { return {View().AnchorRow(), View().CursorRow()}; }
    Snapshot Take() { return {Chart(), Cursor(), Doc().IsModified()}; }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&View(), key, modifiers);
    }
    // The window's own keys, as the user presses them once a dialog has gone.
    void Undo() {
        Activate(app_.MainFrame());
        QTest::keyClick(app_.MainFrame(), Qt::Key_Z, Qt::ControlModifier);
    }
    void Redo() {
        Activate(app_.MainFrame());
        QTest::keyClick(app_.MainFrame(), Qt::Key_Y, Qt::ControlModifier);
    }

private:
    QTemporaryDir dir_;
    CStepwrightApp app_;
    CChildFrame* frame_ = nullptr;
};

void ExpectSame(Editor& editor, const Snapshot& expected) {
    QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())),
             QString::fromStdWString(PatternOf(expected.chart)));
    QCOMPARE(editor.Chart().RowCommands, expected.chart.RowCommands);
    QVERIFY(editor.Chart() == expected.chart);
    QCOMPARE(editor.Cursor(), expected.cursor);
    QCOMPARE(editor.Doc().IsModified(), expected.modified);
}

// After an edit: undo gives back the state before, redo the state after.
void ExpectUndoAndRedo(Editor& editor, const Snapshot& before) {
    const Snapshot after = editor.Take();
    QVERIFY(after.modified);
    editor.Undo();
    ExpectSame(editor, before);
    editor.Redo();
    ExpectSame(editor, after);
}

void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString RowsText(std::wstring_view pattern) {
    return QString::fromStdWString(PatternText(pattern));
}

// A dialog answer: runs `act` on the dialog of type T.
template <typename T>
std::function<void(QWidget*)> OnDialog(std::function<void(T&)> act) {
    return [act](QWidget* modal) {
        auto* dialog = qobject_cast<T*>(modal);
        QVERIFY2(dialog, "expected another dialog");
        act(*dialog);
    };
}

}  // namespace

using Action = std::function<void(Editor&)>;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(RowCommandMap)

class EditCommandsTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() { ClearSettings(); }

    // Row edits from their keys on TenRows(), each undone and redone.
    void rowEdits_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<RowCommandMap>("commands");
        QTest::addColumn<int>("anchorAfter");
        QTest::addColumn<int>("cursorAfter");
        const Action insert = [](Editor& e) { e.Key(Qt::Key_Insert); };
        const Action append = [](Editor& e) { e.Key(Qt::Key_Insert, Qt::ControlModifier); };
        const Action erase = [](Editor& e) { e.Key(Qt::Key_Delete); };
        QTest::newRow("insert one row at the cursor")
            << 4 << 4 << insert << "ABCD.EFGHIJ"
            << RowCommandMap{{3, {kTempo}}, {10, {kTick}}, {11, {kDelay}}} << 4 << 4;
        QTest::newRow("insert the distance 5..8 before 8")
            << 5 << 8 << insert << "ABCDEFGH...IJ"
            << RowCommandMap{{3, {kTempo}}, {12, {kTick}}, {13, {kDelay}}} << 5 << 8;
        QTest::newRow("insert the distance upwards, before the cursor")
            << 6 << 3 << insert << "ABC...DEFGHIJ"
            << RowCommandMap{{6, {kTempo}}, {12, {kTick}}, {13, {kDelay}}} << 6 << 3;
        QTest::newRow("append the distance 2..0")
            << 2 << 0 << append << "ABCDEFGHIJ.."
            << RowCommandMap{{3, {kTempo}}, {9, {kTick}}, {10, {kDelay}}} << 2 << 0;
        QTest::newRow("delete 3..5 made downwards")
            << 3 << 5 << erase << "ABCGHIJ" << RowCommandMap{{6, {kTick}}, {7, {kDelay}}} << 3 << 3;
        QTest::newRow("delete 3..5 made upwards")
            << 5 << 3 << erase << "ABCGHIJ" << RowCommandMap{{6, {kTick}}, {7, {kDelay}}} << 5 << 5;
        QTest::newRow("delete to the end: anchor cut to the last row")
            << 7 << 9 << erase << "ABCDEFG" << RowCommandMap{{3, {kTempo}}, {7, {kDelay}}} << 6
            << 6;
        QTest::newRow("delete every row")
            << 0 << 9 << erase << "" << RowCommandMap{{0, {kDelay}}} << 0 << 0;
    }
    void rowEdits() {
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(Action, action);
        QFETCH(QString, rows);
        QFETCH(RowCommandMap, commands);
        QFETCH(int, anchorAfter);
        QFETCH(int, cursorAfter);
        Editor editor(TenRows());
        editor.Place(anchor, static_cast<uint32_t>(cursor));
        const Snapshot before = editor.Take();
        action(editor);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), rows);
        QCOMPARE(editor.Chart().RowCommands, commands);
        QCOMPARE(editor.Cursor(), (CursorRows{anchorAfter, static_cast<uint32_t>(cursorAfter)}));
        ExpectUndoAndRedo(editor, before);
    }

    // A chart of one row keeps it on delete but counts as changed.
    void deleteInAChartOfOneRow() {
        Editor one(ChartFromPattern(L"A", {{1, {kTick}}}));
        one.Place(0, 0);
        const Snapshot before = one.Take();
        one.Key(Qt::Key_Delete);
        QVERIFY(one.Chart() == before.chart);
        ExpectUndoAndRedo(one, before);
    }

    // A chart without rows gets rows from insert and append, and nothing
    // from delete, cut or copy.
    void chartWithoutRows() {
        Editor none(ChartFromPattern(L"", {{0, {kTick}}}));
        SetClipboard(QStringLiteral("untouched"));
        for (auto key :
             {std::pair(Qt::Key_Delete, Qt::NoModifier), std::pair(Qt::Key_X, Qt::ControlModifier),
              std::pair(Qt::Key_C, Qt::ControlModifier)})
            none.Key(key.first, key.second);
        QCOMPARE(none.Chart().RowCount(), 0);
        QVERIFY(!none.Doc().IsModified());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        none.Key(Qt::Key_Insert);
        QCOMPARE(QString::fromStdWString(PatternOf(none.Chart())), QStringLiteral("."));
        QCOMPARE(none.Chart().RowCommands, (RowCommandMap{{1, {kTick}}}));
        none.Undo();
        none.Key(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(none.Chart().RowCommands, (RowCommandMap{{0, {kTick}}}));
    }

    void copyWritesRowsWithTheirCommands() {
        Editor editor(ChartFromPattern(L"ABCD", {{1, {kTick}}, {3, {kTempo}}}));
        editor.Place(3, 2);
        editor.Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdWString(PatternRow(L'C') + L"\r\n" + kTempo + L"\r\n" +
                                         PatternRow(L'D') + L"\r\n"));
        QVERIFY(!editor.Doc().IsModified());
    }

    // Cut is a copy and a delete, taken back as one step.
    void cutAllRowsButOne() {
        Editor editor(TenRows());
        editor.Place(1, 9);
        const Snapshot before = editor.Take();
        editor.Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), QStringLiteral("A"));
        QCOMPARE(editor.Chart().RowCommands, (RowCommandMap{{1, {kDelay}}}));
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QString::fromStdWString(PatternText(L"BC") + kTempo + L"\r\n" + PatternText(L"DEFGHI") +
                                    kTick + L"\r\n" + PatternText(L"J")));
        QCOMPARE(editor.Cursor(), (CursorRows{0, 0}));
        ExpectUndoAndRedo(editor, before);
    }

    // Pasted at row 6: the block goes before the old row 6, its trailing
    // command stands before that row, and the cursor lands on it.
    void pasteInsertsBeforeTheCursorRow() {
        Editor editor(ChartFromPattern(L"ABCDEFGHIJ", {{6, {kTick}}, {7, {kDelay}}}));
        editor.Place(2, 6);
        const Snapshot before = editor.Take();
        SetClipboard(RowsText(L".") + QString::fromStdWString(kTempo) + QStringLiteral("\r\n"));
        editor.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), QStringLiteral("ABCDEF.GHIJ"));
        QCOMPARE(editor.Chart().RowCommands,
                 (RowCommandMap{{6, {kTick}}, {7, {kTempo}}, {8, {kDelay}}}));
        QCOMPARE(editor.Cursor(), (CursorRows{7, 7}));
        ExpectUndoAndRedo(editor, before);

        // A copied block pasted into another chart window.
        QTest::keyClick(editor.App().MainFrame(), Qt::Key_N, Qt::ControlModifier);
        CChildFrame* other = OpenFrames(editor.App()).last();
        editor.Place(0, 2);
        editor.View().SendCommand(cmd::EditCopy);
        other->GetView()->SendCommand(cmd::EditPaste);
        QCOMPARE(QString::fromStdWString(PatternOf(other->GetDocument()->Chart())),
                 QStringLiteral("ABC."));
        other->GetDocument()->SetModifiedFlag(false);
    }

    // Ctrl+Shift+V: the copied rows replace the rows from the cursor on, with
    // their commands, and nothing after them moves; the status bar says how
    // many rows each paste inserted or replaced.
    void pasteOverReplacesRowsAndMovesNothingAfterThem() {
        struct Case {
            const char* name;
            uint32_t cursor;
            std::wstring pattern;
            RowCommandMap commands;
            CursorRows after;
        };
        const Case cases[] = {
            {"inside the chart",
             5,
             L"ABCDE..HIJ",
             {{3, {kTempo}}, {6, {kTempo}}, {9, {kTick}}, {10, {kDelay}}},
             {7, 7}},
            {"over the row with a command",
             3,
             L"ABC..FGHIJ",
             {{4, {kTempo}}, {9, {kTick}}, {10, {kDelay}}},
             {5, 5}},
            // The cursor stays on the last row, which the paste wrote.
            {"past the end",
             9,
             L"ABCDEFGHI..",
             {{3, {kTempo}}, {10, {kTempo}}, {11, {kDelay}}},
             {10, 10}},
        };
        for (const Case& c : cases) {
            Editor editor(TenRows());
            editor.Place(static_cast<int32_t>(c.cursor), c.cursor);
            const Snapshot before = editor.Take();
            SetClipboard(RowsText(L".") + QString::fromStdWString(kTempo) + QStringLiteral("\r\n") +
                         RowsText(L"."));
            editor.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())),
                     QString::fromStdWString(c.pattern));
            QCOMPARE(editor.Chart().RowCommands, c.commands);
            QCOMPARE(editor.Cursor(), c.after);
            QCOMPARE(editor.App().MainFrame()->statusBar()->currentMessage(),
                     QStringLiteral("2행 덮어씀"));
            QCOMPARE(editor.Doc().UndoStack().count(), 1);
            ExpectUndoAndRedo(editor, before);
        }

        // The ordinary paste says how many rows it inserted.
        Editor editor(TenRows());
        SetClipboard(RowsText(L"..."));
        editor.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())),
                 QStringLiteral("...ABCDEFGHIJ"));
        QCOMPARE(editor.App().MainFrame()->statusBar()->currentMessage(),
                 QStringLiteral("3행 삽입"));
    }

    void pasteRefusals_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty text") << QString();
        QTest::newRow("LF line breaks")
            << RowsText(L"AB").replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTest::newRow("end code 2") << QStringLiteral("2000000000000\r\n");
        QTest::newRow("number ending in the point") << QStringLiteral("|B120.|\r\n");
        QTest::newRow("number beginning with the point") << QStringLiteral("#BPM:.5;\r\n");
        QTest::newRow("a word") << QStringLiteral("hello");
    }
    void pasteRefusals() {
        QFETCH(QString, text);
        Editor editor(TenRows());
        editor.Place(4, 4);
        const Snapshot before = editor.Take();
        SetClipboard(text);
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        editor.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(seen.text, kPasteRefused);
        QCOMPARE(seen.caption, QStringLiteral("Stepwright"));
        ExpectSame(editor, before);
    }

    // A clipboard that holds no text (here a picture) changes nothing and says nothing.
    void clipboardWithoutText() {
        Editor editor(TenRows());
        auto* picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(picture);
        const Snapshot before = editor.Take();
        editor.Key(Qt::Key_V, Qt::ControlModifier);
        ExpectSame(editor, before);
    }

    void pastePastAMillionRowsIsRefused() {
        ChartData chart;
        chart.StepRows.assign(999'999, StepRow());
        Editor editor(chart);
        SetClipboard(RowsText(L"AB"));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        editor.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(seen.text, kPasteRefused);
        QCOMPARE(editor.Chart().RowCount(), 999'999);
        QVERIFY(!editor.Doc().IsModified());
    }

    // Ctrl+T: the dialog opens as the mode says; OK turns the selection,
    // Cancel changes nothing.
    void rotation() {
        Editor editor(ChartFromPattern(L"AEBJ"), true);
        editor.Place(0, 2);
        const Snapshot before = editor.Take();
        ModalAnswers answers;
        answers.Expect(OnDialog<Rotation>([](Rotation& dialog) {
            QVERIFY(dialog.Radio(Rotation::PlayerDouble)->isChecked());
            QVERIFY(dialog.Radio(Rotation::MirrorLeftRight)->isChecked());
            QVERIFY(!dialog.Radio(Rotation::TurnLeft)->isEnabled());
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        }));
        editor.Key(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        ExpectSame(editor, before);

        answers.Expect(OnDialog<Rotation>(
            [](Rotation& dialog) { QTest::mouseClick(dialog.OkButton(), Qt::LeftButton); }));
        editor.Key(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 2);
        // Panel 0 and 9, 4 and 5 trade places in the three rows; the fourth keeps its note.
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), QStringLiteral("JFIJ"));
        ExpectUndoAndRedo(editor, before);
    }

    // OK with nothing to turn still counts as an edit.
    void rotationOfEmptyRowsMarksModified() {
        Editor editor(ChartFromPattern(L"..."));
        ModalAnswers answers;
        answers.Expect(OnDialog<Rotation>([](Rotation& dialog) {
            QVERIFY(dialog.Radio(Rotation::Player1P)->isChecked());
            QTest::keyClick(&dialog, Qt::Key_Return);
        }));
        editor.Key(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY(editor.Doc().IsModified());
    }

    // Ctrl+I: A ... B ... with interval 1 becomes A . B; later rows and
    // their commands move up; the selection covers the re-spaced rows.
    void intervalSetting() {
        Editor editor(ChartFromPattern(L"A...B...CD", {{2, {kTempo}}, {9, {kTick}}}));
        editor.Place(0, 7);
        const Snapshot before = editor.Take();
        ModalAnswers answers;
        answers.Expect(OnDialog<SpaceSetting>([](SpaceSetting& dialog) {
            QCOMPARE(dialog.Field()->text(), QString());
            TypeText(dialog.Field(), QStringLiteral("1"));
            QTest::keyClick(dialog.Field(), Qt::Key_Return);
        }));
        editor.Key(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), QStringLiteral("A.BCD"));
        QCOMPARE(editor.Chart().RowCommands, (RowCommandMap{{4, {kTick}}}));
        QCOMPARE(editor.Cursor(), (CursorRows{0, 2}));
        ExpectUndoAndRedo(editor, before);
    }

    // 행 여러 개 삽입: two rows before the cursor row (the cursor stays on its
    // row), then a measure at tick count 2 after it; each is one undo step.
    // A count the chart cannot hold is refused and the dialog stays open.
    void insertManyRows() {
        ChartData chart = ChartFromPattern(L"ABC");
        chart.Song.TICKCOUNT = 2;
        Editor editor(chart);
        editor.Place(1, 1);
        const Snapshot before = editor.Take();
        ModalAnswers answers;
        answers.Expect(OnDialog<InsertRowsDlg>([](InsertRowsDlg& dialog) {
            // Rows before the cursor unless chosen otherwise.
            QVERIFY(!dialog.MeasuresChoice()->isChecked() && !dialog.AfterChoice()->isChecked());
            const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
            QCOMPARE(std::count_if(radios.begin(), radios.end(),
                                   [](QRadioButton* radio) { return radio->isChecked(); }),
                     2);
            dialog.CountField()->clear();
            TypeText(dialog.CountField(), QStringLiteral("2"));
            QTest::keyClick(dialog.CountField(), Qt::Key_Return);
        }));
        FindMenuItem(editor.App(), QStringLiteral("행 여러 개 삽입..."))->trigger();
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), QStringLiteral("A..BC"));
        QCOMPARE(editor.Cursor(), (CursorRows{3, 3}));
        ExpectUndoAndRedo(editor, before);

        const Snapshot twoRows = editor.Take();
        answers.Expect(OnDialog<InsertRowsDlg>([](InsertRowsDlg& dialog) {
            QCOMPARE(dialog.MeasuresChoice()->text(), QStringLiteral("마디 (8행)"));
            QTest::mouseClick(dialog.MeasuresChoice(), Qt::LeftButton, {},
                              QPoint(5, dialog.MeasuresChoice()->height() / 2));
            QTest::mouseClick(dialog.AfterChoice(), Qt::LeftButton, {},
                              QPoint(5, dialog.AfterChoice()->height() / 2));
            QTest::keyClick(dialog.CountField(), Qt::Key_Return);
        }));
        FindMenuItem(editor.App(), QStringLiteral("행 여러 개 삽입..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())),
                 QStringLiteral("A..B........C"));
        QCOMPARE(editor.Cursor(), (CursorRows{3, 3}));
        ExpectUndoAndRedo(editor, twoRows);

        const Snapshot grown = editor.Take();
        answers.Expect(OnDialog<InsertRowsDlg>([](InsertRowsDlg& dialog) {
            dialog.CountField()->clear();
            TypeText(dialog.CountField(), QStringLiteral("4000000000"));
            ModalAnswers refusal;
            refusal.Expect(PressButton(QStringLiteral("확인")));
            QTest::keyClick(dialog.CountField(), Qt::Key_Return);
            QCOMPARE(refusal.Answered(), 1);
            QVERIFY(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        FindMenuItem(editor.App(), QStringLiteral("행 여러 개 삽입..."))->trigger();
        QCOMPARE(answers.Answered(), 3);
        ExpectSame(editor, grown);
    }

    // Insert or Ctrl+Insert held down: the repeats join the first press, so
    // one undo takes back the whole run; a new press is a step of its own.
    void heldInsertKeysAreOneUndoStep_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("held");
        QTest::newRow("Insert") << int(Qt::NoModifier) << QStringLiteral("A....BC");
        QTest::newRow("Ctrl+Insert") << int(Qt::ControlModifier) << QStringLiteral("ABC....");
    }
    void heldInsertKeysAreOneUndoStep() {
        QFETCH(int, modifiers);
        QFETCH(QString, held);
        const auto withKeys = Qt::KeyboardModifiers(modifiers);
        Editor editor(ChartFromPattern(L"ABC", {{1, {kTempo}}, {3, {kDelay}}}));
        editor.Place(1, 1);
        const Snapshot before = editor.Take();
        const auto press = [&](bool repeat) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_Insert, withKeys, QString(), repeat);
            QCoreApplication::sendEvent(&editor.View(), &event);
        };
        press(false);
        for (int i = 0; i < 3; ++i) press(true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Insert, withKeys);
        QCoreApplication::sendEvent(&editor.View(), &release);
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), held);
        QCOMPARE(editor.Doc().UndoStack().count(), 1);
        const Snapshot heldDown = editor.Take();
        ExpectUndoAndRedo(editor, before);
        ExpectSame(editor, heldDown);
        press(false);
        QCOMPARE(editor.Doc().UndoStack().count(), 2);
        editor.Undo();
        ExpectSame(editor, heldDown);
    }

    // An interval that would pass a million rows is refused and the dialog
    // stays open; Esc then leaves everything as it was.
    void intervalPastTheRowLimit() {
        Editor editor(ChartFromPattern(L"A.B"));
        editor.Place(0, 2);
        const Snapshot before = editor.Take();
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(OnDialog<SpaceSetting>([&answers, &seen](SpaceSetting& dialog) {
            TypeText(dialog.Field(), QStringLiteral("1000000"));
            answers.Expect(PressButton(QStringLiteral("확인"), &seen));
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);  // the message answered inside
            QVERIFY(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        editor.Key(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(seen.text, kInputRefused);
        ExpectSame(editor, before);
    }

    // Space: the row's commands, a line each; 확인 stores, refuses or removes.
    void tempoEditor() {
        Editor editor(ChartFromPattern(L"ABCD", {{2, {kTempo, kTick}}}));
        editor.Place(2, 2);
        const Snapshot before = editor.Take();
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(OnDialog<CosDlg>([&answers, &seen](CosDlg& dialog) {
            QCOMPARE(dialog.Text(), QString::fromStdWString(kTempo + L"\r\n" + kTick + L"\r\n"));
            TypeText(dialog.Field(), QStringLiteral("|B.5|"));
            answers.Expect(PressButton(QStringLiteral("확인"), &seen));
            QTest::mouseClick(dialog.Confirm(),
                              Qt::LeftButton);  // refused, the message answered inside
            QVERIFY(dialog.isVisible());
            for (int i = 0; i < 5; ++i) QTest::keyClick(dialog.Field(), Qt::Key_Backspace);
            QTest::keyClick(dialog.Field(), Qt::Key_Return);
            TypeText(dialog.Field(), QStringLiteral("#BPM:120.5;"));
            QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        }));
        editor.Key(Qt::Key_Space);
        QCOMPARE(answers.Answered(), 2);
        // The typed line is the third: the row's two commands come first.
        QCOMPARE(
            seen.text,
            kInputRefused +
                QStringLiteral("\n3번째 줄: 소수점은 숫자와 숫자 사이에 하나만 올 수 있습니다."));
        QCOMPARE(editor.Chart().RowCommands, (RowCommandMap{{2, {kTempo, kTick, L"#BPM:120.5;"}}}));
        ExpectUndoAndRedo(editor, before);

        // An empty field removes the row's entry; Esc stores nothing.
        answers.Expect(OnDialog<CosDlg>([](CosDlg& dialog) {
            dialog.Field()->selectAll();
            QTest::keyClick(dialog.Field(), Qt::Key_Delete);
            QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        }));
        editor.Key(Qt::Key_Space);
        QCOMPARE(editor.Chart().RowCommands, RowCommandMap{});
        const Snapshot removed = editor.Take();
        answers.Expect(OnDialog<CosDlg>([](CosDlg& dialog) {
            TypeText(dialog.Field(), QString::fromStdWString(kTick));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        editor.Key(Qt::Key_Space);
        ExpectSame(editor, removed);
    }

    // The values typed into the editor are written in the margin below the
    // row's check mark, never over its panels, and go again with undo.
    void tempoEditorValuesAreWrittenBesideTheRow() {
        Editor editor(ChartFromPattern(std::wstring(32, L'.')));
        editor.Place(4, 4);
        const int32_t height = editor.View().viewport()->height();
        const ChartScene scene(editor.Chart(), {editor.View().Speed(), editor.View().IsDouble(),
                                                static_cast<uint32_t>(height)});
        QVERIFY(scene.IsDrawable());
        const RowPosition at = scene.Layout()[4];
        // The margin below row 4's check mark, where the label goes.
        const QRect labelArea(at.x, at.y + kTileSize, kTileSize, 40);
        const QRect panels(at.x + kTileSize, at.y, scene.ColumnWidth() - kTileSize, kTileSize);
        QCOMPARE(LabelPixels(editor.View(), labelArea), 0);

        ModalAnswers answers;
        answers.Expect(OnDialog<CosDlg>([](CosDlg& dialog) {
            TypeText(dialog.Field(), QStringLiteral("|B150|"));
            QTest::keyClick(dialog.Field(), Qt::Key_Return);
            TypeText(dialog.Field(), QStringLiteral("#TICKCOUNT:8;"));
            QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        }));
        editor.Key(Qt::Key_Space);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(editor.Chart().RowCommands, (RowCommandMap{{4, {L"|B150|", L"#TICKCOUNT:8;"}}}));
        QVERIFY(LabelPixels(editor.View(), labelArea) > 10);
        QCOMPARE(LabelPixels(editor.View(), panels), 0);
        // Nowhere else in the column: the rows above have no commands.
        QCOMPARE(LabelPixels(editor.View(), QRect(at.x, 0, scene.ColumnWidth(), at.y - kTileSize)),
                 0);

        editor.Undo();
        QCOMPARE(editor.Chart().RowCommands, RowCommandMap{});
        QCOMPARE(LabelPixels(editor.View(), labelArea), 0);
    }

    // A tick change from the editor lays the view out again at once.
    void tempoEditorRelaysTheView() {
        Editor editor(ChartFromPattern(std::wstring(64, L'.')));
        const int width = editor.View().ContentWidth();
        ModalAnswers answers;
        answers.Expect(OnDialog<CosDlg>([](CosDlg& dialog) {
            TypeText(dialog.Field(), QStringLiteral("|T1|"));
            QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        }));
        editor.Key(Qt::Key_Space);
        QVERIFY(editor.View().ContentWidth() > width);
        editor.Undo();
        QCOMPARE(editor.View().ContentWidth(), width);
    }

    // Saving marks the chart clean; undoing back to that state makes it
    // unmodified again; the window title shows "*" while modified.
    void undoBackToTheSavedState() {
        Editor editor(TenRows());
        QVERIFY(!editor.Frame().isWindowModified());
        editor.Key(Qt::Key_Insert);
        QVERIFY(editor.Frame().isWindowModified());
        QTest::keyClick(editor.App().MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!editor.Doc().IsModified());
        QVERIFY(!editor.Frame().isWindowModified());
        editor.Key(Qt::Key_Z);
        QVERIFY(editor.Doc().IsModified());
        editor.Undo();
        QVERIFY(!editor.Doc().IsModified());
        editor.Undo();
        QVERIFY(editor.Doc().IsModified());
        QCOMPARE(QString::fromStdWString(PatternOf(editor.Chart())), QStringLiteral("ABCDEFGHIJ"));
    }

    // Undo restores the cursor and brings its row into view.
    void undoScrollsTheCursorIntoView() {
        Editor editor(ChartFromPattern(std::wstring(3000, L'.')));
        editor.Key(Qt::Key_End);
        editor.Key(Qt::Key_Z);
        editor.Key(Qt::Key_Home);
        QCOMPARE(editor.View().ScrollPosition(), 0);
        editor.Undo();
        QCOMPARE(editor.Cursor(), (CursorRows{2999, 2999}));
        QVERIFY(editor.View().ScrollPosition() > 0);
    }

    // Random edits from keys, the clipboard and the bar, then every one
    // undone (the chart is the one opened) and redone (the edited one).
    void randomEditsUndoAndRedo() {
        std::mt19937 random(917);
        Editor editor(TenRows());
        const ChartData original = editor.Chart();
        SongInfoBar* bar = editor.Frame().GetSongInfoBar();
        for (int edit = 0; edit < 300; ++edit) {
            const int32_t rows = editor.Chart().RowCount();
            const auto row = [&] { return static_cast<uint32_t>(rows ? random() % rows : 0); };
            const auto anchor = static_cast<int32_t>(row());
            editor.Place(anchor, random() % 2 ? row() : static_cast<uint32_t>(anchor));
            switch (random() % 8) {
                case 0: editor.Key(Qt::Key_Z); break;
                case 1: editor.Key(Qt::Key_E); break;
                case 2: editor.Key(Qt::Key_Insert); break;
                case 3: editor.Key(Qt::Key_Delete); break;
                case 4: editor.Key(Qt::Key_X, Qt::ControlModifier); break;
                case 5:
                    SetClipboard(RowsText(L"AK") + QString::fromStdWString(kTick) +
                                 QStringLiteral("\r\n"));
                    editor.Key(Qt::Key_V, Qt::ControlModifier);
                    break;
                case 6: editor.Key(Qt::Key_Insert, Qt::ControlModifier); break;
                case 7:
                    bar->Edit(1001)->setFocus();
                    TypeText(bar->Edit(1001),
                             QString(QChar(static_cast<char16_t>(u'가' + random() % 50))));
                    editor.View().setFocus();
                    break;
            }
        }
        const ChartData edited = editor.Chart();
        QUndoStack& stack = editor.Doc().UndoStack();
        QVERIFY(stack.count() > 100);
        while (stack.canUndo()) editor.Undo();
        QVERIFY(editor.Chart() == original);
        QVERIFY(!editor.Doc().IsModified());
        QCOMPARE(bar->ControlText(1001), QString::fromStdWString(original.Song.TITLE));
        while (stack.canRedo()) editor.Redo();
        QVERIFY(editor.Chart() == edited);
        QCOMPARE(bar->ControlText(1001), QString::fromStdWString(edited.Song.TITLE));
    }
};

QTEST_MAIN(EditCommandsTest)
#include "edit_commands_test.moc"
