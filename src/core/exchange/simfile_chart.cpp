// Reading one pump chart of a simfile: its notes are laid on rows of ours,
// one region per stretch of constant tempo and tick count, with the fewest
// rows a beat that put every note, hold end, stop and delay on a row. Warps
// and stretches too fast for a row of ours take only the rows they need.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "core/codepage.h"
#include "core/exchange/decimal_text.h"
#include "core/exchange/simfile_chart.h"
#include "core/exchange/simfile_notes.h"
#include "core/exchange/ssc_timing.h"
#include "core/exchange/timed_rows.h"

namespace stepwright::exchange {
namespace {

const char* const kTimingTags[] = {"OFFSET",         "BPMS",       "STOPS",  "DELAYS", "WARPS",
                                   "TIMESIGNATURES", "TICKCOUNTS", "COMBOS", "SPEEDS", "SCROLLS",
                                   "FAKES",          "LABELS",     "FREEZES"};

bool IsTimingTag(const std::string& name) {
    return std::any_of(std::begin(kTimingTags), std::end(kTimingTags),
                       [&](const char* t) { return name == t; });
}

// A chart's timing tags replace the song's only when one of them holds an
// entry; its own #OFFSET alone does not (StepMania then plays the song's
// timing with the song's offset).
bool HasOwnTiming(const Simfile::Tags& tags) {
    return std::any_of(tags.values.begin(), tags.values.end(), [](const auto& tag) {
        return IsTimingTag(tag.first) && tag.first != "OFFSET" && !Trimmed(tag.second).empty();
    });
}

constexpr long double kInstant = std::numeric_limits<long double>::infinity();

// Stretches of the chart [from, to) in 48ths, merged where they overlap.
struct Span {
    int64_t from, to;
};

std::vector<Span> MergedSpans(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> merged;
    for (const Span& span : spans) {
        if (span.to <= span.from) continue;
        if (!merged.empty() && span.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, span.to);
        else
            merged.push_back(span);
    }
    return merged;
}

bool Inside(const std::vector<Span>& spans, int64_t position) {
    const auto after = std::upper_bound(spans.begin(), spans.end(), position,
                                        [](int64_t p, const Span& span) { return p < span.from; });
    return after != spans.begin() && position < std::prev(after)->to;
}

// The value of the last entry at or before a position (binary search: a
// file may hold millions of entries).
long double ValueAt(const std::vector<TimingEntry>& entries, int64_t position, long double before) {
    const auto after =
        std::upper_bound(entries.begin(), entries.end(), position,
                         [](int64_t p, const TimingEntry& entry) { return p < entry.position; });
    return after == entries.begin() ? before : std::prev(after)->values[0];
}

bool HasEntryAt(const std::vector<TimingEntry>& entries, int64_t position) {
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), position,
                         [](const TimingEntry& entry, int64_t p) { return entry.position < p; });
    return found != entries.end() && found->position == position;
}

std::string BeatText(int64_t position) { return DecimalText(position, 48, 3); }

struct Timing {
    std::vector<TimingEntry> bpms, stops, delays, ticks;
    std::vector<Span> warps, fakes;
    // Where a pause the song ends in begins: no note from here on is reached.
    int64_t unreached = std::numeric_limits<int64_t>::max();
};

struct Hold {
    int64_t from, to;
    int column;
};

// The file's positions are StepMania's 48ths of a beat. Rows are laid on
// twice as fine a grid, so that a hold ending a 48th before the next hold of
// its panel starts can still have an empty row between them.
constexpr int64_t kFiner = 2;
constexpr int64_t kPerBeat = 48 * kFiner;

void ToFinerGrid(Timing& timing) {
    for (auto* list : {&timing.bpms, &timing.stops, &timing.delays, &timing.ticks})
        for (TimingEntry& entry : *list) entry.position *= kFiner;
    for (auto* spans : {&timing.warps, &timing.fakes})
        for (Span& span : *spans) span = {span.from * kFiner, span.to * kFiner};
    if (timing.unreached != std::numeric_limits<int64_t>::max()) timing.unreached *= kFiner;
}

