#pragma once
// One open chart: the ChartData, its file path and title, and its undo
// stack. Every change of the chart is a command pushed on that stack; the
// stack's clean state is the document's modified flag; the commands are made
// in edits/. The document tells its views and frame what changed through
// signals, in the chart's own terms, and includes neither; it asks the user
// nothing (document_prompts.h does) and reports the results of opening and
// saving as values.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <memory>
#include <vector>

#include "app/commands/command_handlers.h"
#include "app/document/cursor_rows.h"
#include "core/chart_data.h"
#include "core/row_positions.h"

namespace stepwright {

struct OpenOutcome {
    enum Result { Opened, Unreadable, Invalid } result = Opened;
    QString reason;           // why not, for Unreadable and Invalid
    bool readAsUtf8 = false;  // opened, but the file was not in code page 949
};

struct SaveOutcome {
    bool ok = false;
    QString error;
    // The tags of the fields the file holds otherwise than the chart.
    QStringList fieldsSavedOtherwise;
    size_t replacedCharacters = 0;  // characters code page 949 cannot hold, saved as "?"
};

class CStepwrightDoc : public QObject {
    Q_OBJECT
public:
    CStepwrightDoc();
    ~CStepwrightDoc() override;

    const ChartData& Chart() const { return m_chart; }
    // The timing tables are no part of the chart's content: playback builds
    // them anew without an edit, for the assist tick's clicks.
    void BuildRowTimes() { m_chart.BuildRowTimes(); }
    // Replaces the chart as a new file would: history cleared, unmodified.
    // `opened`: as a chart read from a file, so views take its mode.
    void ResetChart(ChartData chart, bool opened = false);

    QUndoStack& UndoStack() { return m_undoStack; }
    // Pushes a change and runs it.
    void PushEdit(QUndoCommand* command) { m_undoStack.push(command); }

    // For undo commands only: the chart they change, and what they tell the
    // views afterwards.
    ChartData& EditableChart() { return m_chart; }
    // Rows or row commands changed from `fromRow` on.
    void NotifyRowsChanged(int32_t fromRow);
    void NotifyStepsChanged(int32_t firstRow, int32_t lastRow) {
        emit stepsChanged(firstRow, lastRow);
    }
    void NotifySongFieldChanged(SongField field);
    void RestoreCursor(CursorRows rows) { emit cursorRestored(rows); }

    // The beat and time of a row (0 <= row < RowCount()), from a table that
    // the document keeps up to date with its edits.
    RowPlace PlaceOfRow(int32_t row) { return m_positions.At(m_chart, row); }
    int64_t SoundTimeOfRow(int32_t row) { return m_positions.SoundTimeOf(m_chart, row); }
    // Where playing from a row starts, and the row playing at a time of the
    // song: the same table, so that following the song and playing from the
    // cursor agree with the beat and time the status bar shows.
    int64_t PlayStartOfRow(int32_t row) { return m_positions.At(m_chart, row).timeMs; }
    int32_t RowPlayingAt(int64_t ms) { return m_positions.RowAt(m_chart, ms); }

    bool IsModified() const { return !m_undoStack.isClean(); }
    // False marks the chart as saved as it is now; true marks it modified
    // for good (no undo makes it clean again).
    void SetModifiedFlag(bool modified);
    QString GetPathName() const { return m_pathName; }
    QString GetTitle() const { return m_title; }
    // Where the first save of an untitled chart proposes to go (an imported
    // chart: beside its source), and the folder its file fields name files
    // of until then; empty for none.
    void SetSaveFolder(const QString& folder) { m_saveFolder = folder; }
    // The path a save dialog proposes: the chart's own; for an untitled
    // chart, in the save folder or else its song's folder (else the current
    // one), named after the chart's title.
    QString ProposedSavePath() const;
    // The file a file field (SONGFILE, ...) names: in a saved chart the
    // value joined to the chart's folder as it stands; in an untitled one a
    // full path as it is, or a name in the save folder. Empty when an
    // untitled chart has no folder to find the name in.
    QString FileFieldPath(const std::wstring& value) const;
    // The song playback, the waveform and the tempo finder read: the song
    // field, or song.mp3 when it is empty.
    QString SongPath() const;
    void SetTitle(const QString& title);
    // Sets the path and the title that follows from it.
    void SetPathName(const QString& path);

    CommandHandlers& Commands() { return m_commands; }

    // The document's steps of new, open and save. An open that fails leaves
    // the chart as it was; a save that succeeds makes `path` the chart's
    // path and the chart unmodified.
    bool OnNewDocument();
    OpenOutcome OnOpenDocument(const QString& path);
    SaveOutcome OnSaveDocument(const QString& path);

signals:
    void titleChanged(const QString& title);
    // A path was opened or saved to: it belongs in the recent-file list.
    void pathUsed(const QString& path);
    void modifiedChanged(bool modified);
    // Rows or row commands changed from `fromRow` on: views lay the chart out again.
    void rowsChanged(int32_t fromRow);
    // Only codes of existing rows firstRow..lastRow changed: views repaint.
    void stepsChanged(int32_t firstRow, int32_t lastRow);
    // A header field changed.
    void songFieldChanged(SongField field);
    // A new or opened chart replaced the old one; `opened` when from a file.
    void chartReplaced(bool opened);
    // An undo or redo puts the cursor and anchor back where they were.
    void cursorRestored(CursorRows rows);

private:
    ChartData m_chart;
    RowPositionTable m_positions;
    QUndoStack m_undoStack;
    QString m_pathName;
    QString m_title;
    QString m_saveFolder;
    CommandHandlers m_commands;
};

// The open and save dialogs' filter and the chart extension.
QString ChartFileFilter();
QString ChartFileSuffix();

}  // namespace stepwright
