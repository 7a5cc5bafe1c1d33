#pragma once
// Every key of the program, grouped for reading: made from the chart view's
// key table and the window's accelerators, never written out by hand, so the
// 키보드 단축키 window and the README list what the keys really do.

#include <QList>
#include <QString>

namespace stepwright {

struct ShortcutEntry {
    QString keys;  // "Ctrl+S", "PgUp / ←", "Z / 숫자패드 1"
    QString meaning;
};

struct ShortcutGroup {
    QString title;
    QList<ShortcutEntry> entries;
};

QList<ShortcutGroup> KeyboardShortcutGroups();

// The groups as Markdown: a "###" heading and a two-column table each.
QString KeyboardShortcutsMarkdown();

}  // namespace stepwright