// Rows for the needed positions, in regions between changes of tempo, tick
// count and warps. A region takes rows on an even grid, or, inside a warp or
// where that grid's rows would come faster than a row of ours can, only the
// rows its notes and pauses need, each as long as the stretch to the next.
// False when that takes more rows than a chart holds.
bool LayRows(std::vector<int64_t> needed, const std::vector<int64_t>& changes, const Timing& timing,
             TimedChart& timed, std::vector<int64_t>& positions) {
    timed.rows.clear();
    positions.clear();
    needed.insert(needed.end(), changes.begin(), changes.end());
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
    const int64_t last = needed.back();
    size_t next = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        const int64_t from = changes[i];
        const bool final = i + 1 == changes.size();
        const int64_t to = final ? last + 1 : changes[i + 1];
        const size_t first = next;
        int64_t step = kPerBeat;
        while (next < needed.size() && needed[next] < to)
            step = std::gcd(step, needed[next++] - from);
        if (!final) step = std::gcd(step, to - from);
        const auto tickCount = static_cast<int64_t>(ValueAt(timing.ticks, from, 4));
        if (tickCount >= 1 && 48 % tickCount == 0) step = std::gcd(step, kPerBeat / tickCount);
        const int32_t tick = static_cast<int32_t>(kPerBeat / step);
        // Before the first tempo entry its tempo holds, as in StepMania.
        const long double bpm = ValueAt(timing.bpms, from, timing.bpms.front().values[0]);
        const bool warp = Inside(timing.warps, from);
        if (!warp && bpm * tick <= kMaxRowsPerMinute) {
            if (static_cast<int64_t>(timed.rows.size()) + (to - from + step - 1) / step > kMaxRows)
                return false;
            for (int64_t q = from; q < to; q += step) {
                positions.push_back(q);
                timed.rows.push_back({StepRow(), tick, bpm * tick, 0});
            }
            continue;
        }
        for (size_t k = first; k < next; ++k) {
            const int64_t gap = (k + 1 < next ? needed[k + 1] : to) - needed[k];
            positions.push_back(needed[k]);
            timed.rows.push_back({StepRow(), tick,
                                  warp ? kInstant : bpm * kPerBeat / static_cast<long double>(gap),
                                  0});
        }
    }
    return static_cast<int64_t>(timed.rows.size()) <= kMaxRows;
}

class SscReader {
public:
    SscReader(const Simfile::Tags& song, const Simfile::Chart& chart, SimfileKind kind)
        : song_(song), chart_(chart), kind_(kind), ownTiming_(HasOwnTiming(chart.tags)) {}
    ImportResult Read();

private:
    struct TagRef {
        std::string value;
        size_t line = 0;
    };
    bool Refuse(Refusal why) {
        exchange::Refuse(result_, std::move(why));
        return false;
    }
    bool Refuse(RefusalCode code, std::vector<std::string> args, size_t line) {
        return Refuse({code, std::move(args), line});
    }
    void Warn(NoticeCode code, std::vector<std::string> args = {}) {
        result_.warnings.push_back({code, std::move(args)});
    }
    void Warn(NoticeCode code, size_t count) { Warn(code, {std::to_string(count)}); }
    TagRef TagOf(const std::string& name) const;
    std::string Tag(const std::string& name) const { return TagOf(name).value; }
    bool ReadList(const char* name, std::vector<TimingEntry>& entries,
                  size_t* negativeBeats = nullptr);
    bool ReadSpans(const char* name, std::vector<Span>& spans);
    bool ReadTiming(Timing& timing);
    bool Build(const std::vector<NoteEvent>& notes, int columns);

    ImportResult result_;
    const Simfile::Tags& song_;
    const Simfile::Chart& chart_;
    SimfileKind kind_;
    bool ownTiming_;
};

SscReader::TagRef SscReader::TagOf(const std::string& name) const {
    const auto from = [&](const Simfile::Tags& tags) -> TagRef {
        const auto found = tags.values.find(name);
        if (found == tags.values.end()) return {};
        return {found->second, tags.lines.at(name)};
    };
    const bool own = chart_.tags.values.count(name) > 0;
    if (!IsTimingTag(name)) return own ? from(chart_.tags) : from(song_);
    if (!ownTiming_) return from(song_);
    if (own) return from(chart_.tags);
    return name == "OFFSET" ? from(song_) : TagRef();
}

bool SscReader::ReadList(const char* name, std::vector<TimingEntry>& entries,
                         size_t* negativeBeats) {
    TagRef tag = TagOf(name);
    // Older .sm files call stops freezes.
    if (kind_ == SimfileKind::Sm && std::string(name) == "STOPS" && Trimmed(tag.value).empty())
        tag = TagOf("FREEZES");
    Refusal refusal;
    if (!ParseTimingList(name, tag.value, 1, kMaxPosition, entries, &refusal, negativeBeats)) {
        refusal.line = tag.line;
        return Refuse(std::move(refusal));
    }
    return true;
}

