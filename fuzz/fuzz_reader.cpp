// Any bytes: the reader never crashes, and a chart it accepts is saved as a
// file it accepts again, whose next save is byte-identical. The chart read
// back equals the one saved, apart from the fields the save names, a
// negative difficulty (unset either way) and a '2' first in a row (written
// as '0', which draws the same).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/chart_data.h"

namespace {

bool Named(const std::vector<const char*>& tags, const char* tag) {
    return std::any_of(tags.begin(), tags.end(),
                       [&](const char* t) { return std::string_view(t) == tag; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace stepwright;
    ChartData chart;
    if (!chart.LoadChartBytes({reinterpret_cast<const char*>(data), size})) return 0;
    size_t replaced = 0;
    std::string saved = chart.SaveChartBytes(&replaced);
    ChartData again;
    if (!again.LoadChartBytes(saved)) std::abort();
    if (again.SaveChartBytes() != saved) std::abort();
    if (!FieldsSavedOtherwise(again.Song).empty()) std::abort();

    const std::vector<const char*> named = FieldsSavedOtherwise(chart.Song);
    for (const SongInfoField& field : kSongInfoFields) {
        if (field.text && replaced == 0 && !Named(named, field.tag) &&
            again.Song.*field.text != chart.Song.*field.text)
            std::abort();
        if (field.number) {
            const int32_t held = chart.Song.*field.number, back = again.Song.*field.number;
            const bool unset = field.number == &SongInfo::DIFFICULTY && held < 0 && back < 0;
            if (back != held && !unset) std::abort();
        }
    }
    if (again.StepRows.size() != chart.StepRows.size() || again.RowCommands != chart.RowCommands)
        std::abort();
    for (size_t i = 0; i < chart.StepRows.size(); ++i) {
        StepRow expected = chart.StepRows[i];
        if (expected[0] == L'2') expected[0] = L'0';
        if (again.StepRows[i] != expected) std::abort();
    }
    return 0;
}
