// Reading an .ssc file: the chosen pump chart is laid on rows of ours, one
// region per stretch of constant tempo and tick count, with the fewest rows
// a beat that put every note, hold end, stop and delay on a row.

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "core/codepage.h"
#include "core/exchange/decimal_text.h"
#include "core/exchange/msd_text.h"
#include "core/exchange/simfile_chart.h"
#include "core/exchange/ssc_timing.h"
#include "core/exchange/timed_rows.h"

namespace stepwright::exchange {
namespace {

constexpr int64_t kMaxMeasures = 250'000;  // a million rows at one row a beat
constexpr int64_t kMaxPosition = kMaxMeasures * 192;

const char* const kTimingTags[] = {"OFFSET", "BPMS",   "STOPS",  "DELAYS", "WARPS", "TIMESIGNATURES",
                                   "TICKCOUNTS", "COMBOS", "SPEEDS", "SCROLLS", "FAKES", "LABELS"};

bool IsTimingTag(const std::string& name) {
    return std::any_of(std::begin(kTimingTags), std::end(kTimingTags), [&](const char* t) { return name == t; });
}


// A chart's timing tags replace the song's only when one of them holds an
// entry; its own #OFFSET alone does not (StepMania then plays the song's
// timing with the song's offset).
bool HasOwnTiming(const std::map<std::string, std::string>& tags) {
    return std::any_of(tags.begin(), tags.end(), [](const auto& tag) {
        return IsTimingTag(tag.first) && tag.first != "OFFSET" && !Trimmed(tag.second).empty();
    });
}

struct NoteEvent {
    int64_t position;
    int column;
    char code;
};

class SscReader {
public:
    SscReader(const std::map<std::string, std::string>& song, const Simfile::Chart& chart, SimfileKind kind)
        : song_(song), chart_(chart), kind_(kind), ownTiming_(HasOwnTiming(chart.tags)) {}
    ImportResult Read();

private:
    bool Refuse(std::string why) {
        result_.error = std::move(why);
        return false;
    }
    void Warn(std::string warning) { result_.warnings.push_back(std::move(warning)); }
    std::string Tag(const std::string& name) const;
    bool ReadNotes(const std::string& text, int columns, std::vector<NoteEvent>& notes);
    bool ReadTiming(std::vector<TimingEntry>& bpms, std::vector<TimingEntry>& stops,
                    std::vector<TimingEntry>& delays, std::vector<TimingEntry>& ticks);
    bool Build(const std::vector<NoteEvent>& notes, int columns);

