// "BPM 찾기" from the chart window: a song made here with a click on every
// beat at 150.25 BPM from 1,230 ms; the dialog shows what was found and
// applying writes BPM and STARTTIME as one undo step; 취소 changes nothing.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/child_frame.h"
#include "app/command_ids.h"
#include "app/find_tempo_dlg.h"
#include "app/main_frame.h"
#include "app/stepwright_app.h"
#include "app/stepwright_doc.h"
#include "app/stepwright_view.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

// A mono 16-bit WAV: a 10 ms click on every beat.
bool WriteBeat(const QString& path, double bpm, double firstMs, double seconds) {
    constexpr int kRate = 44100;
    return WriteWav16(path, kRate, static_cast<int>(std::lround(seconds * kRate)), [=](int i) {
        const double ms = i * 1000.0 / kRate;
        if (ms < firstMs || std::fmod(ms - firstMs, 60000.0 / bpm) >= 10.0) return 0.0;
        return 0.6 * std::sin(2 * M_PI * std::fmod(ms - firstMs, 60000.0 / bpm));
    });
}

}  // namespace

class FindTempoTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() { ClearSettings(); }

    void foundTempoAndStartApplyAsOneStep() {
        QVERIFY(WriteBeat(dir_.filePath("song.wav"), 150.25, 1230, 20));
        const QString chart = WriteChart(dir_.filePath("sync.ptn"),
                                         ChartLines({"#TITLE:sync;", "#BPM:120;", "#SONGFILE:song.wav;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightDoc* doc = OpenFrames(app).first()->GetDocument();
        CStepwrightView* view = OpenFrames(app).first()->GetView();

        ModalAnswers answers;
        QString shown;
        answers.Expect([&shown](QWidget* modal) {
            auto* dialog = qobject_cast<FindTempoDlg*>(modal);
            QVERIFY2(dialog, "expected the BPM 찾기 dialog");
            shown = dialog->Summary()->text();
            QVERIFY(dialog->Choice(0)->text().startsWith(QStringLiteral("150.25 BPM")));
            QVERIFY(dialog->Choice(1)->text().startsWith(QStringLiteral("75.13 BPM")));
            dialog->reject();
        });
        view->SendCommand(cmd::FindTempo);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY2(shown.contains(QStringLiteral("150.25 BPM")) && shown.contains(QStringLiteral("1230 ms")),
                 qPrintable(shown));
        QCOMPARE(doc->Chart().Song.BPM, std::wstring(L"120"));
        QVERIFY(!doc->IsModified());

        answers.Expect([](QWidget* modal) {
            auto* dialog = qobject_cast<FindTempoDlg*>(modal);
            QVERIFY(dialog);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        view->SendCommand(cmd::FindTempo);
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(doc->Chart().Song.BPM, std::wstring(L"150.25"));
        QCOMPARE(doc->Chart().Song.STARTTIME, 123);
        // One undo takes back both.
        doc->UndoStack().undo();
        QCOMPARE(doc->Chart().Song.BPM, std::wstring(L"120"));
        QCOMPARE(doc->Chart().Song.STARTTIME, 0);
        QVERIFY(!doc->IsModified());
    }

    void aSongWithoutABeatSaysSo() {
        QVERIFY(WriteBeat(dir_.filePath("quiet.wav"), 120, 1e9, 3));
        const QString chart = WriteChart(dir_.filePath("quiet.ptn"),
                                         ChartLines({"#TITLE:quiet;", "#SONGFILE:quiet.wav;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        OpenFrames(app).first()->GetView()->SendCommand(cmd::FindTempo);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY2(seen.text.startsWith(QStringLiteral("박자를 찾지 못했습니다.")), qPrintable(seen.text));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(FindTempoTest)
#include "find_tempo_test.moc"
