#pragma once
// The parts of an .ssc file that one chart of ours gives, so that a file of
// one chart and a song pack of several are written by the same code.

#include "core/exchange/exchange_notice.h"
#include "core/exchange/exchange_refusal.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart_data.h"

namespace stepwright::exchange {

struct SscChartText {
    // Why the chart cannot be written so that it reads back; nothing else is set then.
    std::optional<Refusal> refusal;
    std::vector<Notice> warnings;
    std::wstring title;  // as the song tags hold it
    std::wstring songFile;
    std::string songTags;    // #TITLE and #MUSIC
    std::string timingTags;  // #OFFSET to #TIMESIGNATURES, a line each
    bool doubles = false;
    int32_t meter = -1;  // none below 0
    std::string notes;   // the value of #NOTES, measures apart by commas
};

SscChartText SscTextOf(const ChartData& chart);

// The chart's #NOTEDATA section up to its #NOTES; ownTiming is put before the
// notes (timing tags of the chart's own, or nothing for the song's).
std::string SscNoteData(const SscChartText& text, std::string_view description,
                        std::string_view ownTiming);

}  // namespace stepwright::exchange
