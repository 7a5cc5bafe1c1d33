#pragma once
// The 도구 popup's playback aids: "어시스트 틱" (checked while on) and the
// "재생 속도" submenu of speeds (one checked), wired to PlaybackAids.

namespace stepwright {

class CommandActions;
class CommandHandlers;

// The items come from the command table's 도구 popup; this gives them their
// commands and keeps their checks on the program's choice.
void InstallPlaybackAidsMenu(CommandActions& actions, CommandHandlers& commands);

}  // namespace stepwright
