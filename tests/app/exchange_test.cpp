// 파일 menu's 가져오기... and 내보내기...: an .ssc or .ucs file opens as a new
// untitled chart with what could not travel shown once; the active chart is
// written in the format of the filter chosen.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/stepwright_app.h"
#include "app/stepwright_doc.h"
#include "app/stepwright_view.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

QString WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// Chooses the file type in the dialog's list, as a user does, then types
// the name.
std::function<void(QWidget*)> TypeFileNameOfType(const QString& filter, const QString& name) {
    return [filter, name](QWidget* modal) {
        auto* types = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY2(types, "expected a file dialog with file types");
        const int index = types->findText(filter);
        QVERIFY(index >= 0);
        types->setCurrentIndex(index);
        emit types->activated(index);
        TypeFileName(name)(modal);
    };
}

}  // namespace

class ExchangeTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() { ClearSettings(); }

    void importOpensANewChartAndSaysWhatIsLeftOutOnce() {
        QTemporaryDir dir;
        const QString path = WriteText(dir.filePath(QStringLiteral("song.ssc")),
                                       "#TITLE:Imported;\n#BPMS:0=150;\n#NOTEDATA:;\n#STEPSTYPE:pump-double;\n"
                                       "#NOTES:\n1000000001\nM000000000\n0000000000\n0000000000\n;\n");
        QVERIFY(!path.isEmpty());
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(TypeFileName(path));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        // In the editor's language; stepwright-cli says "1 mines are left out".
        QVERIFY2(seen.text.contains(QStringLiteral("\n- 지뢰 1개는 뺐습니다")), qPrintable(seen.text));
        QVERIFY(!seen.text.contains(QStringLiteral("left out")));
        QCOMPARE(seen.caption, QStringLiteral("Stepwright"));

        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 2);
        CStepwrightDoc* doc = frames.last()->GetDocument();
        // Named after its file, and its first save proposes that name beside it.
        QCOMPARE(doc->GetTitle(), QStringLiteral("song"));
        QVERIFY(doc->GetPathName().isEmpty());
        QVERIFY(doc->IsModified());
        ModalAnswers saving;
        QString proposedFolder, proposedName;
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
        QCOMPARE(proposedFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(proposedName, QStringLiteral("song.ptn"));
        QCOMPARE(doc->Chart().Song.TITLE, std::wstring(L"Imported"));
        QCOMPARE(doc->Chart().StepRows[0].str(), std::wstring(L"1000000001000"));
        QVERIFY(frames.last()->GetView()->IsDouble());
    }

    void importRefusesABrokenFileWithItsReason() {
        QTemporaryDir dir;
        const QString path = WriteText(dir.filePath(QStringLiteral("broken.ucs")), ":Mode=Single\n:BPM=120\n:Split=0\n");
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(TypeFileName(path));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("가져오기..."))->trigger();
        QCOMPARE(answers.Answered(), 2);
        QVERIFY(seen.text.startsWith(QStringLiteral("가져올 수 없습니다.\n")));
        QVERIFY(seen.text.contains(QStringLiteral("the Split is not")));
        QCOMPARE(OpenFrames(app).size(), 1);
    }

    void exportWritesTheFormatOfTheChosenFilter() {
        QTemporaryDir dir;
        CStepwrightApp app;
        QVERIFY(Start(app));
        CStepwrightDoc* doc = OpenFrames(app).first()->GetDocument();

        // Nothing of a new chart is lost in .ssc: no message.
        ModalAnswers toSsc;
        toSsc.Expect(TypeFileNameOfType(QStringLiteral("StepMania 파일 (*.ssc)"), dir.filePath(QStringLiteral("out"))));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(toSsc.Answered(), 1);
        QFile ssc(dir.filePath(QStringLiteral("out.ssc")));
        QVERIFY(ssc.open(QIODevice::ReadOnly));
        QVERIFY(ssc.readAll().contains("#STEPSTYPE:pump-single;"));

        // .ucs has no place for the title: said once.
        ModalAnswers toUcs;
        MessageSeen seen;
        toUcs.Expect(TypeFileNameOfType(QStringLiteral("UCS 파일 (*.ucs)"), dir.filePath(QStringLiteral("out"))));
        toUcs.Expect(PressButton(QStringLiteral("확인"), &seen));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(toUcs.Answered(), 2);
        QVERIFY2(seen.text.contains(QStringLiteral("- 이 형식에 둘 곳이 없는 헤더 항목은 뺐습니다: TITLE")), qPrintable(seen.text));
        QFile ucs(dir.filePath(QStringLiteral("out.ucs")));
        QVERIFY(ucs.open(QIODevice::ReadOnly));
        QVERIFY(ucs.readAll().startsWith(":Format=1\r\n:Mode=Single\r\n"));
        // The same name again: asked before the file is replaced.
        ModalAnswers again;
        MessageSeen question;
        again.Expect(TypeFileNameOfType(QStringLiteral("UCS 파일 (*.ucs)"), dir.filePath(QStringLiteral("out"))));
        again.Expect(PressButton(QStringLiteral("아니요(&N)"), &question));
        FindMenuItem(app, QStringLiteral("내보내기..."))->trigger();
        QCOMPARE(again.Answered(), 2);
        QCOMPARE(question.text, QStringLiteral("out.ucs이(가) 이미 있습니다.\n바꾸시겠습니까?"));

        // The chart itself stays as it was.
        QVERIFY(!doc->IsModified());
        QVERIFY(doc->GetPathName().isEmpty());
    }

};

QTEST_MAIN(ExchangeTest)
#include "exchange_test.moc"
