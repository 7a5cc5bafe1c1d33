// Row-command editor text: the validator agrees with the whole-text pattern on
// short texts, the fault finder names a fault exactly for what it refuses,
// and storing a valid text keeps exactly its command lines.

#include <boost/regex.hpp>
#include <cstdlib>

#include "core/chart_data.h"
#include "core/chart_syntax.h"
#include "core/command_text_faults.h"
#include "fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const boost::wregex pattern(
        LR"((\r\n)*(^(\|[BTDE](\d+\.?\d+|\d+)\||^#(BPM|TICKCOUNT|DELAY|DELAYBEAT):(\d+\.?\d+|\d+);)(\r\n)*)+)");
    std::wstring text = FuzzText(data, size);
    bool valid = stepwright::IsValidCommandText(text);
    std::optional<bool> reference = ReferenceMatch(text, pattern);
    if (reference && *reference != valid) std::abort();
    if (!text.empty()) {
        const auto fault = stepwright::FindCommandTextFault(text);
        if (fault.has_value() == valid) std::abort();
    }
    if (!valid) return 0;
    stepwright::ChartData chart;
    chart.SetRowCommands(0, text);
    for (const std::wstring& line : chart.RowCommands.at(0))
        if (!stepwright::IsRowCommandLine(line)) std::abort();
    return 0;
}
