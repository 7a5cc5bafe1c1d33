#pragma once
// Which notes of a test-play run are in sight at the song time reached, and
// where: a note's top lies on the receptors when the song reaches it, and
// (the note's beat - the beat reached) * speed * pixels per beat below them
// before. Notes hit are gone; a long note being held keeps its head on the
// receptor while its body runs in.

#include <cstddef>

#include "core/play/judgement_session.h"
#include "render/playfield.h"

namespace stepwright {

class FieldNotes {
public:
    // Adds the notes in sight to `frame`. Calls must come with a beat that
    // never goes back by more than a beat, as a playing song's does.
    void Place(const JudgementSession& session, const PlayfieldGeometry& geometry, double nowBeat,
               int speed, PlayfieldFrame& frame);

private:
    // Every note before it has scrolled out of the top for good.
    size_t m_first = 0;
};

}  // namespace stepwright
