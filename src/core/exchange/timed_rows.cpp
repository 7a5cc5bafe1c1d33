/*
 * Turns rows that each have a tempo and a pause into a chart whose tempos are whole numbers of
 * rows a minute and whose start is in hundredths of a second. SourceTimes works out when each row
 * is due, and BuildTimedChart picks the start and hands the rows in order to Builder. Builder
 * keeps the clock of the chart as built and, before moving on, fills or shortens a row to meet the
 * next due time, so rounding errors do not pile up.
 */
#include "core/exchange/timed_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/exchange/decimal_text.h"
#include "core/exchange/exchange_result.h"

namespace stepwright::exchange {
namespace {

constexpr long double kMinute = 60000.0L;
// How late a row may come before the next ones are shortened to catch up.
constexpr long double kMostLate = 0.25L;

// The nearest whole number if value lies within tolerance of it, otherwise nothing. The bound of
// 9e15 keeps the cast in range.
std::optional<int64_t> NearWhole(long double value, long double tolerance) {
    const long double nearest = std::round(value);
    if (std::fabs(value - nearest) > tolerance || std::fabs(nearest) > 9e15L) return std::nullopt;
    return static_cast<int64_t>(nearest);
}

// The writers round tempos to far more digits than a millionth of a row a
// minute, so a product that close to a whole number is that number.
int64_t ProductFor(long double rowsPerMinute) {
    // Faster rows take the fastest a chart of ours holds; the rows after
    // them make up the time (Builder::Add).
    if (!(rowsPerMinute < kMaxRowsPerMinute)) return static_cast<int64_t>(kMaxRowsPerMinute);
    const long double tolerance = 1e-6L * std::max(1.0L, rowsPerMinute);
    if (const auto whole = NearWhole(rowsPerMinute, tolerance)) return std::max<int64_t>(1, *whole);
    // Rounding up makes the row slightly short rather than long, and a delay can fill a gap:
    // 1000.5 becomes 1001.
    return std::max<int64_t>(1, static_cast<int64_t>(std::min(std::ceil(rowsPerMinute), 9e18L)));
}

bool HasNotes(const StepRow& row) { return !row.AllEmpty(0, kPanelCount); }

std::wstring Command(wchar_t letter, const std::string& value) {
    std::wstring line{L'|', letter};
    line.append(value.begin(), value.end());
    return line + L'|';
}

// Appends rows to a chart it does not own, which must outlive it. Rows must come in order, since
// tempo and tick commands are written only where they differ from the row before.
class Builder {
public:
    Builder(ChartData& chart, long double startMs) : chart_(chart), time_(startMs) {}

    // Appends a row; next is the time the following row must be reached at,
    // none for the last row.
    void Add(const StepRow& notes, int32_t tick, int64_t product, long double exactPause,
             std::optional<long double> next) {
        const int32_t index = chart_.RowCount();
        chart_.StepRows.push_back(notes);
        std::vector<std::wstring> pause;
        long double paused = 0;
        if (exactPause > 0) {
            const auto ms = NearWhole(exactPause, 1e-4L);
            // The pause counted in rows of this tempo, for one that is no whole number of
            // milliseconds: a third of a second at 360 rows a minute is 2, written |E2|.
            const auto beats =
                NearWhole(exactPause * static_cast<long double>(product) / kMinute, 1e-6L);
            if (ms && *ms > 0 && *ms <= INT32_MAX) {
                pause.push_back(Command(L'D', std::to_string(*ms)));
                paused = static_cast<long double>(*ms);
            } else if (beats && *beats > 0 && *beats <= INT32_MAX) {
                pause.push_back(Command(L'E', std::to_string(*beats)));
                paused =
                    static_cast<long double>(*beats) * kMinute / static_cast<long double>(product);
            } else if (!next) {
                // Only the last row rounds its pause here. Before another row, a pause that fits
                // neither form stays at zero and the delay further down fills the time.
                Delay(pause, std::round(exactPause));
            }
        }
        const long double target = next ? *next - time_ : 0;
        if (next && kMinute / static_cast<long double>(product) + paused - target > kMostLate) {
            // Rows before took longer than the source gives them (rows faster
            // than a chart holds, warps): this row gives the time back, from
            // its pause first and then from its own length.
            pause.clear();
            paused = 0;
            // A row that fits without its pause keeps its tempo: with 120 ms left, a 100 ms row
            // loses its 50 ms pause and gets 20 ms back as a delay below.
            if (kMinute / static_cast<long double>(product) > target) {
                // Rounded up so that the row fits: with 90 ms left, a 100 ms row goes from 600 to
                // 667 rows a minute, just under 90 ms. With no time left it takes the fastest
                // tempo.
                const long double wanted =
                    target > 0 ? std::ceil(kMinute / target) : kMaxRowsPerMinute;
                product = static_cast<int64_t>(std::min(wanted, kMaxRowsPerMinute));
            }
        }
        std::vector<std::wstring> lines;
        if (index == 0) {
            chart_.Song.TICKCOUNT = tick;
            const std::string tempo = TempoText(product, tick);
            chart_.Song.BPM.assign(tempo.begin(), tempo.end());
        } else {
            if (tick != tick_) lines.push_back(Command(L'T', std::to_string(tick)));
            // The tempo text depends on the tick count too, so a new tick count rewrites the tempo
            // even when the product is unchanged.
            if (tick != tick_ || product != product_)
                lines.push_back(Command(L'B', TempoText(product, tick)));
        }
        tick_ = tick;
        // A shortened product is stored as well, so a next row back at the old tempo writes its
        // own tempo command.
        product_ = product;
        lines.insert(lines.end(), pause.begin(), pause.end());
        const long double interval = kMinute / static_cast<long double>(product);
        if (next) {
            // Delays are whole milliseconds. What rounding leaves over stays in time_ and enters
            // the next row's target.
            const long double mend = std::round(target - interval - paused);
            if (mend >= 1) {
                Delay(lines, mend);
                paused += mend;
                if (mended_++ == 0) firstMended_ = index;
            }
            time_ += interval + paused;
        }
        if (!lines.empty()) chart_.RowCommands[index] = std::move(lines);
    }

