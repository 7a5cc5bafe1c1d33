#include <algorithm>
#include <cmath>
#include <limits>

#include "core/chart_data.h"
#include "core/exact_sum.h"
#include "core/numbers.h"
#include "core/row_commands.h"
#include "core/tempo_product.h"

namespace stepwright {

int64_t TempoProduct(int32_t tick, double bpm) {
    const double product = static_cast<double>(std::max(tick, 1)) * bpm;
    if (!(product >= 1.0)) return 1;
    if (product >= 0x1p63) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(product);
}

namespace {

constexpr int64_t kMillisecondsPerMinute = 60000;

TimeFraction RowInterval(int32_t tick, double bpm) {
    return {kMillisecondsPerMinute, TempoProduct(tick, bpm)};
}

}  // namespace

bool ChartData::ReadRowTickCount(int32_t row, int32_t& tick) const {
    const auto found = RowCommands.find(row);
    if (found == RowCommands.end()) return false;
    int32_t value = 0;
    for (const std::wstring& line : found->second)
        if (const auto tickValue = TickCommandValue(line)) value = *tickValue;
    // A last value of 0 cancels the earlier ones of the row.
    if (value == 0) return false;
    tick = value;
    return true;
}

bool ChartData::ReadRowTempo(int32_t row, double& bpm) const {
    const auto found = RowCommands.find(row);
    if (found == RowCommands.end()) return false;
    double value = 0.0;
    for (const std::wstring& line : found->second)
        if (const auto tempo = TempoCommandValue(line)) value = *tempo;
    if (value == 0.0) return false;
    bpm = value;
    return true;
}

double TotalMs(const TimingBuckets& buckets) {
    double total = 0.0;
    for (const auto& [bucket, terms] : buckets)
        for (const TimeFraction& term : terms)
            total += static_cast<double>(term.numerator) / static_cast<double>(term.denominator);
    return total;
}

void ChartData::AddRowDelays(int32_t row, double bpm, int32_t tick, TimingBuckets& map) const {
    const auto found = RowCommands.find(row);
    if (found == RowCommands.end() || row == std::numeric_limits<int32_t>::max()) return;
    // Tick and tempo lines take effect for the delay beats on later lines of
    // the same row, zero included.
    for (const std::wstring& line : found->second) {
        if (const auto tickValue = TickCommandValue(line)) {
            tick = *tickValue;
        } else if (const auto tempo = TempoCommandValue(line)) {
            bpm = *tempo;
        } else if (const auto delay = DelayCommandValue(line)) {
            map[row + 1].push_back({*delay, 1});
        } else if (const auto beats = DelayBeatCommandValue(line)) {
            map[row + 1].push_back(
                {int64_t{*beats} * kMillisecondsPerMinute, TempoProduct(tick, bpm)});
        }
    }
}

void ChartData::BuildRowTimes() {
    TimingMap.clear();
    RowTimes.clear();

    double bpm = LeadingDouble(Song.BPM);
    int32_t tick = Song.TICKCOUNT;
    TimingMap[0].push_back({0, 1});
    // The start time shares bucket 1 with the first interval, so it first
    // shows in RowTimes[2].
    TimingMap[1].push_back({int64_t{Song.STARTTIME} * 10, 1});
    AddRowDelays(0, bpm, tick, TimingMap);
    ReadRowTickCount(0, tick);
    ReadRowTempo(0, bpm);
    for (int32_t row = 1; row < RowCount(); ++row) {
        // Keys never exceed row here, so the end is the right hint.
        TimingMap.try_emplace(TimingMap.end(), row)->second.push_back(RowInterval(tick, bpm));
        AddRowDelays(row, bpm, tick, TimingMap);
        ReadRowTickCount(row, tick);
        ReadRowTempo(row, bpm);
    }

    // Each entry is the floor of the exact prefix sum, never a sum of floors.
    RowTimes.reserve(TimingMap.size() + 1);
    RowTimes.push_back(0.0);
    ExactSum sum;
    for (const auto& [bucket, fractions] : TimingMap) {
        for (const TimeFraction& fraction : fractions)
            sum.Add(fraction.numerator, fraction.denominator);
        RowTimes.push_back(static_cast<double>(sum.Floor()));
    }
}

int ChartData::TimeOfRow(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= RowTimes.size()) return 0;
    const double time = RowTimes[static_cast<size_t>(index)];
    if (time <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (time >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(time);
}

int ChartData::RowAtTime(int ms) const {
    // Rows inserted after the last build have no entry and are not examined.
    const size_t end = std::min(StepRows.size(), RowTimes.size());
    const double time = ms;
    // Row i - 1 is the first i in [1, end) with RowTimes[i - 1] <= time <
    // RowTimes[i]. Entries 0 and 1 are tested as they come, since a negative
    // start time puts entry 2 below them; from entry 2 on the table never
    // decreases, so at most one later interval holds the time and a binary
    // search finds it: the playback timer asks on every tick.
    for (size_t i = 1; i < std::min<size_t>(end, 3); ++i)
        if (RowTimes[i - 1] <= time && time < RowTimes[i]) return static_cast<int>(i - 1);
    if (end <= 3) return 0;
    const auto first = RowTimes.begin() + 2;
    const auto above =
        std::upper_bound(first, RowTimes.begin() + static_cast<std::ptrdiff_t>(end), time);
    const auto i = static_cast<size_t>(above - RowTimes.begin());
    if (i >= 3 && i < end && RowTimes[i - 1] <= time) return static_cast<int>(i - 1);
    return 0;
}

}  // namespace stepwright
