#pragma once
// Independent readings for the exchange tests: the exact time of every row of
// a chart of ours (rational arithmetic over the commands as the reference
// classifies them), and the note times that an .ssc or .ucs text gives by
// the other format's own rules, computed from the text alone.

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart_data.h"
#include "timing_reference.h"

namespace stepwright::exchange_reference {

using reference::cpp_rational;

// T(k) = 10 s + the sum over r < k of the pauses of row r and its interval.
inline std::vector<long double> ExactTimes(const ChartData& chart) {
    using namespace reference;
    int32_t tick = chart.Song.TICKCOUNT;
    double bpm = LeadingDouble(chart.Song.BPM);
    cpp_rational sum(int64_t{chart.Song.STARTTIME} * 10);
    std::vector<long double> times;
    for (int32_t row = 0; row < chart.RowCount(); ++row) {
        times.push_back(sum.convert_to<long double>());
        int32_t localTick = tick;
        double localBpm = bpm;
        if (auto found = chart.RowCommands.find(row); found != chart.RowCommands.end()) {
            for (const std::wstring& line : found->second) {
                const auto [kind, group] = Classify(line);
                if (kind == Kind::Tick && DigitsValue(group) != 0)
                    tick = localTick = DigitsValue(group);
                if (kind == Kind::Tempo && LeadingDouble(group) != 0)
                    bpm = localBpm = LeadingDouble(group);
                if (kind == Kind::Delay) sum += DigitsValue(group);
                if (kind == Kind::DelayBeat)
                    sum += cpp_rational(cpp_int(DigitsValue(group)) * 60000,
                                        Product(localTick, localBpm));
            }
        }
        sum += cpp_rational(cpp_int(60000), Product(tick, bpm));
    }
    return times;
}

// A note of a file: when it is to be hit and which columns it has.
struct TimedLine {
    long double ms;
    std::string cells;
};

// The times of our rows that a file shows: for .ssc the rows with a tap,
// hold head or hold tail; for .ucs every row with anything on it.
inline std::vector<long double> NoteRowTimes(const ChartData& chart, bool holdBodies) {
    const std::vector<long double> times = ExactTimes(chart);
    std::vector<long double> shown;
    const size_t panels = chart.Song.PLAYER == L"SINGLE" ? 5 : 10;
    for (size_t r = 0; r < chart.StepRows.size(); ++r) {
        bool any = false;
        for (size_t p = 0; p < panels; ++p) {
            const wchar_t code = chart.StepRows[r][p];
            const bool before = r > 0 && chart.StepRows[r - 1][p] == L'4';
            const bool after = r + 1 < chart.StepRows.size() && chart.StepRows[r + 1][p] == L'4';
            any = any || code == L'1' || (code == L'4' && (holdBodies || !before || !after));
        }
        if (any) shown.push_back(times[r]);
    }
    return shown;
}

inline std::string TagValue(const std::string& text, const std::string& tag) {
    const size_t at = text.find("#" + tag + ":");
    if (at == std::string::npos) return "";
    const size_t from = at + tag.size() + 2;
    return text.substr(from, text.find(';', from) - from);
}

inline std::vector<std::pair<long double, long double>> Pairs(const std::string& list) {
    std::vector<std::pair<long double, long double>> pairs;
    std::stringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) continue;
        pairs.emplace_back(std::stold(entry.substr(0, equals)),
                           std::stold(entry.substr(equals + 1)));
    }
    return pairs;
}

// StepMania: beat 0 at -#OFFSET s; tempos integrate; a stop at a beat pauses
// after the notes on that beat, a delay before them.
inline std::vector<TimedLine> SscNoteTimes(const std::string& text) {
    const auto bpms = Pairs(TagValue(text, "BPMS"));
    const auto stops = Pairs(TagValue(text, "STOPS"));
    const auto delays = Pairs(TagValue(text, "DELAYS"));
    const std::string offsetText = TagValue(text, "OFFSET");
    const long double offset = offsetText.empty() ? 0 : std::stold(offsetText);
    const auto timeOf = [&](long double beat) {
        long double ms = -offset * 1000;
        for (size_t i = 0; i < bpms.size(); ++i) {
            const long double from = bpms[i].first;
            const long double to = i + 1 < bpms.size() ? bpms[i + 1].first : 1e18L;
            if (beat > from) ms += (std::min(beat, to) - from) * 60000 / bpms[i].second;
        }
        for (const auto& [at, seconds] : stops)
            if (std::round(at * 48) < std::round(beat * 48)) ms += seconds * 1000;
        for (const auto& [at, seconds] : delays)
            if (std::round(at * 48) <= std::round(beat * 48)) ms += seconds * 1000;
        return ms;
    };
    std::vector<TimedLine> lines;
    const std::string notes = text.substr(text.rfind("#NOTES:") + 7);
    std::stringstream measures(notes.substr(0, notes.find(';')));
    std::string measure;
    for (int m = 0; std::getline(measures, measure, ','); ++m) {
        std::vector<std::string> rows;
        std::stringstream body(measure);
        std::string line;
        while (body >> line) rows.push_back(line);
        for (size_t l = 0; l < rows.size(); ++l)
            if (rows[l].find_first_not_of('0') != std::string::npos)
                lines.push_back({timeOf(4 * m + 4.0L * l / rows.size()), rows[l]});
    }
    return lines;
}

// .ucs: row i of block k at the sum of the earlier blocks' Delay and rows,
// then block k's Delay and i of its rows.
inline std::vector<TimedLine> UcsNoteTimes(const std::string& text) {
    std::vector<TimedLine> lines;
    std::stringstream in(text);
    std::string line;
    long double ms = 0, bpm = 0, split = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.rfind(":BPM=", 0) == 0)
            bpm = std::stold(line.substr(5));
        else if (line.rfind(":Split=", 0) == 0)
            split = std::stold(line.substr(7));
        else if (line.rfind(":Delay=", 0) == 0)
            ms += std::stold(line.substr(7));
        else if (line[0] != ':') {
            if (line.find_first_not_of('.') != std::string::npos) lines.push_back({ms, line});
            ms += 60000 / (bpm * split);
        }
    }
    return lines;
}

}  // namespace stepwright::exchange_reference
