/*
 * Turns a chart into what an exchange writer consumes. ReadTimeline walks the rows once, carrying
 * tempo and tick count from row to row, and BeyondExchangeLimits then checks its result and
 * reports the first limit exceeded. ReadNotes classifies each panel by looking at the rows beside
 * it. What the notes or the target format cannot hold is gathered as notices and does not stop the
 * conversion.
 */
#include "core/exchange/chart_timeline.h"

#include "core/codepage.h"
#include "core/exact_sum.h"
#include "core/exchange/decimal_text.h"
#include "core/exchange/exchange_result.h"
#include "core/numbers.h"
#include "core/tempo_product.h"

namespace stepwright::exchange {

ChartTimeline ReadTimeline(const ChartData& chart) {
    ChartTimeline timeline;
    // STARTTIME counts hundredths of a second: 150 becomes 1500 ms.
    timeline.startMs = int64_t{chart.Song.STARTTIME} * 10;
    double bpm = LeadingDouble(chart.Song.BPM);
    int32_t tick = chart.Song.TICKCOUNT;
    timeline.rows.reserve(chart.StepRows.size());
    // The same walk as BuildRowTimes: the pauses of a row's commands use the
    // tick count and tempo of the lines before them, its interval those after
    // all of them.
    for (int32_t row = 0; row < chart.RowCount(); ++row) {
        // Fresh for every row, while bpm and tick live outside the loop and carry over to the rows
        // that follow.
        TimingBuckets pauses;
        chart.AddRowDelays(row, bpm, tick, pauses);
        chart.ReadRowTickCount(row, tick);
        chart.ReadRowTempo(row, bpm);
        RowTiming timing;
        timing.product = TempoProduct(tick, bpm);
        // Only the stored count is raised to 1; the walk goes on with the value as read.
        timing.tick = tick < 1 ? 1 : tick;
        for (const auto& [bucket, fractions] : pauses)
            for (const TimeFraction& pause : fractions) {
                // Each pause to the nearest nanosecond: a million rows drift
                // by half a millisecond at most.
                const Int128 ns = Int128{pause.numerator} * 1'000'000;
                timing.pauseNs += (2 * ns + pause.denominator) / (2 * Int128{pause.denominator});
            }
        timeline.rows.push_back(timing);
    }
    return timeline;
}

std::optional<Refusal> BeyondExchangeLimits(const ChartTimeline& timeline) {
    // Shows nanoseconds as milliseconds for the messages: 1500000 becomes "1.5".
    const auto ms = [](Int128 ns) { return DecimalText(ns, 1'000'000, 3); };
    if (static_cast<int64_t>(timeline.rows.size()) > kMaxRows)
        return Refusal{RefusalCode::ChartTooLong,
                       {std::to_string(timeline.rows.size()), std::to_string(kMaxRows)}};
    const Int128 dayNs = static_cast<Int128>(kMaxMilliseconds) * 1'000'000;
    const Int128 startNs = Int128{timeline.startMs} * 1'000'000;
    // The start may lie up to a day on either side of zero, and exactly a day is still accepted.
    if (startNs > dayNs || startNs < -dayNs)
        return Refusal{RefusalCode::StartTooFar, {ms(startNs)}};
    for (size_t r = 0; r < timeline.rows.size(); ++r) {
        const RowTiming& row = timeline.rows[r];
        if (row.pauseNs > dayNs)
            return Refusal{RefusalCode::PauseTooLong, {std::to_string(r), ms(row.pauseNs)}};
        // A row lasts 60000 / product ms, so the product is the number of rows per minute and
        // compares directly with the limit.
        if (static_cast<long double>(row.product) > kMaxRowsPerMinute)
            return Refusal{RefusalCode::RowTooFast,
                           {std::to_string(r), std::to_string(row.product),
                            std::to_string(static_cast<int64_t>(kMaxRowsPerMinute))}};
    }
    return std::nullopt;
}

// Holds are recognised from the neighbouring rows of the chart itself, not from notes already
// written, so each cell is decided independently of the others.
ChartNotes ReadNotes(const ChartData& chart) {
    ChartNotes notes;
    notes.columns = PlaysDouble(chart.Song) ? 10 : 5;
    const size_t count = chart.StepRows.size();
    notes.rows.assign(count, std::vector<Note>(static_cast<size_t>(notes.columns), Note::None));
    size_t hidden = 0, oneRowHolds = 0;
    for (size_t r = 0; r < count; ++r) {
        const StepRow& row = chart.StepRows[r];
        for (size_t p = 0; p < StepRow::kLength; ++p) {
            const wchar_t code = row[p];
            // Tested before the column check, so that empty panels outside the mode are not
            // counted as hidden.
            if (code == L'0') continue;
            if (p >= static_cast<size_t>(notes.columns) || code == L'2') {
                ++hidden;
                continue;
            }
            if (code == L'1') {
                notes.rows[r][p] = Note::Tap;
                continue;
            }
            // Missing neighbours at the first and last row count as no hold. Three rows of '4'
            // become head, body and tail; two become head and tail with no body.
            const bool before = r > 0 && chart.StepRows[r - 1][p] == L'4';
            const bool after = r + 1 < count && chart.StepRows[r + 1][p] == L'4';
            if (!before && !after) ++oneRowHolds;
            notes.rows[r][p] = !before && !after ? Note::Tap
                               : !before         ? Note::HoldHead
                               : !after          ? Note::HoldTail
                                                 : Note::HoldBody;
        }
    }
    // The column count was still chosen by PlaysDouble; the notice tells the user that the player
    // value itself is neither of the two.
    if (chart.Song.PLAYER != L"SINGLE" && chart.Song.PLAYER != L"DOUBLE")
        notes.warnings.push_back(
            {NoticeCode::PlayerNeitherSingleNorDouble, {ToUtf8(chart.Song.PLAYER)}});
    if (hidden > 0)
        notes.warnings.push_back({NoticeCode::CodesOutsidePanels,
                                  {std::to_string(hidden), std::to_string(notes.columns)}});
    if (oneRowHolds > 0)
        notes.warnings.push_back({NoticeCode::OneRowHoldsAsTaps, {std::to_string(oneRowHolds)}});
    return notes;
}

std::vector<Notice> DroppedFields(const ChartData& chart, ExchangePlace place) {
    std::vector<Notice> warnings;
    std::string named;
    for (const SongInfoField& field : kSongInfoFields) {
        // Each field carries a set of place bits; a shared bit means the format has somewhere to
        // put it.
        if (field.exchangePlaces & place) continue;
        // A field is either text or a number. Text counts as set when nonempty, a number when it
        // is not negative, so 0 is a set value.
        const bool set =
            field.text ? !(chart.Song.*field.text).empty() : chart.Song.*field.number >= 0;
        if (set) named += (named.empty() ? "" : ", ") + std::string(field.tag);
    }
    if (!named.empty()) warnings.push_back({NoticeCode::FieldsWithoutPlace, {named}});
    // Commands keyed by the row count sit one past the last row, where the loop of ReadTimeline
    // never arrives.
    const auto after = chart.RowCommands.find(chart.RowCount());
    if (after != chart.RowCommands.end() && !after->second.empty())
        warnings.push_back(
            {NoticeCode::CommandsAfterLastRow, {std::to_string(after->second.size())}});
    return warnings;
}

}  // namespace stepwright::exchange
