#pragma once
// The 도구 popup's playback aids: "어시스트 틱" (checked while on) and the
// "재생 속도" submenu of speeds (one checked), wired to PlaybackAids.

class QMenu;

namespace stepwright {

class CommandActions;
class CommandHandlers;

// `tools` already holds the assist-tick item; the speeds come after it.
void InstallPlaybackAidsMenu(QMenu* tools, CommandActions& actions, CommandHandlers& commands);

}  // namespace stepwright
