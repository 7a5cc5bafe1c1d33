/*
 * Ties the show command and the strength commands to the one WaveformSetting. A command only
 * changes the setting; the setting's signals then refresh the checks, so a change made elsewhere
 * shows as well.
 */
#include "app/settings/waveform_menu.h"

#include <QAction>
#include <array>

#include "app/commands/command_actions.h"
#include "app/commands/command_handlers.h"
#include "app/commands/command_ids.h"
#include "app/settings/waveform_setting.h"

namespace stepwright {
namespace {

// In the order of their commands.
constexpr std::array kStrengths = {WaveformStrength::Light, WaveformStrength::Normal,
                                   WaveformStrength::Strong};

}  // namespace

void InstallWaveformMenu(CommandActions& actions, CommandHandlers& commands) {
    WaveformSetting& setting = WaveformSetting::Instance();
    setting.Load();
    QAction* shown = actions.Action(cmd::ShowWaveform);
    commands.On(cmd::ShowWaveform, [&setting] { setting.Set(!setting.IsOn()); });

    for (size_t i = 0; i < kStrengths.size(); ++i) {
        // Ids run on from WaveformStrengthFirst by array index, so first + 2 picks Strong;
        // reordering the array or the ids alone would swap the choices.
        const int id = cmd::WaveformStrengthFirst + static_cast<int>(i);
        commands.On(id, [&setting, strength = kStrengths[i]] { setting.SetStrength(strength); });
    }
    // The checks show the choice, however it was made.
    auto show = [shown, &actions, &setting] {
        shown->setChecked(setting.IsOn());
        for (size_t i = 0; i < kStrengths.size(); ++i)
            actions.Action(cmd::WaveformStrengthFirst + static_cast<int>(i))
                ->setChecked(kStrengths[i] == setting.Strength());
    };
    QObject::connect(&setting, &WaveformSetting::changed, &actions, show);
    QObject::connect(&setting, &WaveformSetting::strengthChanged, &actions, show);
    // Load() ran before the connections were made, so the first checks are set by hand.
    show();
}

}  // namespace stepwright
