#pragma once
// Charts for the density and statistics tests, written row by row.

#include <ostream>
#include <string>
#include <vector>

#include "core/chart_data.h"
#include "core/stats/density_profile.h"

namespace stepwright {

// Each row gives panels 0-9 ("1010000000"); the three codes past the panels
// stay '0'.
inline ChartData StatsChart(const std::vector<std::wstring>& rows, RowCommandMap commands = {},
                            const wchar_t* bpm = L"120", int32_t tick = 4) {
    ChartData chart;
    chart.Song.BPM = bpm;
    chart.Song.TICKCOUNT = tick;
    chart.StepRows.clear();
    for (const std::wstring& row : rows) chart.StepRows.push_back(row + L"000");
    chart.RowCommands = std::move(commands);
    return chart;
}

// count rows of one code on one panel ('0' for empty rows).
inline void AddRows(std::vector<std::wstring>& rows, int count, int panel = -1,
                    wchar_t code = L'1') {
    for (int i = 0; i < count; ++i) {
        std::wstring row(10, L'0');
        if (panel >= 0) row[static_cast<size_t>(panel)] = code;
        rows.push_back(row);
    }
}

// Readable failures instead of gtest's bytes.
inline void PrintTo(const DensityBin& bin, std::ostream* out) {
    *out << "{measure " << bin.measure << ", rows " << bin.firstRow << "-" << bin.lastRow << ", "
         << bin.startMs << "-" << bin.endMs << " ms, " << bin.arrows << " arrows, "
         << bin.arrowsPerSecond << "/s}";
}
inline void PrintTo(const TimingMarker& marker, std::ostream* out) {
    *out << "{" << (marker.kind == TimingMarker::Kind::Tempo ? "tempo " : "pause ") << "row "
         << marker.row << " at " << marker.timeMs << " ms, bpm " << marker.bpm << ", pause "
         << marker.pauseMs << " ms}";
}

}  // namespace stepwright
