// "파형 보기": the song's waveform over the columns of the chart view. Off,
// the view shows exactly the drawing it showed before; on, the band appears
// inside the columns' panels and only where the song is loud, moves with the
// tempo, and follows the song-file field and the file itself; "파형 세기"
// sets how strongly it is drawn.

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/commands/command_ids.h"
#include "app/songbar/song_info_controls.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/settings/waveform_setting.h"
#include "app/edits/document_edits.h"
#include "app_test_support.h"
#include "render/chart_pieces.h"
#include "view_test_support.h"

using namespace stepwright;

namespace {

constexpr int kRate = 22050;

// Silent but for a loud tone from fromMs to toMs.
bool WriteBurst(const QString& path, double fromMs, double toMs, double seconds) {
    return WriteWav16(path, kRate, static_cast<int>(seconds * kRate), [=](int i) {
        const double ms = i * 1000.0 / kRate;
        return ms >= fromMs && ms < toMs ? 0.9 * std::sin(2 * M_PI * 440 * ms / 1000) : 0.0;
    });
}

// 200 rows of tick 4 at 120 BPM from 0 ms: at speed 1 a pixel row of the
// first column is 31.25 ms of song, a column 6 s (192 pixels in a
// 200-pixel-high window).
ChartData SyncChart() {
    ChartData chart = EmptyRowsChart(4, 200);
    chart.Song.BPM = L"120";
    chart.Song.SONGFILE = L"song.wav";
    return chart;
}

// Pixels where the view shows something else than the drawing without the
// waveform must lie inside a column's panels and between the pixel rows
// first and last; returns how many there are.
int BandPixels(ViewHarness& view, int first, int last) {
    const QImage shown = view.Shown();
    const QImage expected = view.Expected();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
            ++count;
            const int inColumn = x % ColumnWidth(false);
            if (inColumn < kTileSize || y < first || y > last) {
                qWarning("a band pixel at %d,%d", x, y);
                return -1;
            }
        }
    return count;
}

}  // namespace

class WaveformTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        WaveformSetting::Instance().Set(false);
        WaveformSetting::Instance().SetStrength(WaveformStrength::Normal);
    }
    void cleanup() {
        WaveformSetting::Instance().Set(false);
        WaveformSetting::Instance().SetStrength(WaveformStrength::Normal);
    }

    void offShowsTheDrawingAsBeforeOnAddsTheBandWhereLoud() {
        QTemporaryDir dir;
        QVERIFY(WriteBurst(dir.filePath("song.wav"), 1000, 1500, 8));
        ViewHarness view(SyncChart(), {600, 200});
        view.Doc().SetPathName(dir.filePath("sync.ptn"));
        QCOMPARE(view.Shown(), view.Expected());

        WaveformSetting::Instance().Set(true);
        QTRY_VERIFY(view.View().Waveform().HasSong());
        // 1,000 to 1,500 ms: pixel rows 32 to 47 of the first column.
        const int shownAt120 = BandPixels(view, 32, 47);
        QVERIFY2(shownAt120 > 0, qPrintable(QString::number(shownAt120)));

        // Half the tempo: a pixel row is 62.5 ms, the burst at rows 16 to 23.
        EditSongField(view.Doc(), SongField::BPM, QStringLiteral("60"));
        QVERIFY(BandPixels(view, 16, 23) > 0);
        // A pause of half a second after row 2: rows 2 and 3 (y 8 and 12) at
        // 250 and 875 ms, 31.25 ms a pixel row again from there, so the burst
        // lies at rows 16 to 31 (row 2's command band covers rows 8 to 23).
        EditSongField(view.Doc(), SongField::BPM, QStringLiteral("120"));
        ChartData paused = view.Chart();
        paused.RowCommands[2] = {L"|D500|"};
        view.Doc().ResetChart(paused);
        const int withPause = BandPixels(view, 16, 31);
        QVERIFY2(withPause > 0, qPrintable(QString::number(withPause)));

        WaveformSetting::Instance().Set(false);
        QCOMPARE(view.Shown(), view.Expected());
    }

    void followsTheSongFieldAndTheFile() {
        QTemporaryDir dir;
        QVERIFY(WriteBurst(dir.filePath("song.wav"), 0, 0, 4));  // silence
        WaveformSetting::Instance().Set(true);
        ViewHarness view(SyncChart(), {600, 200});
        view.Doc().SetPathName(dir.filePath("sync.ptn"));
        QTRY_VERIFY(view.View().Waveform().HasSong());
        QCOMPARE(view.Shown(), view.Expected());

        // The file replaced by a song with a burst: analysed again.
        QVERIFY(WriteBurst(dir.filePath("song.wav"), 1000, 1500, 5));
        QTRY_VERIFY(BandPixels(view, 32, 47) > 0);

        // Another file named in the field: nothing until it exists.
        EditSongField(view.Doc(), SongField::SONGFILE, QStringLiteral("other.wav"));
        QTRY_VERIFY(!view.View().Waveform().HasSong());
        QCOMPARE(view.Shown(), view.Expected());
        QVERIFY(WriteBurst(dir.filePath("other.wav"), 3000, 3500, 5));
        QTRY_VERIFY(view.View().Waveform().HasSong());
        QVERIFY(BandPixels(view, 96, 111) > 0);
    }

    void menuItemIsOffByDefaultAndRemembered() {
        {
            CStepwrightApp app;
            QVERIFY(Start(app));
            QAction* item = FindMenuItem(app, QStringLiteral("파형 보기\tCtrl+Shift+W"));
            QVERIFY(item && item->isCheckable() && !item->isChecked());
            item->trigger();
            QVERIFY(item->isChecked() && WaveformSetting::Instance().IsOn());
            QCOMPARE(QSettings().value("Settings/ShowWaveform").toBool(), true);
            item->trigger();
            QVERIFY(!item->isChecked() && !WaveformSetting::Instance().IsOn());
            QCOMPARE(QSettings().value("Settings/ShowWaveform").toBool(), false);
        }
        // A new start reads the choice the settings hold.
        QSettings().setValue("Settings/ShowWaveform", true);
        CStepwrightApp again;
        QVERIFY(Start(again));
        QVERIFY(FindMenuItem(again, QStringLiteral("파형 보기\tCtrl+Shift+W"))->isChecked());
        QVERIFY(WaveformSetting::Instance().IsOn());
    }

    // 보기 → 파형 세기: three strengths, 보통 until another is chosen, the
    // choice remembered; each draws the band in its own colour at once.
    void strengthMenuIsRememberedAndChangesTheBand() {
        QTemporaryDir dir;
        QVERIFY(WriteBurst(dir.filePath("song.wav"), 1000, 1500, 8));
        {
            CStepwrightApp app;
            QVERIFY(Start(app));
            QCOMPARE(QSettings().value("Settings/WaveformStrength").toInt(), 2);
            const QList<QAction*> strengths = StrengthItems(app);
            QCOMPARE(strengths.size(), 3);
            QVERIFY(strengths[1]->isChecked() && !strengths[0]->isChecked() &&
                    !strengths[2]->isChecked());

            ViewHarness view(SyncChart(), {600, 200});
            view.Doc().SetPathName(dir.filePath("sync.ptn"));
            FindMenuItem(app, QStringLiteral("파형 보기\tCtrl+Shift+W"))->trigger();
            QTRY_VERIFY(view.View().Waveform().HasSong());
            // Pixel row 40 of the first column lies in the burst (rows 32 to
            // 47); its middle is inside the band at every strength.
            const QPoint middle(kTileSize + 40, 40);
            const QRgb normal = view.Shown().pixel(middle);
            QVERIFY(normal != kPageColour.rgb());

            struct Step {
                int item;
                int stored;
                WaveformStrength strength;
            };
            QRgb lighter = 0, darker = 0;
            for (const Step step :
                 {Step{2, 3, WaveformStrength::Strong}, Step{0, 1, WaveformStrength::Light},
                  Step{1, 2, WaveformStrength::Normal}}) {
                strengths[step.item]->trigger();
                for (int i = 0; i < 3; ++i) QCOMPARE(strengths[i]->isChecked(), i == step.item);
                QCOMPARE(WaveformSetting::Instance().Strength(), step.strength);
                QCOMPARE(QSettings().value("Settings/WaveformStrength").toInt(), step.stored);
                const QRgb shown = view.Shown().pixel(middle);
                if (step.strength == WaveformStrength::Strong) darker = shown;
                if (step.strength == WaveformStrength::Light) lighter = shown;
                if (step.strength == WaveformStrength::Normal) QCOMPARE(shown, normal);
                // Only the band changes: the rest is the drawing without it.
                QVERIFY(BandPixels(view, 32, 47) > 0);
            }
            QVERIFY(qGray(darker) < qGray(normal) && qGray(normal) < qGray(lighter));
        }
        // A new start reads the strength the settings hold.
        QSettings().setValue("Settings/WaveformStrength", 3);
        CStepwrightApp again;
        QVERIFY(Start(again));
        QVERIFY(StrengthItems(again)[2]->isChecked());
        QCOMPARE(WaveformSetting::Instance().Strength(), WaveformStrength::Strong);
    }

private:
    // The items of 보기 → 파형 세기, weakest first.
    static QList<QAction*> StrengthItems(CStepwrightApp& app) {
        QAction* submenu = FindMenuItem(app, QStringLiteral("파형 세기"));
        if (!submenu || !submenu->menu()) return {};
        QList<QAction*> items = submenu->menu()->actions();
        const QStringList texts{QStringLiteral("약하게"), QStringLiteral("보통"),
                                QStringLiteral("강하게")};
        for (int i = 0; i < items.size() && i < texts.size(); ++i)
            if (items[i]->text() != texts[i] || !items[i]->isCheckable()) return {};
        return items;
    }
};

QTEST_MAIN(WaveformTest)
#include "waveform_test.moc"
