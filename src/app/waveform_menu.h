#pragma once
// The 보기 popup's waveform items: "파형 보기" (checked while on) and the
// "파형 세기" submenu of strengths (one checked), wired to WaveformSetting.

class QMenu;

namespace stepwright {

class CommandActions;
class CommandHandlers;

// `view` already holds the 파형 보기 item; the strengths come after it.
void InstallWaveformMenu(QMenu* view, CommandActions& actions, CommandHandlers& commands);

}  // namespace stepwright
