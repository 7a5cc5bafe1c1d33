// The editor as a process of its own (forked from this test before any Qt
// exists, running the editor's own start-up): a termination signal writes
// recovery copies and ends it with status 0 at once; a kill after an
// autosave leaves that copy, and the next start offers and restores it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/shell/child_frame.h"
#include "app/shell/editor_main.h"
#include "app/shell/main_frame.h"
#include "app/recovery/recovery_dlg.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"

namespace fs = std::filesystem;
using namespace stepwright;
using namespace std::chrono_literals;

namespace {

// Runs the editor in forked child processes and checks from outside what a termination signal or a
// kill leaves on disk. The two sides share only files in one Sandbox folder: the child runs the
// real start-up, edits the chart and writes the expected bytes followed by a "ready" file, while
// the parent polls for those files, sends the signal, reaps the child and compares bytes. The
// Sandbox has to exist before a child is started, because its environment variables reach the
// child through the fork.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of the test's own for the chart, the settings and the copies.
class Sandbox {
public:
    // The name depends only on the process id, so successive sandboxes in one test run reuse the
    // same path; wiping it first keeps an earlier test's copies from being counted.
    Sandbox()
        : root_(fs::temp_directory_path() /
                ("stepwright-termination-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
        Write(
            Chart(),
            "#TITLE:kill;\r\n#PLAYER:SINGLE;\r\n#BPM:120;\r\n#STEP:\r\n0000000000000\r\n0000000000000\r\n"
            "0000000000000\r\n0000000000000\r\n");
    }
    ~Sandbox() { fs::remove_all(root_); }

    fs::path Chart() const { return root_ / "chart.ptn"; }
    fs::path File(const char* name) const { return root_ / name; }
    // The error_code overload turns a recovery folder that doesn't exist yet into an empty list
    // instead of an exception, so this can be polled while the editor is still starting.
    std::vector<fs::path> Copies() const {
        std::vector<fs::path> copies;
        std::error_code error;
        for (const auto& entry :
             fs::directory_iterator(root_ / "state" / "stepwright" / "recovery", error))
            if (entry.path().extension() == ".ptn") copies.push_back(entry.path());
        return copies;
    }

private:
    fs::path root_;
};

enum class Child { Edit, Restore };

// The child: the editor's own run with the chart, then, once it is up, two
// notes placed by key presses (Edit), or the offered copy restored (Restore).
[[noreturn]] void RunChild(const Sandbox& sandbox, Child role, int autosaveSeconds) {
    std::string chart = sandbox.Chart().string();
    char program[] = "stepwright";
    // QApplication keeps referring to argc and argv, so these and the chart string are declared
    // outside its block and outlive it. Restore passes no chart, so the chart path can't come from
    // the command line.
    char* argv[] = {program, role == Child::Edit ? chart.data() : nullptr, nullptr};
    int argc = role == Child::Edit ? 2 : 1;
    // Kept outside the block so that the application is destroyed before _exit, which then skips
    // the static destructors and exit handlers inherited from the test process.
    int status = 0;
    {
        QApplication application(argc, argv);
        ClearSettings();
        QSettings().setValue(QStringLiteral("Settings/AutosaveSeconds"), autosaveSeconds);
        ModalAnswers answers;
        if (role == Child::Restore)
            answers.Expect([](QWidget* modal) {
                if (auto* dialog = qobject_cast<RecoveryDlg*>(modal))
                    dialog->RestoreButton()->click();
            });
        status = RunEditor(application, [&](CStepwrightApp& app) {
            CChildFrame* frame = OpenFrames(app).first();
            if (role == Child::Edit) {
                QTest::keyClick(frame->GetView(), Qt::Key_Z);
                QTest::keyClick(frame->GetView(), Qt::Key_Down);
                QTest::keyClick(frame->GetView(), Qt::Key_Down);
                QTest::keyClick(frame->GetView(), Qt::Key_C);
                // Must be complete before "ready" appears, since the parent reads it as soon as it
                // sees that file. Each Write closes its stream before returning.
                Write(sandbox.File("expected.ptn"), frame->GetDocument()->Chart().SaveChartBytes());
                Write(sandbox.File("ready"), "");
                // No quit is queued here, so the editor stays up until the parent ends it.
                return;
            }
            // What came back: the chart, its path, modified.
            std::string seen;
            for (CChildFrame* open : OpenFrames(app)) {
                // The modified flag has to be read before it is cleared below. If no document
                // matches, `seen` stays empty and the parent's comparison fails.
                CStepwrightDoc* doc = open->GetDocument();
                if (doc->GetPathName().toStdString() == sandbox.Chart().string() &&
                    doc->IsModified())
                    seen = doc->Chart().SaveChartBytes();
                doc->SetModifiedFlag(false);
            }
            Write(sandbox.File("restored.ptn"), seen);
            // Quitting through a zero timer takes effect once the event loop runs; a direct quit
            // before that would be lost.
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        });
    }
    ::_exit(status);
}

// Only the parent returns from here, as RunChild never does. The caller has to reap the child
// through WaitForExit or Stop.
pid_t StartEditor(const Sandbox& sandbox, Child role, int autosaveSeconds) {
    const pid_t pid = ::fork();
    if (pid == 0) RunChild(sandbox, role, autosaveSeconds);
    return pid;
}

// The condition is tested before the deadline, so it runs at least once even with a zero limit.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The exit status, or -1 when the process is still running after `limit`.
int WaitForExit(pid_t pid, std::chrono::milliseconds limit, bool* bySignal = nullptr) {
    int status = 0;
    // WNOHANG yields 0 while the child runs and its pid once it has ended. That success also reaps
    // it, so Stop is only for a result of -1.
    if (!WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, limit)) return -1;
    if (bySignal) *bySignal = WIFSIGNALED(status);
    // A child killed by SIGTERM (15) gives 143, which can't be mistaken for a clean exit with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// SIGKILL can't be caught, so the editor gets no chance to write anything on its way out.
void Stop(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST(Termination, SignalsWriteTheCopiesAndEndTheEditorWithStatusZero) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Sandbox sandbox;
        const pid_t editor = StartEditor(sandbox, Child::Edit, 0);
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(sandbox.File("ready")); }, 20s))
            << "the editor did not start";
        // With no copy present beforehand, the one found later must come from the signal.
        ASSERT_TRUE(sandbox.Copies().empty()) << "autosave is off";
        ::kill(editor, signal);
        const auto sent = std::chrono::steady_clock::now();
        const int status = WaitForExit(editor, 2s);
        if (status < 0) Stop(editor);
        ASSERT_EQ(status, 0);
        std::printf(
            "ended %.0f ms after %s\n",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                .count(),
            strsignal(signal));
        const auto copies = sandbox.Copies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Read(copies.front()), Read(sandbox.File("expected.ptn")));
        EXPECT_NE(Read(sandbox.Chart()), Read(sandbox.File("expected.ptn")))
            << "the chart's own file is untouched";
    }
}

