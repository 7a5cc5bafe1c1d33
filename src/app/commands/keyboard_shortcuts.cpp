/*
 * Turns the key tables into readable lists of shortcuts. KeyboardShortcutGroups puts notes first,
 * then long notes, movement, selection and the commands by subject, and KeyboardShortcutsMarkdown
 * writes the same groups as tables. Note and movement groups filter ViewKeyBindings by action; the
 * command groups join those bindings with the window's accelerators by command id. BindingKeys and
 * KeyName spell the view's bindings, so a key reads alike in each group built from them. The lists
 * are built and translated anew on each call, with no state kept between calls.
 */
#include "app/commands/keyboard_shortcuts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/commands/view_key_table.h"

namespace stepwright {
namespace {

// Panels of one pad. Note bindings number their panels 0 to 4 on either pad, so the loops below
// run over this range for letters and keypad alike.
constexpr int kPadPanels = 5;

// Arrows return before the keypad prefix is considered. Of the other keys, just those bound to
// KeyPad::Keypad get the prefix; Main and Either show the bare name.
QString KeyName(int key, KeyPad pad) {
    switch (key) {
        case Qt::Key_Left: return QStringLiteral("←");
        case Qt::Key_Right: return QStringLiteral("→");
        case Qt::Key_Up: return QStringLiteral("↑");
        case Qt::Key_Down: return QStringLiteral("↓");
        default: break;
    }
    // The portable names do not change with the desktop's language.
    const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    //: The key's name ends the text: the key table writes the keypad's digits after one prefix.
    return pad == KeyPad::Keypad
               ? QCoreApplication::translate("KeyboardShortcuts", "숫자패드 %1").arg(name)
               : name;
}

// Ctrl is written only where it must be held: CtrlKey::Either and CtrlKey::Up look the same here.
// The prefix is for a modifier the binding itself does not record, such as the Shift of a
// selection.
QString BindingKeys(const ViewKeyBinding& binding, const QString& prefix = {}) {
    const QString ctrl = binding.ctrl == CtrlKey::Down ? QStringLiteral("Ctrl+") : QString();
    const QString shift = binding.shift ? QStringLiteral("Shift+") : QString();
    return prefix + ctrl + shift + KeyName(binding.key, binding.pad);
}

// The menu text without its mnemonic, dots and key label.
QString CommandMeaning(int id) {
    // The label after the tab goes first, so that the dots are at the end when they are looked
    // for. With "저장(&S)...\tCtrl+S" the steps leave "저장(&S)...", "저장..." and then "저장".
    QString text = CommandText(id).section(QLatin1Char('\t'), 0, 0);
    // A mnemonic in brackets goes as a whole, before the lone ampersands; the other way round
    // "(&S)" would stay behind as "(S)".
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    // The rates are named in their submenu only.
    if (id >= cmd::PlaybackRateFirst && id < cmd::PlaybackRateFirst + cmd::PlaybackRateCount)
        text = QCoreApplication::translate("KeyboardShortcuts", "재생 속도 %1").arg(text);
    // An empty result means the command has no name, and CommandGroups then drops its keys.
    return text.trimmed();
}

// The array holds source texts and the translation is looked up per call. The order follows the
// panel numbers, 0 for lower left to 4 for lower right; the remainder maps a second-pad number
// such as 7 to 2, the centre.
QString PanelName(int panel) {
    static const char* const kNames[kPadPanels] = {
        QT_TRANSLATE_NOOP("KeyboardShortcuts", "왼쪽 아래"),
        QT_TRANSLATE_NOOP("KeyboardShortcuts", "왼쪽 위"),
        QT_TRANSLATE_NOOP("KeyboardShortcuts", "가운데"),
        QT_TRANSLATE_NOOP("KeyboardShortcuts", "오른쪽 위"),
        QT_TRANSLATE_NOOP("KeyboardShortcuts", "오른쪽 아래")};
    return QCoreApplication::translate("KeyboardShortcuts", kNames[panel % kPadPanels]);
}

// Collects the keys of one action in table order; a negative panel takes the keys of all panels.
QStringList NoteKeys(ViewKeyAction action, int panel) {
    QStringList keys;
    for (const ViewKeyBinding& binding : ViewKeyBindings())
        if (binding.action == action && (panel < 0 || binding.value == panel))
            keys << BindingKeys(binding);
    return keys;
}

// "Z Q S E C", and the keypad's digits under one "숫자패드".
QString KeyRow(QStringList keys) {
    // Gets the translated prefix by cutting the digit off "숫자패드 0", which leaves "숫자패드 " with its
    // space. This works only while the translation ends with the key's name.
    const QString keypad = KeyName(Qt::Key_0, KeyPad::Keypad).chopped(1);
    // all_of is true for an empty list, so without the first test an empty row would show a lone
    // prefix.
    if (!keys.isEmpty() && std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
            return key.startsWith(keypad);
        })) {
        // The keys are a copy, so they can be cut in place: "숫자패드 1" and "숫자패드 7" become "숫자패드 1
        // 7".
        for (QString& key : keys) key.remove(0, keypad.size());
        return keypad + keys.join(QLatin1Char(' '));
    }
    return keys.join(QLatin1Char(' '));
}