bool SscReader::ReadSpans(const char* name, std::vector<Span>& spans) {
    std::vector<TimingEntry> entries;
    if (!ReadList(name, entries)) return false;
    for (const TimingEntry& entry : entries) {
        const long double length = std::round(entry.values[0] * 48);
        if (length < 0)
            return Refuse(RefusalCode::NegativeLength, {name, BeatText(entry.position)},
                          TagOf(name).line);
        spans.push_back(
            {entry.position,
             entry.position + static_cast<int64_t>(std::min<long double>(length, kMaxPosition))});
    }
    spans = MergedSpans(std::move(spans));
    return true;
}

bool SscReader::ReadTiming(Timing& timing) {
    size_t negativeTicks = 0;
    if (!ReadList("BPMS", timing.bpms) || !ReadList("STOPS", timing.stops) ||
        !ReadList("DELAYS", timing.delays) ||
        !ReadList("TICKCOUNTS", timing.ticks, &negativeTicks) ||
        !ReadSpans("WARPS", timing.warps) || !ReadSpans("FAKES", timing.fakes))
        return false;
    if (negativeTicks) Warn(NoticeCode::NegativeTicksLeftOut, negativeTicks);
    if (timing.bpms.empty()) {
        timing.bpms.push_back({0, {60}});
        Warn(NoticeCode::NoTempo);
    }
    for (const TimingEntry& bpm : timing.bpms)
        if (!(bpm.values[0] > 0))
            return Refuse(RefusalCode::TempoNotAboveZero,
                          {ValueText(bpm.values[0]), BeatText(bpm.position)}, TagOf("BPMS").line);
    // A pause of more than a day (a chart's way of holding its last picture
    // to the end of the song) is one the song ends in: it is left out, and
    // the notes after it, which the game never reaches, with it.
    size_t endless = 0;
    for (const char* name : {"STOPS", "DELAYS"}) {
        const bool stop = std::string(name) == "STOPS";
        std::vector<TimingEntry>& pauses = stop ? timing.stops : timing.delays;
        for (const TimingEntry& pause : pauses) {
            if (pause.values[0] < 0)
                return Refuse(RefusalCode::PauseOutOfRange,
                              {ValueText(pause.values[0]), BeatText(pause.position)},
                              TagOf(name).line);
            // A stop comes after the notes of its beat, a delay before them.
            if (pause.values[0] * 1000 > kMaxMilliseconds)
                timing.unreached =
                    std::min(timing.unreached, stop ? pause.position + 1 : pause.position);
        }
        endless += static_cast<size_t>(std::erase_if(pauses, [](const TimingEntry& pause) {
            return pause.values[0] * 1000 > kMaxMilliseconds;
        }));
    }
    if (endless) Warn(NoticeCode::EndlessPausesLeftOut, endless);
    for (const TimingEntry& tick : timing.ticks)
        if (tick.values[0] < 0 || tick.values[0] > 48 ||
            tick.values[0] != static_cast<int64_t>(tick.values[0]))
            return Refuse(RefusalCode::TickCountOutOfRange, {ValueText(tick.values[0])},
                          TagOf("TICKCOUNTS").line);

    struct Dropped {
        const char* tag;
        std::vector<long double> defaults;
        NoticeCode what;
    };
    const Dropped droppedLists[] = {
        {"SPEEDS", {1}, NoticeCode::SpeedsLeftOut},
        {"SCROLLS", {1}, NoticeCode::ScrollsLeftOut},
        {"TIMESIGNATURES", {4, 4}, NoticeCode::TimeSignaturesLeftOut},
        {"COMBOS", {1}, NoticeCode::CombosLeftOut},
    };
    for (const Dropped& list : droppedLists) {
        std::vector<TimingEntry> entries;
        const bool parsed =
            ParseTimingList(list.tag, Tag(list.tag), 1, kMaxPosition, entries, nullptr);
        if (!parsed || !OnlyDefaults(entries, list.defaults)) Warn(list.what);
    }
    return true;
}

