// 파일 menu's 가져오기... and 내보내기...: an .ssc or .ucs file opens as a new
// untitled chart with what could not travel shown once; the active chart is
// written in the format of the filter chosen.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/shell/child_frame.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

// Gives back the path, or an empty text when the file cannot be opened or is written short, which
// callers check before starting the app. The file closes as the function returns, so its contents
// are there for the import.
QString WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// Chooses the file type in the dialog's list, as a user does, then types
// the name.
std::function<void(QWidget*)> TypeFileNameOfType(const QString& filter, const QString& name) {
    // Filter and name are captured by value, since the function runs later, when the dialog opens
    // and the caller's temporaries are gone.
    return [filter, name](QWidget* modal) {
        // This is the object name inside Qt's own file dialog; a native dialog has no such child
        // to find.
        auto* types = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY2(types, "expected a file dialog with file types");
        const int index = types->findText(filter);
        // findText gives -1 when no entry matches the filter's text.
        QVERIFY(index >= 0);
        types->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, and the
        // file dialog changes its filter on that signal. The name comes last, because the filter
        // has to be in force by the time it is entered.
        emit types->activated(index);
        TypeFileName(name)(modal);
    };
}

// Every English sentence holds one of these words; the names of the
// formats' fields (BPM, Split, #BPMS) are none of them.
bool HasEnglishSentence(const QString& text) {
    static const QStringList words = {"the",    "not",  "has",     "have",    "cannot", "than",
                                      "before", "file", "chart",   "line",    "rows",   "holds",
                                      "more",   "are",  "neither", "there",   "would",  "format",
                                      "with",   "into", "number",  "outside", "written"};
    // Splits at everything that is not a Latin letter and compares whole words without regard to
    // case. From "#BPMS의 \"0=fast\"에서" come "BPMS" and "fast", neither in the list, so the text
    // counts as Korean. Callers take the file's path out first, since a folder or file name could
    // hold a listed word.
    const QStringList found =
        text.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts);
    for (const QString& word : found)
        if (words.contains(word.toLower())) return true;
    return false;
}

}  // namespace

