/*
 * Turns edits of several parts into commands on the document's undo stack, grouped in macros so
 * that one undo reverts the whole group. Pushing a command runs it at once, so later steps see the
 * chart as changed by earlier ones.
 */
#include "app/edits/document_edits.h"

#include "app/document/stepwright_doc.h"
#include "app/edits/row_edit_commands.h"
#include "app/edits/song_field_command.h"

namespace stepwright {

void EditSongField(CStepwrightDoc& document, SongField field, const QString& text) {
    document.PushEdit(new SongFieldCommand(document, field, text));
}

void ApplyTempoAndStart(CStepwrightDoc& document, const QString& bpm, int startHundredths,
                        const std::vector<TempoChange>& changes) {
    QUndoStack& undo = document.UndoStack();
    undo.beginMacro(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "BPM 찾기")));
    // Both fields must be set before the tempo changes are placed. They stay two commands inside
    // the macro, since field commands merge only when the field is the same.
    EditSongField(document, SongField::BPM, bpm);
    EditSongField(document, SongField::STARTTIME, QString::number(startHundredths));
    // Placed by the timing that the new header gives.
    for (RowSplice& splice : PlaceTempoChanges(document.Chart(), changes).splices)
        document.PushEdit(new RowSpliceCommand(
            document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "BPM 찾기")),
            std::move(splice), std::nullopt, std::nullopt));
    undo.endMacro();
}

void PushEditMakingDouble(CStepwrightDoc& document, QUndoCommand* command) {
    QUndoStack& undo = document.UndoStack();
    undo.beginMacro(command->text());
    // Goes first, so that the command already runs on a DOUBLE chart; undo reverses the order.
    EditSongField(document, SongField::PLAYER, QStringLiteral("DOUBLE"));
    document.PushEdit(command);
    undo.endMacro();
}

}  // namespace stepwright
