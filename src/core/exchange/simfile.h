#pragma once
// StepMania simfiles, .ssc and the older .sm: the file is parsed once into
// its song tags and its charts, so that a chooser can list the pump charts
// and any number of them can be read without parsing the file again.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/exchange_result.h"

namespace stepwright::exchange {

enum class SimfileKind { Ssc, Sm };

// One pump chart of a file, as a chooser lists it. Single and double
// charts are numbered first, in file order, so that their numbers stay what
// they were before half-double charts could be read; half-double charts
// follow, then the charts for two players, which are listed but not read.
struct ChartSummary {
    int number = 0;          // 1-based among the file's pump charts, in the order above
    std::string stepsType;   // "pump-single", "pump-double", "pump-halfdouble", ...
    std::string difficulty;  // as the file spells it: Beginner ... Edit
    std::string meter;
    std::string description;  // the description, else the chart name, else the credit
    int64_t notes = 0;        // judged taps and hold heads
    bool importable = true;   // false for routine and couple charts (two players' notes)
};

class Simfile {
public:
    // Never fails: a file without pump charts has none to list or read.
    Simfile(std::string_view bytes, SimfileKind kind);

    const std::vector<ChartSummary>& PumpCharts() const { return summaries_; }
    size_t OtherCharts() const { return others_; }
    // The song's title, from the song tags (UTF-8, may be empty).
    std::string Title() const;

    // Pump chart `number` (1-based; 0 takes the first). A chart for two
    // players is refused with the reason.
    ImportResult Read(int number) const;

    // Tag values by upper-case name, with the file line each starts on.
    struct Tags {
        std::map<std::string, std::string> values;
        std::map<std::string, size_t> lines;
        void Set(const std::string& name, std::string value, size_t line) {
            values[name] = std::move(value);
            lines[name] = line;
        }
    };
    struct Chart {
        Tags tags;             // the chart's own tags
        size_t notesLine = 1;  // the file line the notes text starts on
    };

private:
    SimfileKind kind_;
    Tags song_;
    std::vector<Chart> pump_;
    std::vector<ChartSummary> summaries_;
    size_t others_ = 0;
};

}  // namespace stepwright::exchange
