#pragma once
// Why a text is no chart. The reader words each fault in English, which the
// command-line tool prints; the editor shows the same fault in its
// interface's language, looked up from that wording, so that both name the
// same faults from one table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stepwright {

enum class ChartFault : uint8_t {
    NotHeaderLine,
    EmptyHeaderValue,  // %1: the line as written ("#SONGFILE:;")
    StepBeforeHeader,
    NotStepRowOrCommand,
    NoHeaderLine,
    NoStepLine,
    NothingAfterStep,
    NotCp949Text,  // %1: the byte's offset
    NotUtf8Text,   // %1: the byte's offset
    // Said after another fault: which of the two readings it came from.
    NorUtf8,
    ReadAsUtf8,
    Utf8ReadsBackOtherwise,
};

// The fault in the reader's English words, its placeholders filled.
std::string ChartFaultWords(ChartFault fault, const std::vector<std::string>& args = {});

// A refusal as the reader gives it ("line 3: not a step row or row
// command") in the interface's language (TranslatedText); a refusal it does
// not know stays as it is.
std::wstring ChartRefusalText(std::string_view why);

}  // namespace stepwright
