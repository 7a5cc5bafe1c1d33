/*
 * Judges notes from two sides: Press picks a waiting note of the lane and hits its head, while
 * Advance sweeps the notes in time order and misses, or in autoplay hits, those the song has
 * passed. Both end in Record, which updates the counts, the combo and the event list together. A
 * long note whose head was hit stays in held_ for its lane until Release or Advance ends it. Song
 * times must not go backwards, since the sweep and the lane cursors only move forward.
 */
#include "core/play/judgement_session.h"

#include <algorithm>
#include <cmath>

namespace stepwright {

JudgementSession::JudgementSession(std::vector<PlayNote> notes, PlayMode mode, double fromMs,
                                   JudgementWindows windows)
    : notes_(std::move(notes)), mode_(mode), windows_(windows) {
    held_.fill(kNoNote);
    progress_.reserve(notes_.size());
    for (size_t i = 0; i < notes_.size(); ++i) {
        const PlayNote& note = notes_[i];
        // A skipped note enters neither laneNotes_ nor unfinished_, so it can't be hit and doesn't
        // keep the run from ending. laneNotes_ inherits the order of notes_, which
        // NearestWaitingNote needs to be by start time.
        const bool played = note.startMs >= fromMs && IsLane(note.lane);
        progress_.push_back(played ? NoteProgress::Waiting : NoteProgress::Skipped);
        if (!played) continue;
        ++unfinished_;
        laneNotes_[static_cast<size_t>(note.lane)].push_back(i);
    }
}

bool JudgementSession::IsLaneHeld(int lane) const {
    if (!IsLane(lane)) return false;
    if (mode_ == PlayMode::Autoplay) return held_[static_cast<size_t>(lane)] != kNoNote;
    return keyDown_[static_cast<size_t>(lane)];
}

void JudgementSession::Record(size_t note, Judgement judgement, bool tail, double offsetMs,
                              double songMs) {
    ++counts_[static_cast<size_t>(judgement)];
    combo_ = KeepsCombo(judgement) ? combo_ + 1 : 0;
    maxCombo_ = std::max(maxCombo_, combo_);
    events_.push_back({note, notes_[note].lane, judgement, tail, offsetMs, songMs, combo_});
}

void JudgementSession::HitHead(size_t note, Judgement judgement, double offsetMs, double songMs) {
    Record(note, judgement, false, offsetMs, songMs);
    offsets_.push_back(offsetMs);
    // A long note stays unfinished until EndHold, so unfinished_ drops once per note, not once per
    // judgement.
    if (notes_[note].IsLong()) {
        progress_[note] = NoteProgress::Holding;
        held_[static_cast<size_t>(notes_[note].lane)] = note;
    } else {
        progress_[note] = NoteProgress::Hit;
        --unfinished_;
    }
}

void JudgementSession::EndHold(int lane, Judgement judgement, double songMs) {
    // The lane must be holding a note. This is a reference, so it may be cleared only after the
    // lines below have used the index.
    size_t& held = held_[static_cast<size_t>(lane)];
    Record(held, judgement, true, 0, songMs);
    progress_[held] = judgement == Judgement::Miss ? NoteProgress::Missed : NoteProgress::Hit;
    --unfinished_;
    held = kNoNote;
}

size_t JudgementSession::NearestWaitingNote(int lane, double songMs) {
    const std::vector<size_t>& candidates = laneNotes_[static_cast<size_t>(lane)];
    size_t& first = laneFirstWaiting_[static_cast<size_t>(lane)];
    // Judged notes never go back to Waiting, so the cursor can pass them for good.
    while (first < candidates.size() && progress_[candidates[first]] != NoteProgress::Waiting)
        ++first;
    size_t nearest = kNoNote;
    double nearestDistance = 0;
    for (size_t k = first; k < candidates.size(); ++k) {
        const size_t note = candidates[k];
        const double offset = songMs - notes_[note].startMs;
        // Later notes lie farther still.
        if (offset < -windows_.badMs) break;
        if (progress_[note] != NoteProgress::Waiting || std::abs(offset) > windows_.badMs) continue;
        // The strict comparison gives a tie to the earlier note: with notes at 1000 and 1100, a
        // press at 1050 takes the one at 1000.
        if (nearest == kNoNote || std::abs(offset) < nearestDistance) {
            nearest = note;
            nearestDistance = std::abs(offset);
        }
    }
    return nearest;
}

void JudgementSession::Press(int lane, double songMs) {
    if (mode_ == PlayMode::Autoplay || !IsLane(lane)) return;
    bool& down = keyDown_[static_cast<size_t>(lane)];
    // A key's repeats are not presses.
    if (down) return;
    down = true;
    const size_t note = NearestWaitingNote(lane, songMs);
    if (note == kNoNote) return;
    const double offset = songMs - notes_[note].startMs;
    // Judge can't come back empty here, because the note was chosen within badMs.
    HitHead(note, *windows_.Judge(offset), offset, songMs);
}

void JudgementSession::Release(int lane, double songMs) {
    if (mode_ == PlayMode::Autoplay || !IsLane(lane)) return;
    keyDown_[static_cast<size_t>(lane)] = false;
    const size_t held = held_[static_cast<size_t>(lane)];
    if (held == kNoNote) return;
    // With an end at 2000 and a release window of 83.3, letting go from 1916.7 on is Perfect.
    const bool heldToTheEnd = songMs >= notes_[held].endMs - windows_.releaseMs;
    EndHold(lane, heldToTheEnd ? Judgement::Perfect : Judgement::Miss, songMs);
}

void JudgementSession::Advance(double songMs) {
    const bool autoplay = mode_ == PlayMode::Autoplay;
    // Autoplay hits a note once it is due; a player has until the Bad
    // window has passed it.
    const double passedAfter = autoplay ? 0.0 : windows_.badMs;
    for (; nextToPass_ < notes_.size(); ++nextToPass_) {
        const PlayNote& note = notes_[nextToPass_];
        // At exactly badMs a press still counts, so the note is left alone: with the default
        // window, a note at 1000 is missed only once the song is past 1166.7.
        if (autoplay ? note.startMs > songMs : note.startMs + passedAfter >= songMs) break;
        // This also keeps skipped notes, whose lane may be out of range, away from the lane
        // lookups below.
        if (progress_[nextToPass_] != NoteProgress::Waiting) continue;
        if (autoplay) {
            // A long note of the lane ended before this one starts.
            if (held_[static_cast<size_t>(note.lane)] != kNoNote)
                EndHold(note.lane, Judgement::Perfect,
                        notes_[held_[static_cast<size_t>(note.lane)]].endMs);
            HitHead(nextToPass_, Judgement::Perfect, 0, note.startMs);
            continue;
        }
        Record(nextToPass_, Judgement::Miss, false, 0, songMs);
        if (note.IsLong()) Record(nextToPass_, Judgement::Miss, true, 0, songMs);
        progress_[nextToPass_] = NoteProgress::Missed;
        --unfinished_;
    }
    for (int lane = 0; lane < kDoubleLanes; ++lane) {
        const size_t held = held_[static_cast<size_t>(lane)];
        // The end is recorded at the note's own time, not the frame's. Running after the sweep,
        // this also completes an autoplay note that starts and ends within one frame.
        if (held != kNoNote && notes_[held].endMs <= songMs)
            EndHold(lane, Judgement::Perfect, notes_[held].endMs);
    }
}

}  // namespace stepwright
