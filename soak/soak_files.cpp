/*
 * Writes the files a soak run works on and makes up the names and texts it feeds to the editor.
 * Create fills the temporary folder with a click-track song, two charts, and two import files
 * exported from the second chart; ExistingFile later picks from whatever the folder holds at that
 * moment. Charts and clipboard text share one row builder, which carries unfinished long notes
 * from row to row. Choices come from the caller's SoakRandom, so adding or reordering a draw
 * changes what a seed replays.
 */
#include "soak_files.h"

#include <QDir>
#include <cmath>
#include <filesystem>

#include "app/songbar/song_info_controls.h"
#include "app_test_support.h"
#include "core/chart_data.h"
#include "core/exchange/exchange_files.h"
#include "soak_random.h"

namespace stepwright {

namespace {

constexpr int kSongRate = 22050;
constexpr double kSongSeconds = 4.0;
constexpr double kSongTempo = 120.0;

const QStringList kRowCommands = {"|B150|",        "|B90.5|",     "|T8|",          "|T2|",
                                  "|T3|",          "|D250|",      "|E1|",          "#BPM:200;",
                                  "#TICKCOUNT:6;", "#DELAY:120;", "#DELAYBEAT:2;", "|T0|"};

// Rows are 13 characters in either mode; places past the 5 or 10 panels in play stay '0'. longNote
// needs 10 entries and must be passed on from row to row, since it alone remembers which panels
// are held.
QString RandomStepRow(SoakRandom& random, bool doubles, QVector<bool>& longNote) {
    QString row(13, QLatin1Char('0'));
    const int panels = doubles ? 10 : 5;
    for (int panel = 0; panel < panels; ++panel) {
        if (longNote[panel]) {
            row[panel] = QLatin1Char('4');
            // This row already has its '4', so the hold ends here and the panel is free on the
            // next row. A hold averages a little over four rows.
            if (random.Percent(30)) longNote[panel] = false;
        } else if (random.Percent(3)) {
            longNote[panel] = true;
            row[panel] = QLatin1Char('4');
        } else if (random.Percent(12)) {
            row[panel] = QLatin1Char('1');
        }
    }
    return row;
}

}  // namespace

QStringList RandomChartLines(SoakRandom& random, int rows, bool doubles) {
    QStringList lines = {
        QStringLiteral("#TITLE:소크 %1;").arg(random.Below(1000)),
        QStringLiteral("#PLAYER:%1;").arg(doubles ? "DOUBLE" : "SINGLE"),
        QStringLiteral("#BPM:%1;").arg(random.Pick(std::vector<int>{60, 120, 133, 180})),
        QStringLiteral("#STARTTIME:%1;").arg(random.Between(0, 50)),
        QStringLiteral("#TICKCOUNT:%1;").arg(random.Pick(std::vector<int>{2, 4, 8})),
        QStringLiteral("#SONGFILE:song.wav;"),
        QStringLiteral("#DIFFICULTY:%1;").arg(random.Between(1, 20)),
        QStringLiteral("#STEP:")};
    QVector<bool> longNote(10, false);
    for (int row = 0; row < rows; ++row) {
        // Command lines come on top of the step rows and don't count towards rows.
        if (random.Percent(6)) lines << kRowCommands[random.Below(int(kRowCommands.size()))];
        lines << RandomStepRow(random, doubles, longNote);
    }
    // A hold still running after the last step row is simply cut off by this closing row.
    return lines << QStringLiteral("2222222222222");
}

bool SoakFiles::Create(SoakRandom& random) {
    if (!m_dir.isValid()) return false;
    // Clicks on every beat over a quiet hum: the tempo finder has a beat to find.
    constexpr int beatFrames = int(kSongRate * 60.0 / kSongTempo);
    // A beat is 22050 * 60 / 120 = 11025 frames, so the 88200 frames hold 8 clicks. Each click
    // decays from 0.8 to about 0.005 over its 200 frames, and click and hum together stay below 1.
    const bool song = WriteWav16(
        Path(QStringLiteral("song.wav")), kSongRate, int(kSongRate * kSongSeconds), [](int frame) {
            const int inBeat = frame % beatFrames;
            const double click = inBeat < 200 ? 0.8 * std::exp(-inBeat / 40.0) : 0.0;
            return click + 0.02 * std::sin(frame * 0.05);
        });
    if (!song) return false;
    if (WriteChart(FirstChart(), RandomChartLines(random, random.Between(20, 120), false))
            .isEmpty())
        return false;
    if (WriteChart(Path(QStringLiteral("second.ptn")),
                   RandomChartLines(random, random.Between(20, 200), true))
            .isEmpty())
        return false;
    // Files to import, from a chart of the seed.
    ChartData chart;
    // Read back from disk, so the exports start from the encoded bytes WriteChart left, not from
    // the UTF-8 lines.
    const std::string bytes = [&] {
        QFile file(Path(QStringLiteral("second.ptn")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    if (!chart.LoadChartBytes(bytes)) return false;
    // SaveName has no "import" stem, so names drawn there don't overwrite these two.
    for (const char* name : {"import.ssc", "import.ucs"})
        if (!exchange::ExportChartFile(
                 chart, std::filesystem::path(Path(QString::fromLatin1(name)).toStdString()))
                 .ok)
            return false;
    return true;
}

QString SoakFiles::SaveName(SoakRandom& random, const QString& extension) const {
    // A few names only: saves overwrite each other and open charts' files.
    static const QStringList stems = {"first", "second", "saved1", "saved2", "한글 이름"};
    QString name = stems[random.Below(int(stems.size()))] + QLatin1Char('.') + extension;
    // Create makes no such folder, so a save under this name meets a missing directory.
    if (random.Percent(5)) name = QStringLiteral("missing-folder/x.") + extension;
    return Path(name);
}

QString SoakFiles::ExistingFile(SoakRandom& random, const QStringList& extensions) const {
    QStringList patterns;
    for (const QString& extension : extensions) patterns << QStringLiteral("*.") + extension;
    // Sorted by name, because the drawn index must mean the same file when a seed is replayed;
    // unsorted order would depend on the file system.
    const QStringList files = QDir(Folder()).entryList(patterns, QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : Path(files[random.Below(int(files.size()))]);
}

QString SoakFiles::ClipboardText(SoakRandom& random) const {
    if (random.Percent(8))
        return random.Pick(std::vector<QString>{"", "garbage", "00000\r\n", "1111111111111"});
    QVector<bool> longNote(10, false);
    QStringList lines;
    const int rows = random.Percent(10) ? random.Between(50, 400) : random.Between(1, 12);
    for (int row = 0; row < rows; ++row) {
        if (random.Percent(8)) lines << kRowCommands[random.Below(int(kRowCommands.size()))];
        // The mode is drawn for each row, so one text mixes single and double rows. A hold on
        // panels 5 to 9 pauses over a single row and goes on at the next double one.
        lines << RandomStepRow(random, random.Percent(50), longNote);
    }
    return lines.join(QStringLiteral("\r\n")) +
           (random.Percent(70) ? QStringLiteral("\r\n") : QString());
}

QString SoakFiles::RowCommandText(SoakRandom& random) const {
    if (random.Percent(10))
        return random.Pick(std::vector<QString>{"|B|", "#BPM:;", "hello", "|T-1|", "|B0|"});
    QStringList lines;
    // A count of 0 gives an empty text.
    const int count = random.Between(0, 3);
    for (int i = 0; i < count; ++i) lines << kRowCommands[random.Below(int(kRowCommands.size()))];
    return lines.join(QLatin1Char('\n'));
}

QString SoakFiles::NumberText(SoakRandom& random) const {
    static const std::vector<QString> odd = {"",           "0",   "-1", "abc", "99999999999",
                                             "2147483647", "1e3", " 7", "1.5"};
    // Covers empty, non-numeric, negative and fractional input, the largest 32-bit int and a
    // number beyond it. The other 85 percent are plain numbers, mostly 1 to 16.
    if (random.Percent(15)) return random.Pick(odd);
    return QString::number(random.Between(1, random.Percent(80) ? 16 : 400));
}

QString SoakFiles::FieldText(SoakRandom& random, int control) const {
    switch (control) {
        case songbar::Bpm:
            return random.Percent(80)
                       ? QString::number(random.Between(40, 300)) + (random.Percent(30) ? ".5" : "")
                       : NumberText(random);
        case songbar::StartTime:
        case songbar::TickCount:
        case songbar::Difficulty: return NumberText(random);
        case songbar::SongFile:
            return random.Percent(85) ? QStringLiteral("song.wav") : QStringLiteral("nothing.ogg");
        default:
            // Includes an empty text and one with a semicolon, the character that ends a header
            // line in the charts written above.
            return random.Pick(std::vector<QString>{"제목", "Title", "", "a;b",
                                                    "긴 제목 긴 제목 긴 제목", "ütf ☃"});
    }
}

}  // namespace stepwright
