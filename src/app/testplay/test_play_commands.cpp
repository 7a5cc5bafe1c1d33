/*
 * Ties the test-play and recording commands to a view. The three that play the song share one idle
 * test, which looks for a running session or window among the view's children.
 */
#include "app/testplay/test_play_commands.h"

#include "app/commands/command_ids.h"
#include "app/testplay/record_session.h"
#include "app/testplay/record_settings_dlg.h"
#include "app/testplay/test_play_window.h"
#include "app/view/stepwright_view.h"

namespace stepwright {

TestPlayWindow* OpenTestPlay(CStepwrightView& view, bool fromCursor) {
    auto* window = new TestPlayWindow(view, fromCursor);
    window->show();
    // A failed start deletes the window instead of closing it, because its close event would first
    // go through the ending of a run.
    if (!window->Start()) {
        delete window;
        return nullptr;
    }
    return window;
}

void RegisterTestPlayCommands(CStepwrightView& view) {
    CommandHandlers& commands = view.Commands();
    // One run at a time: the song is the view's own.
    const auto idle = [&view] {
        return !RecordSession::Of(view) &&
               !view.findChild<TestPlayWindow*>(QString(), Qt::FindDirectChildrenOnly);
    };
    commands.On(
        cmd::TestPlay,
        [&view, idle] {
            // Tested here too, so that a second run cannot start however the handler is reached.
            if (idle()) OpenTestPlay(view, false);
        },
        idle);
    commands.On(
        cmd::TestPlayFromCursor,
        [&view, idle] {
            if (idle()) OpenTestPlay(view, true);
        },
        idle);
    commands.On(
        cmd::Record,
        [&view, idle] {
            if (idle()) RecordSession::Start(view);
        },
        idle);
    // Needs no idle test: a running session took its values when it was built, so changes reach
    // the next recording.
    commands.On(cmd::RecordSettings, [&view] {
        RecordSettingsDlg dialog(&view);
        dialog.exec();
    });
}

}  // namespace stepwright