bool SscReader::Build(const std::vector<NoteEvent>& notes, int columns) {
    Timing timing;
    if (!ReadTiming(timing)) return false;
    ToFinerGrid(timing);
    const std::vector<TimingEntry>&bpms = timing.bpms, &stops = timing.stops,
          &delays = timing.delays, &ticks = timing.ticks;
    const std::vector<Span>&warps = timing.warps, &fakes = timing.fakes;

    // The game skips notes inside a warp (unless a pause stands on their row)
    // and does not judge those inside a fake segment.
    size_t warped = 0, faked = 0;
    const auto played = [&](int64_t position) {
        if (Inside(warps, position) && !HasEntryAt(stops, position) &&
            !HasEntryAt(delays, position)) {
            ++warped;
            return false;
        }
        if (Inside(fakes, position)) {
            ++faked;
            return false;
        }
        return true;
    };

    // Holds: a '2' or '4' up to the next '3' of its column.
    std::vector<Hold> holds;
    std::vector<NoteEvent> taps;
    std::vector<int64_t> open(static_cast<size_t>(columns), -1);
    size_t rolls = 0, lifts = 0, headless = 0, tailless = 0;
    std::vector<NoteEvent> sorted = notes;
    for (NoteEvent& note : sorted) note.position *= kFiner;
    const size_t unreached = static_cast<size_t>(std::erase_if(
        sorted, [&](const NoteEvent& note) { return note.position >= timing.unreached; }));
    if (unreached) Warn(NoticeCode::NotesNeverReached, unreached);
    std::stable_sort(sorted.begin(), sorted.end(), [](const NoteEvent& a, const NoteEvent& b) {
        return a.position < b.position;
    });
    for (const NoteEvent& note : sorted) {
        int64_t& head = open[static_cast<size_t>(note.column)];
        if (note.code == '3') {
            if (head < 0)
                ++headless;
            else if (played(head))
                holds.push_back({head, note.position, note.column});
            head = -1;
            continue;
        }
        if (head >= 0) ++tailless;  // a new note before the tail
        head = -1;
        if (note.code == '2' || note.code == '4') {
            head = note.position;
            if (note.code == '4') ++rolls;
        } else if (played(note.position)) {
            if (note.code == 'L') ++lifts;
            taps.push_back(note);
        }
    }
    for (int64_t head : open) tailless += head >= 0;
    if (rolls) Warn(NoticeCode::RollsBecomeHolds, rolls);
    if (lifts) Warn(NoticeCode::LiftsBecomeTaps, lifts);
    if (tailless) Warn(NoticeCode::HeadsWithoutTail, tailless);
    if (headless) Warn(NoticeCode::TailsWithoutHead, headless);
    if (warped) Warn(NoticeCode::NotesInWarps, warped);
    if (faked) Warn(NoticeCode::NotesInFakes, faked);

    std::vector<int64_t> needed{0};
    for (const NoteEvent& tap : taps) needed.push_back(tap.position);
    for (const Hold& hold : holds) needed.insert(needed.end(), {hold.from, hold.to});
    std::vector<int64_t> changes{0};
    for (const auto* list : {&bpms, &ticks})
        for (const TimingEntry& entry : *list) changes.push_back(entry.position);
    for (const Span& warp : warps) changes.insert(changes.end(), {warp.from, warp.to});
    for (const auto* list : {&stops, &delays})
        for (const TimingEntry& entry : *list) needed.push_back(entry.position);
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());

    TimedChart timed;
    std::vector<int64_t> positions;
    if (!LayRows(needed, changes, timing, timed, positions))
        return Refuse({RefusalCode::RowsNeededOverLimit, {std::to_string(kMaxRows)}});
    const auto rowOf = [&](int64_t position) {
        return static_cast<size_t>(std::lower_bound(positions.begin(), positions.end(), position) -
                                   positions.begin());
    };
    // A hold that starts on the row after another of its panel ends would
    // join it: an empty row between them keeps them two long notes. The
    // finer grid it needs is kept to the beat it falls in.
    std::vector<Hold> byPanel = holds;
    std::sort(byPanel.begin(), byPanel.end(), [](const Hold& a, const Hold& b) {
        return a.column != b.column ? a.column < b.column : a.from < b.from;
    });
    // Splitting a region there can coarsen the grid of its neighbours and
    // bring other holds together, so this goes on until none touch; a pair
    // parted once stays parted, as its row between is needed from then on.
    for (;;) {
        std::vector<int64_t> between;
        for (size_t i = 1; i < byPanel.size(); ++i) {
            const Hold &before = byPanel[i - 1], &after = byPanel[i];
            if (after.column == before.column && after.from - before.to >= 2 &&
                rowOf(after.from) == rowOf(before.to) + 1)
                between.push_back(before.to + (after.from - before.to) / 2);
        }
        if (between.empty()) break;
        needed.insert(needed.end(), between.begin(), between.end());
        const int64_t end = *std::max_element(needed.begin(), needed.end());
        for (int64_t position : between) {
            const int64_t beat = position / kPerBeat * kPerBeat;
            changes.push_back(beat);
            if (beat + kPerBeat <= end) changes.push_back(beat + kPerBeat);
        }
        std::sort(changes.begin(), changes.end());
        changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
        if (!LayRows(needed, changes, timing, timed, positions))
            return Refuse({RefusalCode::RowsNeededOverLimit, {std::to_string(kMaxRows)}});
    }
    for (const NoteEvent& tap : taps)
        timed.rows[rowOf(tap.position)].notes[static_cast<size_t>(tap.column)] = L'1';
    std::vector<size_t> touching;
    for (const Hold& hold : holds) {
        const size_t first = rowOf(hold.from), column = static_cast<size_t>(hold.column);
        if (first > 0 && timed.rows[first - 1].notes[column] == L'4') touching.push_back(first);
        for (size_t r = first; r <= rowOf(hold.to); ++r) timed.rows[r].notes[column] = L'4';
    }
    if (!touching.empty()) {
        std::string rows;
        for (size_t k = 0; k < touching.size() && k < 10; ++k)
            rows += (k ? ", " : "") + std::to_string(touching[k]);
        Warn(NoticeCode::SscTouchingHolds,
             {std::to_string(touching.size()), rows + (touching.size() > 10 ? ", ..." : "")});
    }

    const TagRef offsetTag = TagOf("OFFSET");
    const auto offset = ParseDecimal(Trimmed(offsetTag.value).empty() ? "0" : offsetTag.value);
    if (!offset || std::fabs(*offset * 1000) > kMaxMilliseconds)
        return Refuse(RefusalCode::OffsetOutOfRange, {}, offsetTag.line);
    timed.startMs = -*offset * 1000;
    for (const TimingEntry& stop : stops)
        timed.rows[rowOf(stop.position)].pauseMs += stop.values[0] * 1000;
    for (const TimingEntry& delay : delays) {
        const size_t row = rowOf(delay.position);
        if (row == 0)
            timed.startMs += delay.values[0] * 1000;
        else
            timed.rows[row - 1].pauseMs += delay.values[0] * 1000;
    }

    SongInfo song;
    song.PLAYER = columns == 10 ? L"DOUBLE" : L"SINGLE";
    if (const std::string title = Tag("TITLE"); !title.empty()) song.TITLE = FromUtf8(title);
    song.SONGFILE = FromUtf8(Tag("MUSIC"));
    if (const auto meter = ParseWhole(Tag("METER"), 0, INT32_MAX))
        song.DIFFICULTY = static_cast<int32_t>(*meter);
    result_.chart = BuildTimedChart(timed, song, result_.warnings);
    return true;
}

