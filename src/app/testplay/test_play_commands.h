#pragma once
// 테스트 플레이, 현재위치에서 테스트 플레이, 녹음 and 녹음 설정 on a chart view.

namespace stepwright {

class CStepwrightView;
class TestPlayWindow;

void RegisterTestPlayCommands(CStepwrightView& view);

// Opens the test-play window on the view and starts the song; nullptr (and
// no window) when the song could not play.
TestPlayWindow* OpenTestPlay(CStepwrightView& view, bool fromCursor);

}  // namespace stepwright
