#pragma once
// Row times by exact rational arithmetic of the closed form, with commands
// classified by the regular expressions themselves: an independent reference
// for the timing model, shared by its tests and its fuzz target.

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <boost/regex.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/chart_data.h"
#include "core/numbers.h"

namespace stepwright::reference {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

enum class Kind { None, Tick, Tempo, Delay, DelayBeat };

inline std::pair<Kind, std::wstring> Classify(const std::wstring& line) {
    static const std::pair<Kind, boost::wregex> patterns[] = {
        {Kind::Tick, boost::wregex(LR"(\|T(\d+)\|)")},
        {Kind::Tick, boost::wregex(LR"(#TICKCOUNT:(\d+);)")},
        {Kind::Tempo, boost::wregex(LR"(\|B(\d+\.?\d+|\d+)\|)")},
        {Kind::Tempo, boost::wregex(LR"(#BPM:(\d+\.?\d+|\d+);)")},
        {Kind::Delay, boost::wregex(LR"(\|D(\d+)\|)")},
        {Kind::Delay, boost::wregex(LR"(#DELAY:(\d+);)")},
        {Kind::DelayBeat, boost::wregex(LR"(\|E(\d+)\|)")},
        {Kind::DelayBeat, boost::wregex(LR"(#DELAYBEAT:(\d+);)")},
    };
    for (const auto& [kind, pattern] : patterns) {
        boost::wsmatch match;
        if (boost::regex_match(line, match, pattern)) return {kind, match[1].str()};
    }
    return {Kind::None, L""};
}

// Tick counts below 1 count as 1; products below 1 become 1 and saturate at
// the int64 range.
inline cpp_int Product(int32_t tick, double bpm) {
    const double product = std::max(tick, 1) * bpm;
    if (!(product >= 1)) return 1;
    if (product >= 0x1p63) return INT64_MAX;
    return cpp_int(static_cast<int64_t>(product));
}

inline cpp_int FloorOf(const cpp_rational& value) {
    cpp_int quotient = numerator(value) / denominator(value);
    if (quotient * denominator(value) > numerator(value)) quotient -= 1;
    return quotient;
}

// RowTimes[0..1] = 0, then the floor of 10 s + the sum of pauses and intervals.
inline std::vector<double> ReferenceTimes(const ChartData& chart) {
    const int32_t n = chart.RowCount();
    int32_t tick = chart.Song.TICKCOUNT;
    double bpm = LeadingDouble(chart.Song.BPM);
    cpp_rational sum = cpp_rational(int64_t{chart.Song.STARTTIME} * 10);
    std::vector<double> times = {0, 0};
    for (int32_t row = 0; row < n; ++row) {
        int32_t localTick = tick, rowTick = 0;
        double localBpm = bpm, rowBpm = 0;
        bool hasPause = false;
        if (auto found = chart.RowCommands.find(row); found != chart.RowCommands.end()) {
            for (const std::wstring& line : found->second) {
                const auto [kind, group] = Classify(line);
                if (kind == Kind::Tick) localTick = rowTick = DigitsValue(group);
                if (kind == Kind::Tempo) localBpm = rowBpm = LeadingDouble(group);
                if (kind == Kind::Delay) sum += DigitsValue(group);
                if (kind == Kind::DelayBeat)
                    sum += cpp_rational(cpp_int(DigitsValue(group)) * 60000,
                                        Product(localTick, localBpm));
                hasPause = hasPause || kind == Kind::Delay || kind == Kind::DelayBeat;
            }
        }
        if (rowTick != 0) tick = rowTick;
        if (rowBpm != 0) bpm = rowBpm;
        if (row < n - 1) {
            sum += cpp_rational(cpp_int(60000), Product(tick, bpm));
            times.push_back(FloorOf(sum).convert_to<double>());
        } else if (hasPause || n == 1) {
            times.push_back(FloorOf(sum).convert_to<double>());
        }
    }
    return times;
}

// The row of a playing time by the plain scan from row 1: the first interval
// RowTimes[i - 1] <= ms < RowTimes[i] gives row i - 1, none gives row 0.
inline int ScannedRowAtTime(const ChartData& chart, int ms) {
    const size_t end = std::min(chart.StepRows.size(), chart.RowTimes.size());
    for (size_t i = 1; i < end; ++i)
        if (chart.RowTimes[i - 1] <= ms && ms < chart.RowTimes[i]) return static_cast<int>(i - 1);
    return 0;
}

}  // namespace stepwright::reference
