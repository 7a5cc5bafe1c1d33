/*
 * Ties the waveform menu items to the one shared WaveformSetting. A command handler only changes
 * the setting; the setting's signals then run a single refresh that sets all the check marks, so
 * no handler touches a check itself.
 */
#include "app/waveform_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "app/command_actions.h"
#include "app/command_handlers.h"
#include "app/command_ids.h"
#include "app/waveform_setting.h"

namespace stepwright {
namespace {

// In the order of their commands.
constexpr std::array kStrengths = {WaveformStrength::Light, WaveformStrength::Normal, WaveformStrength::Strong};

}  // namespace

void InstallWaveformMenu(QMenu* view, CommandActions& actions, CommandHandlers& commands) {
    WaveformSetting& setting = WaveformSetting::Instance();
    setting.Load();
    QAction* shown = actions.Action(cmd::ShowWaveform);
    shown->setCheckable(true);
    commands.On(cmd::ShowWaveform, [&setting] { setting.Set(!setting.IsOn()); });

    QMenu* strengths = view->addMenu(QStringLiteral("파형 세기"));
    auto* group = new QActionGroup(strengths);
    group->setExclusive(true);
    for (size_t i = 0; i < kStrengths.size(); ++i) {
        // Strength commands are numbered consecutively in the order of kStrengths, and the refresh
        // below repeats this sum, so the two loops must change together.
        const int id = cmd::WaveformStrengthFirst + static_cast<int>(i);
        QAction* item = actions.Action(id);
        item->setCheckable(true);
        group->addAction(item);
        strengths->addAction(item);
        commands.On(id, [&setting, strength = kStrengths[i]] { setting.SetStrength(strength); });
    }
    // The checks show the choice, however it was made.
    auto show = [shown, &actions, &setting] {
        shown->setChecked(setting.IsOn());
        for (size_t i = 0; i < kStrengths.size(); ++i)
            actions.Action(cmd::WaveformStrengthFirst + static_cast<int>(i))
                ->setChecked(kStrengths[i] == setting.Strength());
    };
    // `view` is the context object: the connection ends with the menu, and `actions`, held by
    // reference, must live as long as the menu does.
    QObject::connect(&setting, &WaveformSetting::changed, view, show);
    QObject::connect(&setting, &WaveformSetting::strengthChanged, view, show);
    // Load ran before these connections were made, so the first checks have to be set by hand.
    show();
}

}  // namespace stepwright
