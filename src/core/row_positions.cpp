/*
 * Works out the beat and the time of each row of a chart and formats them as text. At extends a
 * stored list of places by stepping a Walk, which carries the running sums, and keeps copies of it
 * as checkpoints for InvalidateFrom to go back to. SoundTimeOf and RowAt read from that list.
 * Stored places are returned without a look at the chart, so InvalidateFrom has to be called after
 * the chart's rows, commands or header change.
 */
#include "core/row_positions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

#include "core/numbers.h"
#include "core/row_commands.h"
#include "core/tempo_product.h"
#include "core/translated_text.h"

namespace stepwright {
namespace {

// A denominator up to 2^62 keeps a sum below twice that within int64_t.
constexpr int64_t kExactLimit = int64_t{1} << 62;
constexpr int64_t kMillionths = 1'000'000;

// What TimeOfRow gives for an entry: whole milliseconds in the int range.
int64_t TimeOfEntry(Int128 floor) {
    return static_cast<int64_t>(std::clamp<Int128>(floor, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int64_t WideEntry(Int128 floor) {
    return static_cast<int64_t>(std::clamp<Int128>(floor, std::numeric_limits<int64_t>::min(),
                                                   std::numeric_limits<int64_t>::max()));
}

}  // namespace

// Adds 1/tick to the beat. While exact, the fraction stays reduced and below 1, with the full
// beats in whole. The tick must not be 0; Step passes at least 1.
void BeatCount::AddReciprocal(int64_t tick) {
    // The usual step: the tick count divides the denominator, so no wider
    // arithmetic is needed (the sum stays below twice the denominator).
    if (exact && tick > 0 && denominator % tick == 0) {
        // 3/4 plus 1/4 makes 4/4: whole goes up by one and the fraction becomes 0/1, since gcd(0,
        // 4) is 4.
        numerator += denominator / tick;
        if (numerator >= denominator) {
            numerator -= denominator;
            ++whole;
        }
        const int64_t reduced = std::gcd(numerator, denominator);
        numerator /= reduced;
        denominator /= reduced;
        return;
    }
    if (exact) {
        const int64_t common = std::gcd(denominator, tick);
        __extension__ typedef __int128 Wide;
        // Multiplied in 128 bits, so that the limit can be tested before narrowing. For 1/8 plus
        // 1/3 the denominator is 24 and the sum 1 * 3 + 8 = 11, giving 11/24.
        const Wide newDenominator = Wide{denominator / common} * tick;
        if (newDenominator <= kExactLimit) {
            Wide sum = Wide{numerator} * (tick / common) + denominator / common;
            whole += static_cast<int64_t>(sum / newDenominator);
            sum %= newDenominator;
            const auto reduced =
                std::gcd(static_cast<int64_t>(sum), static_cast<int64_t>(newDenominator));
            numerator = static_cast<int64_t>(sum) / reduced;
            denominator = static_cast<int64_t>(newDenominator) / reduced;
            return;
        }
        // Rounded to millionths from here on.
        exact = false;
        numerator = static_cast<int64_t>(
            std::llround(static_cast<long double>(numerator) * kMillionths / denominator));
        denominator = kMillionths;
    }
    // Once exact is false it stays so, and each tick adds rounded millionths, such as 333333 for
    // 1/3.
    numerator += std::llround(static_cast<long double>(kMillionths) / tick);
    whole += numerator / kMillionths;
    numerator %= kMillionths;
}

RowPositionTable::Walk RowPositionTable::Start(const ChartData& chart) {
    Walk walk;
    walk.bpm = LeadingDouble(chart.Song.BPM);
    walk.tick = chart.Song.TICKCOUNT;
    walk.layoutTick = chart.Song.TICKCOUNT;
    walk.pending.push_back({0, 1});
    return walk;
}

// The same terms, in the same buckets, as BuildRowTimes adds for the row,
// and the row's share of a beat as the layout spaces it.
void RowPositionTable::Step(const ChartData& chart, const std::vector<std::wstring>* commands,
                            Walk& walk) {
    const int32_t row = walk.row;
    // Terms found at one row join the time only in the next step. The place of row n thus holds
    // the terms of rows up to n - 2, which is why SoundTimeOf asks for the place after its row.
    for (const TimeFraction& term : walk.pending) walk.time.Add(term.numerator, term.denominator);
    walk.pending.clear();
    if (row == 0) walk.pending.push_back({int64_t{chart.Song.STARTTIME} * 10, 1});
    if (commands != nullptr) {
        TimingBuckets delays;
        // The delays get the tempo and tick count from before this row's own lines, which are read
        // just after.
        chart.AddRowDelays(row, walk.bpm, walk.tick, delays);
        for (const auto& [bucket, terms] : delays)
            walk.pending.insert(walk.pending.end(), terms.begin(), terms.end());
        chart.ReadRowTickCount(row, walk.tick);
        chart.ReadRowTempo(row, walk.bpm);
        for (const std::wstring& line : *commands)
            if (const auto tick = TickCommandValue(line)) walk.layoutTick = *tick;
    }
    // The length of the row, passed on as a fraction and not rounded here: a product of 960 (8
    // ticks at 120 BPM) means 62.5 ms.
    walk.pending.push_back({60000, TempoProduct(walk.tick, walk.bpm)});
    walk.beat.AddReciprocal(std::max(walk.layoutTick, 1));
    ++walk.row;
}

void RowPositionTable::InvalidateFrom(int32_t row) {
    // Row 0 drops the first checkpoint too, as Start took the header's tempo and tick count into
    // it.
    if (row <= 0) {
        places_.clear();
        checkpoints_.clear();
        return;
    }
    if (static_cast<size_t>(row) >= places_.size()) return;
    // The checkpoint at or before the row depends only on earlier rows.
    const size_t checkpoint = static_cast<size_t>(row / kCheckpointEvery);
    checkpoints_.resize(std::min(checkpoints_.size(), checkpoint + 1));
    // places_.size() and next_.row must agree, since At appends the place of next_.row. A change
    // at row 2 * kCheckpointEvery + 5 goes back to row 2 * kCheckpointEvery.
    next_ = checkpoints_.back();
    places_.resize(static_cast<size_t>(next_.row));
}

RowPlace RowPositionTable::At(const ChartData& chart, int32_t row) {
    row = std::max(row, 0);
    if (static_cast<size_t>(row) < places_.size()) return places_[static_cast<size_t>(row)];
    if (checkpoints_.empty()) {
        checkpoints_.push_back(Start(chart));
        next_ = checkpoints_.back();
    }
    // A walk mostly goes to the end; one block, not a doubling per growth.
    places_.reserve(std::max(static_cast<size_t>(row), static_cast<size_t>(chart.RowCount()) + 1) +
                    1);
    // Walked alongside the rows rather than looked up for each.
    auto commands = chart.RowCommands.lower_bound(next_.row);
    while (places_.size() <= static_cast<size_t>(row)) {
        const Int128 floor = next_.time.Floor();
        places_.push_back({next_.beat, TimeOfEntry(floor), WideEntry(floor)});
        const bool here = commands != chart.RowCommands.end() && commands->first == next_.row;
        Step(chart, here ? &commands->second : nullptr, next_);
        if (here) ++commands;
        // Checkpoint k stands at row k * kCheckpointEvery, so InvalidateFrom can find it by
        // division.
        if (next_.row % kCheckpointEvery == 0) checkpoints_.push_back(next_);
    }
    return places_[static_cast<size_t>(row)];
}

int64_t RowPositionTable::SoundTimeOf(const ChartData& chart, int32_t row) {
    if (row <= 0) return int64_t{chart.Song.STARTTIME} * 10;
    // With a start of 1000 ms and rows of 62.5 ms, row 1 reads place 2, which is 1062 ms.
    return At(chart, row + 1).wideMs;
}

// Finds the row whose place is at or before ms while the next place is later. The result is 0 when
// there is none, which includes a time at or after the last row's place.
int32_t RowPositionTable::RowAt(const ChartData& chart, int64_t ms) {
    const size_t end = static_cast<size_t>(chart.RowCount());
    if (end == 0) return 0;
    At(chart, static_cast<int32_t>(end - 1));
    const auto timeOf = [this](size_t entry) { return places_[entry].timeMs; };
    // Entries 0 and 1 come before a negative start time takes effect; from
    // entry 2 on the times never decrease, so a binary search finds the row.
    for (size_t i = 1; i < std::min<size_t>(end, 3); ++i)
        if (timeOf(i - 1) <= ms && ms < timeOf(i)) return static_cast<int32_t>(i - 1);
    if (end <= 3) return 0;
    // Stops at the row count, as SoundTimeOf may have stored a place past it. With places 0, 0,
    // 1062, 1125 and 1187, a time of 1130 finds entry 4 and gives row 3.
    const auto above = std::upper_bound(
        places_.begin() + 2, places_.begin() + static_cast<std::ptrdiff_t>(end), ms,
        [](int64_t time, const RowPlace& place) { return time < place.timeMs; });
    const auto i = static_cast<size_t>(above - places_.begin());
    if (i >= 3 && i < end && timeOf(i - 1) <= ms) return static_cast<int32_t>(i - 1);
    return 0;
}

std::wstring BeatText(const BeatCount& beat) {
    wchar_t text[96];
    if (!beat.exact) {
        // The millionths are cut, not rounded, to three digits: 333333 shows as .333.
        std::swprintf(text, std::size(text), L"\u2248%lld.%03lld",
                      static_cast<long long>(beat.whole),
                      static_cast<long long>(beat.numerator / 1000));
    } else if (beat.numerator == 0) {
        std::swprintf(text, std::size(text), L"%lld", static_cast<long long>(beat.whole));
    } else if (beat.whole == 0) {
        std::swprintf(text, std::size(text), L"%lld/%lld", static_cast<long long>(beat.numerator),
                      static_cast<long long>(beat.denominator));
    } else {
        std::swprintf(text, std::size(text), L"%lld %lld/%lld", static_cast<long long>(beat.whole),
                      static_cast<long long>(beat.numerator),
                      static_cast<long long>(beat.denominator));
    }
    return text;
}

std::wstring TimeText(int64_t milliseconds) {
    // Negated as unsigned, since the smallest int64_t has no positive counterpart. -1500 gives
    // "-0:01.500".
    const uint64_t size = milliseconds < 0 ? 0 - static_cast<uint64_t>(milliseconds)
                                           : static_cast<uint64_t>(milliseconds);
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%ls%llu:%02llu.%03llu", milliseconds < 0 ? L"-" : L"",
                  static_cast<unsigned long long>(size / 60000),
                  static_cast<unsigned long long>(size / 1000 % 60),
                  static_cast<unsigned long long>(size % 1000));
    return text;
}

std::wstring PositionText(int32_t row, const BeatCount& beat, std::optional<int64_t> heardMs,
                          int64_t selectedRows) {
    std::wstring text = FillArgs(TranslatedText("PositionText", "행 %1  박 %2  %3"),
                                 {std::to_wstring(row), BeatText(beat),
                                  heardMs ? TimeText(*heardMs) : std::wstring(L"-:--.---")});
    if (selectedRows > 1)
        text += FillArgs(TranslatedText("PositionText", "  선택 %1행"),
                         {std::to_wstring(selectedRows)});
    return text;
}

}  // namespace stepwright
