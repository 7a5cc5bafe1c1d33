#pragma once
// The note section of a simfile chart: measures of lines, one character (or
// one bracketed note) per panel, read into note events on StepMania's grid.

#include "core/exchange/exchange_notice.h"
#include "core/exchange/exchange_refusal.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stepwright::exchange {

// StepMania's grid: 48 positions a beat, 192 a measure.
inline constexpr int64_t kMaxMeasures = 250'000;  // a million rows at one row a beat
inline constexpr int64_t kMaxPosition = kMaxMeasures * 192;

struct NoteEvent {
    int64_t position;  // in 48ths of a beat
    int column;
    char code;  // '1', '2', '3', '4' or 'L'
};

struct SimfileNotes {
    std::vector<NoteEvent> events;
    std::vector<Notice> warnings;
    std::optional<Refusal> refusal;  // why the notes are refused; names the file line
};

// Judged taps and hold heads of a note section, without reading the chart:
// what a chooser shows. Fakes in braces do not count.
int64_t CountJudgedNotes(std::string_view text);

// firstLine is the file line the text starts on, for messages.
SimfileNotes ReadSimfileNotes(std::string_view text, int columns, size_t firstLine);

}  // namespace stepwright::exchange
