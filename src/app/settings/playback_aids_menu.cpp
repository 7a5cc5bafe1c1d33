/*
 * Loads the playback aids, then ties their commands and check marks to them. Commands change only
 * PlaybackAids; its changed signal runs show, which sets every check from the stored state.
 */
#include "app/settings/playback_aids_menu.h"

#include <QAction>

#include "app/commands/command_actions.h"
#include "app/commands/command_handlers.h"
#include "app/commands/command_ids.h"
#include "app/settings/playback_aids.h"

namespace stepwright {

void InstallPlaybackAidsMenu(CommandActions& actions, CommandHandlers& commands) {
    PlaybackAids& aids = PlaybackAids::Instance();
    aids.Load();
    QAction* tick = actions.Action(cmd::AssistTick);
    commands.On(cmd::AssistTick, [&aids] { aids.SetAssistTick(!aids.AssistTick()); });

    // Ids and rates are paired by position, so both counts must agree. Index 2, for example, gives
    // the command PlaybackRateFirst + 2 the rate 75.
    static_assert(PlaybackAids::kRatePercents.size() == cmd::PlaybackRateCount);
    for (size_t i = 0; i < PlaybackAids::kRatePercents.size(); ++i) {
        const int id = cmd::PlaybackRateFirst + static_cast<int>(i);
        const int percent = PlaybackAids::kRatePercents[i];
        commands.On(id, [&aids, percent] { aids.SetRatePercent(percent); });
    }
    // The checks show the choice, however it was made.
    auto show = [tick, &actions, &aids] {
        tick->setChecked(aids.AssistTick());
        for (size_t i = 0; i < PlaybackAids::kRatePercents.size(); ++i)
            actions.Action(cmd::PlaybackRateFirst + static_cast<int>(i))
                ->setChecked(PlaybackAids::kRatePercents[i] == aids.RatePercent());
    };
    // With actions as the context object, the connection ends when actions is destroyed, before
    // show could use it.
    QObject::connect(&aids, &PlaybackAids::changed, &actions, show);
    // Load emitted its signal before the connection existed.
    show();
}

}  // namespace stepwright
