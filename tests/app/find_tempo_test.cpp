// "BPM 찾기" from the chart window: a song made here with a click on every
// beat at 150.25 BPM from 1,230 ms; the dialog shows what was found and
// applying writes BPM and STARTTIME as one undo step; 취소 changes nothing.
// A drum pattern that goes from 150 to 180 BPM gets the change as a tempo
// command on its row in the same step.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <random>

#include "../sound/drum_pattern.h"
#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/dialogs/find_tempo_dlg.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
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

// The drum pattern at `bpm`, from `changeMs` (a beat) on at `laterBpm`.
bool WriteDrums(const QString& path, double bpm, double firstMs, double changeMs, double laterBpm) {
    constexpr int kRate = 44100;
    auto random = std::make_shared<std::mt19937>(11);
    return WriteWav16(path, kRate, kRate * 36, [=](int frame) {
        const double noise = std::uniform_real_distribution<double>(-1, 1)(*random);
        return test::DrumSample(frame * 1000.0 / kRate, noise, bpm, firstMs, changeMs, laterBpm);
    });
}

}  // namespace

class FindTempoTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() { ClearSettings(); }

    void foundTempoAndStartApplyAsOneStep() {
        QVERIFY(WriteBeat(dir_.filePath("song.wav"), 150.25, 1230, 20));
        const QString chart =
            WriteChart(dir_.filePath("sync.ptn"),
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
            // A click on every beat leaves no other level in doubt.
            QVERIFY(!dialog->OtherLevel());
            QVERIFY(dialog->Choice(0)->text().startsWith(QStringLiteral("150.25 BPM")));
            QVERIFY(dialog->Choice(1)->text().startsWith(QStringLiteral("75.13 BPM")));
            dialog->reject();
        });
        view->SendCommand(cmd::FindTempo);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY2(shown.contains(QStringLiteral("150.25 BPM")) &&
                     shown.contains(QStringLiteral("1230 ms")),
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

    void aTempoChangeBecomesARowCommandInTheSameStep() {
        // 150 BPM from 250 ms, 180 from the 41st beat; at four ticks a beat
        // the rows are 100 ms apart, so the change is heard at row 160.
        QVERIFY(WriteDrums(dir_.filePath("change.wav"), 150, 250, 250 + 40 * 400, 180));
        QStringList lines{"#TITLE:change;", "#BPM:120;", "#TICKCOUNT:4;", "#SONGFILE:change.wav;",
                          "#STEP:"};
        for (int row = 0; row < 200; ++row) lines << QStringLiteral("0000000000000");
        lines << QStringLiteral("2222222222222");
        const QString chart = WriteChart(dir_.filePath("change.ptn"), lines);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightDoc* doc = OpenFrames(app).first()->GetDocument();
        const ChartData before = doc->Chart();

        ModalAnswers answers;
        QString found, doubled;
        answers.Expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<FindTempoDlg*>(modal);
            QVERIFY2(dialog, "expected the BPM 찾기 dialog");
            QVERIFY(dialog->ChangesBox() && dialog->ChangesBox()->isChecked());
            QCOMPARE(dialog->ChangesBox()->text(), QStringLiteral("템포 변화도 행 명령으로 넣기"));
            found = dialog->ChangesText()->text();
            // Twice as fast, the rows are half as far apart: 200 of them end
            // before the change.
            // On the button's circle: a radio button takes no click beside its text.
            const QPoint circle(6, dialog->Choice(2)->height() / 2);
            QTest::mouseClick(dialog->Choice(2), Qt::LeftButton, {}, circle);
            doubled = dialog->ChangesText()->text();
            QTest::mouseClick(dialog->Choice(0), Qt::LeftButton, {}, circle);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        OpenFrames(app).first()->GetView()->SendCommand(cmd::FindTempo);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY2(found.contains(QStringLiteral("템포 변화 1곳")) &&
                     found.contains(QStringLiteral("0:16.2")) &&
                     found.contains(QStringLiteral("부터 180.00 BPM (행 160)")),
                 qPrintable(found));
        QVERIFY2(doubled.contains(QStringLiteral("넣지 않음")) &&
                     doubled.contains(QStringLiteral("행이 모자라 1곳")),
                 qPrintable(doubled));

        QCOMPARE(doc->Chart().Song.BPM, std::wstring(L"150.00"));
        QCOMPARE(doc->Chart().Song.STARTTIME, 25);
        RowCommandMap expected{{160, {L"|B180|"}}};
        QVERIFY(doc->Chart().RowCommands == expected);
        QCOMPARE(doc->Chart().StepRows.size(), before.StepRows.size());
        // One undo takes back all three.
        doc->UndoStack().undo();
        QVERIFY(doc->Chart().Song == before.Song);
        QVERIFY(doc->Chart().RowCommands == before.RowCommands);
        QVERIFY(doc->Chart().StepRows == before.StepRows);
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
        QVERIFY2(seen.text.startsWith(QStringLiteral("박자를 찾지 못했습니다.")),
                 qPrintable(seen.text));
    }

    // Where two beat levels are plausible, the dialog names the other and
    // how close it came, rounded to a whole per cent, and offers it as a
    // choice unless it is the half or the double already offered.
    void anotherPlausibleLevelIsNamed() {
        struct Case {
            double otherBpm, closeness;
            const char* shown;
            const char* choice;
        };
        const Case cases[] = {
            {180, 0.82, "다른 박자 단위: 180.00 BPM (근접도 82%)", "180.00 BPM (다른 박자 단위)"},
            {96.5, 0.5, "다른 박자 단위: 96.50 BPM (근접도 50%)", "96.50 BPM (다른 박자 단위)"},
            {60, 0.7, "다른 박자 단위: 60.00 BPM (근접도 70%)", nullptr},
            {0, 0, nullptr, nullptr},
        };
        for (const Case& c : cases) {
            TempoFit fit;
            fit.found = true;
            fit.bpm = 120;
            fit.halfBpm = 60;
            fit.doubleBpm = 240;
            fit.confidence = 0.6;
            fit.otherBpm = c.otherBpm;
            fit.otherCloseness = c.closeness;
            FindTempoDlg dialog(fit, nullptr);
            if (!c.shown) {
                QVERIFY(!dialog.OtherLevel());
            } else {
                QVERIFY(dialog.OtherLevel());
                QCOMPARE(dialog.OtherLevel()->text(), QString::fromUtf8(c.shown));
            }
            // Applying takes the found tempo unless another is chosen.
            QCOMPARE(dialog.BpmText(), QStringLiteral("120.00"));
            if (!c.choice) {
                QVERIFY(!dialog.OtherChoice());
                continue;
            }
            QVERIFY(dialog.OtherChoice());
            QCOMPARE(dialog.OtherChoice()->text(), QString::fromUtf8(c.choice));
            dialog.show();
            QTest::mouseClick(dialog.OtherChoice(), Qt::LeftButton, {},
                              QPoint(6, dialog.OtherChoice()->height() / 2));
            QVERIFY(dialog.OtherChoice()->isChecked());
            QCOMPARE(dialog.BpmText(), TempoText(c.otherBpm));
        }
    }

    // Choosing the other level counts the later stretches of a song whose
    // tempo changes the same way: 2/3 of each.
    void theOtherLevelScalesTheChanges() {
        QStringList lines{"#TITLE:change;", "#BPM:120;", "#TICKCOUNT:4;", "#STEP:"};
        for (int row = 0; row < 400; ++row) lines << QStringLiteral("0000000000000");
        lines << QStringLiteral("2222222222222");
        const QString chart = WriteChart(dir_.filePath("other.ptn"), lines);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightDoc* doc = OpenFrames(app).first()->GetDocument();
        TempoFit fit;
        fit.found = true;
        fit.bpm = 150;
        fit.halfBpm = 75;
        fit.doubleBpm = 300;
        fit.firstBeatMs = 250;
        fit.otherBpm = 100;
        fit.otherCloseness = 0.8;
        FindTempoDlg dialog(fit, {TempoChange{250 + 40 * 400, 180}}, &doc->Chart(), nullptr);
        dialog.show();
        QVERIFY(dialog.OtherChoice());
        QTest::mouseClick(dialog.OtherChoice(), Qt::LeftButton, {},
                          QPoint(6, dialog.OtherChoice()->height() / 2));
        QCOMPARE(dialog.BpmText(), QStringLiteral("100.00"));
        const std::vector<TempoChange> changes = dialog.Changes();
        QCOMPARE(changes.size(), size_t{1});
        QVERIFY(std::fabs(changes[0].bpm - 120) < 1e-9);
        QVERIFY2(dialog.ChangesText()->text().contains(QStringLiteral("120.00 BPM")),
                 qPrintable(dialog.ChangesText()->text()));
    }

    // A song file that is no music, or is missing, is said to be so in the
    // interface's words, as playback says it, not in the decoder's English.
    void aSongThatCannotBeReadIsSaidSo_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("said");
        QTest::newRow("not music")
            << true
            << "음악 파일로 읽을 수 없습니다.\n%1\n파일은 있지만 음악 형식이 "
               "아닙니다 (MP3, Ogg Vorbis, Opus, WAV, FLAC을 읽습니다).";
        QTest::newRow("missing") << false << "재생할 음악 파일이 없습니다.\n%1";
    }
    void aSongThatCannotBeReadIsSaidSo() {
        QFETCH(bool, present);
        QFETCH(QString, said);
        const QString song = dir_.filePath("fake.ogg");
        QFile::remove(song);
        if (present) {
            QFile text(song);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a song\n");
        }
        const QString chart = WriteChart(dir_.filePath("fake.ptn"),
                                         ChartLines({"#TITLE:fake;", "#SONGFILE:fake.ogg;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        OpenFrames(app).first()->GetView()->SendCommand(cmd::FindTempo);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(seen.text, said.arg(QDir::toNativeSeparators(song)));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(FindTempoTest)
#include "find_tempo_test.moc"
