/*
 * Wires the assist-tick item and a submenu of speeds to PlaybackAids. Control runs in a circle: a
 * command changes the state in PlaybackAids, its changed signal runs show, and show sets the check
 * marks from that state.
 */
#include "app/playback_aids_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/command_actions.h"
#include "app/command_handlers.h"
#include "app/command_ids.h"
#include "app/playback_aids.h"

namespace stepwright {

void InstallPlaybackAidsMenu(QMenu* tools, CommandActions& actions, CommandHandlers& commands) {
    PlaybackAids& aids = PlaybackAids::Instance();
    aids.Load();
    QAction* tick = actions.Action(cmd::AssistTick);
    tick->setCheckable(true);
    // Flips the stored state and does not read the item's own check mark; show then brings the
    // mark in line.
    commands.On(cmd::AssistTick, [&aids] { aids.SetAssistTick(!aids.AssistTick()); });

    // Command ids run in step with the speeds: entry i belongs to PlaybackRateFirst + i, so both
    // need the same count.
    static_assert(PlaybackAids::kRatePercents.size() == cmd::PlaybackRateCount);
    QMenu* speeds = tools->addMenu(QStringLiteral("재생 속도"));
    auto* group = new QActionGroup(speeds);
    group->setExclusive(true);
    for (size_t i = 0; i < PlaybackAids::kRatePercents.size(); ++i) {
        const int id = cmd::PlaybackRateFirst + static_cast<int>(i);
        const int percent = PlaybackAids::kRatePercents[i];
        QAction* item = actions.Action(id);
        item->setCheckable(true);
        group->addAction(item);
        speeds->addAction(item);
        commands.On(id, [&aids, percent] { aids.SetRatePercent(percent); });
    }
    // The checks show the choice, however it was made.
    auto show = [tick, &actions, &aids] {
        tick->setChecked(aids.AssistTick());
        for (size_t i = 0; i < PlaybackAids::kRatePercents.size(); ++i)
            actions.Action(cmd::PlaybackRateFirst + static_cast<int>(i))
                ->setChecked(PlaybackAids::kRatePercents[i] == aids.RatePercent());
    };
    QObject::connect(&aids, &PlaybackAids::changed, tools, show);
    // Load emitted changed before show was connected, so the first check marks are set by this
    // call.
    show();
}

}  // namespace stepwright
