#pragma once
// The soak's folder: charts and a song it writes itself from the seed, .ssc
// and .ucs files to import, the names its save and export dialogs are
// answered with, and texts for the clipboard, the bar and the dialogs.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace stepwright {

class SoakRandom;

class SoakFiles {
public:
    // Writes the song and the starting charts. False when the folder or a
    // file cannot be made.
    bool Create(SoakRandom& random);

    QString Folder() const { return m_dir.path(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The chart the editor opens at start-up.
    QString FirstChart() const { return Path(QStringLiteral("first.ptn")); }

    // A name for a save dialog of the given extension ("ptn", "ssc", "ucs", "png").
    QString SaveName(SoakRandom& random, const QString& extension) const;
    // An existing file of the folder with one of the extensions; empty when none.
    QString ExistingFile(SoakRandom& random, const QStringList& extensions) const;

    // Clipboard text: step rows with commands, mostly valid, sometimes not.
    QString ClipboardText(SoakRandom& random) const;
    // The row command editor's text, mostly valid.
    QString RowCommandText(SoakRandom& random) const;
    // A value for an integer or text field of the bar or of a dialog.
    QString NumberText(SoakRandom& random) const;
    QString FieldText(SoakRandom& random, int control) const;

private:
    QTemporaryDir m_dir;
};

// A chart of `rows` step rows with notes, long notes and row commands, as
// UTF-8 lines (WriteChart makes code page 949 of them).
QStringList RandomChartLines(SoakRandom& random, int rows, bool doubles);

}  // namespace stepwright
