// Clipboard text: the validator agrees with the whole-text pattern on short
// texts, and pasting a valid text inserts exactly its step rows.

#include <boost/regex.hpp>
#include <cstdlib>

#include "core/chart_data.h"
#include "core/chart_syntax.h"
#include "fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const boost::wregex pattern(
        LR"((\r\n)*(^([014]{13}|\|[BTDE](\d+\.?\d+|\d+)\||^#(BPM|TICKCOUNT|DELAY|DELAYBEAT):(\d+\.?\d+|\d+);)(\r\n)*)+)");
    std::wstring text = FuzzText(data, size);
    bool valid = stepwright::IsValidPasteText(text);
    std::optional<bool> reference = ReferenceMatch(text, pattern);
    if (reference && *reference != valid) std::abort();
    if (!valid) return 0;
    stepwright::ChartData chart;
    std::optional<int32_t> after = chart.PasteRows(text, 0);
    if (!after || *after != chart.RowCount() - 1) std::abort();
    return 0;
}
