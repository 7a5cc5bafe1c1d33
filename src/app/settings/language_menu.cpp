/*
 * Connects the two language commands to the language setting and the setting back to the menu's
 * check marks. A command only calls Choose; the checks are redrawn from Current when changed
 * arrives.
 */
#include "app/settings/language_menu.h"

#include <QAction>

#include "app/commands/command_actions.h"
#include "app/commands/command_handlers.h"
#include "app/commands/command_ids.h"
#include "app/settings/ui_language.h"

namespace stepwright {

void InstallLanguageMenu(CommandActions& actions, CommandHandlers& commands) {
    UiLanguageSetting& setting = UiLanguageSetting::Instance();
    const std::pair<int, UiLanguage> items[] = {{cmd::LanguageKorean, UiLanguage::Korean},
                                                {cmd::LanguageEnglish, UiLanguage::English}};
    for (const auto& item : items) {
        const UiLanguage language = item.second;
        // The language is captured by value because the loop's variable is gone when the command
        // runs.
        commands.On(item.first, [&setting, language] { setting.Choose(language); });
    }
    auto show = [&actions, &setting] {
        actions.Action(cmd::LanguageKorean)->setChecked(setting.Current() == UiLanguage::Korean);
        actions.Action(cmd::LanguageEnglish)->setChecked(setting.Current() == UiLanguage::English);
    };
    QObject::connect(&setting, &UiLanguageSetting::changed, &actions, show);
    // A language applied before this call sends no further signal.
    show();
}

}  // namespace stepwright
