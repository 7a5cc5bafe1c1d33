// The whole-editor soak: the real editor on the offscreen platform with the
// dummy audio driver, driven by a seeded random stream of user actions for a
// given time, with invariants checked as it goes. Built with the sanitizers
// by fuzz/soak, which also says how to run it.
//
// usage: stepwright_soak [SECONDS] [--seed N]

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/shell/document_template.h"
#include "app/shell/child_frame.h"
#include "app/shell/editor_main.h"
#include "app/shell/main_frame.h"
#include "app/document/stepwright_doc.h"
#include "app/shell/stepwright_app.h"
#include "app_test_support.h"
#include "modal_answerer.h"
#include "soak_checks.h"
#include "soak_driver.h"
#include "soak_files.h"
#include "soak_memory.h"
#include "soak_random.h"
#include "soak_report.h"
#include "soak_watchdog.h"

using namespace stepwright;

namespace {

constexpr int kDefaultSeconds = 60;
constexpr int kHangSeconds = 60;
constexpr int kMemorySampleSeconds = 30;
constexpr int kWarmUpSeconds = 60;

// Qt's messages once each: the offscreen platform repeats the same few
// thousands of times.
void PrintMessageOnce(QtMsgType, const QMessageLogContext&, const QString& message) {
    static QSet<QString> seen;
    if (seen.contains(message)) return;
    seen.insert(message);
    std::fprintf(stderr, "qt: %s\n", qPrintable(message));
}

bool ParseArguments(int argc, char* argv[], SoakTally& tally) {
    tally.seconds = kDefaultSeconds;
    tally.seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) %
        1000000007u;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            tally.seed = std::strtoull(argv[++i], &end, 10);
        } else {
            tally.seconds = static_cast<int>(std::strtol(argv[i], &end, 10));
        }
        if (!end || *end != '\0' || tally.seconds < 1) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    SoakTally& tally = Tally();
    if (!ParseArguments(argc, argv, tally)) {
        std::fprintf(stderr, "usage: %s [SECONDS] [--seed N]\n", argv[0]);
        return 2;
    }
    std::printf("soak: seed %llu, %d s\n", static_cast<unsigned long long>(tally.seed),
                tally.seconds);
    std::fflush(stdout);
    InstallSanitizerPostscript();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Settings and recovery copies of this run only.
    QTemporaryDir settings;
    UseTemporarySettings(settings);
    SoakRandom random(tally.seed);
    SoakFiles files;
    if (!settings.isValid() || !files.Create(random)) {
        std::fprintf(stderr, "soak: cannot write the soak's files\n");
        return 1;
    }
    // The editor opens the first chart as if named on the command line.
    const QByteArray firstChart = files.FirstChart().toLocal8Bit();
    char program[] = "stepwright-soak";
    char* editorArgv[] = {program, const_cast<char*>(firstChart.constData()), nullptr};
    int editorArgc = 2;
    qInstallMessageHandler(PrintMessageOnce);
    QApplication application(editorArgc, editorArgv);

    ModalAnswerer answerer(random, files);
    SoakWatchdog watchdog(kHangSeconds);
    MemoryCurve memory(kMemorySampleSeconds, kWarmUpSeconds);
    std::unique_ptr<SoakChecks> checks;
    std::unique_ptr<SoakDriver> driver;
    const int status = RunEditor(application, [&](CStepwrightApp& editor) {
        CMainFrame& frame = *editor.MainFrame();
        checks = std::make_unique<SoakChecks>(frame, files);
        for (CChildFrame* child : frame.Documents().Frames()) checks->Track(child->GetDocument());
        QObject::connect(&frame.Documents(), &DocumentTemplate::documentOpened, checks.get(),
                         [&checks](CStepwrightDoc* doc) { checks->Track(doc); });
        driver = std::make_unique<SoakDriver>(editor, files, random, *checks, answerer, memory,
                                              tally.seconds);
        driver->Start();
    });
    if (status != 0) FailSoak("the editor ended with status " + std::to_string(status));
    std::printf("soak: passed (seed %llu)\n", static_cast<unsigned long long>(tally.seed));
    return 0;
}
