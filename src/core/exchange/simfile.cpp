/*
 * Sorts the parsed tags of a simfile into song tags and charts, then numbers the pump charts and
 * summarises them for a chooser. The constructor does all of this, so reading a chart only checks
 * the number against the stored lists and hands the song tags and the chosen chart to the chart
 * reader. Charts of other steps types are only counted.
 */
#include "core/exchange/simfile.h"

#include <algorithm>

#include "core/exchange/decimal_text.h"
#include "core/exchange/msd_text.h"
#include "core/exchange/simfile_chart.h"
#include "core/exchange/simfile_notes.h"
#include "core/exchange/ssc_format.h"

namespace stepwright::exchange {
namespace {

std::string TrimmedTag(const Simfile::Tags& tags, const char* name) {
    const auto found = tags.values.find(name);
    return found == tags.values.end() ? std::string() : std::string(Trimmed(found->second));
}

size_t LinesIn(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

Simfile::Simfile(std::string_view bytes, SimfileKind kind) : kind_(kind) {
    const std::vector<MsdTag> tags = ParseMsd(bytes);
    std::vector<Chart> charts;
    bool inChart = false;
    for (const MsdTag& tag : tags) {
        const std::string value = tag.values.empty() ? std::string() : tag.values[0];
        if (kind == SimfileKind::Sm) {
            // #NOTES:steps type:description:difficulty:meter:radar values:notes;
            if (tag.name != "NOTES") {
                // A tag that occurs twice keeps its last value and line.
                song_.Set(tag.name, value, tag.line);
                continue;
            }
            Chart chart;
            const char* const fields[] = {"STEPSTYPE", "DESCRIPTION", "DIFFICULTY", "METER",
                                          "RADARVALUES"};
            size_t line = tag.line;
            // A tag with fewer fields leaves the later names unset. The line moves on by the
            // newlines in each field, so that notes starting four lines below the '#' get their
            // own line and not the tag's.
            for (size_t i = 0; i < std::size(fields) && i < tag.values.size(); ++i) {
                chart.tags.Set(fields[i], tag.values[i], line);
                line += LinesIn(tag.values[i]);
            }
            chart.tags.Set("NOTES", tag.values.size() > 5 ? tag.values[5] : std::string(), line);
            chart.notesLine = line;
            charts.push_back(std::move(chart));
            continue;
        }
        // From here on tags belong to the newest chart, until the next NOTEDATA opens another;
        // those before the first belong to the song.
        if (tag.name == "NOTEDATA") {
            charts.emplace_back();
            inChart = true;
            continue;
        }
        if (!inChart) {
            song_.Set(tag.name, value, tag.line);
            continue;
        }
        charts.back().tags.Set(tag.name, value, tag.line);
        if (tag.name == "NOTES") charts.back().notesLine = tag.line;
    }
    // The order of numbering: see ChartSummary.
    const std::vector<std::string> groups[] = {
        {"pump-single", "pump-double"}, {"pump-halfdouble"}, {"pump-routine", "pump-couple"}};
    // Going through the groups outside and the charts inside gives the numbering: a file with
    // half-double, single, routine and double gets single 1, double 2, half-double 3, routine 4.
    for (const std::vector<std::string>& group : groups)
        for (Chart& chart : charts) {
            // A steps type is in one group at most: a chart moved out below
            // is never looked at again.
            const std::string stepsType = TrimmedTag(chart.tags, "STEPSTYPE");
            if (std::find(group.begin(), group.end(), stepsType) == group.end()) continue;
            ChartSummary summary;
            summary.number = static_cast<int>(pump_.size()) + 1;
            summary.stepsType = stepsType;
            // Compares addresses, so the loop variable must stay a reference into the array.
            summary.importable = &group != &groups[2];
            summary.difficulty = TrimmedTag(chart.tags, "DIFFICULTY");
            summary.meter = TrimmedTag(chart.tags, "METER");
            for (const char* name : {"DESCRIPTION", "CHARTNAME", "CREDIT"})
                if (summary.description.empty()) summary.description = TrimmedTag(chart.tags, name);
            const auto notes = chart.tags.values.find("NOTES");
            if (notes != chart.tags.values.end()) summary.notes = CountJudgedNotes(notes->second);
            // Both lists grow together, so chart number n is at index n - 1 in each. The chart is
            // moved last because the summary is filled from its tags.
            summaries_.push_back(std::move(summary));
            pump_.push_back(std::move(chart));
        }
    others_ = charts.size() - pump_.size();
}

std::string Simfile::Title() const { return TrimmedTag(song_, "TITLE"); }

ImportResult Simfile::Read(int number) const {
    ImportResult result;
    if (pump_.empty()) {
        Refuse(result, {RefusalCode::NoPumpChart});
        return result;
    }
    if (number < 0 || static_cast<size_t>(number) > pump_.size()) {
        Refuse(result,
               {RefusalCode::NoSuchChart, {std::to_string(pump_.size()), std::to_string(number)}});
        return result;
    }
    const size_t chosen = number == 0 ? 0 : static_cast<size_t>(number - 1);
    // Two-player charts are numbered last, so 0 ends here only when the file has no other pump
    // charts.
    if (!summaries_[chosen].importable) {
        Refuse(result, {RefusalCode::TwoPlayerChart, {summaries_[chosen].stepsType}});
        return result;
    }
    // What was not chosen is said only when nothing was chosen.
    std::vector<Notice> notes;
    if (pump_.size() > 1 && number == 0) {
        const ChartSummary& summary = summaries_[chosen];
        notes.push_back(
            {NoticeCode::FirstOfSeveralChartsRead,
             {std::to_string(pump_.size()), summary.stepsType, summary.difficulty, summary.meter}});
    }
    if (others_ > 0 && number == 0)
        notes.push_back({NoticeCode::OtherStepsTypesLeftOut, {std::to_string(others_)}});
    // This replaces the whole result, which is why the notices wait in a list of their own; they
    // go ahead of the reader's warnings, and only on success.
    result = ReadSimfileChart(song_, pump_[chosen], kind_);
    if (result.ok) result.warnings.insert(result.warnings.begin(), notes.begin(), notes.end());
    return result;
}

ImportResult ReadSsc(std::string_view bytes, int chartNumber) {
    return Simfile(bytes, SimfileKind::Ssc).Read(chartNumber);
}

ImportResult ReadSm(std::string_view bytes, int chartNumber) {
    return Simfile(bytes, SimfileKind::Sm).Read(chartNumber);
}

}  // namespace stepwright::exchange
