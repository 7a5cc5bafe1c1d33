// Importing a simfile of several charts: the chooser, a window per picked
// chart named after the song and difficulty, import with no chart open and
// by dropping files; exporting the open charts of a song as one pack.

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "app/dialogs/chart_chooser_dlg.h"
#include "app/shell/child_frame.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "core/exchange/simfile.h"

using namespace stepwright;

namespace {

// Three pump charts and one of another game, which the chooser leaves out.
const QByteArray kSongFile =
    "#TITLE:Dawn;\n#MUSIC:dawn.ogg;\n#OFFSET:0;\n#BPMS:0=120;\n"
    "#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#DIFFICULTY:Hard;\n#METER:17;\n"
    "#NOTES:\n10000\nM0000\n00100\n00001\n;\n"
    "#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#DIFFICULTY:Easy;\n#METER:2;\n#NOTES:\n1000\n;\n"
    "#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#DIFFICULTY:Easy;\n#METER:4;\n#NOTES:\n10000\n00000\n00000\n00000\n;\n"
    "#NOTEDATA:;\n#STEPSTYPE:pump-double;\n#DIFFICULTY:Challenge;\n#METER:23;\n#DESCRIPTION:Mina;\n"
    "#NOTES:\n1000000001\n0M00000000\n0000000000\n0000000000\n;\n";

// Writes the bytes as they stand and gives the path back, or an empty path when the file cannot be
// opened or is written short.
QString WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// Clicks the lines given (0-based) in the chooser, as a user does, then 확인.
std::function<void(QWidget*)> ClickCharts(QList<int> lines, QStringList* shown = nullptr) {
    // The returned answer runs later, inside the dialog's event loop, so what `shown` points to
    // must still exist then. A failed check only leaves this lambda; ModalAnswers closes the
    // dialog after it.
    return [lines, shown](QWidget* modal) {
        auto* chooser = qobject_cast<ChartChooserDlg*>(modal);
        QVERIFY2(chooser, "expected the chart chooser");
        QTreeWidget* list = chooser->ChartList();
        // The rows are read before the first click, one string per chart with its cells joined by
        // bars, so an empty description shows as two bars side by side.
        if (shown) {
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QStringList cells;
                for (int c = 0; c < list->columnCount(); ++c)
                    cells << list->topLevelItem(i)->text(c);
                *shown << cells.join(QLatin1Char('|'));
            }
        }
        for (int line : lines) {
            // visualItemRect counts in viewport coordinates, so the click goes to the viewport and
            // not to the list itself. A click toggles a row, so one that is already picked becomes
            // unpicked.
            const QRect rect = list->visualItemRect(list->topLevelItem(line));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        }
        for (QPushButton* button : chooser->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("확인")) QTest::mouseClick(button, Qt::LeftButton);
    };
}

std::function<void(QWidget*)> PressChooserButton(const QString& text) {
    return [text](QWidget* modal) {
        QVERIFY2(qobject_cast<ChartChooserDlg*>(modal), "expected the chart chooser");
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton);
    };
}

QStringList Titles(const QList<CChildFrame*>& frames) {
    QStringList titles;
    for (CChildFrame* frame : frames) titles << frame->GetDocument()->GetTitle();
    return titles;
}

}  // namespace

