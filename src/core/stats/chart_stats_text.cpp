#include "core/stats/chart_stats_text.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "core/codepage.h"
#include "core/row_positions.h"

namespace stepwright {
namespace {

std::wstring Count(int64_t value) { return std::to_wstring(value); }

std::wstring PanelCounts(const ChartStats& stats) {
    std::wstring text;
    for (size_t panel = 0; panel < stats.arrowsPerPanel.size(); ++panel) {
        if (panel > 0) text += panel == 5 ? L" | " : L" ";
        text += Count(stats.arrowsPerPanel[panel]);
    }
    return text;
}

std::wstring TempoText(const ChartStats& stats) {
    if (DecimalText(stats.minBpm) == DecimalText(stats.maxBpm)) return DecimalText(stats.minBpm);
    return DecimalText(stats.minBpm) + L" ~ " + DecimalText(stats.maxBpm);
}

std::wstring StreamText(const ChartStats& stats) {
    if (stats.stream.runs.empty()) return L"없음";
    return FromUtf8(StreamBreakdownText(stats.stream)) + L" (모두 " +
           Count(stats.stream.streamMeasures) + L"마디)";
}

}  // namespace

std::wstring DecimalText(double value) {
    if (!std::isfinite(value)) return L"0";
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%.2f", value);
    std::wstring result = text;
    while (result.back() == L'0') result.pop_back();
    if (result.back() == L'.') result.pop_back();
    return result == L"-0" ? L"0" : result;
}

std::wstring ChartStatsText(const ChartStats& stats) {
    std::wstring text;
    auto line = [&text](const wchar_t* label, const std::wstring& value) {
        text += label;
        text += L": ";
        text += value;
        text += L"\n";
    };
    line(L"행", Count(stats.rowCount));
    line(L"화살표", Count(stats.arrows));
    line(L"스텝", Count(stats.stepRows) + L" (단타 " + Count(stats.singleTapRows) + L", 점프 " +
                      Count(stats.jumpRows) + L", 트리플 이상 " + Count(stats.tripleOrMoreRows) +
                      L")");
    line(L"롱노트", Count(stats.longNotes) + L" (" + DecimalText(stats.longNoteBeats) + L"박, " +
                        TimeText(stats.longNoteMs) + L")");
    line(L"패널별", PanelCounts(stats));
    if (stats.panelCount == 10) line(L"패드 건너기", Count(stats.padCrossings));
    line(L"길이", TimeText(stats.lastNoteMs) + L" (마지막 노트), " + TimeText(stats.lastRowMs) +
                      L" (마지막 행)");
    line(L"BPM", TempoText(stats));
    line(L"평균 NPS", DecimalText(stats.averageNps));
    line(L"최고 NPS", DecimalText(stats.peak.arrowsPerSecond) + L" (행 " +
                          Count(stats.peak.firstRow) + L"-" + Count(stats.peak.lastRow) + L", " +
                          TimeText(stats.peak.startMs) + L")");
    line(L"스트림", StreamText(stats));
    text += L"밀도 분포:\n";
    for (const DensityBand& band : stats.histogram) {
        const double to = band.fromNps + kDensityBandWidth;
        const bool open = &band == &stats.histogram.back() && stats.peak.arrowsPerSecond >= to;
        text += L"  " + DecimalText(band.fromNps) + (open ? L"+" : L"-" + DecimalText(to)) +
                L" NPS: " + Count(band.measures) + L"마디\n";
    }
    return text;
}

std::wstring ChartStatsLine(const ChartStats& stats) {
    std::wstring text;
    auto field = [&text](const wchar_t* label, const std::wstring& value) {
        if (!text.empty()) text += L"\t";
        text += label;
        text += L" ";
        text += value;
    };
    field(L"행", Count(stats.rowCount));
    field(L"화살표", Count(stats.arrows));
    field(L"점프", Count(stats.jumpRows));
    field(L"트리플 이상", Count(stats.tripleOrMoreRows));
    field(L"롱노트", Count(stats.longNotes));
    field(L"길이", TimeText(stats.lastNoteMs));
    field(L"BPM", TempoText(stats));
    field(L"평균 NPS", DecimalText(stats.averageNps));
    field(L"최고 NPS", DecimalText(stats.peak.arrowsPerSecond));
    field(L"스트림",
          stats.stream.runs.empty() ? L"없음" : FromUtf8(StreamBreakdownText(stats.stream)));
    return text;
}

}  // namespace stepwright
