#pragma once
// The 보기 popup's waveform items: "파형 보기" (checked while on) and the
// "파형 세기" submenu of strengths (one checked), wired to WaveformSetting.

namespace stepwright {

class CommandActions;
class CommandHandlers;

// The items come from the command table's 보기 popup; this gives them their
// commands and keeps their checks on the program's choice.
void InstallWaveformMenu(CommandActions& actions, CommandHandlers& commands);

}  // namespace stepwright