    ImportResult result_;
    const std::map<std::string, std::string>& song_;
    const Simfile::Chart& chart_;
    SimfileKind kind_;
    bool ownTiming_;
};

std::string SscReader::Tag(const std::string& name) const {
    const auto own = chart_.tags.find(name);
    const auto song = song_.find(name);
    const std::string fromSong = song == song_.end() ? std::string() : song->second;
    if (!IsTimingTag(name)) return own != chart_.tags.end() ? own->second : fromSong;
    if (!ownTiming_) return fromSong;
    if (own != chart_.tags.end()) return own->second;
    return name == "OFFSET" ? fromSong : std::string();
}

bool SscReader::ReadNotes(const std::string& text, int columns, std::vector<NoteEvent>& notes) {
    std::vector<std::string_view> measures;
    std::string_view rest = text;
    for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest = rest.substr(comma + 1))
        measures.push_back(rest.substr(0, comma));
    measures.push_back(rest);
    if (static_cast<int64_t>(measures.size()) > kMaxMeasures)
        return Refuse("the chart has " + std::to_string(measures.size()) + " measures; at most " +
                      std::to_string(kMaxMeasures) + " are read");
    std::map<char, size_t> dropped;
    for (size_t m = 0; m < measures.size(); ++m) {
        std::vector<std::string_view> lines;
        std::string_view body = measures[m];
        while (!body.empty()) {
            const size_t end = body.find('\n');
            const std::string_view line = Trimmed(body.substr(0, end));
            if (!line.empty()) lines.push_back(line);
            body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        }
        if (lines.empty() && m + 1 == measures.size()) break;  // nothing after the last comma
        for (size_t l = 0; l < lines.size(); ++l) {
            if (static_cast<int>(lines[l].size()) != columns)
                return Refuse("measure " + std::to_string(m + 1) + " has a line of " + std::to_string(lines[l].size()) +
                              " columns; the chart needs " + std::to_string(columns));
            // Line l of N lies at beat 4 (m + l / N), on StepMania's 48ths.
            const int64_t n = static_cast<int64_t>(lines.size());
            const int64_t position = static_cast<int64_t>(m) * 192 + (2 * 192 * static_cast<int64_t>(l) + n) / (2 * n);
            for (int c = 0; c < columns; ++c) {
                const char code = lines[l][static_cast<size_t>(c)];
                if (code == '0') continue;
                if (code == '1' || code == '2' || code == '3' || code == '4' || code == 'L')
                    notes.push_back({position, c, code});
                else
                    ++dropped[code];
            }
        }
    }
    for (const auto& [code, count] : dropped) {
        const std::string what = code == 'M' ? "mines" : code == 'F' ? "fake notes" : code == 'K' ? "keysound notes"
                                                                                               : "notes of unknown kind '" + std::string(1, code) + "'";
        Warn(std::to_string(count) + " " + what + " are left out");
    }
    return true;
}

bool SscReader::ReadTiming(std::vector<TimingEntry>& bpms, std::vector<TimingEntry>& stops,
                           std::vector<TimingEntry>& delays, std::vector<TimingEntry>& ticks) {
    std::string error;
    if (!ParseTimingList("BPMS", Tag("BPMS"), 1, kMaxPosition, bpms, &error) ||
        !ParseTimingList("STOPS", Tag("STOPS"), 1, kMaxPosition, stops, &error) ||
        !ParseTimingList("DELAYS", Tag("DELAYS"), 1, kMaxPosition, delays, &error) ||
        !ParseTimingList("TICKCOUNTS", Tag("TICKCOUNTS"), 1, kMaxPosition, ticks, &error))
        return Refuse(error);
    if (bpms.empty()) return Refuse("the chart has no tempo (#BPMS)");
    for (const TimingEntry& bpm : bpms)
        // Up to 48 rows a beat.
        if (!(bpm.values[0] > 0) || bpm.values[0] * 48 > kMaxRowsPerMinute)
            return Refuse("a tempo of " + ValueText(bpm.values[0]) +
                          " is not between 0 and " + std::to_string(static_cast<int64_t>(kMaxRowsPerMinute / 48)) +
                          " (negative tempos as warps are not read)");
    for (auto* pauses : {&stops, &delays})
        for (const TimingEntry& pause : *pauses)
            if (pause.values[0] < 0 || pause.values[0] * 1000 > kMaxMilliseconds)
                return Refuse("a stop or delay of " + ValueText(pause.values[0]) +
                              " s is not between 0 and a day (negative stops as warps are not read)");
    for (const TimingEntry& tick : ticks)
        if (tick.values[0] < 0 || tick.values[0] > 48 || tick.values[0] != static_cast<int64_t>(tick.values[0]))
            return Refuse("a tick count of " + ValueText(tick.values[0]) +
                          " is not a whole number from 0 to 48");

    struct Dropped {
        const char* tag;
        std::vector<long double> defaults;
        const char* what;
    };
    const Dropped droppedLists[] = {
        {"WARPS", {}, "warps are left out: notes after a warp come later than in the source"},
        {"FAKES", {}, "fake segments are left out: their notes become real notes"},
        {"SPEEDS", {1}, "speed changes are left out (they change scrolling only)"},
        {"SCROLLS", {1}, "scroll changes are left out (they change scrolling only)"},
        {"TIMESIGNATURES", {4, 4}, "time signatures are left out (they change measure lines only)"},
        {"COMBOS", {1}, "combo multipliers are left out"},
    };
    for (const Dropped& list : droppedLists) {
        std::vector<TimingEntry> entries;
        const std::string text = Tag(list.tag);
        const bool parsed = ParseTimingList(list.tag, text, 1, kMaxPosition, entries, nullptr);
        if (!parsed || !OnlyDefaults(entries, list.defaults) || (list.defaults.empty() && !entries.empty()))
            Warn(list.what);
    }
    return true;
}

// The value of the last entry at or before a position (binary search: a
// file may hold millions of entries).
long double ValueAt(const std::vector<TimingEntry>& entries, int64_t position, long double before) {
    const auto after = std::upper_bound(entries.begin(), entries.end(), position,
                                        [](int64_t p, const TimingEntry& entry) { return p < entry.position; });
    return after == entries.begin() ? before : std::prev(after)->values[0];
}

bool SscReader::Build(const std::vector<NoteEvent>& notes, int columns) {
    std::vector<TimingEntry> bpms, stops, delays, ticks;
    if (!ReadTiming(bpms, stops, delays, ticks)) return false;

    // Holds: a '2' or '4' up to the next '3' of its column.
    struct Hold {
        int64_t from, to;
        int column;
    };
    std::vector<Hold> holds;
    std::vector<NoteEvent> taps;
    std::vector<int64_t> open(static_cast<size_t>(columns), -1);
    size_t rolls = 0, lifts = 0, headless = 0, tailless = 0;
    std::vector<NoteEvent> sorted = notes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const NoteEvent& a, const NoteEvent& b) { return a.position < b.position; });
    for (const NoteEvent& note : sorted) {
        int64_t& head = open[static_cast<size_t>(note.column)];
        if (note.code == '3') {
            if (head < 0) ++headless;
            else holds.push_back({head, note.position, note.column});
            head = -1;
            continue;
        }
        if (head >= 0) ++tailless;  // a new note before the tail
        head = -1;
        if (note.code == '2' || note.code == '4') {
            head = note.position;
            if (note.code == '4') ++rolls;
        } else {
            if (note.code == 'L') ++lifts;
            taps.push_back(note);
        }
    }
    for (int64_t head : open) tailless += head >= 0;
    if (rolls) Warn(std::to_string(rolls) + " rolls become holds");
    if (lifts) Warn(std::to_string(lifts) + " lifts become taps");
    if (tailless) Warn(std::to_string(tailless) + " hold heads without a tail are left out");
    if (headless) Warn(std::to_string(headless) + " hold tails without a head are left out");

    std::vector<int64_t> needed{0};
    for (const NoteEvent& tap : taps) needed.push_back(tap.position);
    for (const Hold& hold : holds) needed.insert(needed.end(), {hold.from, hold.to});
    std::vector<int64_t> changes{0};
    for (const auto* list : {&bpms, &ticks})
        for (const TimingEntry& entry : *list) changes.push_back(entry.position);
    for (const auto* list : {&stops, &delays})
        for (const TimingEntry& entry : *list) needed.push_back(entry.position);
    needed.insert(needed.end(), changes.begin(), changes.end());
    std::sort(needed.begin(), needed.end());
    needed.erase(std::unique(needed.begin(), needed.end()), needed.end());
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    const int64_t last = needed.back();

    // Regions between tempo and tick count changes, each with its rows a beat.
    TimedChart timed;
    std::vector<int64_t> positions;
    size_t next = 0;
    int64_t rowCount = 0;
    struct Region {
        int64_t from, to, step;
    };
    std::vector<Region> regions;
    for (size_t i = 0; i < changes.size(); ++i) {
        const int64_t from = changes[i];
        const bool final = i + 1 == changes.size();
        const int64_t to = final ? last + 1 : changes[i + 1];
        int64_t step = 48;
        while (next < needed.size() && needed[next] < to) step = std::gcd(step, needed[next++] - from);
        if (!final) step = std::gcd(step, to - from);
        const auto tick = static_cast<int64_t>(ValueAt(ticks, from, 4));
        if (tick >= 1 && 48 % tick == 0) step = std::gcd(step, 48 / tick);
        rowCount += (to - from + step - 1) / step;
        if (rowCount > kMaxRows) return Refuse("the chart would need more than " + std::to_string(kMaxRows) + " rows");
        regions.push_back({from, to, step});
    }
    for (const Region& region : regions) {
        const int32_t tick = static_cast<int32_t>(48 / region.step);
        // Before the first tempo entry its tempo holds, as in StepMania.
        const long double perMinute = ValueAt(bpms, region.from, bpms.front().values[0]) * tick;
        for (int64_t q = region.from; q < region.to; q += region.step) {
            positions.push_back(q);
            timed.rows.push_back({StepRow(), tick, perMinute, 0});
        }
    }
    const auto rowOf = [&](int64_t position) {
        return static_cast<size_t>(std::lower_bound(positions.begin(), positions.end(), position) - positions.begin());
    };
    for (const NoteEvent& tap : taps) timed.rows[rowOf(tap.position)].notes[static_cast<size_t>(tap.column)] = L'1';
    size_t touching = 0;
    for (const Hold& hold : holds) {
        const size_t first = rowOf(hold.from), column = static_cast<size_t>(hold.column);
        if (first > 0 && timed.rows[first - 1].notes[column] == L'4') ++touching;
        for (size_t r = first; r <= rowOf(hold.to); ++r) timed.rows[r].notes[column] = L'4';
    }
    if (touching)
        Warn(std::to_string(touching) + " holds start on the row after another hold of their panel ends: each such "
             "pair becomes one long note");

    const auto offset = ParseDecimal(Tag("OFFSET").empty() ? "0" : Tag("OFFSET"));
    if (!offset || std::fabs(*offset * 1000) > kMaxMilliseconds) return Refuse("#OFFSET is not a number of seconds within a day");
    timed.startMs = -*offset * 1000;
    for (const TimingEntry& stop : stops) timed.rows[rowOf(stop.position)].pauseMs += stop.values[0] * 1000;
    for (const TimingEntry& delay : delays) {
        const size_t row = rowOf(delay.position);
        if (row == 0) timed.startMs += delay.values[0] * 1000;
        else timed.rows[row - 1].pauseMs += delay.values[0] * 1000;
    }

    SongInfo song;
    song.PLAYER = columns == 10 ? L"DOUBLE" : L"SINGLE";
    if (const std::string title = Tag("TITLE"); !title.empty()) song.TITLE = FromUtf8(title);
    song.SONGFILE = FromUtf8(Tag("MUSIC"));
    if (const auto meter = ParseWhole(Tag("METER"), 0, INT32_MAX)) song.DIFFICULTY = static_cast<int32_t>(*meter);
    result_.chart = BuildTimedChart(timed, song, result_.warnings);
    return true;
}

