#include <map>

#include "core/exchange/ssc_chart_text.h"
#include "core/exchange/ssc_pack.h"

namespace stepwright::exchange {
namespace {

// StepMania tells apart charts of one steps type and difficulty by their
// descriptions, so each gets one of its own: the mode and meter, as pump
// charts are commonly named ("S17", "D21"), numbered when they repeat.
std::vector<std::string> Descriptions(const std::vector<SscChartText>& texts) {
    std::vector<std::string> names;
    std::map<std::string, int> seen;
    for (const SscChartText& text : texts) {
        std::string name = std::string(text.doubles ? "D" : "S") +
                           (text.meter >= 0 ? std::to_string(text.meter) : "");
        const int count = ++seen[name];
        if (count > 1) name += " (" + std::to_string(count) + ")";
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

ExportResult WriteSscPack(const std::vector<const ChartData*>& charts) {
    ExportResult result;
    if (charts.empty()) {
        Refuse(result, {RefusalCode::EmptyPack});
        return result;
    }
    std::vector<SscChartText> texts;
    for (size_t i = 0; i < charts.size(); ++i) {
        SscChartText text = SscTextOf(*charts[i]);
        const int number = static_cast<int>(i + 1);
        if (text.refusal) {
            text.refusal->chart = number;
            Refuse(result, std::move(*text.refusal));
            return result;
        }
        for (Notice warning : text.warnings) {
            warning.chart = number;
            result.warnings.push_back(std::move(warning));
        }
        if (i > 0 && text.title != texts.front().title)
            result.warnings.push_back({NoticeCode::PackTitleLeftOut, {}, 0, number});
        if (i > 0 && text.songFile != texts.front().songFile)
            result.warnings.push_back({NoticeCode::PackSongFileLeftOut, {}, 0, number});
        texts.push_back(std::move(text));
    }
    const std::vector<std::string> descriptions = Descriptions(texts);
    const SscChartText& first = texts.front();
    std::string out = "#VERSION:0.83;\n" + first.songTags + first.timingTags;
    for (size_t i = 0; i < texts.size(); ++i) {
        // A chart's own timing tags replace the song's as a whole, so a chart
        // that differs in any of them carries all of them.
        const bool ownTiming = texts[i].timingTags != first.timingTags;
        out += "\n" + SscNoteData(texts[i], descriptions[i],
                                  ownTiming ? texts[i].timingTags : std::string());
    }
    result.bytes = std::move(out);
    return result;
}

}  // namespace stepwright::exchange
