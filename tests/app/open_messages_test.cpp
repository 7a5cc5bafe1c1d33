// What opening a chart tells the user: why a chart is refused, and that a
// chart saved as UTF-8 was read as such and is saved in code page 949.

#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/shell/child_frame.h"
#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app_test_support.h"
#include "core/chart_data.h"
#include "core/codepage.h"

using namespace stepwright;

namespace {

// Gives back the path so that a test can write and name a file in one expression; an empty string
// means the file could not be opened. Without the Text flag the bytes reach the disk unchanged,
// which the invalid bytes and the chosen line ends below depend on. The file is closed when the
// function returns, before the path is used.
QString WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
}

// A file that cannot be opened reads as empty, just like an empty file, so a check that some text
// is absent proves nothing without one for text that is present.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class OpenMessagesTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // settings left by another.
    void init() { ClearSettings(); }

    // The command-line tool says why in English; the editor says the same in
    // its own language.
    void refusedChartSaysWhyInItsDetails_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short row")
            << QByteArray("#TITLE:x;\r\n#STEP:\r\n1000000000000\r\n00000\r\n")
            << "line 4: not a step row or row command"
            << "4번째 줄: 스텝 줄도 행 명령도 아닙니다";
        // Bytes are counted from 0: "#TITLE:" takes bytes 0 to 6, so the first 0xFF is byte 7.
        QTest::newRow("neither code page 949 nor UTF-8")
            << QByteArray("#TITLE:\xFF\xFF;\r\n#STEP:\r\n1000000000000")
            << "byte 7 is not code page 949 text (nor is it UTF-8)"
            << "7번째 바이트가 코드 페이지 949 글자가 아닙니다 (UTF-8도 아닙니다)";
        QTest::newRow("empty header value")
            << QByteArray("#TITLE:x;\r\n#SONGFILE:;\r\n#STEP:\r\n1000000000000\r\n")
            << "line 2: #SONGFILE:; has an empty value, which a header line cannot have (the line "
               "can be deleted)"
            << "2번째 줄: #SONGFILE:; 줄에 값이 없습니다. 헤더 줄에는 값이 있어야 합니다 (이 줄은 "
               "지워도 됩니다)";
        QTest::newRow("no step line") << QByteArray("#TITLE:x;\r\n") << "no #STEP: line"
                                      << "#STEP: 줄이 없습니다";
    }
    void refusedChartSaysWhyInItsDetails() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        const QString path = WriteBytes(files_.filePath("refused.ptn"), bytes);
        std::string why;
        // The loader is asked directly first, so a wrong reason shows up here, before the editor's
        // wording of it is checked.
        QVERIFY(!ChartData().LoadChart(QFile::encodeName(path).toStdString(), &why));
        QCOMPARE(QString::fromStdString(why), reason);

        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        MessageSeen seen;
        // Queued before the chart is opened, because the message appears during that call and is
        // counted as answered right after it.
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QVERIFY(!app.MainFrame()->Documents().OpenDocumentFile(path));
        QCOMPARE(answers.Answered(), 1);
        // The first line as it always was, then the file it is about.
        QCOMPARE(seen.text,
                 QStringLiteral("잘못된 PTN파일입니다.\n") + QDir::toNativeSeparators(path));
        QCOMPARE(seen.details, QDir::toNativeSeparators(path) +
                                   QStringLiteral(": 올바른 차트가 아닙니다: ") + shown);
    }

    void utf8ChartOpensWithANoticeAndSavesInCodePage949() {
        // The lines end in a bare \n, while the saved file is expected to have \r\n. The closing
        // row of 2s is not counted as a row, hence the row count of 2 below.
        const QByteArray utf8 =
            "#TITLE:봄날 연습;\n#BPM:150;\n#PLAYER:SINGLE;\n#STEP:\n1000000000000\n0000000000000\n"
            "2222222222222";
        const QString path = WriteBytes(files_.filePath("utf8.ptn"), utf8);
        CStepwrightApp app;
        ModalAnswers answers;
        MessageSeen notice;
        // The chart is opened from the arguments during Start, so its notice must be expected
        // before that.
        answers.Expect(PressButton(QStringLiteral("확인"), &notice));
        QVERIFY(Start(app, {path}));
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(notice.text,
                 QDir::toNativeSeparators(path) +
                     QStringLiteral(" 파일은 UTF-8로 저장되어 있어 UTF-8로 읽었습니다.\n"
                                    "저장하면 한국어 코드 페이지(949)로 저장됩니다."));
        CChildFrame* frame = OpenFrames(app).first();
        QCOMPARE(frame->GetSongInfoBar()->ControlText(songbar::Title), QStringLiteral("봄날 연습"));
        QCOMPARE(frame->GetDocument()->Chart().RowCount(), 2);

        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);  // nothing replaced, nothing to say
        const QByteArray saved = ReadBytes(path);
        QVERIFY(!saved.contains("봄날"));
        QVERIFY(saved.startsWith(
            QByteArray::fromStdString("#TITLE:" + EncodeCp949(L"봄날 연습") + ";\r\n")));

        ChartData reread;
        // Starts as the wrong answer, so the check passes only if LoadChart really sets it.
        ChartEncoding readAs = ChartEncoding::Utf8;
        QVERIFY(reread.LoadChart(QFile::encodeName(path).toStdString(), nullptr, &readAs));
        QVERIFY(readAs == ChartEncoding::Cp949);
        QVERIFY(reread.Song.TITLE == L"봄날 연습");
    }

    void openDialogStartsInTheActiveChartsFolderElseTheLastUsed() {
        QTemporaryDir first;
        QTemporaryDir second;
        const QString inFirst = WriteChart(first.filePath("a.ptn"), ChartLines({"#TITLE:a;"}));
        const QString inSecond = WriteChart(second.filePath("b.ptn"), ChartLines({"#TITLE:b;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {inFirst}));
        ModalAnswers answers;
        // Receives the folder each file dialog starts in, first through TypeFileName and then
        // through the lambda.
        QString shown;
        // The active chart's folder, whatever was used last.
        answers.Expect(TypeFileName(inSecond, &shown));
        QTest::keyClick(app.MainFrame(), Qt::Key_O, Qt::ControlModifier);
        // Canonical paths are compared because a temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QFileInfo(shown).canonicalFilePath(), QFileInfo(first.path()).canonicalFilePath());
        // A chart without a file: the folder used last.
        app.MainFrame()->RouteCommand(cmd::FileNew);
        answers.Expect([&shown](QWidget* modal) {
            shown = qobject_cast<QFileDialog*>(modal)->directory().canonicalPath();
            // Rejected once its folder is noted, so no further chart is opened.
            qobject_cast<QFileDialog*>(modal)->reject();
        });
        app.MainFrame()->Actions().Action(cmd::FileOpen)->trigger();
        // The count runs on over both dialogs.
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(shown, QFileInfo(second.path()).canonicalFilePath());
    }

private:
    // One folder serves the whole test object; each refused row overwrites the same refused.ptn.
    QTemporaryDir files_;
};

QTEST_MAIN(OpenMessagesTest)
#include "open_messages_test.moc"
