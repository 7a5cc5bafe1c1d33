// stepwright-cli export: the picture of a whole chart. A program of its own,
// started by stepwright-cli, so that only this command loads Qt.

#include <QGuiApplication>
#include <iostream>

#include "cli/cli_commands.h"
#include "render/picture_export.h"

namespace stepwright::cli {

int Export(const Options& options) {
    if (options.Positional().size() != 2) throw UsageError("expected FILE OUT.png");
    // Out-of-range values are the export's to refuse, with its reason.
    constexpr int64_t kLimit = 1'000'000'000;
    PictureOptions picture;
    picture.speed = options.Number("--speed", -kLimit, kLimit).value_or(3);
    picture.height = options.Number("--height", -kLimit, kLimit).value_or(768);
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    picture.doubles = DoublesMode(options, chart);
    // The caption's text needs fonts; the offscreen platform gives the
    // editor's default font without a display.
    int argc = 3;
    char name[] = "stepwright-cli", platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {name, platform, offscreen, nullptr};
    QGuiApplication application(argc, argv);
    const std::string& out = options.Positional()[1];
    const PictureResult result = ExportPicture(chart, picture, out);
    if (!result.ok) {
        if (result.heightTooSmall)
            std::cerr << "a height of " << picture.height << " pixels holds no measure at speed " << picture.speed
                      << " (it must be more than " << 64 * picture.speed << ")\n";
        else
            std::cerr << out << ": " << result.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace stepwright::cli

int main(int argc, char** argv) {
    using namespace stepwright::cli;
    std::vector<std::string> words(argv + 1, argv + argc);
    try {
        return Export(Options(words, {"--speed", "--height"}, {"--single", "--double"}));
    } catch (const UsageError& error) {
        std::cerr << "stepwright-cli export: " << error.what() << "\n(stepwright-cli --help lists the commands)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "stepwright-cli export: " << error.what() << "\n";
        return 1;
    }
}
