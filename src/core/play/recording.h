#pragma once
// Recording notes from the keyboard while the song plays: each press lands
// on the grid row nearest to when it was made (less the input latency), a
// key held clearly longer than a tap and let go on a later grid row makes a
// long note, and the whole run becomes one row patch, one undo step.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/chart_data.h"
#include "core/play/play_notes.h"
#include "core/play/record_grid.h"
#include "core/row_splice.h"

namespace stepwright {

struct RecordedNote {
    int lane = 0;
    int32_t firstRow = 0;
    int32_t lastRow = 0;  // after firstRow for a long note

    bool operator==(const RecordedNote&) const = default;
};

class Recording {
public:
    // `latencyMs`: how long after the sound a key event's time lies.
    // `longNoteMs`: a press held shorter than this, or than half a beat at
    // its row if that is longer, is a tap whatever the grid: a normal tap
    // lasts longer than the way to the next row of a fine grid.
    Recording(const PlayTimeline& timeline, RecordGrid grid, double latencyMs,
              double longNoteMs = kLongNoteMsDefault);

    static constexpr double kLongNoteMsDefault = 200;

    // Times are song times of the key events; a press outside the chart
    // records nothing.
    void Press(int lane, double songMs);
    void Release(int lane, double songMs);
    // Lets go of the keys still down when the run ends at `songMs`.
    void Finish(double songMs);

    // In the order the keys were let go.
    const std::vector<RecordedNote>& Notes() const { return notes_; }

private:
    double HalfBeatMsAt(int32_t row) const;

    PlayTimeline timeline_;
    RecordGridRows grid_;
    double latencyMs_;
    double longNoteMs_;
    struct HeldKey {
        int32_t row = 0;
        double songMs = 0;
    };
    std::array<std::optional<HeldKey>, kDoubleLanes> pressedAt_;
    std::vector<RecordedNote> notes_;
};

// The recorded notes written into the chart's rows, as one patch over the
// rows they touch: a tap puts a note on an empty panel (a long note already
// there stays whole), a long note puts long-note pieces on every row it
// spans. A long note recorded right against another one in its lane joins
// it, as the chart cannot hold two touching long notes apart. Nothing when
// no row changes.
std::optional<RowPatch> RecordedNotesPatch(const ChartData& chart,
                                           const std::vector<RecordedNote>& notes);

}  // namespace stepwright
