// The picture export must write a long chart's picture in a small fraction
// of the picture's size, at no more than twice the cost of encoding the same
// picture with libpng alone from memory.
//
// Prints, for a 50,000-row doubles chart at speed 3 and height 768:
//   - the time of ExportPicture (drawing and encoding band by band);
//   - the time of libpng encoding the whole picture, drawn beforehand into
//     memory, with the same settings;
//   - the raw picture size;
//   - ExportPicture with the band budget of before (48 MB) against today's;
//   - the peak memory (as /usr/bin/time -v reports it) and time of a fresh
//     stepwright-cli export process on the same chart saved as a file.

#include <QGuiApplication>
#include <QImage>

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_chart.h"
#include "render/picture_export.h"

using namespace stepwright;
using Clock = std::chrono::steady_clock;

namespace {

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool EncodeWithLibpng(const QImage& picture, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
                 static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(picture.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

// The fastest of three exports with this band budget.
double ExportSeconds(const ChartData& chart, const PictureOptions& options,
                     const std::filesystem::path& path, int64_t bandBytes) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        if (!ExportPicture(chart, options, path, {}, bandBytes).ok) return -1;
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

// Runs stepwright-cli export in a fresh process under /usr/bin/time (whose
// own child starts small: a child of this process would count the pages it
// shares with it); the peak resident memory in MB and the seconds, or a
// negative peak.
std::pair<double, double> CliExport(const std::filesystem::path& chart,
                                    const std::filesystem::path& png) {
    const std::filesystem::path cli =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() /
        "../../src/cli/stepwright-cli";
    const std::filesystem::path figures = png.parent_path() / "bench_picture_time.txt";
    const std::string command = "/usr/bin/time -f '%M %e' -o '" + figures.string() + "' '" +
                                cli.string() + "' export '" + chart.string() + "' '" +
                                png.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {-1, 0};
    double kilobytes = -1, seconds = 0;
    if (std::FILE* file = std::fopen(figures.c_str(), "r")) {
        if (std::fscanf(file, "%lf %lf", &kilobytes, &seconds) != 2) kilobytes = -1;
        std::fclose(file);
    }
    std::filesystem::remove(figures);
    return {kilobytes / 1024, seconds};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const ChartData chart = bench::GeneratedChart(50'000, 1'000);
    const PictureOptions options{.speed = 3, .height = 768, .doubles = true, .cursorRow = 0};
    const auto folder = std::filesystem::temp_directory_path();

    auto start = Clock::now();
    const PictureResult result = ExportPicture(chart, options, folder / "bench_picture_export.png");
    const double exportSeconds = SecondsSince(start);
    if (!result.ok) {
        std::fprintf(stderr, "export failed: %s\n", result.error.c_str());
        return 1;
    }

    const QImage whole = RenderPicture(chart, options);
    start = Clock::now();
    if (!EncodeWithLibpng(whole, (folder / "bench_picture_libpng.png").c_str())) return 1;
    const double libpngSeconds = SecondsSince(start);

    std::printf("50,000 rows, doubles, speed 3, height 768: picture %d x %d (%.0f MB raw)\n",
                whole.width(), whole.height(), double(whole.sizeInBytes()) / (1 << 20));
    std::printf("ExportPicture %.2f s, libpng alone from memory %.2f s, ratio %.2f (target <= 2)\n",
                exportSeconds, libpngSeconds, exportSeconds / libpngSeconds);
    const double before =
        ExportSeconds(chart, options, folder / "bench_picture_export.png", 48 << 20);
    const double today =
        ExportSeconds(chart, options, folder / "bench_picture_export.png", kPictureBandBytes);
    std::printf(
        "ExportPicture, best of 3: band of 48 MB %.2f s, of %lld MB %.2f s, ratio %.2f (target <= 1.2)\n",
        before, static_cast<long long>(kPictureBandBytes >> 20), today, today / before);

    const auto chartFile = folder / "bench_picture_chart.ptn";
    if (!chart.SaveChart(chartFile).ok) return 1;
    const auto [peakMb, cliSeconds] = CliExport(chartFile, folder / "bench_picture_export.png");
    if (peakMb < 0) {
        std::fprintf(stderr, "stepwright-cli export failed\n");
        return 1;
    }
    const double rawMb = double(whole.sizeInBytes()) / (1 << 20);
    std::printf(
        "stepwright-cli export, a fresh process: peak %.0f MB (%.0f %% of the raw picture; targets: "
        "below 25 %% and below 64 MB), %.2f s\n",
        peakMb, 100 * peakMb / rawMb, cliSeconds);
    std::filesystem::remove(chartFile);
    std::filesystem::remove(folder / "bench_picture_export.png");
    std::filesystem::remove(folder / "bench_picture_libpng.png");
    return 0;
}