// Each test has a temporary folder and an app of its own. Menu items, buttons and filters are
// looked up by their Korean texts, so the tests need the editor to start in Korean.
class ExchangeTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() { ClearSettings(); }

    void importOpensANewChartAndSaysWhatIsLeftOutOnce() {
        QTemporaryDir dir;
        // A double chart of ten columns: the first row has notes in the first and last, and the
        // second row has the one mine that the notice must count.
        const QString path =
            WriteText(dir.filePath(QStringLiteral("song.ssc")),
                      "#TITLE:Imported;\n#BPMS:0=150;\n#NOTEDATA:;\n#STEPSTYPE:pump-double;\n"
                      "#NOTES:\n1000000001\nM000000000\n0000000000\n0000000000\n;\n");
        QVERIFY(!path.isEmpty());
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        MessageSeen seen;
        // Two windows are expected in this order, the file dialog and then the notice. Both
        // answers are queued before the menu item is triggered, as a modal window holds trigger()
        // until it closes.
        answers.Expect(TypeFileName(path));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        // In the editor's language; stepwright-cli says "1 mines are left out".
        QVERIFY2(seen.text.contains(QStringLiteral("\n- 지뢰 1개는 뺐습니다")),
                 qPrintable(seen.text));
        // The English wording must not slip in beside the Korean one.
        QVERIFY(!seen.text.contains(QStringLiteral("left out")));
        QCOMPARE(seen.caption, QStringLiteral("Stepwright"));

        const QList<CChildFrame*> frames = OpenFrames(app);
        // The chart the app started with stays open, and the imported one comes last in the list.
        QCOMPARE(frames.size(), 2);
        CStepwrightDoc* doc = frames.last()->GetDocument();
        // Named after its file, and its first save proposes that name beside it.
        QCOMPARE(doc->GetTitle(), QStringLiteral("song"));
        // No path and already modified: the import has not been saved anywhere, so saving has to
        // ask for a name.
        QVERIFY(doc->GetPathName().isEmpty());
        QVERIFY(doc->IsModified());
        ModalAnswers saving;
        QString proposedFolder, proposedName;
        // Reads what the dialog proposes, then rejects it. Save() must report false for that, and
        // nothing is written. The two strings are captured by reference and are compared after the
        // dialog has closed.
        saving.Expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog, "expected a file dialog");
            proposedFolder = dialog->directory().absolutePath();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            proposedName = edit->text();
            dialog->reject();
        });
        QVERIFY(!frames.last()->Prompts().Save());
        QCOMPARE(saving.Answered(), 1);
        // Both sides go through absolutePath() so that they are compared in the same form.
        QCOMPARE(proposedFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(proposedName, QStringLiteral("song.ptn"));
        QCOMPARE(doc->Chart().Song.TITLE, std::wstring(L"Imported"));
        // The ten characters "1000000001" fill the first ten places of a stored row of thirteen;
        // the last three stay 0.
        QCOMPARE(doc->Chart().StepRows[0].str(), std::wstring(L"1000000001000"));
        QVERIFY(frames.last()->GetView()->IsDouble());
    }

    // Refused files are said in the editor's language, the file on a line of
    // its own and the line of the file where there is one; stepwright-cli
    // keeps saying them in English.
    void importRefusalsAreSaidInKorean_data() {
        // The reason is the end of the message. It opens with a line number where one line is to
        // blame: in the first row :Split=0 is the third line, so "3번째 줄".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Split 0") << QStringLiteral("broken.ucs")
                                 << QByteArray(":Mode=Single\n:BPM=120\n:Split=0\n")
                                 << QStringLiteral(
                                        "3번째 줄: Split이 1에서 1000 사이의 정수가 아닙니다");
        QTest::newRow("a picture named .ucs")
            << QStringLiteral("picture.ucs") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n")
            << QStringLiteral("1번째 줄: :Mode=Single이나 :Mode=Double보다 앞에 행이 있습니다");
        QTest::newRow("a letter named .sm")
            << QStringLiteral("letter.sm")
            << QByteArray("Dear friend,\nthis is not a chart at all.\n")
            << QStringLiteral("파일에 펌프 싱글, 더블이나 하프더블 차트가 없습니다");
        // Well-formed but for another game mode, so it gets the same reason as the letter above.
        // The whole file is at fault, and no line is named.
        QTest::newRow("no pump steps")
            << QStringLiteral("dance.ssc")
            << QByteArray("#BPMS:0=120;\n#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#NOTES:\n1000\n;\n")
            << QStringLiteral("파일에 펌프 싱글, 더블이나 하프더블 차트가 없습니다");
        // "0=-120" gives both numbers of the message: beat 0 and tempo -120. #BPMS stands on the
        // second line.
        QTest::newRow("negative tempo")
            << QStringLiteral("tempo.ssc")
            << QByteArray(
                   "#TITLE:t;\n#BPMS:0=-120;\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n10000\n;\n")
            << QStringLiteral(
                   "2번째 줄: 0박자의 템포 -120이(가) 0보다 크지 않습니다 (음수 템포로 만든 워프는 읽지 않습니다)");
        QTest::newRow("tempo not a number")
            << QStringLiteral("word.ssc")
            << QByteArray(
                   "#TITLE:t;\n#BPMS:0=fast;\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n10000\n;\n")
            << QStringLiteral("2번째 줄: #BPMS의 \"0=fast\"에서 값이 숫자가 아닙니다");
        // "1=-1" is beat 1 with a stop of -1 second, outside the allowed range of 0 to one day.
        QTest::newRow("negative stop")
            << QStringLiteral("negative.sm")
            << QByteArray("#BPMS:0=120;\n#STOPS:1=-1;\n#NOTES:pump-single::Easy:1::\n10000\n;\n")
            << QStringLiteral(
                   "2번째 줄: 1박자의 멈춤 -1초가 0에서 하루 사이가 아닙니다 (음수 멈춤으로 만든 워프는 읽지 않습니다)");
    }
    void importRefusalsAreSaidInKorean() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = WriteText(dir.filePath(name), text);
        QVERIFY(!path.isEmpty());
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(TypeFileName(path));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        // The start and the end of the message are checked apart: the refusal with the path on its
        // own line, then the reason from the row.
        QVERIFY2(seen.text.startsWith(QStringLiteral("가져올 수 없습니다.\n%1\n").arg(path)),
                 qPrintable(seen.text));
        QVERIFY2(seen.text.endsWith(reason), qPrintable(seen.text));
        // remove() works on a copy, so seen.text is still whole for the failure message.
        QVERIFY2(!HasEnglishSentence(QString(seen.text).remove(path)), qPrintable(seen.text));
        // Just the chart from the start is open; a refused file must not leave an empty window
        // behind.
        QCOMPARE(OpenFrames(app).size(), 1);
    }

    void exportWritesTheFormatOfTheChosenFilter() {
        QTemporaryDir dir;
        CStepwrightApp app;
        QVERIFY(Start(app));
        // Kept for the end of the test, where the document must show no trace of the exports.
        CStepwrightDoc* doc = OpenFrames(app).first()->GetDocument();

        // Nothing of a new chart is lost in .ssc: no message.
        ModalAnswers toSsc;
        // The name is typed without an extension; the chosen filter has to add it, giving out.ssc.
        toSsc.Expect(TypeFileNameOfType(QStringLiteral("StepMania 파일 (*.ssc)"),
                                        dir.filePath(QStringLiteral("out"))));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        // One answer means that the file dialog was the only window.
        QCOMPARE(toSsc.Answered(), 1);
        QFile ssc(dir.filePath(QStringLiteral("out.ssc")));
        QVERIFY(ssc.open(QIODevice::ReadOnly));
        QVERIFY(ssc.readAll().contains("#STEPSTYPE:pump-single;"));

        // .ucs has no place for the title: said once.
        ModalAnswers toUcs;
        MessageSeen seen;
        // The same name with another filter leads to out.ucs, which does not exist yet, so no
        // question about replacing comes between the dialog and the notice.
        toUcs.Expect(TypeFileNameOfType(QStringLiteral("UCS 파일 (*.ucs)"),
                                        dir.filePath(QStringLiteral("out"))));
        toUcs.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(toUcs.Answered(), 2);
        QVERIFY2(seen.text.contains(
                     QStringLiteral("- 이 형식에 둘 곳이 없는 헤더 항목은 뺐습니다: TITLE")),
                 qPrintable(seen.text));
        QFile ucs(dir.filePath(QStringLiteral("out.ucs")));
        QVERIFY(ucs.open(QIODevice::ReadOnly));
        // The file is opened without the Text flag, so the \r\n line ends are compared as they
        // were written.
        QVERIFY(ucs.readAll().startsWith(":Format=1\r\n:Mode=Single\r\n"));
        // The same name again: asked before the file is replaced.
        ModalAnswers again;
        MessageSeen question;
        again.Expect(TypeFileNameOfType(QStringLiteral("UCS 파일 (*.ucs)"),
                                        dir.filePath(QStringLiteral("out"))));
        // The question names out.ucs although "out" was typed, so the extension has to be added
        // before the check for an existing file. Answering No ends the export there: two windows,
        // and no notice about the title.
        again.Expect(PressButton(QStringLiteral("아니요(&N)"), &question));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(again.Answered(), 2);
        QCOMPARE(question.text, QStringLiteral("out.ucs이(가) 이미 있습니다.\n바꾸시겠습니까?"));

        // The chart itself stays as it was.
        QVERIFY(!doc->IsModified());
        // Exporting is not saving: the chart keeps no path from it and would still ask for a name.
        QVERIFY(doc->GetPathName().isEmpty());
    }

    // A chart that starts more than a day into its song cannot be written
    // so that it reads back: refused in Korean, and no file is left.
    void exportRefusalIsSaidInKorean() {
        QTemporaryDir dir;
        // The header counts in units of 10 ms: 9000000 becomes the 90000000 ms of the message, 25
        // hours, while a day has 86400000 ms.
        const QString chart = WriteChart(dir.filePath(QStringLiteral("late.ptn")),
                                         ChartLines({QStringLiteral("#STARTTIME:9000000;")}));
        QVERIFY(!chart.isEmpty());
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(TypeFileNameOfType(QStringLiteral("StepMania 파일 (*.ssc)"),
                                          dir.filePath(QStringLiteral("late"))));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        // The path with the extension added, as the message must show it and as the file would be
        // called.
        const QString written = dir.filePath(QStringLiteral("late.ssc"));
        QCOMPARE(seen.text, QStringLiteral("내보내지 못했습니다.\n%1\n이 형식에 담을 수 없습니다: "
                                           "시작 시각 90000000ms가 곡의 시작에서 하루보다 멉니다")
                                .arg(written));
        QVERIFY(!HasEnglishSentence(QString(seen.text).remove(written)));
        QVERIFY(!QFile::exists(written));
    }
};

// The moc output has to come after the class it describes, so it is included at the very end.
QTEST_MAIN(ExchangeTest)
#include "exchange_test.moc"
