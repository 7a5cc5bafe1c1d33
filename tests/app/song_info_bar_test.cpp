// The song information bar: typing into the fields, the integer rule, the
// player box and doubles mode, the browse buttons, filling from a chart.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "app/shell/child_frame.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include <QWheelEvent>

#include "app_test_support.h"

using namespace stepwright;

namespace {

// Replaces the text of a field the way a user does: select all, then type or
// delete.
void Retype(QWidget* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        TypeText(edit, text);
}

const SongInfo& Song(CChildFrame* frame) { return frame->GetDocument()->Chart().Song; }

}  // namespace

class SongInfoBarTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        app_ = std::make_unique<CStepwrightApp>();
        QVERIFY(Start(*app_));
        frame_ = OpenFrames(*app_).first();
        bar_ = frame_->GetSongInfoBar();
    }
    void cleanup() {
        for (CChildFrame* frame : OpenFrames(*app_)) frame->GetDocument()->SetModifiedFlag(false);
        app_.reset();
    }

    void integerRule_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        const std::pair<int, const char*> fields[] = {
            {1021, "tick count"}, {1008, "difficulty"}, {1006, "start time"}};
        for (auto [control, name] : fields) {
            const std::pair<const char*, int> cases[] = {
                {"", -1}, {"8", 8}, {"8x", 8}, {"x", 0}, {" ", 0}, {" -12", -12}, {"+7", 7}};
            for (auto [typed, stored] : cases)
                QTest::addRow("%s '%s'", name, typed)
                    << control << QString::fromUtf8(typed) << stored;
        }
    }

    void integerRule() {
        QFETCH(int, control);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        // Start from a number, so that every case changes the text.
        Retype(bar_->Edit(control), QStringLiteral("99"));
        frame_->GetDocument()->SetModifiedFlag(false);
        Retype(bar_->Edit(control), typed);
        const SongInfo& song = Song(frame_);
        const int32_t value = control == 1021   ? song.TICKCOUNT
                              : control == 1008 ? song.DIFFICULTY
                                                : song.STARTTIME;
        QCOMPARE(value, stored);
        QCOMPARE(bar_->ControlText(control), typed);
        QVERIFY(frame_->GetDocument()->IsModified());
    }

    // STARTTIME counts hundredths of a second: the seconds stand beside the
    // field and in its tooltip, and a value typed with decimals, which the
    // field cannot keep, is said in the status bar as it is stored.
    void startTimeShowsItsUnitAndSeconds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("status");
        QTest::newRow("hundredths") << "412" << 412 << "= 4.12 s"
                                    << "";
        QTest::newRow("zero") << "0" << 0 << "= 0.00 s"
                              << "";
        QTest::newRow("empty") << "" << -1 << ""
                               << "";
        QTest::newRow("decimals lost")
            << "41.2" << 41 << "= 0.41 s"
            << "STARTTIME에는 정수만 들어갑니다: \"41.2\"은(는) 41(= 0.41 s)으로 저장됩니다.";
    }
    void startTimeShowsItsUnitAndSeconds() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, seconds);
        QFETCH(QString, status);
        app_->MainFrame()->statusBar()->clearMessage();
        Retype(bar_->Edit(songbar::StartTime), QStringLiteral("99"));
        Retype(bar_->Edit(songbar::StartTime), typed);
        QCOMPARE(Song(frame_).STARTTIME, stored);
        auto* label = bar_->findChild<QLabel*>(QStringLiteral("startTimeSeconds"));
        QVERIFY(label);
        QCOMPARE(label->text(), seconds);
        const QString tip = bar_->Edit(songbar::StartTime)->toolTip();
        QVERIFY2(tip.startsWith(QStringLiteral("1/100초 단위")), qPrintable(tip));
        if (!seconds.isEmpty()) QVERIFY2(tip.endsWith(seconds.mid(2)), qPrintable(tip));
        QCOMPARE(app_->MainFrame()->statusBar()->currentMessage(), status);
    }

    // In a main window 900 pixels wide every field of the bar is whole, the
    // file fields shorter; in a wide one they have their full width.
    void aNarrowWindowShowsTheWholeBar() {
        app_->MainFrame()->resize(900, 700);
        QTRY_COMPARE(app_->MainFrame()->width(), 900);
        frame_->showMaximized();
        const auto allShown = [this] {
            QWidget* host = bar_->parentWidget();  // the scroll area's viewport
            for (QWidget* control : bar_->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(bar_) || control->parentWidget() != bar_) continue;
                const QRect at(control->mapTo(host, QPoint(0, 0)), control->size());
                if (at.right() >= host->width()) return false;
            }
            return true;
        };
        QTRY_VERIFY(allShown());
        const int narrow = bar_->Edit(songbar::TitleFile)->width();
        app_->MainFrame()->resize(1600, 900);
        QTRY_VERIFY(bar_->Edit(songbar::TitleFile)->width() > narrow);
        QVERIFY(allShown());
    }

    void fillingShowsNegativeNumbersAsEmptyButKeepsTheTickCountField() {
        ChartData chart = frame_->GetDocument()->Chart();
        chart.Song.TICKCOUNT = -1;
        chart.Song.DIFFICULTY = -1;
        chart.Song.STARTTIME = -5;
        chart.Song.BUNKI = 3;
        chart.Song.TITLE = L"다시";
        frame_->GetDocument()->ResetChart(chart);  // fills the bar
        QCOMPARE(bar_->ControlText(1021), QStringLiteral("4"));
        QCOMPARE(bar_->ControlText(1008), QString());
        QCOMPARE(bar_->ControlText(1006), QString());
        QCOMPARE(bar_->ControlText(1009), QStringLiteral("3"));
        QCOMPARE(bar_->ControlText(1001), QStringLiteral("다시"));
        QVERIFY(!frame_->GetDocument()->IsModified());
    }

    void textFieldsStoreWhatIsTyped() {
        const std::pair<int, std::wstring SongInfo::*> fields[] = {{1001, &SongInfo::TITLE},
                                                                   {1003, &SongInfo::BPM},
                                                                   {1011, &SongInfo::INTROFILE},
                                                                   {1013, &SongInfo::DISCFILE},
                                                                   {1014, &SongInfo::TITLEFILE}};
        for (auto [control, field] : fields) {
            Retype(bar_->Edit(control), QStringLiteral("값 %1").arg(control));
            QCOMPARE(QString::fromStdWString(Song(frame_).*field),
                     QStringLiteral("값 %1").arg(control));
        }
    }

    // A usual file name fits the file fields whole; a longer value, typed or
    // filled in, shows whole in the field's tooltip.
    void fileFieldsHoldAUsualNameAndTooltipsShowLongerValues() {
        // In a window of a usual workspace's width: a narrow one shrinks
        // the file fields rather than cutting off the last (below).
        app_->MainFrame()->resize(1280, 800);
        QTRY_VERIFY(bar_->Edit(1014)->width() >= bar_->Edit(1014)->maximumWidth());
        const QString usual = QStringLiteral("stage-03-final-mix2.ogg");  // 23 characters
        const QString longer =
            QStringLiteral("a-much-longer-song-file-name-from-the-album-2024.ogg");
        for (int control : {1011, 1012, 1013, 1014}) {
            QLineEdit* edit = bar_->Edit(control);
            bar_->SetControlText(control, usual);
            QCOMPARE(edit->toolTip(), QString());
            QVERIFY(edit->fontMetrics().horizontalAdvance(usual) < edit->width() - 8);
            bar_->SetControlText(control, longer);
            QCOMPARE(edit->toolTip(), longer);
        }
        QLineEdit* title = bar_->Edit(1001);
        Retype(title, longer + longer);
        QCOMPARE(title->toolTip(), longer + longer);
        Retype(title, QStringLiteral("봄날"));
        QCOMPARE(title->toolTip(), QString());
    }

    void aPastedLongTitleIsCutTo255() {
        QApplication::clipboard()->setText(QString(300, QChar(u'가')));
        QLineEdit* title = bar_->Edit(1001);
        title->setFocus();
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(title->text().size(), 300);
        QCOMPARE(Song(frame_).TITLE, std::wstring(255, L'가'));
    }

    void playerBoxSwitchesDoublesMode() {
        CStepwrightView* view = frame_->GetView();
        QComboBox* box = bar_->PlayerBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);  // picks "DOUBLE" from the list
        QCOMPARE(Song(frame_).PLAYER, std::wstring(L"DOUBLE"));
        QVERIFY(view->IsDouble());
        QVERIFY(frame_->GetDocument()->IsModified());

        const std::pair<const char*, bool> typed[] = {
            {"SINGLE", false}, {"single", true}, {"SINGL", true}, {"SINGLE", false}, {"", true}};
        for (auto [text, doubles] : typed) {
            Retype(box->lineEdit(), QString::fromUtf8(text));
            QCOMPARE(QString::fromStdWString(Song(frame_).PLAYER), QString::fromUtf8(text));
            QCOMPARE(box->currentText(), QString::fromUtf8(text));
            QCOMPARE(view->IsDouble(), doubles);
        }

        // Picking and typing in the box make one undo step; undo gives back
        // the player, the box's text and the mode.
        QTest::keyClick(box->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Song(frame_).PLAYER, std::wstring(L"SINGLE"));
        QCOMPARE(box->currentText(), QStringLiteral("SINGLE"));
        QVERIFY(!view->IsDouble());
        QVERIFY(!frame_->GetDocument()->IsModified());
        QTest::keyClick(box->lineEdit(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Song(frame_).PLAYER, std::wstring());
        QVERIFY(view->IsDouble());
    }

    // In a field, Ctrl+Z and Ctrl+Y undo and redo the chart's edits (the
    // typing of a whole word is one), never the field's own text alone and
    // never a note.
    void undoKeysInAFieldUndoTheChart() {
        Retype(bar_->Edit(1008), QStringLiteral("7"));
        const SongInfo before = Song(frame_);
        frame_->GetDocument()->SetModifiedFlag(false);
        Retype(bar_->Edit(1001), QStringLiteral("새 제목"));
        Retype(bar_->Edit(1008), QStringLiteral("12"));
        QTest::keyClick(bar_->Edit(1001), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bar_->ControlText(1008), QStringLiteral("7"));
        QCOMPARE(Song(frame_).DIFFICULTY, 7);
        QCOMPARE(bar_->ControlText(1001), QStringLiteral("새 제목"));
        QTest::keyClick(bar_->Edit(1001), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bar_->ControlText(1001), QString::fromStdWString(before.TITLE));
        QVERIFY(Song(frame_) == before);
        QVERIFY(!frame_->GetDocument()->IsModified());
        QTest::keyClick(bar_->Edit(1001), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(bar_->ControlText(1001), QStringLiteral("새 제목"));
        QCOMPARE(Song(frame_).TITLE, std::wstring(L"새 제목"));
        QVERIFY(frame_->GetDocument()->IsModified());
        QVERIFY(frame_->GetDocument()->Chart().StepRows ==
                ChartData().StepRows);  // no note toggled
    }

    // Typing a field's old value back leaves nothing to undo and the chart
    // unmodified; the field shows what was typed throughout, and the hidden
    // player control follows the player box.
    void typingTheOldValueBackLeavesNoStep() {
        QUndoStack& stack = frame_->GetDocument()->UndoStack();
        QCOMPARE(stack.count(), 0);
        QLineEdit* bpm = bar_->Edit(1003);
        const QString old = bpm->text();
        bpm->setFocus();
        QTest::keyClick(bpm, Qt::Key_End);
        TypeText(bpm, QStringLiteral("5"));
        QCOMPARE(bpm->text(), old + QStringLiteral("5"));
        QVERIFY(frame_->GetDocument()->IsModified());
        QTest::keyClick(bpm, Qt::Key_Backspace);
        QCOMPARE(bpm->text(), old);
        QCOMPARE(stack.count(), 0);
        QVERIFY(!frame_->GetDocument()->IsModified());

        Retype(bar_->PlayerBox()->lineEdit(), QStringLiteral("DOUBLE"));
        QCOMPARE(bar_->ControlText(1002), QStringLiteral("DOUBLE"));
        QCOMPARE(bar_->PlayerBox()->currentText(), QStringLiteral("DOUBLE"));
        QCOMPARE(stack.count(), 1);
    }

    // Only the focused player box takes the wheel.
    void wheelOverTheUnfocusedPlayerBoxChangesNothing() {
        QComboBox* box = bar_->PlayerBox();
        frame_->GetView()->setFocus();
        const QPoint centre = box->rect().center();
        QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(Song(frame_).PLAYER, std::wstring(L"SINGLE"));
        QVERIFY(!frame_->GetView()->IsDouble());
        QVERIFY(!frame_->GetDocument()->IsModified());
    }

    // A file beside the chart is kept by its name; one from another folder
    // as the way there from the chart's folder, and the user is told.
    void browseStoresTheWayFromTheChartsFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("chart")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("music")));
        const QString chart = WriteChart(dir.filePath(QStringLiteral("chart/a.ptn")),
                                         ChartLines({"#TITLE:a;", "#BPM:120;", "#PLAYER:SINGLE;"}));
        const QString song =
            WriteChart(dir.filePath(QStringLiteral("music/노래 1.mp3")), {"sound"});
        const QString beside = WriteChart(dir.filePath(QStringLiteral("chart/곁.mp3")), {"sound"});
        CChildFrame* frame = app_->MainFrame()->Documents().OpenDocumentFile(chart);
        QVERIFY(frame);
        QVERIFY(!frame->GetDocument()->IsModified());

        ModalAnswers answers;
        QString shownFolder;
        MessageSeen seen;
        QStringList filters;
        answers.Expect([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) filters = dialog->nameFilters();
            TypeFileName(song, &shownFolder)(modal);
        });
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::mouseClick(frame->GetSongInfoBar()->BrowseButton(1038), Qt::LeftButton);
        // Songs first, then any file.
        QCOMPARE(filters,
                 (QStringList{QStringLiteral("음악 파일 (*.mp3 *.ogg *.oga *.opus *.wav *.flac)"),
                              QStringLiteral("모든파일 (*)")}));
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(shownFolder, QFileInfo(chart).absolutePath());
        QCOMPARE(Song(frame).SONGFILE, std::wstring(L"../music/노래 1.mp3"));
        QCOMPARE(frame->GetSongInfoBar()->ControlText(1012), QStringLiteral("../music/노래 1.mp3"));
        QVERIFY(seen.text.endsWith(QStringLiteral("\n../music/노래 1.mp3")));
        QVERIFY(frame->GetDocument()->IsModified());

        ModalAnswers again;
        again.Expect(TypeFileName(beside));
        QTest::mouseClick(frame->GetSongInfoBar()->BrowseButton(1038), Qt::LeftButton);
        QCOMPARE(again.Answered(), 1);
        QCOMPARE(Song(frame).SONGFILE, std::wstring(L"곁.mp3"));
    }

    // A tempo or tick count the game cannot play from is kept, framed in red
    // with the reason as its tooltip, and said once at save.
    void unplayableHeaderValuesAreMarkedAndWarnedOnceAtSave() {
        QLineEdit* bpm = bar_->Edit(1003);
        QLineEdit* ticks = bar_->Edit(1021);
        QVERIFY(bpm && ticks);
        QVERIFY(bpm->styleSheet().isEmpty());
        Retype(bpm, QStringLiteral("abc"));
        QCOMPARE(Song(frame_).BPM, std::wstring(L"abc"));
        QVERIFY(bpm->styleSheet().contains(QStringLiteral("border")));
        QCOMPARE(bpm->toolTip(), QStringLiteral("BPM이 양수로 시작하지 않아 재생할 수 없습니다."));
        Retype(ticks, QStringLiteral("0"));
        QVERIFY(ticks->styleSheet().contains(QStringLiteral("border")));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ptn"));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(TypeFileName(path));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QVERIFY(frame_->Prompts().Save());
        QCOMPARE(answers.Answered(), 2);
        QVERIFY(seen.text.contains(QStringLiteral("BPM이 양수로 시작하지 않아")));
        QVERIFY(seen.text.contains(QStringLiteral("틱카운트는 1 이상이어야 합니다.")));
        QVERIFY(QFileInfo::exists(path));
        // Once: the next save asks nothing.
        ModalAnswers none;
        QVERIFY(frame_->Prompts().Save());
        QCOMPARE(none.Answered(), 0);

        Retype(bpm, QStringLiteral("150"));
        Retype(ticks, QStringLiteral("4"));
        QVERIFY(bpm->styleSheet().isEmpty() && ticks->styleSheet().isEmpty());
        QVERIFY(bpm->toolTip() != QStringLiteral("BPM이 양수로 시작하지 않아 재생할 수 없습니다."));
    }

    void cancelledBrowseChangesNothing() {
        ModalAnswers answers;
        answers.Expect(CancelDialog());
        QTest::mouseClick(bar_->BrowseButton(1041), Qt::LeftButton);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(bar_->ControlText(1014), QString());
        QVERIFY(Song(frame_).TITLEFILE.empty());
        QVERIFY(!frame_->GetDocument()->IsModified());
    }

private:
    std::unique_ptr<CStepwrightApp> app_;
    CChildFrame* frame_ = nullptr;
    SongInfoBar* bar_ = nullptr;
};

QTEST_MAIN(SongInfoBarTest)
#include "song_info_bar_test.moc"
