/*
 * Keeps the commands' texts in one constant array, looked up by number, and describes the
 * shortcuts, menus, edit popup and toolbar as lists of those numbers. The layouts spell out only
 * menu titles, so a number placed in one also needs a row in the array; without it the text
 * lookups return empty strings. The lists returned by reference are built on the first call and
 * last until the program ends, so callers may keep the reference.
 */
#include "app/command_table.h"

#include <algorithm>
#include <array>

#include "app/command_ids.h"

namespace stepwright {

namespace {

// The array's type and size are deduced from its rows, which is why each row names CommandInfo. In
// a text, & marks the mnemonic, and what follows the tab is only a label that binds no key: for a
// command that is also in Accelerators(), the label and the key there have to be changed together.
// Commands numbered as an offset, such as FileMruFirst + 1, need a row each, because the lookup
// compares whole numbers and knows no ranges.
const std::array kCommands = {
    CommandInfo{cmd::FileNew, "새로 만들기(&N)\tCtrl+N", "새 문서를 만듭니다.\n새로 만들기"},
    CommandInfo{cmd::FileOpen, "열기(&O)...\tCtrl+O", "기존 문서를 엽니다.\n열기"},
    CommandInfo{cmd::FileClose, "닫기(&C)", "활성 문서를 닫습니다.\n닫기"},
    CommandInfo{cmd::FileSave, "저장(&S)\tCtrl+S", "활성 문서를 저장합니다.\n저장"},
    CommandInfo{cmd::FileSaveAs, "다른 이름으로 저장(&A)...",
                "활성 문서를 새 이름으로 저장합니다.\n다른 이름으로 저장"},
    CommandInfo{cmd::FileImport, "가져오기...",
                "StepMania(.ssc, .sm) 또는 UCS(.ucs) 파일의 차트를 새 문서로 엽니다.\n가져오기"},
    CommandInfo{cmd::FileExport, "내보내기...",
                "활성 문서를 StepMania(.ssc) 또는 UCS(.ucs) 파일로 내보냅니다.\n내보내기"},
    CommandInfo{cmd::FilePrintSetup, "인쇄 설정(&R)...", "프린터 및 인쇄 옵션을 변경합니다.\n인쇄 설정"},
    CommandInfo{cmd::FilePrint, "인쇄(&P)...\tCtrl+P", "활성 문서를 인쇄합니다.\n인쇄"},
    CommandInfo{cmd::FilePrintPreview, "인쇄 미리 보기(&V)", "전체 페이지를 표시합니다.\n인쇄 미리 보기"},
    CommandInfo{cmd::FileMruFirst, "최근에 사용한 파일", "현재 문서를 엽니다."},
    CommandInfo{cmd::FileMruFirst + 1, "", "현재 문서를 엽니다."},
    CommandInfo{cmd::FileMruFirst + 2, "", "현재 문서를 엽니다."},
    CommandInfo{cmd::FileMruFirst + 3, "", "현재 문서를 엽니다."},
    CommandInfo{cmd::AppExit, "끝내기(&X)\tCtrl+Q", "문서를 저장할지를 묻고 응용 프로그램을 끝냅니다.\n끝내기"},
    CommandInfo{cmd::InsertRows, "현재위치에 빈스텝추가\tInsert", nullptr},
    CommandInfo{cmd::AppendRows, "끝에 빈스텝추가\tCtrl+Insert", nullptr},
    CommandInfo{cmd::InsertManyRows, "행 여러 개 삽입...", nullptr},
    CommandInfo{cmd::DeleteRows, "현재 스텝 삭제\tDelete", nullptr},
    CommandInfo{cmd::RotateSteps, "스텝회전\tCtrl+T", nullptr},
    CommandInfo{cmd::IntervalSetting, "간격설정\tCtrl+I", nullptr},
    CommandInfo{cmd::TempoEditor, "변속넣기\tSpace", nullptr},
    CommandInfo{cmd::EditCut, "잘라내기(&T)\tCtrl+X", "선택 영역을 잘라내어 클립보드에 넣습니다.\n잘라내기"},
    CommandInfo{cmd::EditCopy, "복사(&C)\tCtrl+C", "선택 영역을 복사하여 클립보드에 넣습니다.\n복사"},
    CommandInfo{cmd::EditPaste, "붙여넣기(&P)\tCtrl+V", "클립보드 내용을 삽입합니다.\n붙여넣기"},
    CommandInfo{cmd::EditUndo, "실행 취소(&U)\tCtrl+Z", "마지막 작업 실행을 취소합니다.\n실행 취소"},
    CommandInfo{cmd::EditRedo, "다시 실행(&R)\tCtrl+Y", "이전에 실행 취소된 작업을 다시 실행합니다.\n다시 실행"},
    CommandInfo{cmd::ViewToolbar, "도구 모음(&T)", "도구 모음을 표시하거나 숨깁니다.\n도구 모음 설정/해제"},
    CommandInfo{cmd::ViewStatusBar, "상태 표시줄(&S)",
                "상태 표시줄을 표시하거나 숨깁니다.\n상태 표시줄 설정/해제"},
    CommandInfo{cmd::ViewSingle, "싱글", nullptr},
    CommandInfo{cmd::ViewDouble, "더블", nullptr},
    CommandInfo{cmd::Speed1, "1배속\tCtrl+1", nullptr},
    CommandInfo{cmd::Speed2, "2배속\tCtrl+2", nullptr},
    CommandInfo{cmd::Speed3, "3배속\tCtrl+3", nullptr},
    CommandInfo{cmd::Speed4, "4배속\tCtrl+4", nullptr},
    CommandInfo{cmd::Speed5, "5배속\tCtrl+5", nullptr},
    CommandInfo{cmd::Speed8, "8배속\tCtrl+6", nullptr},
    CommandInfo{cmd::ShowWaveform, "파형 보기\tCtrl+Shift+W", nullptr},
    CommandInfo{cmd::WaveformStrengthFirst, "약하게", nullptr},
    CommandInfo{cmd::WaveformStrengthFirst + 1, "보통", nullptr},
    CommandInfo{cmd::WaveformStrengthFirst + 2, "강하게", nullptr},
    CommandInfo{cmd::PlayFromCursor, "현재위치에서 재생\tF4", nullptr},
    CommandInfo{cmd::Play, "재생\tF5", nullptr},
    CommandInfo{cmd::Stop, "중지\tESC", nullptr},
    CommandInfo{cmd::ExportPicture, "PTN TO PIC", nullptr},
    CommandInfo{cmd::FollowPlayingRow, "재생 위치 따라가기\tCtrl+L", nullptr},
    CommandInfo{cmd::AssistTick, "어시스트 틱\tCtrl+K", nullptr},
    CommandInfo{cmd::FindTempo, "BPM 찾기...", nullptr},
    CommandInfo{cmd::PlaybackRateFirst, "100%\tAlt+1", nullptr},
    CommandInfo{cmd::PlaybackRateFirst + 1, "90%\tAlt+2", nullptr},
    CommandInfo{cmd::PlaybackRateFirst + 2, "75%\tAlt+3", nullptr},
    CommandInfo{cmd::PlaybackRateFirst + 3, "60%\tAlt+4", nullptr},
    CommandInfo{cmd::PlaybackRateFirst + 4, "50%\tAlt+5", nullptr},
    CommandInfo{cmd::WindowCascade, "계단식 배열(&C)", "창이 겹치도록 계단식으로 정렬합니다.\n계단식 창 배열"},
    CommandInfo{cmd::WindowTile, "바둑판식 배열(&T)",
                "창이 겹치지 않도록 바둑판식으로 정렬합니다.\n바둑판식 창 배열"},
    CommandInfo{cmd::NextPane, "", nullptr},
    CommandInfo{cmd::PrevPane, "", nullptr},
    CommandInfo{cmd::AppAbout, "Stepwright 정보(&A)...",
                "프로그램 정보, 버전 번호, 저작권을 표시합니다.\n정보"},
    CommandInfo{cmd::HelpKeyboardShortcuts, "키보드 단축키",
                "노트를 놓는 키와 모든 단축키를 보여 줍니다.\n키보드 단축키"},
};

// Takes one line of the prompt, counted from 0: for FileNew, part 0 is the status-bar sentence and
// part 1 the tooltip 새로 만들기. section() gives an empty string for a part that does not exist, so
// FileMruFirst, whose prompt has no line break, has no tooltip. An unknown number and a nullptr
// prompt come out empty too.
QString PromptPart(int id, int part) {
    const CommandInfo* info = FindCommand(id);
    if (!info || !info->prompt) return {};
    return QString::fromUtf8(info->prompt).section(QLatin1Char('\n'), part, part);
}

}  // namespace

const CommandInfo* FindCommand(int id) {
    // Searches from the front, so rows need no order by number, but of two rows with the same
    // number the second would never be found.
    auto it = std::find_if(kCommands.begin(), kCommands.end(),
                           [id](const CommandInfo& info) { return info.id == id; });
    // Points into the constant array, so the result stays valid for the whole run.
    return it == kCommands.end() ? nullptr : &*it;
}

std::vector<int> AllCommandIds() {
    std::vector<int> ids;
    for (const CommandInfo& info : kCommands) ids.push_back(info.id);
    return ids;
}

// Returns the text whole, with its & and tab; the menu splits it, so FileSave shows 저장 on the left
// and Ctrl+S on the right.
QString CommandText(int id) {
    const CommandInfo* info = FindCommand(id);
    return info ? QString::fromUtf8(info->text) : QString();
}

QString CommandPrompt(int id) { return PromptPart(id, 0); }
QString CommandToolTip(int id) { return PromptPart(id, 1); }

// InstallAccelerators() makes an action for each entry, so commands in none of the menu layouts,
// such as the playback rates, still get their keys. Ctrl+C, Delete and F5 appear in menu texts but
// not here: with an entry, Qt would normally take the key as a shortcut before the view received
// it as a key press.
const std::vector<Accelerator>& Accelerators() {
    static const std::vector<Accelerator> table = {
        {cmd::FileNew, Qt::CTRL | Qt::Key_N},   {cmd::FileOpen, Qt::CTRL | Qt::Key_O},
        {cmd::FileSave, Qt::CTRL | Qt::Key_S},  {cmd::FilePrint, Qt::CTRL | Qt::Key_P},
        {cmd::EditUndo, Qt::CTRL | Qt::Key_Z},  {cmd::EditRedo, Qt::CTRL | Qt::Key_Y},
        {cmd::AppExit, Qt::CTRL | Qt::Key_Q},
        // Playback aids and the waveform are switched while listening, with
        // the hand that is not on the note keys. Ctrl+W is left alone: on
        // Linux desktops it closes a window.
        {cmd::FollowPlayingRow, Qt::CTRL | Qt::Key_L}, {cmd::AssistTick, Qt::CTRL | Qt::Key_K},
        {cmd::ShowWaveform, Qt::CTRL | Qt::SHIFT | Qt::Key_W},
        {cmd::PlaybackRateFirst, Qt::ALT | Qt::Key_1}, {cmd::PlaybackRateFirst + 1, Qt::ALT | Qt::Key_2},
        {cmd::PlaybackRateFirst + 2, Qt::ALT | Qt::Key_3}, {cmd::PlaybackRateFirst + 3, Qt::ALT | Qt::Key_4},
        {cmd::PlaybackRateFirst + 4, Qt::ALT | Qt::Key_5},
        {cmd::NextPane, QKeyCombination(Qt::Key_F6)}, {cmd::PrevPane, Qt::SHIFT | Qt::Key_F6},
    };
    return table;
}

const std::vector<PopupLayout>& MainMenuLayout() {
    static const std::vector<PopupLayout> layout = {
        {"파일(&F)",
         {cmd::FileNew, cmd::FileOpen, cmd::FileImport, kSeparator, cmd::FilePrintSetup, kSeparator, cmd::FileMruFirst,
          kSeparator, cmd::FileClose, cmd::AppExit}},
        {"보기(&V)", {cmd::ViewToolbar, cmd::ViewStatusBar}},
        {"도움말(&H)", {cmd::HelpKeyboardShortcuts, cmd::AppAbout}},
    };
    return layout;
}

// The order of the menus matters, because EditPopupLayout() picks one by its position. The three
// separators in a row in the edit menu are drawn as three lines, since the menus are built with
// collapsing turned off.
const std::vector<PopupLayout>& DocumentMenuLayout() {
    static const std::vector<PopupLayout> layout = {
        {"파일(&F)",
         {cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs, cmd::FileImport,
          cmd::FileExport, cmd::FilePrint,
          cmd::FilePrintPreview, cmd::FilePrintSetup, cmd::FileMruFirst, cmd::AppExit}},
        {"편집(&E)",
         {cmd::EditUndo, cmd::EditRedo, kSeparator, cmd::InsertRows, cmd::AppendRows, cmd::InsertManyRows, cmd::DeleteRows, cmd::RotateSteps, cmd::IntervalSetting,
          cmd::TempoEditor, kSeparator, kSeparator, kSeparator, cmd::EditCut, cmd::EditCopy,
          cmd::EditPaste}},
        {"보기(&V)",
         {cmd::ViewToolbar, cmd::ViewStatusBar, cmd::ViewSingle, cmd::ViewDouble, cmd::Speed1, cmd::Speed2,
          cmd::Speed3, cmd::Speed4, cmd::Speed5, cmd::Speed8, kSeparator, cmd::ShowWaveform}},
        {"도구(&T)",
         {cmd::PlayFromCursor, cmd::Play, cmd::Stop, cmd::ExportPicture, cmd::FindTempo, kSeparator,
          cmd::FollowPlayingRow, cmd::AssistTick}},
        {"창(&W)", {cmd::WindowCascade, cmd::WindowTile}},
        {"도움말(&H)", {cmd::HelpKeyboardShortcuts, cmd::AppAbout}},
    };
    return layout;
}

// Index 1 is the edit menu, after the file menu at 0; a menu inserted before it would become the
// context menu instead. Sharing the one entry keeps popup and edit menu the same.
const PopupLayout& EditPopupLayout() { return DocumentMenuLayout()[1]; }

// Each command listed here has a case in ToolbarIcon(); one added without a case would get an
// empty icon from there.
const std::vector<int>& ToolbarLayout() {
    static const std::vector<int> layout = {cmd::FileNew,  cmd::FileOpen, cmd::FileSave,  kSeparator,
                                            cmd::EditCut,  cmd::EditCopy, cmd::EditPaste, kSeparator,
                                            cmd::FilePrint, cmd::AppAbout};
    return layout;
}

}  // namespace stepwright