TEST(Termination, AKillAfterAnAutosaveLeavesThatCopyForTheNextStart) {
    Sandbox sandbox;
    const pid_t editor = StartEditor(sandbox, Child::Edit, 1);
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(sandbox.File("ready")); }, 20s))
        << "the editor did not start";
    const std::string expected = Read(sandbox.File("expected.ptn"));
    // The bytes are compared too, because an autosave may fire between the two notes; polling goes
    // on until a copy holds both.
    const bool copied = WaitUntil(
        [&] {
            const auto copies = sandbox.Copies();
            return copies.size() == 1 && Read(copies.front()) == expected;
        },
        10s);
    // Stopped before the assertion, so a failure doesn't leave the editor running.
    Stop(editor);
    ASSERT_TRUE(copied) << "no autosave within 10 s";
    // Looked at again after the kill, which may have landed during a later autosave.
    ASSERT_EQ(sandbox.Copies().size(), 1u);
    EXPECT_EQ(Read(sandbox.Copies().front()), expected);

    const pid_t next = StartEditor(sandbox, Child::Restore, 0);
    const int status = WaitForExit(next, 20s);
    if (status < 0) Stop(next);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Read(sandbox.File("restored.ptn")), expected)
        << "the copy came back modified under the chart's path";
}

}  // namespace
