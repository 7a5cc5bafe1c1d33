/*
 * Walks the session's notes from the first that can still be in sight, skips those already hit or
 * skipped, and adds the rest to the frame with pixel positions for head and tail.
 */
#include "app/testplay/field_notes.h"

namespace stepwright {

void FieldNotes::Place(const JudgementSession& session, const PlayfieldGeometry& geometry,
                       double nowBeat, int speed, PlayfieldFrame& frame) {
    // At 60 pixels per beat and speed 2, a note 1.5 beats ahead lies 180 pixels below the
    // receptors.
    const double pixelsPerBeat = geometry.pixelsPerBeat * speed;
    const auto yOf = [&](double beat) {
        return geometry.receptorY + (beat - nowBeat) * pixelsPerBeat;
    };
    // A beat of slack, so that a clock that eases back a little finds its
    // notes still there.
    const double topBeat = nowBeat - (geometry.receptorY + geometry.laneWidth) / pixelsPerBeat - 1;
    const double bottomBeat = nowBeat + (geometry.height - geometry.receptorY) / pixelsPerBeat;
    const std::vector<PlayNote>& notes = session.Notes();
    while (m_first < notes.size() && notes[m_first].endBeat < topBeat) ++m_first;

    for (size_t index = m_first; index < notes.size(); ++index) {
        const PlayNote& note = notes[index];
        // Ending here relies on the notes being in order of startBeat.
        if (note.startBeat > bottomBeat) break;
        // A long note still in sight holds m_first back, so shorter notes behind it that have
        // already left are passed over here.
        if (note.lane >= frame.lanes || note.endBeat < topBeat) continue;
        const NoteProgress progress = session.ProgressOf(index);
        if (progress == NoteProgress::Skipped || progress == NoteProgress::Hit) continue;
        PlayfieldNote placed;
        placed.lane = note.lane;
        placed.longNote = note.IsLong();
        placed.headY = progress == NoteProgress::Holding ? geometry.receptorY : yOf(note.startBeat);
        placed.tailY = placed.longNote ? yOf(note.endBeat) : placed.headY;
        // Once a held note's end has passed the receptors, its tail would lie above the pinned
        // head.
        if (placed.tailY < placed.headY) placed.tailY = placed.headY;
        frame.notes.push_back(placed);
    }
}

}  // namespace stepwright
