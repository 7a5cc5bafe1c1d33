#pragma once
// One run of a test play: judges presses and releases of the lanes against
// the chart's notes as the song goes on, and keeps the combo, the count of
// each judgement and the offset of every hit.
//
// A press judges the unjudged note of its lane nearest to it within the Bad
// window; a note the song passes by more than the Bad window is a Miss. A
// long note is judged twice: its head like a tap, its end Perfect when the
// key is held to it (or let go within the release window before it) and
// Miss when the key is let go earlier; a long note whose head is missed
// misses its end too. So a chart of T taps and L long notes gives T + 2L
// judgements. Autoplay hits every note at its own time: all Perfect,
// offsets 0.
//
// Calls come in song-time order: the presses and releases of a frame, then
// Advance with the frame's song time.

#include <array>
#include <cstddef>
#include <vector>

#include "core/play/judgement.h"
#include "core/play/play_notes.h"

namespace stepwright {

enum class PlayMode { Keyboard, Autoplay };

enum class NoteProgress {
    Skipped,  // starts before the run did: not played, not counted
    Waiting,
    Holding,  // a long note whose head was hit, still held
    Hit,      // a tap hit, or a long note held to its end
    Missed,   // a tap or head missed, or a long note let go early
};

struct JudgementEvent {
    size_t note = 0;  // index into Notes()
    int lane = 0;
    Judgement judgement = Judgement::Miss;
    bool tail = false;    // the end of a long note
    double offsetMs = 0;  // press - note time, positive when late; 0 for ends and misses
    double songMs = 0;    // when it was judged
    int combo = 0;        // the combo after it
};

class JudgementSession {
public:
    // Notes as CollectPlayNotes gives them; those starting before `fromMs`
    // (the run starts from a later row) are skipped.
    JudgementSession(std::vector<PlayNote> notes, PlayMode mode, double fromMs,
                     JudgementWindows windows = {});

    void Press(int lane, double songMs);
    void Release(int lane, double songMs);
    // The song has reached `songMs`: passed notes are missed, held long notes
    // that reach their end are complete, autoplay hits what is due.
    void Advance(double songMs);

    const std::vector<PlayNote>& Notes() const { return notes_; }
    NoteProgress ProgressOf(size_t note) const { return progress_[note]; }
    // Whether the lane's key is down (in autoplay: a long note is being held).
    bool IsLaneHeld(int lane) const;
    // Every note played has its judgements.
    bool IsOver() const { return unfinished_ == 0; }

    int Combo() const { return combo_; }
    int MaxCombo() const { return maxCombo_; }
    int Count(Judgement judgement) const { return counts_[static_cast<size_t>(judgement)]; }
    // Of every head and tap hit, in the order they were hit.
    const std::vector<double>& Offsets() const { return offsets_; }
    const std::vector<JudgementEvent>& Events() const { return events_; }

private:
    static constexpr size_t kNoNote = static_cast<size_t>(-1);
    bool IsLane(int lane) const { return lane >= 0 && lane < kDoubleLanes; }
    void Record(size_t note, Judgement judgement, bool tail, double offsetMs, double songMs);
    void HitHead(size_t note, Judgement judgement, double offsetMs, double songMs);
    void EndHold(int lane, Judgement judgement, double songMs);
    size_t NearestWaitingNote(int lane, double songMs);

    std::vector<PlayNote> notes_;
    std::vector<NoteProgress> progress_;
    PlayMode mode_;
    JudgementWindows windows_;

    std::array<std::vector<size_t>, kDoubleLanes> laneNotes_;
    std::array<size_t, kDoubleLanes> laneFirstWaiting_{};  // into laneNotes_
    std::array<size_t, kDoubleLanes> held_;                // the long note held, or kNoNote
    std::array<bool, kDoubleLanes> keyDown_{};
    size_t nextToPass_ = 0;  // notes before it are no longer Waiting
    size_t unfinished_ = 0;

    int combo_ = 0;
    int maxCombo_ = 0;
    std::array<int, kJudgementCount> counts_{};
    std::vector<double> offsets_;
    std::vector<JudgementEvent> events_;
};

}  // namespace stepwright