ImportResult SscReader::Read() {
    const std::string stepsType(Trimmed(Tag("STEPSTYPE")));
    // Half-double uses the six middle panels of the two pads: the centre,
    // up-right and down-right of the first, the down-left, up-left and centre
    // of the second. It is a double chart of ours on those panels.
    const bool halfDouble = stepsType == "pump-halfdouble";
    const int columns = stepsType == "pump-double" ? 10 : halfDouble ? 6 : 5;
    SimfileNotes notes = ReadSimfileNotes(Tag("NOTES"), columns, chart_.notesLine);
    if (notes.refusal) {
        Refuse(std::move(*notes.refusal));
        return result_;
    }
    if (halfDouble)
        for (NoteEvent& note : notes.events) note.column += 2;
    result_.warnings = std::move(notes.warnings);
    if (!Build(notes.events, halfDouble ? 10 : columns)) {
        result_.warnings.clear();
        return result_;
    }
    std::string left;
    // What names the chart (its window is titled after it) is not counted
    // as left out: a chart of ours has no place for it by design.
    const std::set<std::string> carried = {
        "DIFFICULTY",     "DESCRIPTION", "CHARTNAME", "CHARTSTYLE", "CREDIT", "VERSION",
        "TITLE",          "MUSIC",       "OFFSET",    "BPMS",       "STOPS",  "DELAYS",
        "TICKCOUNTS",     "LABELS",      "WARPS",     "FAKES",      "SPEEDS", "SCROLLS",
        "TIMESIGNATURES", "COMBOS",      "NOTEDATA",  "STEPSTYPE",  "METER",  "NOTES",
        "RADARVALUES",    "FREEZES"};
    std::set<std::string> names;
    for (const Simfile::Tags* source : {&song_, &chart_.tags})
        for (const auto& [name, value] : source->values)
            if (!carried.count(name) && !Trimmed(value).empty()) names.insert(name);
    for (const std::string& name : names) left += (left.empty() ? "" : ", ") + name;
    if (!left.empty()) Warn(NoticeCode::TagsLeftOut, {left});
    result_.ok = true;
    return result_;
}

}  // namespace

ImportResult ReadSimfileChart(const Simfile::Tags& song, const Simfile::Chart& chart,
                              SimfileKind kind) {
    return SscReader(song, chart, kind).Read();
}

}  // namespace stepwright::exchange