// Each test makes its own folder and application. Where dialogs are due, their answers are queued
// in the order the dialogs open and before trigger(), which comes back only when they are closed;
// the count of answers then shows that each of them appeared. A dialog without a queued answer
// would block the test.
class ChartImportTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    // Runs before each test. The settings folder is shared by the whole class, so what one test
    // leaves in it would reach the next.
    void init() { ClearSettings(); }

    void twoPickedChartsOpenInWindowsNamedAfterSongAndDifficulty() {
        QTemporaryDir dir;
        const QString path = WriteText(dir.filePath(QStringLiteral("dawn.ssc")), kSongFile);
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        QStringList shown;
        MessageSeen seen;
        // Three dialogs follow one another: the file dialog, the chooser and the box that tells
        // what was lost.
        answers.Expect(TypeFileName(path));
        // The first line starts picked: clicking it unpicks it.
        answers.Expect(ClickCharts({0, 1, 2}, &shown));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(answers.Answered(), 3);
        // The cells are type, difficulty, meter, description and number of notes. Mines do not
        // count: the Hard chart has four rows, one of them the mine, and shows 3. Notes are
        // counted by panel and not by row, so 1000000001 gives the double chart 2.
        QCOMPARE(shown, (QStringList{"pump-single|Hard|17||3", "pump-single|Easy|4||1",
                                     "pump-double|Challenge|23|Mina|2"}));

        const QList<CChildFrame*> frames = OpenFrames(app);
        // The untitled chart that Start opened stays first; the picked charts follow in the order
        // of the chooser.
        QCOMPARE(Titles(frames),
                 (QStringList{"제목없음1", "Dawn - Easy 4", "Dawn - Challenge 23"}));
        // windowTitle() returns the text as it was set, with Qt's [*] placeholder for the modified
        // mark still in it.
        QCOMPARE(frames[2]->windowTitle(), QStringLiteral("Dawn - Challenge 23[*]"));
        QCOMPARE(app.MainFrame()->windowTitle(),
                 QStringLiteral("Stepwright - Dawn - Challenge 23[*]"));
        for (CChildFrame* frame : frames.mid(1)) {
            QVERIFY(frame->GetDocument()->GetPathName().isEmpty());
            QVERIFY(frame->GetDocument()->IsModified());
            // Unsaved, the chart finds its song beside the file it came from,
            // and its first save proposes that folder.
            QCOMPARE(frame->GetDocument()->SongPath(), dir.filePath(QStringLiteral("dawn.ogg")));
            QCOMPARE(QFileInfo(frame->GetDocument()->ProposedSavePath()).absolutePath(),
                     QFileInfo(path).absolutePath());
        }
        QCOMPARE(frames[1]->GetDocument()->Chart().StepRows[0].str().substr(0, 5),
                 std::wstring(L"10000"));
        QVERIFY(!frames[1]->GetView()->IsDouble());
        QCOMPARE(frames[2]->GetDocument()->Chart().StepRows[0].str().substr(0, 10),
                 std::wstring(L"1000000001"));
        QVERIFY(frames[2]->GetView()->IsDouble());
        // One box for the import, what each chart lost under its name; the
        // unpicked chart, and a chart that lost nothing, are not mentioned.
        QCOMPARE(seen.caption, QStringLiteral("Stepwright"));
        QVERIFY(seen.text.startsWith(QStringLiteral("dawn.ssc 파일에서 옮기지 못한 것:")));
        // The line break before the name ties the match to a heading. The search for the mine
        // starts at that heading, and a result of -1 also fails, since it is not greater than
        // challenge.
        const qsizetype challenge = seen.text.indexOf(QStringLiteral("\nDawn - Challenge 23\n- "));
        QVERIFY2(challenge > 0, qPrintable(seen.text));
        QVERIFY(seen.text.indexOf(QStringLiteral("\n- 지뢰 1개는 뺐습니다"), challenge) >
                challenge);
        QVERIFY(!seen.text.contains(QStringLiteral("Dawn - Easy 4")));
        // The Hard chart has a mine of its own, so only its being unpicked keeps it out of the
        // text.
        QVERIFY(!seen.text.contains(QStringLiteral("Dawn - Hard 17")));
    }

    // Half-double charts come in as double charts on their six panels; a
    // chart for two players is listed greyed with its reason, and a click
    // on it picks nothing.
    void halfDoubleImportsAndTwoPlayerChartsCannotBePicked() {
        QTemporaryDir dir;
        // The chart for two players stands first in the file, yet the chooser lists it last, which
        // is why the answer below looks for it at index 2.
        const QString path = WriteText(
            dir.filePath(QStringLiteral("pair.ssc")),
            "#TITLE:Pair;\n#BPMS:0=120;\n"
            "#NOTEDATA:;\n#STEPSTYPE:pump-routine;\n#DIFFICULTY:Edit;\n#METER:9;\n"
            "#NOTES:\n1000000000\n&\n0000000001\n;\n"
            "#NOTEDATA:;\n#STEPSTYPE:pump-halfdouble;\n#DIFFICULTY:Hard;\n#METER:15;\n"
            "#NOTES:\n100001\n;\n"
            "#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#DIFFICULTY:Easy;\n#METER:3;\n#NOTES:\n10000\n;\n");
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        QStringList shown;
        QString routineTip;
        answers.Expect(TypeFileName(path));
        // The greyed row is examined while the dialog is open, since its item goes with the
        // chooser. The clicks are then left to ClickCharts, called directly with the same dialog.
        answers.Expect([&](QWidget* modal) {
            auto* chooser = qobject_cast<ChartChooserDlg*>(modal);
            QVERIFY2(chooser, "expected the chart chooser");
            QTreeWidgetItem* routine = chooser->ChartList()->topLevelItem(2);
            QVERIFY(!(routine->flags() & Qt::ItemIsEnabled));
            routineTip = routine->toolTip(0);
            // Clicking row 0 unpicks it, row 1 becomes picked and row 2 ignores the click, so a
            // single chart is imported.
            ClickCharts({0, 1, 2}, &shown)(modal);
        });
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(shown.mid(0, 2),
                 (QStringList{"pump-single|Easy|3||1", "pump-halfdouble|Hard|15||2"}));
        QVERIFY2(shown.value(2).startsWith(QStringLiteral("pump-routine|Edit|9|")),
                 qPrintable(shown.value(2)));
        QVERIFY2(routineTip.contains(QStringLiteral("두 플레이어")), qPrintable(routineTip));
        QVERIFY(shown.value(2).contains(routineTip));

        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(Titles(frames), (QStringList{"제목없음1", "Pair - Hard 15"}));
        // The six panels land in the middle of the ten, with two empty ones on either side: 100001
        // becomes 00 100001 00, that is 0010000100.
        QCOMPARE(frames[1]->GetDocument()->Chart().StepRows[0].str().substr(0, 10),
                 std::wstring(L"0010000100"));
        QVERIFY(frames[1]->GetView()->IsDouble());
    }

    void cancellingTheChooserOpensNothing() {
        QTemporaryDir dir;
        const QString path = WriteText(dir.filePath(QStringLiteral("dawn.ssc")), kSongFile);
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        answers.Expect(TypeFileName(path));
        answers.Expect(PressChooserButton(QStringLiteral("취소")));
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(Titles(OpenFrames(app)), QStringList{"제목없음1"});
    }

    void importWorksWithNoChartOpen() {
        QTemporaryDir dir;
        const QString path = WriteText(
            dir.filePath(QStringLiteral("dusk.sm")),
            "#TITLE:Dusk;\n#BPMS:0=120;\n"
            "#NOTES:pump-double:Dusk D9:Normal:9:0,0,0,0,0:\n0000100001\n00M0000000\n;\n");
        CStepwrightApp app;
        QVERIFY(Start(app));
        OpenFrames(app).first()->close();
        FlushDeletes();
        QVERIFY(OpenFrames(app).isEmpty());
        // Looked up after the last chart has closed, because the test is about what the menu holds
        // then.
        QAction* import = FindMenuItem(app, QStringLiteral("가져오기..."));
        QVERIFY2(import, "the menu of no chart offers 가져오기...");
        // The states are refreshed by hand so that isEnabled() answers for the window without
        // charts, not for an earlier moment.
        app.MainFrame()->UpdateCommandStates();
        QVERIFY(import->isEnabled());
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(TypeFileName(path));
        // The box appears because of the M in the second row.
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        import->trigger();
        QCOMPARE(answers.Answered(), 2);
        // A file of one chart opens without the chooser, as before.
        QVERIFY(seen.text.startsWith(QStringLiteral("dusk.sm 파일에서 옮기지 못한 것:")));
        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0]->GetDocument()->Chart().Song.TITLE, std::wstring(L"Dusk"));
        QCOMPARE(frames[0]->GetDocument()->Chart().StepRows[0].str().substr(0, 10),
                 std::wstring(L"0000100001"));
        QVERIFY(frames[0]->GetView()->IsDouble());
    }

    void droppedSimfilesImportAndChartsOpen() {
        QTemporaryDir dir;
        const QString song = WriteText(dir.filePath(QStringLiteral("dawn.ssc")), kSongFile);
        const QString chart = WriteChart(dir.filePath(QStringLiteral("plain.ptn")),
                                         ChartLines({"#TITLE:plain;", "#BPM:120;"}));
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        MessageSeen seen;
        // The chooser as it comes: the first chart only, whose mine is left out.
        answers.Expect(PressChooserButton(QStringLiteral("확인")));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QVERIFY(DropOnMainWindow(app, {QUrl::fromLocalFile(song), QUrl::fromLocalFile(chart)}));
        // The import may start only after the drop has been delivered, so QTRY_COMPARE keeps
        // events running until both dialogs are answered.
        QTRY_COMPARE(answers.Answered(), 2);
        // The chart file was dropped second but opens first, ahead of the simfile and its chooser.
        // It is titled by its file name, the imported chart by song, difficulty and meter.
        QCOMPARE(Titles(OpenFrames(app)),
                 (QStringList{"제목없음1", "plain.ptn", "Dawn - Hard 17"}));
        QVERIFY2(seen.text.contains(QStringLiteral("\nDawn - Hard 17\n- ")), qPrintable(seen.text));
        QVERIFY(seen.text.contains(QStringLiteral("- 지뢰 1개는 뺐습니다")));
    }

    // Charts belong to one song when their song fields lead to the same
    // file: the same name in another folder is another song, and an empty
    // field is the song.mp3 beside its chart.
    void chartsOfOneSongAreThoseThatPlayTheSameFile() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        // Making a/music makes a as well. The song files themselves are not written, so the
        // comparison has to work on paths alone.
        QVERIFY(root.mkpath(QStringLiteral("a/music")) && root.mkpath(QStringLiteral("b")));
        const auto chart = [&](const char* path, const char* song) {
            return WriteChart(root.filePath(QString::fromUtf8(path)),
                              ChartLines({"#TITLE:t;", "#BPM:120;", "#PLAYER:SINGLE;",
                                          QStringLiteral("#SONGFILE:%1;").arg(song)}));
        };
        // The first, second and fourth charts lead to a/song.mp3, the fourth by way of
        // a/music/../song.mp3; the third leads to b/song.mp3 and the fifth to a/other.mp3. The
        // order given here is the order of the windows, and so of the indexes below.
        const QStringList paths = {chart("a/one.ptn", "song.mp3"), chart("a/two.ptn", "song.mp3"),
                                   chart("b/three.ptn", "song.mp3"),
                                   chart("a/music/four.ptn", "../song.mp3"),
                                   chart("a/five.ptn", "other.mp3")};
        CStepwrightApp app;
        QVERIFY(Start(app, paths));
        const QList<CChildFrame*> frames = OpenFrames(app);
        // Five windows for five files: with files on the command line no untitled chart is opened.
        QCOMPARE(frames.size(), 5);
        // Lists the file names of the other charts of the same song; the chart asked about is not
        // among them.
        const auto others = [&](int index) {
            QStringList names;
            for (const CStepwrightDoc* doc :
                 app.MainFrame()->Documents().OtherChartsOfSong(*frames[index]->GetDocument()))
                names << QFileInfo(doc->GetPathName()).fileName();
            return names;
        };
        QCOMPARE(others(0), (QStringList{"two.ptn", "four.ptn"}));
        QCOMPARE(others(2), QStringList());
        QCOMPARE(others(3), (QStringList{"one.ptn", "two.ptn"}));
        QCOMPARE(others(4), QStringList());
    }

    void exportOffersTheOpenChartsOfTheSongAsOnePack() {
        QTemporaryDir dir;
        const QString path = WriteText(
            dir.filePath(QStringLiteral("pair.ssc")),
            "#TITLE:Pair;\n#MUSIC:pair.ogg;\n#BPMS:0=120;\n"
            "#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#DIFFICULTY:Hard;\n#METER:12;\n#NOTES:\n10000\n00100\n;\n"
            "#NOTEDATA:;\n#STEPSTYPE:pump-double;\n#DIFFICULTY:Hard;\n#METER:20;\n#NOTES:\n1000000001\n0000000000\n;\n");
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers imported;
        imported.Expect(TypeFileName(path));
        // Row 0 is picked from the start, so clicking row 1 adds the double chart to it; with the
        // untitled chart that makes three windows.
        imported.Expect(ClickCharts({1}));
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(imported.Answered(), 2);
        QCOMPARE(OpenFrames(app).size(), 3);

        ModalAnswers answers;
        MessageSeen question;
        answers.Expect(PressButton(QStringLiteral("예(&Y)"), &question));
        // The name is typed without an ending; the file read back below is pack.ssc.
        answers.Expect(TypeFileName(dir.filePath(QStringLiteral("pack"))));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        QVERIFY2(question.text.contains(QStringLiteral("pair.ogg")), qPrintable(question.text));
        // Said when it went well, too.
        QCOMPARE(app.MainFrame()->statusBar()->currentMessage(),
                 QStringLiteral("내보냈습니다: ") +
                     QDir::toNativeSeparators(dir.filePath(QStringLiteral("pack.ssc"))));
        QFile pack(dir.filePath(QStringLiteral("pack.ssc")));
        QVERIFY(pack.open(QIODevice::ReadOnly));
        const QByteArray bytes = pack.readAll();
        // The view points into `bytes`, which is therefore a variable of its own and outlives the
        // parsing.
        const exchange::Simfile file(std::string_view(bytes.constData(), size_t(bytes.size())),
                                     exchange::SimfileKind::Ssc);
        QCOMPARE(file.Title(), std::string("Pair"));
        QCOMPARE(file.PumpCharts().size(), size_t(2));
        // The active chart first: the last one opened, the double.
        QCOMPARE(file.PumpCharts()[0].stepsType, std::string("pump-double"));
        QCOMPARE(file.PumpCharts()[1].stepsType, std::string("pump-single"));

        // Declining writes the active chart alone, as before.
        ModalAnswers alone;
        // Both charts are still open, so the export asks again.
        alone.Expect(PressButton(QStringLiteral("아니요(&N)")));
        alone.Expect(TypeFileName(dir.filePath(QStringLiteral("alone"))));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(alone.Answered(), 2);
        QFile single(dir.filePath(QStringLiteral("alone.ssc")));
        QVERIFY(single.open(QIODevice::ReadOnly));
        const QByteArray one = single.readAll();
        QCOMPARE(exchange::Simfile(std::string_view(one.constData(), size_t(one.size())),
                                   exchange::SimfileKind::Ssc)
                     .PumpCharts()
                     .size(),
                 size_t(1));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included at the end of that file, after the class
// is defined.
QTEST_MAIN(ChartImportTest)
#include "chart_import_test.moc"
