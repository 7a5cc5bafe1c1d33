/*
 * Formats a chart's computed statistics as text in three shapes: a block with one figure a line,
 * that block followed by the density histogram, and a single tab-separated line. The histogram
 * form starts from the figures block, and block and single line share the number and tempo
 * helpers, so a figure reads the same in both. Labels and patterns are passed through
 * TranslatedText, and FillArgs puts the formatted values into a pattern's numbered places. No
 * state is kept between calls.
 */
#include "core/stats/chart_stats_text.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "core/codepage.h"
#include "core/row_positions.h"
#include "core/translated_text.h"

namespace stepwright {
namespace {

std::wstring Count(int64_t value) { return std::to_wstring(value); }

std::wstring PanelCounts(const ChartStats& stats) {
    std::wstring text;
    for (size_t panel = 0; panel < stats.arrowsPerPanel.size(); ++panel) {
        // The bar goes before panel 5, between the two groups of five: "1 2 3 4 5 | 6 7 8 9 10".
        // With five entries or fewer no bar appears.
        if (panel > 0) text += panel == 5 ? L" | " : L" ";
        text += Count(stats.arrowsPerPanel[panel]);
    }
    return text;
}

std::wstring TempoText(const ChartStats& stats) {
    // The rounded texts are compared, not the doubles: 150.001 and 150.004 both read "150", and
    // comparing the numbers would give "150 ~ 150".
    if (DecimalText(stats.minBpm) == DecimalText(stats.maxBpm)) return DecimalText(stats.minBpm);
    return DecimalText(stats.minBpm) + L" ~ " + DecimalText(stats.maxBpm);
}

std::wstring NoStream() { return TranslatedText("ChartStats", "없음"); }

std::wstring StreamText(const ChartStats& stats) {
    // Without runs the breakdown text is empty, which would leave the pattern starting with a
    // blank.
    if (stats.stream.runs.empty()) return NoStream();
    return FillArgs(
        TranslatedText("ChartStats", "%1 (모두 %2마디)"),
        {FromUtf8(StreamBreakdownText(stats.stream)), Count(stats.stream.streamMeasures)});
}

}  // namespace

std::wstring DecimalText(double value) {
    // Infinities and NaN print as letters, with no decimals to trim below.
    if (!std::isfinite(value)) return L"0";
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%.2f", value);
    std::wstring result = text;
    while (result.back() == L'0') result.pop_back();
    // The decimal point stops the loop above, so zeros of the whole part survive: "100.00" shrinks
    // to "100." and then "100", while "7.50" stops at "7.5".
    if (result.back() == L'.') result.pop_back();
    // A small negative such as -0.004 rounds to "-0.00" and is trimmed to "-0".
    return result == L"-0" ? L"0" : result;
}

std::wstring ChartFiguresText(const ChartStats& stats) {
    std::wstring text;
    // Every line ends in a newline, the last included, so ChartStatsText can append its heading
    // directly.
    auto line = [&text](const std::wstring& label, const std::wstring& value) {
        text += label;
        text += L": ";
        text += value;
        text += L"\n";
    };
    line(TranslatedText("ChartStats", "행"), Count(stats.rowCount));
    line(TranslatedText("ChartStats", "화살표"), Count(stats.arrows));
    line(TranslatedText("ChartStats", "스텝"),
         FillArgs(TranslatedText("ChartStats", "%1 (단타 %2, 점프 %3, 트리플 이상 %4)"),
                  {Count(stats.stepRows), Count(stats.singleTapRows), Count(stats.jumpRows),
                   Count(stats.tripleOrMoreRows)}));
    line(TranslatedText("ChartStats", "롱노트"),
         FillArgs(TranslatedText("ChartStats", "%1 (%2박, %3)"),
                  {Count(stats.longNotes), DecimalText(stats.longNoteBeats),
                   TimeText(stats.longNoteMs)}));
    line(TranslatedText("ChartStats", "패널별"), PanelCounts(stats));
    if (stats.panelCount == 10)
        line(TranslatedText("ChartStats", "패드 건너기"), Count(stats.padCrossings));
    line(TranslatedText("ChartStats", "길이"),
         FillArgs(TranslatedText("ChartStats", "%1 (마지막 노트), %2 (마지막 행)"),
                  {TimeText(stats.lastNoteMs), TimeText(stats.lastRowMs)}));
    line(L"BPM", TempoText(stats));
    line(TranslatedText("ChartStats", "평균 NPS"), DecimalText(stats.averageNps));
    line(TranslatedText("ChartStats", "최고 NPS"),
         FillArgs(TranslatedText("ChartStats", "%1 (행 %2-%3, %4)"),
                  {DecimalText(stats.peak.arrowsPerSecond), Count(stats.peak.firstRow),
                   Count(stats.peak.lastRow), TimeText(stats.peak.startMs)}));
    line(TranslatedText("ChartStats", "스트림"), StreamText(stats));
    return text;
}

std::wstring ChartStatsText(const ChartStats& stats) {
    std::wstring text = ChartFiguresText(stats);
    text += TranslatedText("ChartStats", "밀도 분포:") + L"\n";
    for (const DensityBand& band : stats.histogram) {
        const double to = band.fromNps + kDensityBandWidth;
        // The last band is shown open when the peak reaches its upper edge. With a last band of 16
        // to 20, a peak of 21 gives "16+" and a peak of 18 gives "16-20". The address identifies
        // the last band, so the loop must bind by reference; a copy would never match.
        const bool open = &band == &stats.histogram.back() && stats.peak.arrowsPerSecond >= to;
        text += L"  " + DecimalText(band.fromNps) + (open ? L"+" : L"-" + DecimalText(to)) +
                FillArgs(TranslatedText("ChartStats", " NPS: %1마디"), {Count(band.measures)}) +
                L"\n";
    }
    return text;
}

std::wstring ChartStatsLine(const ChartStats& stats) {
    std::wstring text;
    // The tab goes before each field but the first, so the line has no trailing separator.
    auto field = [&text](const std::wstring& label, const std::wstring& value) {
        if (!text.empty()) text += L"\t";
        text += label;
        text += L" ";
        text += value;
    };
    field(TranslatedText("ChartStats", "행"), Count(stats.rowCount));
    field(TranslatedText("ChartStats", "화살표"), Count(stats.arrows));
    field(TranslatedText("ChartStats", "점프"), Count(stats.jumpRows));
    field(TranslatedText("ChartStats", "트리플 이상"), Count(stats.tripleOrMoreRows));
    field(TranslatedText("ChartStats", "롱노트"), Count(stats.longNotes));
    field(TranslatedText("ChartStats", "길이"), TimeText(stats.lastNoteMs));
    field(L"BPM", TempoText(stats));
    field(TranslatedText("ChartStats", "평균 NPS"), DecimalText(stats.averageNps));
    field(TranslatedText("ChartStats", "최고 NPS"), DecimalText(stats.peak.arrowsPerSecond));
    // Unlike StreamText, this leaves out the total of stream measures.
    field(TranslatedText("ChartStats", "스트림"),
          stats.stream.runs.empty() ? NoStream() : FromUtf8(StreamBreakdownText(stats.stream)));
    return text;
}

}  // namespace stepwright
