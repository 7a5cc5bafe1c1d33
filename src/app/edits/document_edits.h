#pragma once
// Edits of a chart that the editor makes from more than a key press: a header
// field as the song bar or a dialog sets it, the tempo finder's results, and a
// note that makes a SINGLE chart DOUBLE. Each is one undo step.

#include <QString>
#include <vector>

#include "core/song_info.h"
#include "core/tempo_changes.h"

class QUndoCommand;

namespace stepwright {

class CStepwrightDoc;

// A header field set to `text` as the bar would show it.
void EditSongField(CStepwrightDoc& document, SongField field, const QString& text);
// BPM and STARTTIME from the song's analysis and, for a song whose tempo
// changes, tempo commands on the rows where the later tempos begin. Changes
// past the last row are left out.
void ApplyTempoAndStart(CStepwrightDoc& document, const QString& bpm, int startHundredths,
                        const std::vector<TempoChange>& changes = {});
// The player field set to DOUBLE and `command` as one undo step, named after
// the command.
void PushEditMakingDouble(CStepwrightDoc& document, QUndoCommand* command);

}  // namespace stepwright