ImportResult SscReader::Read() {
    const auto field = [&](const char* name) { return std::string(Trimmed(Tag(name))); };
    const int columns = field("STEPSTYPE") == "pump-double" ? 10 : 5;
    std::vector<NoteEvent> notes;
    if (!ReadNotes(Tag("NOTES"), columns, notes) || !Build(notes, columns)) {
        result_.warnings.clear();
        return result_;
    }
    std::string left;
    const std::set<std::string> carried = {"VERSION", "TITLE", "MUSIC", "OFFSET", "BPMS", "STOPS", "DELAYS",
                                           "TICKCOUNTS", "LABELS", "WARPS", "FAKES", "SPEEDS", "SCROLLS",
                                           "TIMESIGNATURES", "COMBOS", "NOTEDATA", "STEPSTYPE", "METER", "NOTES",
                                           "RADARVALUES"};
    std::set<std::string> names;
    for (const std::map<std::string, std::string>* source : {static_cast<const std::map<std::string, std::string>*>(&song_), &chart_.tags})
        for (const auto& [name, value] : *source)
            if (!carried.count(name) && !Trimmed(value).empty()) names.insert(name);
    for (const std::string& name : names) left += (left.empty() ? "" : ", ") + name;
    if (!left.empty()) Warn("tags with no place in a chart of ours are left out: " + left);
    result_.ok = true;
    return result_;
}

}  // namespace

ImportResult ReadSimfileChart(const std::map<std::string, std::string>& song, const Simfile::Chart& chart,
                              SimfileKind kind) {
    return SscReader(song, chart, kind).Read();
}

}  // namespace stepwright::exchange
