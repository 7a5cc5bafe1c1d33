// stepwright-cli export and thumbnail: the pictures of a chart. A program of
// its own (stepwright-cli-export), started by stepwright-cli with the
// command's name first, so that only these commands load Qt, and they not
// the sound libraries (a long export's memory is mostly its picture rows).

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "cli/cli_commands.h"
#include "cli/helper_main.h"
#include "cli/png_file.h"
#include "render/picture_export.h"
#include "render/thumbnail.h"

namespace stepwright::cli {
namespace {

// Qt wants a private runtime folder and warns on stderr when the session
// has none (a cron job, a build server, ssh without a login session): one
// made for this run, readable by its user alone, and removed after it.
class RuntimeFolder {
public:
    RuntimeFolder() {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        if (given && *given) return;
        char pattern[] = "/tmp/stepwright-cli-XXXXXX";
        if (const char* made = ::mkdtemp(pattern)) {
            made_ = made;
            ::setenv("XDG_RUNTIME_DIR", made, 1);
        }
    }
    ~RuntimeFolder() {
        if (made_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(made_, ignored);
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string made_;
};

// The caption's text needs fonts; the offscreen platform gives the editor's
// default font without a display.
class OffscreenApplication {
public:
    OffscreenApplication() : application_(argc_, argv_) {}

private:
    RuntimeFolder runtime_;  // before the application, which reads it
    int argc_ = 3;
    char name_[15] = "stepwright-cli";
    char platform_[10] = "-platform";
    char offscreen_[10] = "offscreen";
    char* argv_[4] = {name_, platform_, offscreen_, nullptr};
    QGuiApplication application_;
};

}  // namespace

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
    OffscreenApplication application;
    const std::string& out = options.Positional()[1];
    const PictureResult result = ExportPicture(chart, picture, out);
    if (!result.ok) {
        if (result.heightTooSmall)
            std::cerr << "a height of " << picture.height << " pixels holds no measure at speed "
                      << picture.speed << " (it must be more than " << 64 * picture.speed << ")\n";
        else if (result.error.rfind(out + ": ", 0) == 0)
            std::cerr << result.error << "\n";  // the writer's reasons name the file already
        else
            std::cerr << out << ": " << result.error << "\n";
        return 1;
    }
    return 0;
}

int Thumbnail(const Options& options) {
    if (options.Positional().size() != 3) throw UsageError("expected FILE OUT.png SIZE");
    const std::string& sizeText = options.Positional()[2];
    int size = 0;
    try {
        size_t used = 0;
        size = std::stoi(sizeText, &used);
        if (used != sizeText.size()) size = 0;
    } catch (const std::exception&) {
        size = 0;
    }
    if (size < 1 || size > 4096) throw UsageError("SIZE must be a whole number from 1 to 4096");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    OffscreenApplication application;
    const QImage thumbnail = RenderThumbnail(chart, DoublesMode(options, chart), size);
    if (std::string error = WritePngFile(thumbnail, options.Positional()[1]); !error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace stepwright::cli

int main(int argc, char** argv) {
    using namespace stepwright::cli;
    return RunHelperCommand("stepwright-cli-export", argc, argv,
                            {{"export", {"--speed", "--height"}, {"--single", "--double"}, Export},
                             {"thumbnail", {}, {"--single", "--double"}, Thumbnail}});
}