ShortcutGroup SinglesNotes() {
    ShortcutGroup group{QCoreApplication::translate("KeyboardShortcuts", "노트 (싱글)"), {}};
    for (int panel = 0; panel < kPadPanels; ++panel) {
        // In singles both key sets write the same pad, so panel 0 gives one entry, "Z / 숫자패드 1".
        const QStringList keys =
            NoteKeys(ViewKeyAction::Note, panel) + NoteKeys(ViewKeyAction::KeypadNote, panel);
        group.entries.append(
            {keys.join(QStringLiteral(" / ")),
             QCoreApplication::translate("KeyboardShortcuts", "%1 노트 놓기/지우기")
                 .arg(PanelName(panel))});
    }
    return group;
}

// In doubles the letters keep the left pad and the keypad writes the right one.
ShortcutGroup DoublesNotes() {
    ShortcutGroup group{QCoreApplication::translate("KeyboardShortcuts", "노트 (더블)"), {}};
    // The meanings are only marked for translation here; the loop translates them. Each pad adds
    // five entries, the left pad's first.
    const std::pair<ViewKeyAction, const char*> pads[] = {
        {ViewKeyAction::Note,
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "왼쪽 발판 %1 노트 놓기/지우기")},
        {ViewKeyAction::KeypadNote,
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "오른쪽 발판 %1 노트 놓기/지우기")}};
    for (const auto& [action, meaning] : pads)
        for (int panel = 0; panel < kPadPanels; ++panel)
            group.entries.append(
                {NoteKeys(action, panel).join(QStringLiteral(" / ")),
                 QCoreApplication::translate("KeyboardShortcuts", meaning).arg(PanelName(panel))});
    return group;
}

// One entry per key set instead of one per panel: -1 asks NoteKeys for all five keys, which KeyRow
// puts on one line.
ShortcutGroup LongNotes() {
    ShortcutGroup group{QCoreApplication::translate("KeyboardShortcuts", "롱노트"), {}};
    group.entries.append(
        {KeyRow(NoteKeys(ViewKeyAction::Note, -1)),
         QCoreApplication::translate(
             "KeyboardShortcuts",
             "여러 행을 선택했을 때: 선택한 행마다 그 패널의 롱노트 (더블에서는 왼쪽 발판)")});
    group.entries.append(
        {KeyRow(NoteKeys(ViewKeyAction::KeypadNote, -1)),
         QCoreApplication::translate(
             "KeyboardShortcuts",
             "여러 행을 선택했을 때: 선택한 행마다 그 패널의 롱노트 (더블에서는 오른쪽 발판)")});
    return group;
}

// Where a movement key goes, and what it selects with Shift: whole texts
// each, as another language may not put "to" where Korean puts "까지".
struct MovementTexts {
    ViewKeyAction action;
    const char* move;
    const char* select;
};
// Needs a row for each action that IsMovement accepts; an action without one would be listed with
// an empty meaning.
constexpr MovementTexts kMovementTexts[] = {
    {ViewKeyAction::PreviousColumn, QT_TRANSLATE_NOOP("KeyboardShortcuts", "이전 열"),
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "이전 열까지 선택")},
    {ViewKeyAction::NextColumn, QT_TRANSLATE_NOOP("KeyboardShortcuts", "다음 열"),
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "다음 열까지 선택")},
    {ViewKeyAction::FirstRow, QT_TRANSLATE_NOOP("KeyboardShortcuts", "첫 행"),
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "첫 행까지 선택")},
    {ViewKeyAction::LastRow, QT_TRANSLATE_NOOP("KeyboardShortcuts", "마지막 행"),
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "마지막 행까지 선택")},
    {ViewKeyAction::RowUp, QT_TRANSLATE_NOOP("KeyboardShortcuts", "한 행 위"),
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "한 행 위까지 선택")},
    {ViewKeyAction::RowDown, QT_TRANSLATE_NOOP("KeyboardShortcuts", "한 행 아래"),
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "한 행 아래까지 선택")},
};

QString MovementMeaning(ViewKeyAction action, bool selecting) {
    for (const MovementTexts& texts : kMovementTexts)
        if (texts.action == action)
            return QCoreApplication::translate("KeyboardShortcuts",
                                               selecting ? texts.select : texts.move);
    return {};
}

