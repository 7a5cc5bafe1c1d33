#pragma once
// The 보기 popup's "언어 / Language" submenu: 한국어 and English, the one
// shown checked, wired to UiLanguageSetting.

namespace stepwright {

class CommandActions;
class CommandHandlers;

void InstallLanguageMenu(CommandActions& actions, CommandHandlers& commands);

}  // namespace stepwright
