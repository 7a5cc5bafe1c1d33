/*
 * Holds the commands as constant data and answers questions about them by number. The texts are
 * stored as Korean source strings and translated on each call, so a change of language shows as
 * soon as a caller asks again. Keys are stored once: the same entry yields the label after a menu
 * text and, for window keys, the accelerator. The menu and toolbar layouts hold only numbers,
 * which callers resolve through FindCommand and the text functions. Layouts and the accelerator
 * list are built on first call and then stay unchanged, so references and pointers into them
 * remain valid.
 */
#include "app/commands/command_table.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QCoreApplication>
#include <QKeySequence>

#include "app/commands/command_ids.h"

namespace stepwright {

namespace {

// This must equal the context written in the QT_TRANSLATE_NOOP marks below. The marks only let the
// translation tools find the strings; the lookup at run time uses this context together with the
// source text, and a mismatch would leave the Korean text showing.
constexpr const char* kCommandsContext = "Commands";

// Numbering starts at 1 because 0 is the default radioGroup of an entry that belongs to no group.
// CommandActions uses these values as map keys, so two sets of choices must not share one.
enum RadioGroup { kModeGroup = 1, kSpeedGroup, kStrengthGroup, kRateGroup, kLanguageGroup };

// Works on its own copy of the entry and returns it. The check field comes after four members with
// defaults, so a table line wrapped in this call need not spell out key, scope, ctrlMayBeHeld and
// pad just to reach it.
CommandInfo Toggle(CommandInfo info) {
    info.check = CommandInfo::Check::Toggle;
    return info;
}

// Same idea as Toggle, but the group number is needed too: entries with the same number exclude
// each other once their actions exist. The six speeds, for example, share kSpeedGroup, so checking
// 8배속 clears 1배속.
CommandInfo Radio(int group, CommandInfo info) {
    info.check = CommandInfo::Check::Radio;
    info.radioGroup = group;
    return info;
}

// Fields are given by position, so the speed entries write false for ctrlMayBeHeld only to reach
// KeyPad::Main after it. An entry that stops after its prompt has no key and scope None. Numbers
// must be unique, because FindCommand stops at the first match and would hide a later duplicate.
// Toggle and Radio are ordinary functions, so the array may be filled during program start;
// constructors of static objects in other source files must not rely on it.
const std::array kCommands = {
    CommandInfo{cmd::FileNew, QT_TRANSLATE_NOOP("Commands", "새로 만들기(&N)"),
                QT_TRANSLATE_NOOP("Commands", "새 문서를 만듭니다.\n새로 만들기"),
                Qt::CTRL | Qt::Key_N, KeyScope::Window},
    CommandInfo{cmd::FileOpen, QT_TRANSLATE_NOOP("Commands", "열기(&O)..."),
                QT_TRANSLATE_NOOP("Commands", "기존 문서를 엽니다.\n열기"), Qt::CTRL | Qt::Key_O,
                KeyScope::Window},
    CommandInfo{cmd::FileClose, QT_TRANSLATE_NOOP("Commands", "닫기(&C)"),
                QT_TRANSLATE_NOOP("Commands", "활성 문서를 닫습니다.\n닫기")},
    CommandInfo{cmd::FileSave, QT_TRANSLATE_NOOP("Commands", "저장(&S)"),
                QT_TRANSLATE_NOOP("Commands", "활성 문서를 저장합니다.\n저장"),
                Qt::CTRL | Qt::Key_S, KeyScope::Window},
    CommandInfo{
        cmd::FileSaveAs, QT_TRANSLATE_NOOP("Commands", "다른 이름으로 저장(&A)..."),
        QT_TRANSLATE_NOOP("Commands", "활성 문서를 새 이름으로 저장합니다.\n다른 이름으로 저장")},
    CommandInfo{
        cmd::FileImport, QT_TRANSLATE_NOOP("Commands", "가져오기..."),
        QT_TRANSLATE_NOOP(
            "Commands",
            "StepMania(.ssc, .sm) 또는 UCS(.ucs) 파일의 차트를 새 문서로 엽니다.\n가져오기")},
    CommandInfo{
        cmd::FileExport, QT_TRANSLATE_NOOP("Commands", "내보내기..."),
        QT_TRANSLATE_NOOP(
            "Commands", "활성 문서를 StepMania(.ssc) 또는 UCS(.ucs) 파일로 내보냅니다.\n내보내기")},
    CommandInfo{cmd::FilePrintSetup, QT_TRANSLATE_NOOP("Commands", "인쇄 설정(&R)..."),
                QT_TRANSLATE_NOOP("Commands", "프린터 및 인쇄 옵션을 변경합니다.\n인쇄 설정")},
    CommandInfo{cmd::FilePrint, QT_TRANSLATE_NOOP("Commands", "인쇄(&P)..."),
                QT_TRANSLATE_NOOP("Commands", "활성 문서를 인쇄합니다.\n인쇄"),
                Qt::CTRL | Qt::Key_P, KeyScope::Window},
    CommandInfo{cmd::FilePrintPreview, QT_TRANSLATE_NOOP("Commands", "인쇄 미리 보기(&V)"),
                QT_TRANSLATE_NOOP("Commands", "전체 페이지를 표시합니다.\n인쇄 미리 보기")},
    CommandInfo{cmd::FileMruFirst, QT_TRANSLATE_NOOP("Commands", "최근에 사용한 파일"),
                QT_TRANSLATE_NOOP("Commands", "현재 문서를 엽니다.")},
    CommandInfo{cmd::FileMruFirst + 1, "", QT_TRANSLATE_NOOP("Commands", "현재 문서를 엽니다.")},
    CommandInfo{cmd::FileMruFirst + 2, "", QT_TRANSLATE_NOOP("Commands", "현재 문서를 엽니다.")},
    CommandInfo{cmd::FileMruFirst + 3, "", QT_TRANSLATE_NOOP("Commands", "현재 문서를 엽니다.")},
    CommandInfo{
        cmd::AppExit, QT_TRANSLATE_NOOP("Commands", "끝내기(&X)"),
        QT_TRANSLATE_NOOP("Commands", "문서를 저장할지를 묻고 응용 프로그램을 끝냅니다.\n끝내기"),
        Qt::CTRL | Qt::Key_Q, KeyScope::Window},
    CommandInfo{cmd::InsertRows, QT_TRANSLATE_NOOP("Commands", "현재위치에 빈스텝추가"), nullptr,
                QKeyCombination(Qt::Key_Insert), KeyScope::View},
    CommandInfo{cmd::AppendRows, QT_TRANSLATE_NOOP("Commands", "끝에 빈스텝추가"), nullptr,
                Qt::CTRL | Qt::Key_Insert, KeyScope::View},
    CommandInfo{cmd::InsertManyRows, QT_TRANSLATE_NOOP("Commands", "행 여러 개 삽입..."), nullptr},
    CommandInfo{cmd::DeleteRows, QT_TRANSLATE_NOOP("Commands", "현재 스텝 삭제"), nullptr,
                QKeyCombination(Qt::Key_Delete), KeyScope::View, true},
    CommandInfo{cmd::RotateSteps, QT_TRANSLATE_NOOP("Commands", "스텝회전"), nullptr,
                Qt::CTRL | Qt::Key_T, KeyScope::View},
    CommandInfo{cmd::IntervalSetting, QT_TRANSLATE_NOOP("Commands", "간격설정"), nullptr,
                Qt::CTRL | Qt::Key_I, KeyScope::View},
    CommandInfo{cmd::TempoEditor, QT_TRANSLATE_NOOP("Commands", "변속넣기"), nullptr,
                QKeyCombination(Qt::Key_Space), KeyScope::View, true},
    CommandInfo{
        cmd::EditCut, QT_TRANSLATE_NOOP("Commands", "잘라내기(&T)"),
        QT_TRANSLATE_NOOP("Commands", "선택 영역을 잘라내어 클립보드에 넣습니다.\n잘라내기"),
        Qt::CTRL | Qt::Key_X, KeyScope::View},
    CommandInfo{cmd::EditCopy, QT_TRANSLATE_NOOP("Commands", "복사(&C)"),
                QT_TRANSLATE_NOOP("Commands", "선택 영역을 복사하여 클립보드에 넣습니다.\n복사"),
                Qt::CTRL | Qt::Key_C, KeyScope::View},
    CommandInfo{cmd::EditPaste, QT_TRANSLATE_NOOP("Commands", "붙여넣기(&P)"),
                QT_TRANSLATE_NOOP("Commands", "클립보드 내용을 삽입합니다.\n붙여넣기"),
                Qt::CTRL | Qt::Key_V, KeyScope::View},
    CommandInfo{cmd::EditPasteOver, QT_TRANSLATE_NOOP("Commands", "덮어쓰며 붙여넣기"),
                QT_TRANSLATE_NOOP("Commands",
                                  "클립보드의 행으로 커서부터의 행을 덮어씁니다. 뒤의 행은 "
                                  "움직이지 않습니다.\n덮어쓰며 붙여넣기"),
                Qt::CTRL | Qt::SHIFT | Qt::Key_V, KeyScope::View},
    CommandInfo{cmd::EditUndo, QT_TRANSLATE_NOOP("Commands", "실행 취소(&U)"),
                QT_TRANSLATE_NOOP("Commands", "마지막 작업 실행을 취소합니다.\n실행 취소"),
                Qt::CTRL | Qt::Key_Z, KeyScope::Window},
    CommandInfo{
        cmd::EditRedo, QT_TRANSLATE_NOOP("Commands", "다시 실행(&R)"),
        QT_TRANSLATE_NOOP("Commands", "이전에 실행 취소된 작업을 다시 실행합니다.\n다시 실행"),
        Qt::CTRL | Qt::Key_Y, KeyScope::Window},
    Toggle(CommandInfo{
        cmd::ViewToolbar, QT_TRANSLATE_NOOP("Commands", "도구 모음(&T)"),
        QT_TRANSLATE_NOOP("Commands", "도구 모음을 표시하거나 숨깁니다.\n도구 모음 설정/해제")}),
    Toggle(
        CommandInfo{cmd::ViewStatusBar, QT_TRANSLATE_NOOP("Commands", "상태 표시줄(&S)"),
                    QT_TRANSLATE_NOOP(
                        "Commands", "상태 표시줄을 표시하거나 숨깁니다.\n상태 표시줄 설정/해제")}),
    Radio(kModeGroup, CommandInfo{cmd::ViewSingle, QT_TRANSLATE_NOOP("Commands", "싱글"), nullptr}),
    Radio(kModeGroup, CommandInfo{cmd::ViewDouble, QT_TRANSLATE_NOOP("Commands", "더블"), nullptr}),
    Radio(kSpeedGroup, CommandInfo{cmd::Speed1, QT_TRANSLATE_NOOP("Commands", "1배속"), nullptr,
                                   Qt::CTRL | Qt::Key_1, KeyScope::View, false, KeyPad::Main}),
    Radio(kSpeedGroup, CommandInfo{cmd::Speed2, QT_TRANSLATE_NOOP("Commands", "2배속"), nullptr,
                                   Qt::CTRL | Qt::Key_2, KeyScope::View, false, KeyPad::Main}),
    Radio(kSpeedGroup, CommandInfo{cmd::Speed3, QT_TRANSLATE_NOOP("Commands", "3배속"), nullptr,
                                   Qt::CTRL | Qt::Key_3, KeyScope::View, false, KeyPad::Main}),
    Radio(kSpeedGroup, CommandInfo{cmd::Speed4, QT_TRANSLATE_NOOP("Commands", "4배속"), nullptr,
                                   Qt::CTRL | Qt::Key_4, KeyScope::View, false, KeyPad::Main}),
    Radio(kSpeedGroup, CommandInfo{cmd::Speed5, QT_TRANSLATE_NOOP("Commands", "5배속"), nullptr,
                                   Qt::CTRL | Qt::Key_5, KeyScope::View, false, KeyPad::Main}),
    // Ctrl+6 gives eight times: the menu has no sixth speed.
    Radio(kSpeedGroup, CommandInfo{cmd::Speed8, QT_TRANSLATE_NOOP("Commands", "8배속"), nullptr,
                                   Qt::CTRL | Qt::Key_6, KeyScope::View, false, KeyPad::Main}),
    Toggle(CommandInfo{cmd::ShowWaveform, QT_TRANSLATE_NOOP("Commands", "파형 보기"), nullptr,
                       Qt::CTRL | Qt::SHIFT | Qt::Key_W, KeyScope::Window}),
    Radio(kStrengthGroup, CommandInfo{cmd::WaveformStrengthFirst,
                                      QT_TRANSLATE_NOOP("Commands", "약하게"), nullptr}),
    Radio(kStrengthGroup, CommandInfo{cmd::WaveformStrengthFirst + 1,
                                      QT_TRANSLATE_NOOP("Commands", "보통"), nullptr}),
    Radio(kStrengthGroup, CommandInfo{cmd::WaveformStrengthFirst + 2,
                                      QT_TRANSLATE_NOOP("Commands", "강하게"), nullptr}),
    CommandInfo{cmd::PlayFromCursor, QT_TRANSLATE_NOOP("Commands", "현재위치에서 재생"), nullptr,
                QKeyCombination(Qt::Key_F4), KeyScope::View, true},
    CommandInfo{cmd::Play, QT_TRANSLATE_NOOP("Commands", "재생"), nullptr,
                QKeyCombination(Qt::Key_F5), KeyScope::View, true},
    CommandInfo{cmd::Stop, QT_TRANSLATE_NOOP("Commands", "중지"), nullptr,
                QKeyCombination(Qt::Key_Escape), KeyScope::View, true},
    CommandInfo{cmd::ExportPicture, "PTN TO PIC", nullptr},
    Toggle(CommandInfo{cmd::FollowPlayingRow, QT_TRANSLATE_NOOP("Commands", "재생 위치 따라가기"),
                       nullptr, Qt::CTRL | Qt::Key_L, KeyScope::Window}),
    Toggle(CommandInfo{cmd::AssistTick, QT_TRANSLATE_NOOP("Commands", "어시스트 틱"), nullptr,
                       Qt::CTRL | Qt::Key_K, KeyScope::Window}),
    CommandInfo{cmd::FindTempo, QT_TRANSLATE_NOOP("Commands", "BPM 찾기..."), nullptr},
    CommandInfo{
        cmd::ChartInfo, QT_TRANSLATE_NOOP("Commands", "차트 정보"),
        QT_TRANSLATE_NOOP("Commands", "스텝 수, 밀도, 스트림 같은 차트의 수치를 보여 줍니다.")},
    Toggle(CommandInfo{
        cmd::ShowOverview, QT_TRANSLATE_NOOP("Commands", "개요 보기"),
        QT_TRANSLATE_NOOP("Commands", "차트 아래에 곡 전체의 노트 밀도를 보여 줍니다.")}),
    // F6 and Shift+F6 belong to the window's pane keys, so test play takes
    // F8. Window shortcuts, because the view reads keys without Shift.
    CommandInfo{cmd::TestPlay, QT_TRANSLATE_NOOP("Commands", "테스트 플레이"),
                QT_TRANSLATE_NOOP("Commands", "차트를 처음부터 게임 화면으로 플레이합니다."),
                QKeyCombination(Qt::Key_F8), KeyScope::Window},
    CommandInfo{cmd::TestPlayFromCursor,
                QT_TRANSLATE_NOOP("Commands", "현재위치에서 테스트 플레이"),
                QT_TRANSLATE_NOOP("Commands", "차트를 커서 행부터 게임 화면으로 플레이합니다."),
                Qt::SHIFT | Qt::Key_F8, KeyScope::Window},
    CommandInfo{cmd::Record, QT_TRANSLATE_NOOP("Commands", "녹음"),
                QT_TRANSLATE_NOOP(
                    "Commands",
                    "커서 행부터 곡을 재생하며 누른 노트 키를 노트로 놓습니다. Esc로 끝냅니다."),
                QKeyCombination(Qt::Key_F7), KeyScope::Window},
    CommandInfo{cmd::RecordSettings, QT_TRANSLATE_NOOP("Commands", "녹음 설정..."),
                QT_TRANSLATE_NOOP("Commands", "녹음 격자와 입력 지연을 정합니다.")},
    Radio(kRateGroup, CommandInfo{cmd::PlaybackRateFirst, "100%", nullptr, Qt::ALT | Qt::Key_1,
                                  KeyScope::Window}),
    Radio(kRateGroup, CommandInfo{cmd::PlaybackRateFirst + 1, "90%", nullptr, Qt::ALT | Qt::Key_2,
                                  KeyScope::Window}),
    Radio(kRateGroup, CommandInfo{cmd::PlaybackRateFirst + 2, "75%", nullptr, Qt::ALT | Qt::Key_3,
                                  KeyScope::Window}),
    Radio(kRateGroup, CommandInfo{cmd::PlaybackRateFirst + 3, "60%", nullptr, Qt::ALT | Qt::Key_4,
                                  KeyScope::Window}),
    Radio(kRateGroup, CommandInfo{cmd::PlaybackRateFirst + 4, "50%", nullptr, Qt::ALT | Qt::Key_5,
                                  KeyScope::Window}),
    CommandInfo{
        cmd::WindowCascade, QT_TRANSLATE_NOOP("Commands", "계단식 배열(&C)"),
        QT_TRANSLATE_NOOP("Commands", "창이 겹치도록 계단식으로 정렬합니다.\n계단식 창 배열")},
    CommandInfo{cmd::WindowTile, QT_TRANSLATE_NOOP("Commands", "바둑판식 배열(&T)"),
                QT_TRANSLATE_NOOP("Commands",
                                  "창이 겹치지 않도록 바둑판식으로 정렬합니다.\n바둑판식 창 배열")},
    CommandInfo{cmd::NextPane, "", nullptr, QKeyCombination(Qt::Key_F6), KeyScope::Window},
    CommandInfo{cmd::PrevPane, "", nullptr, Qt::SHIFT | Qt::Key_F6, KeyScope::Window},
    // Each language by its own name, whichever is shown.
    // clang-format off
    Radio(kLanguageGroup, CommandInfo{cmd::LanguageKorean, "한국어", nullptr}),  // not translated: a language's own name
    // clang-format on
    Radio(kLanguageGroup, CommandInfo{cmd::LanguageEnglish, "English", nullptr}),
    CommandInfo{
        cmd::AppAbout, QT_TRANSLATE_NOOP("Commands", "Stepwright 정보(&A)..."),
        QT_TRANSLATE_NOOP("Commands", "프로그램 정보, 버전 번호, 저작권을 표시합니다.\n정보")},
    CommandInfo{cmd::HelpKeyboardShortcuts, QT_TRANSLATE_NOOP("Commands", "키보드 단축키"),
                QT_TRANSLATE_NOOP("Commands",
                                  "노트를 놓는 키와 모든 단축키를 보여 줍니다.\n키보드 단축키")},
};

// Translates the whole prompt first and splits it afterwards, so a translation has to keep the
// line break or its tooltip is lost. For FileNew, part 0 is "새 문서를 만듭니다." and part 1 is "새로 만들기".
// A prompt without a break, such as that of ChartInfo, comes back whole as part 0, and section()
// gives an empty string for part 1.
QString PromptPart(int id, int part) {
    const CommandInfo* info = FindCommand(id);
    // Many entries have nullptr as their prompt, and an unknown number has no entry at all; both
    // end here with an empty string.
    if (!info || !info->prompt) return {};
    return QCoreApplication::translate(kCommandsContext, info->prompt)
        .section(QLatin1Char('\n'), part, part);
}

}  // namespace

// A linear search in table order. The pointer it returns refers to the constant table itself, so
// callers may keep it but do not own it.
const CommandInfo* FindCommand(int id) {
    auto it = std::find_if(kCommands.begin(), kCommands.end(),
                           [id](const CommandInfo& info) { return info.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

// The list also holds commands without a menu text, such as NextPane and PrevPane, and the
// recent-file numbers, so a caller that shows names must expect empty ones.
std::vector<int> AllCommandIds() {
    std::vector<int> ids;
    for (const CommandInfo& info : kCommands) ids.push_back(info.id);
    return ids;
}

// Builds the label by hand, always in the order Ctrl, Shift, Alt, whatever order the table
// combines them in. Ctrl, Shift and V give "Ctrl+Shift+V"; Shift and F8 give "Shift+F8".
QString MenuKeyLabel(QKeyCombination key) {
    QString label;
    // Only the three modifiers tested below reach the label; another one, such as Meta, would be
    // left out without notice.
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & Qt::ControlModifier) label += QStringLiteral("Ctrl+");
    if (modifiers & Qt::ShiftModifier) label += QStringLiteral("Shift+");
    if (modifiers & Qt::AltModifier) label += QStringLiteral("Alt+");
    // The menus' own spellings of these keys.
    switch (key.key()) {
        // QKeySequence would write this key and the next two as "Esc", "Ins" and "Del".
        case Qt::Key_Escape: return label + QStringLiteral("ESC");
        case Qt::Key_Insert: return label + QStringLiteral("Insert");
        case Qt::Key_Delete: return label + QStringLiteral("Delete");
        // Only the bare key goes in, since the modifiers already stand in the label and would
        // otherwise appear twice. PortableText keeps the key names the same in every interface
        // language.
        default: return label + QKeySequence(key.key()).toString(QKeySequence::PortableText);
    }
}

// FileSave, for instance, becomes "저장(&S)", a tab and "Ctrl+S". Qt menus draw what follows the tab
// in the shortcut column, but it is plain text and binds nothing: window keys work through
// Accelerators(), and view keys have to be read by the view.
QString CommandText(int id) {
    const CommandInfo* info = FindCommand(id);
    if (!info) return {};
    QString text = QCoreApplication::translate(kCommandsContext, info->text);
    // The test for an empty text matters for NextPane and PrevPane, which have a key but no menu
    // text; without it their text would be a lone tab and key.
    if (info->scope != KeyScope::None && !text.isEmpty())
        text += QLatin1Char('\t') + MenuKeyLabel(info->key);
    return text;
}

// A prompt without a line break is returned whole.
QString CommandPrompt(int id) { return PromptPart(id, 0); }
// When this is empty, as for ChartInfo or any command without a prompt, QAction falls back to the
// action's text for the tip.
QString CommandToolTip(int id) { return PromptPart(id, 1); }

// The list is made on the first call and shared by later ones. It carries only numbers and keys,
// no texts, so a change of language does not affect it.
const std::vector<Accelerator>& Accelerators() {
    static const std::vector<Accelerator> table = [] {
        std::vector<Accelerator> accelerators;
        // Entries of scope View are left out on purpose. If Delete, Space or F5 became window
        // shortcuts, Qt would normally give them to the window's action and the chart view would
        // not get the key press.
        for (const CommandInfo& info : kCommands)
            if (info.scope == KeyScope::Window) accelerators.push_back({info.id, info.key});
        return accelerators;
    }();
    return table;
}

namespace {

// In both languages, so that whoever opened the editor in a language they
// cannot read still finds the way back.
PopupLayout LanguageMenu() {
    // Returned by value, since each menu bar's layout keeps its own copy among the submenus of its
    // view popup. The title is not marked for translation, so the lookup in MenuTitle finds
    // nothing and gives it back as it is.
    return {kLanguageMenuTitle, {cmd::LanguageKorean, cmd::LanguageEnglish}};
}

}  // namespace

// The bar for a window without a chart leaves out the edit, tools and window popups as well as
// saving and printing. Its items are numbers only, so a new command needs a table entry before it
// can show a text here.
const std::vector<PopupLayout>& MainMenuLayout() {
    // Of the four recent-file numbers only the first stands in the layouts of both menu bars; the
    // other three have table entries but no place in either. Submenu(0) is -1 and names the first
    // entry of the same popup's submenus list, here the language menu.
    static const std::vector<PopupLayout> layout = {
        {QT_TRANSLATE_NOOP("Menus", "파일(&F)"),
         {cmd::FileNew, cmd::FileOpen, cmd::FileImport, kSeparator, cmd::FilePrintSetup, kSeparator,
          cmd::FileMruFirst, kSeparator, cmd::FileClose, cmd::AppExit}},
        {QT_TRANSLATE_NOOP("Menus", "보기(&V)"),
         {cmd::ViewToolbar, cmd::ViewStatusBar, kSeparator, Submenu(0)},
         {LanguageMenu()}},
        {QT_TRANSLATE_NOOP("Menus", "도움말(&H)"), {cmd::HelpKeyboardShortcuts, cmd::AppAbout}},
    };
    return layout;
}

// Submenu indexes count within one popup, not across the bar. In the view popup 0 is the waveform
// strength and 1 the language menu, while in the tools popup 0 is the playback rate. Inserting a
// submenu at the front of a list shifts the others, so the Submenu() items of that popup must
// change with it.
const std::vector<PopupLayout>& DocumentMenuLayout() {
    // The edit and window popups take their titles from the shared constants because FindPopup
    // compares titles; a title retyped here could drift from the one that callers search for.
    static const std::vector<PopupLayout> layout = {
        {QT_TRANSLATE_NOOP("Menus", "파일(&F)"),
         {cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs,
          cmd::FileImport, cmd::FileExport, cmd::FilePrint, cmd::FilePrintPreview,
          cmd::FilePrintSetup, cmd::FileMruFirst, cmd::AppExit}},
        {kEditMenuTitle,
         {cmd::EditUndo, cmd::EditRedo, kSeparator, cmd::InsertRows, cmd::AppendRows,
          cmd::InsertManyRows, cmd::DeleteRows, cmd::RotateSteps, cmd::IntervalSetting,
          cmd::TempoEditor, kSeparator, cmd::EditCut, cmd::EditCopy, cmd::EditPaste,
          cmd::EditPasteOver}},
        {QT_TRANSLATE_NOOP("Menus", "보기(&V)"),
         {cmd::ViewToolbar, cmd::ViewStatusBar, cmd::ViewSingle, cmd::ViewDouble, cmd::Speed1,
          cmd::Speed2, cmd::Speed3, cmd::Speed4, cmd::Speed5, cmd::Speed8, kSeparator,
          cmd::ShowWaveform, Submenu(0), cmd::ShowOverview, kSeparator, Submenu(1)},
         {{QT_TRANSLATE_NOOP("Menus", "파형 세기"),
           {cmd::WaveformStrengthFirst, cmd::WaveformStrengthFirst + 1,
            cmd::WaveformStrengthFirst + 2}},
          LanguageMenu()}},
        {QT_TRANSLATE_NOOP("Menus", "도구(&T)"),
         {cmd::PlayFromCursor, cmd::Play, cmd::Stop, cmd::ExportPicture, cmd::FindTempo,
          cmd::ChartInfo, kSeparator, cmd::TestPlay, cmd::TestPlayFromCursor, cmd::Record,
          cmd::RecordSettings, kSeparator, cmd::FollowPlayingRow, cmd::AssistTick, Submenu(0)},
         {{QT_TRANSLATE_NOOP("Menus", "재생 속도"),
           {cmd::PlaybackRateFirst, cmd::PlaybackRateFirst + 1, cmd::PlaybackRateFirst + 2,
            cmd::PlaybackRateFirst + 3, cmd::PlaybackRateFirst + 4}}}},
        {kWindowMenuTitle, {cmd::WindowCascade, cmd::WindowTile}},
        {QT_TRANSLATE_NOOP("Menus", "도움말(&H)"), {cmd::HelpKeyboardShortcuts, cmd::AppAbout}},
    };
    return layout;
}

// The layout keeps the source title, and the translation is made anew on each call. That is what
// lets CommandActions set the titles again after a change of language.
QString MenuTitle(const PopupLayout& popup) {
    return QCoreApplication::translate("Menus", popup.title);
}

// Looks at the top-level popups only, not at their submenus, and compares the untranslated source
// titles, so the result does not depend on the language shown. The pointer refers into the vector
// passed in and must not outlive it, which rules out passing a temporary.
const PopupLayout* FindPopup(const std::vector<PopupLayout>& menuBar, const char* title) {
    // The string_view makes this a comparison of characters. Two const char pointers would compare
    // addresses, and equal literals need not share one.
    for (const PopupLayout& popup : menuBar)
        if (std::string_view(popup.title) == title) return &popup;
    return nullptr;
}

// Dereferences without a test, which holds as long as DocumentMenuLayout keeps a popup titled
// kEditMenuTitle. That popup must also stay free of submenus if it is passed to CreatePopupMenu,
// which handles only separators and command numbers.
const PopupLayout& EditPopupLayout() { return *FindPopup(DocumentMenuLayout(), kEditMenuTitle); }

// FillToolBar reads this list and takes the buttons from the same actions as the menus. It knows
// separators and command numbers only, so a Submenu() item has no meaning here.
const std::vector<int>& ToolbarLayout() {
    // Each command listed has a prompt with a second line in the table, and that line becomes the
    // button's tip. The separators split the buttons into three groups: files, clipboard, and
    // printing with the about box.
    static const std::vector<int> layout = {
        cmd::FileNew,  cmd::FileOpen,  cmd::FileSave, kSeparator,     cmd::EditCut,
        cmd::EditCopy, cmd::EditPaste, kSeparator,    cmd::FilePrint, cmd::AppAbout};
    return layout;
}

}  // namespace stepwright
