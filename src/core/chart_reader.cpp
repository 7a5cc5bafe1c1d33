// Reading a chart: decode, then one walk over the lines that validates the
// text and gathers its header fields, rows and commands. Nothing is taken
// from a text that fails validation.

#include <algorithm>
#include <array>
#include <map>

#include "core/chart_data.h"
#include "core/chart_syntax.h"
#include "core/codepage.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace stepwright {
namespace {

// Far beyond any real chart (a million rows is about 15 MB); keeps a stray
// huge file from exhausting memory.
constexpr size_t kMaxChartBytes = 256u << 20;

struct HeaderTag {
    std::wstring_view prefix;  // "#TAG:"
    std::wstring SongInfo::*text;
    int32_t SongInfo::*number;
};
// The tags a chart may hold.
const std::array<HeaderTag, 10> kReadTags = {{
    {L"#TITLE:", &SongInfo::TITLE, nullptr},
    {L"#PLAYER:", &SongInfo::PLAYER, nullptr},
    {L"#BPM:", &SongInfo::BPM, nullptr},
    {L"#STARTTIME:", nullptr, &SongInfo::STARTTIME},
    {L"#TICKCOUNT:", nullptr, &SongInfo::TICKCOUNT},
    {L"#INTROFILE:", &SongInfo::INTROFILE, nullptr},
    {L"#TITLEFILE:", &SongInfo::TITLEFILE, nullptr},
    {L"#SONGFILE:", &SongInfo::SONGFILE, nullptr},
    {L"#DISCFILE:", &SongInfo::DISCFILE, nullptr},
    {L"#DIFFICULTY:", nullptr, &SongInfo::DIFFICULTY},
}};

// What a chart text holds, gathered while it is validated. Every value of a
// tag is the first match of "^#TAG:([^\n]*);": at a line start (which, as the
// regular-expression library sees it, also follows a CR or FF inside a header
// value), up to the last ';' of that line.
class ChartGatherer {
public:
    // Every row line takes 14 characters with its line break: enough room.
    explicit ChartGatherer(std::wstring_view text) { rows_.reserve(text.size() / 14 + 1); }

    void Line(std::wstring_view text, size_t offset, std::wstring_view line, ChartLine kind) {
        switch (kind) {
            case ChartLine::Empty: break;
            case ChartLine::Header:
                TryTags(line, 0);
                // Separators inside the value start lines of their own.
                for (size_t i = 1; i < line.size(); ++i)
                    if (IsLineStart(text, offset + i)) {
                        TryTags(line, i);
                        // A "#STEP:" there comes first; a line break never
                        // follows it, so no steps are read.
                        if (!stepsHidden_ && line.substr(i).starts_with(L"#STEP:")) stepsHidden_ = true;
                    }
                break;
            case ChartLine::Step: break;
            case ChartLine::Item:
                if (line.front() == L'|' || line.front() == L'#') {
                    TryTags(line, 0);
                    commands_[static_cast<int32_t>(rows_.size())].emplace_back(line);
                } else if (line.front() != L'2') {
                    rows_.emplace_back(line);
                }
                break;
        }
    }

    void TakeInto(ChartData& chart) {
        for (const HeaderTag& tag : kReadTags) {
            auto value = values_.find(tag.prefix);
            if (value == values_.end()) continue;
            if (tag.text) chart.Song.*tag.text = std::wstring(value->second);
            else chart.Song.*tag.number = LeadingInteger(value->second);
        }
        if (stepsHidden_) return;
        chart.StepRows = std::move(rows_);
        for (auto& [row, lines] : commands_) {
            auto& list = chart.RowCommands[row];
            list.insert(list.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        }
    }

private:
    void TryTags(std::wstring_view line, size_t at) {
        if (values_.size() == kReadTags.size() || line[at] != L'#') return;
        for (const HeaderTag& tag : kReadTags) {
            if (!line.substr(at).starts_with(tag.prefix) || values_.contains(tag.prefix)) continue;
            std::wstring_view rest = line.substr(at + tag.prefix.size());
            size_t lastSemicolon = rest.rfind(L';');
            if (lastSemicolon != std::wstring_view::npos) values_.emplace(tag.prefix, rest.substr(0, lastSemicolon));
        }
    }

    std::map<std::wstring_view, std::wstring_view> values_;
    std::vector<StepRow> rows_;
    RowCommandMap commands_;
    bool stepsHidden_ = false;
};

}  // namespace

bool ChartData::LoadChartBytes(std::string_view bytes, std::string* whyRefused) {
    StepRows.clear();
    size_t badOffset = 0;
    std::optional<std::wstring> text = DecodeCp949Text(bytes, &badOffset);
    if (!text) {
        if (whyRefused) *whyRefused = "byte " + std::to_string(badOffset) + " is not code page 949 text";
        return false;
    }
    ChartGatherer gatherer(*text);
    std::optional<ChartTextError> error =
        WalkChartText(*text, [&](size_t offset, std::wstring_view line, ChartLine kind) {
            gatherer.Line(*text, offset, line, kind);
        });
    if (error) {
        if (whyRefused)
            *whyRefused = error->line ? "line " + std::to_string(error->line) + ": " + error->reason : error->reason;
        return false;
    }
    gatherer.TakeInto(*this);
    return true;
}

bool ChartData::LoadChart(const std::filesystem::path& path, std::string* whyRefused) {
    std::optional<std::string> bytes = ReadWholeFile(path, kMaxChartBytes, whyRefused);
    if (!bytes) {
        StepRows.clear();
        return false;
    }
    return LoadChartBytes(*bytes, whyRefused);
}

}  // namespace stepwright