    // When the next row is reached.
    long double Time() const { return time_; }

    int64_t Mended() const { return mended_; }
    int32_t FirstMended() const { return firstMended_; }

private:
    static void Delay(std::vector<std::wstring>& lines, long double ms) {
        if (ms >= 1)
            lines.push_back(
                Command(L'D', std::to_string(static_cast<int64_t>(std::min(ms, 2e9L)))));
    }

    ChartData& chart_;
    long double time_;
    int32_t tick_ = 0;
    int64_t product_ = 0;
    int64_t mended_ = 0;
    int32_t firstMended_ = 0;
};

}  // namespace

// Times in milliseconds, left unrounded. From a start of 1000, a row at 600 rows a minute with a
// 50 ms pause puts the next row at 1150.
std::vector<long double> SourceTimes(const TimedChart& timed) {
    std::vector<long double> times;
    times.reserve(timed.rows.size());
    long double time = timed.startMs;
    for (const TimedRow& row : timed.rows) {
        times.push_back(time);
        time += kMinute / row.rowsPerMinute + row.pauseMs;
    }
    return times;
}

ChartData BuildTimedChart(const TimedChart& timed, SongInfo song, std::vector<Notice>& warnings) {
    ChartData chart;
    chart.Song = std::move(song);
    chart.StepRows.clear();
    const std::vector<long double> times = SourceTimes(timed);

    // The start time counts hundredths of a second.
    const long double start = timed.startMs;
    int64_t hundredths = 0;
    bool emptyRowFirst = false;
    if (const auto whole = NearWhole(start / 10, 1e-6L)) {
        hundredths = *whole;
    } else if (!timed.rows.empty() && HasNotes(timed.rows[0].notes)) {
        // An empty row goes before the notes and starts early enough to end on their time. A start
        // of 1234 ms at 600 rows a minute gives floor(113.4) = 113 hundredths, and the empty row
        // lasts 100 ms plus a delay of 4.
        emptyRowFirst = true;
        const long double first =
            kMinute / static_cast<long double>(ProductFor(timed.rows[0].rowsPerMinute));
        hundredths = static_cast<int64_t>(std::floor((start - first) / 10));
    } else {
        hundredths = static_cast<int64_t>(std::floor(start / 10));
    }
    chart.Song.STARTTIME =
        static_cast<int32_t>(std::clamp<int64_t>(hundredths, INT32_MIN, INT32_MAX));

    // The clock runs from the stored start, after rounding and clamping, so the rows absorb the
    // difference from the source.
    Builder builder(chart, static_cast<long double>(chart.Song.STARTTIME) * 10);
    if (emptyRowFirst) {
        const TimedRow& first = timed.rows[0];
        builder.Add(StepRow(), first.tick, ProductFor(first.rowsPerMinute), 0, times[0]);
        warnings.push_back(
            {NoticeCode::FirstRowTimeNotHundredths,
             {DecimalText(static_cast<Int128>(std::llround(start * 1000)), 1000, 3)}});
    }
    size_t tooFast = 0, lateNotes = 0;
    long double latest = 0;
    for (size_t k = 0; k < timed.rows.size(); ++k) {
        const TimedRow& row = timed.rows[k];
        // Checked before Add, while the clock still tells when this row is reached.
        if (HasNotes(row.notes) && builder.Time() - times[k] > 0.5L) {
            ++lateNotes;
            latest = std::max(latest, builder.Time() - times[k]);
        }
        tooFast += !(row.rowsPerMinute < kMaxRowsPerMinute);
        std::optional<long double> next;
        if (k + 1 < timed.rows.size()) next = times[k + 1];
        builder.Add(row.notes, row.tick, ProductFor(row.rowsPerMinute), row.pauseMs, next);
    }
    if (tooFast > 0)
        warnings.push_back(
            {NoticeCode::RowsTooFast,
             {std::to_string(tooFast), std::to_string(static_cast<int64_t>(kMaxRowsPerMinute))}});
    if (lateNotes > 0)
        warnings.push_back(
            {NoticeCode::LateNotes,
             {std::to_string(lateNotes),
              DecimalText(static_cast<Int128>(std::llround(latest * 1000)), 1000, 3)}});
    if (builder.Mended() > 0)
        warnings.push_back(
            {NoticeCode::MendedPauses,
             {std::to_string(builder.Mended()), std::to_string(builder.FirstMended())}});
    return chart;
}

}  // namespace stepwright::exchange