// Shift with a movement key moves the cursor and keeps the selection's anchor.
ShortcutGroup Movement(const QString& title, bool selecting) {
    ShortcutGroup group{title, {}};
    const QString prefix = selecting ? QStringLiteral("Shift+") : QString();
    // Holds the entry's index, not a pointer, because appending may move the entries in memory.
    std::map<ViewKeyAction, qsizetype> entryOf;
    for (const ViewKeyBinding& binding : ViewKeyBindings()) {
        if (!IsMovement(binding.action)) continue;
        // The size is read before the append, so it is the index the new entry will get. PgUp
        // opens entry 0 for PreviousColumn; the left arrow finds 0 there and extends the keys to
        // "PgUp / ←".
        auto [at, added] = entryOf.try_emplace(binding.action, group.entries.size());
        if (added)
            group.entries.append(
                {BindingKeys(binding, prefix), MovementMeaning(binding.action, selecting)});
        else
            group.entries[at->second].keys += QStringLiteral(" / ") + BindingKeys(binding, prefix);
    }
    return group;
}

// The values index the list of groups in CommandGroups, so both must keep the same order.
enum class CommandGroup { Editing, Playback, View, File };

CommandGroup GroupOf(int id) {
    switch (id) {
        case cmd::PlayFromCursor:
        case cmd::Play:
        case cmd::Stop:
        case cmd::FollowPlayingRow:
        case cmd::AssistTick:
        case cmd::TestPlay:
        case cmd::TestPlayFromCursor:
        case cmd::Record: return CommandGroup::Playback;
        case cmd::ShowWaveform: return CommandGroup::View;
        case cmd::FileNew:
        case cmd::FileOpen:
        case cmd::FileSave:
        case cmd::FilePrint:
        case cmd::AppExit: return CommandGroup::File;
        default: break;
    }
    // The playback rates are a run of ids with an exclusive end, tested as a range rather than as
    // cases.
    if (id >= cmd::PlaybackRateFirst && id < cmd::PlaybackRateFirst + cmd::PlaybackRateCount)
        return CommandGroup::Playback;
    for (const cmd::SpeedCommand& speed : cmd::SpeedCommands)
        if (speed.id == id) return CommandGroup::View;
    // A command not named above lands in editing, so a new playback, view or file command has to
    // be added here.
    return CommandGroup::Editing;
}

// The keys of commands, from the view's table and the window's accelerators,
// in the order of the menus that hold them. A key whose command has no name
// does nothing and is left out.
QList<ShortcutGroup> CommandGroups() {
    // Gathers the keys per command first, so a command bound in both tables gets one entry, with
    // the view's keys before the accelerators.
    std::map<int, QStringList> keysOf;
    for (const ViewKeyBinding& binding : ViewKeyBindings())
        if (binding.action == ViewKeyAction::Command) keysOf[binding.value] << BindingKeys(binding);
    for (const Accelerator& accelerator : Accelerators())
        keysOf[accelerator.id]
            << QKeySequence(accelerator.keys).toString(QKeySequence::PortableText);

    // In the order of CommandGroup. A group that receives no entry is still returned with its
    // title.
    QList<ShortcutGroup> groups = {{QCoreApplication::translate("KeyboardShortcuts", "편집"), {}},
                                   {QCoreApplication::translate("KeyboardShortcuts", "재생"), {}},
                                   {QCoreApplication::translate("KeyboardShortcuts", "보기"), {}},
                                   {QCoreApplication::translate("KeyboardShortcuts", "파일"), {}}};
    // Ids without keys are passed over, so the menus can be walked unfiltered.
    auto add = [&](int id) {
        auto found = keysOf.find(id);
        if (found == keysOf.end()) return;
        const QString meaning = CommandMeaning(id);
        if (!meaning.isEmpty())
            groups[static_cast<int>(GroupOf(id))].entries.append(
                {found->second.join(QStringLiteral(" / ")), meaning});
        // Erased even when the command has no name: this lists a command found in two menus once,
        // and lets the loop over the leftovers end.
        keysOf.erase(found);
    };
    // Menu order comes first; commands with keys but no menu item follow in order of id.
    for (const PopupLayout& popup : DocumentMenuLayout())
        for (int id : popup.items) add(id);
    while (!keysOf.empty()) add(keysOf.begin()->first);
    return groups;
}

}  // namespace

QList<ShortcutGroup> KeyboardShortcutGroups() {
    QList<ShortcutGroup> groups = {
        SinglesNotes(), DoublesNotes(), LongNotes(),
        Movement(QCoreApplication::translate("KeyboardShortcuts", "이동"), false),
        Movement(QCoreApplication::translate("KeyboardShortcuts", "선택"), true)};
    return groups + CommandGroups();
}

QString KeyboardShortcutsMarkdown() {
    QString text;
    for (const ShortcutGroup& group : KeyboardShortcutGroups()) {
        // The blank line in front separates the heading from the table before it. One arg call
        // fills the three places together, so a percent sign in a title is not taken for a place.
        text += QStringLiteral("\n### %1\n\n| %2 | %3 |\n|---|---|\n")
                    .arg(group.title, QCoreApplication::translate("KeyboardShortcuts", "키"),
                         QCoreApplication::translate("KeyboardShortcuts", "동작"));
        for (const ShortcutEntry& entry : group.entries)
            text += QStringLiteral("| %1 | %2 |\n").arg(entry.keys, entry.meaning);
    }
    return text;
}

}  // namespace stepwright
