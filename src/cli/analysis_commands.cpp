// stepwright-cli analyze and waveform: what the song analysis finds. A
// program of its own (stepwright-cli-analyze) beside stepwright-cli, so that
// the other commands load neither Qt nor the sound libraries.

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "analysis/song_analysis.h"
#include "analysis/tempo_segments.h"
#include "cli/cli_commands.h"
#include "cli/helper_main.h"
#include "cli/png_file.h"

namespace stepwright::cli {

int Analyze(const Options& options) {
    if (options.Positional().size() != 1) throw UsageError("expected SONG");
    constexpr int64_t kLimit = 1'000'000'000;
    const auto from = options.Number("--from", 0, kLimit).value_or(0);
    // An absent --to and an explicit 0 reach the tempo functions alike, as 0.
    const auto to = options.Number("--to", 0, kLimit).value_or(0);
    std::string error;
    const auto analysis = AnalyseSong(options.Positional()[0], nullptr, &error);
    if (!analysis) {
        std::cerr << error << "\n";
        return 1;
    }
    // The song is analysed once; this flag only chooses between a list of stretches and a single
    // fit over the same range.
    if (options.Flag("--segments")) {
        const std::vector<TempoSegment> segments =
            FindTempoSegments(*analysis, static_cast<double>(from), static_cast<double>(to));
        // No stretch found counts as a failure, so a script sees status 1 instead of an empty
        // success.
        if (segments.empty()) {
            std::cerr << options.Positional()[0] << ": no steady beat found\n";
            return 1;
        }
        // One line a stretch: where it starts and ends, its tempo and first beat.
        for (const TempoSegment& segment : segments)
            std::printf("%ld-%ld ms: tempo %.2f BPM, first beat %ld ms, confidence %.2f\n",
                        std::lround(segment.startMs), std::lround(segment.endMs), segment.fit.bpm,
                        std::lround(segment.fit.firstBeatMs), segment.fit.confidence);
        return 0;
    }
    const TempoFit fit = FitTempo(*analysis, static_cast<double>(from), static_cast<double>(to));
    if (!fit.found) {
        std::cerr << options.Positional()[0] << ": " << fit.why << "\n";
        return 1;
    }
    // Whole milliseconds, as the editor shows them (never "-0").
    std::printf(
        "tempo %.2f BPM\nfirst beat %ld ms\nconfidence %.2f\nalternatives %.2f BPM, %.2f BPM\n",
        fit.bpm, std::lround(fit.firstBeatMs), fit.confidence, fit.halfBpm, fit.doubleBpm);
    // The other beat level the music plausibly has, and how close it came.
    if (fit.otherBpm > 0)
        std::printf("other level %.2f BPM, closeness %.2f\n", fit.otherBpm, fit.otherCloseness);
    return 0;
}

// Draws one pixel column at a time: a column stands for a slice of the song, and the greatest peak
// and rms in that slice become two vertical lines mirrored about the middle.
int Waveform(const Options& options) {
    if (options.Positional().size() != 2) throw UsageError("expected SONG OUT.png");
    const auto width = options.Number("--width", 1, 20'000).value_or(1200);
    const auto height = options.Number("--height", 1, 4'000).value_or(200);
    std::string error;
    const auto analysis = AnalyseSong(options.Positional()[0], nullptr, &error);
    if (!analysis) {
        std::cerr << error << "\n";
        return 1;
    }
    const SongEnvelope& envelope = analysis->envelope;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is written out.
        QPainter painter(&image);
        const double middle = static_cast<double>(height) / 2;
        const auto length = static_cast<double>(envelope.Milliseconds());
        // A song of length 0 skips the loop, which also avoids empty slices; the result is a plain
        // white picture.
        for (int x = 0; x < image.width() && length > 0; ++x) {
            // The envelope is indexed by millisecond. With 180000 ms on 1200 columns, column 10
            // reads entries 1500 to 1649. With 600 ms on 1200 columns, column 2 would run from 1
            // to 1, so max stretches it to one entry and no column is left blank.
            const auto first = static_cast<size_t>(x * length / static_cast<double>(width));
            const auto last = std::max(
                first + 1, static_cast<size_t>((x + 1) * length / static_cast<double>(width)));
            float peak = 0, rms = 0;
            // The size check stops a slice that runs past the end of the envelope. rms is read at
            // the same index, so it must be at least as long as peak.
            for (size_t i = first; i < last && i < envelope.peak.size(); ++i) {
                peak = std::max(peak, envelope.peak[i]);
                rms = std::max(rms, envelope.rms[i]);
            }
            painter.setPen(QColor(150, 170, 220));
            // A peak of 0.5 at height 200 gives a line from 50 to 150; a peak of 1 fills the whole
            // height.
            painter.drawLine(QPointF(x, middle - peak * middle),
                             QPointF(x, middle + peak * middle));
            // The darker rms line goes on second, because the paler peak line would otherwise
            // cover it.
            painter.setPen(QColor(40, 70, 160));
            painter.drawLine(QPointF(x, middle - rms * middle), QPointF(x, middle + rms * middle));
        }
    }
    // WritePngFile reports success as an empty string, hence the test for a text that is not
    // empty.
    if (std::string failure = WritePngFile(image, options.Positional()[1]); !failure.empty()) {
        std::cerr << failure << "\n";
        return 1;
    }
    return 0;
}

}  // namespace stepwright::cli

int main(int argc, char** argv) {
    using namespace stepwright::cli;
    // Each entry lists the options that take a value, then the plain flags; both lists have to
    // match the Number and Flag calls in the two functions above.
    return RunHelperCommand("stepwright-cli-analyze", argc, argv,
                            {{"analyze", {"--from", "--to"}, {"--segments"}, Analyze},
                             {"waveform", {"--width", "--height"}, {}, Waveform}});
}
