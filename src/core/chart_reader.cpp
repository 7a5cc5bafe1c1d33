// Reading a chart: decode, validate the whole text, then take the header
// fields and the step section. Nothing is taken from a text that fails
// validation.

#include <array>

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

// A CR directly before an LF is dropped; any other CR stays.
void DropCrBeforeLf(std::wstring& text) {
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        text[out++] = text[i];
    }
    text.resize(out);
}

struct HeaderTag {
    std::wstring_view prefix;  // "#TAG:"
    std::wstring SongInfo::*text;
    int32_t SongInfo::*number;
};
// The tags a chart may hold, in the order their values are taken.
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

// For every tag, the value of its first match anywhere in the text: a line
// start, "#TAG:", and the line up to its last ';'. One pass over the text.
void TakeHeaderFields(std::wstring_view text, SongInfo& song) {
    std::array<bool, kReadTags.size()> found{};
    size_t remaining = kReadTags.size();
    for (size_t pos = 0; pos < text.size() && remaining > 0; ++pos) {
        if (text[pos] != L'#' || !IsLineStart(text, pos)) continue;
        for (size_t t = 0; t < kReadTags.size(); ++t) {
            const HeaderTag& tag = kReadTags[t];
            if (found[t] || text.substr(pos, tag.prefix.size()) != tag.prefix) continue;
            size_t valueStart = pos + tag.prefix.size();
            size_t lineEnd = text.find(L'\n', valueStart);
            std::wstring_view rest = text.substr(valueStart, lineEnd == std::wstring_view::npos
                                                                 ? std::wstring_view::npos
                                                                 : lineEnd - valueStart);
            size_t lastSemicolon = rest.rfind(L';');
            if (lastSemicolon == std::wstring_view::npos) continue;
            std::wstring_view value = rest.substr(0, lastSemicolon);
            if (tag.text) song.*tag.text = std::wstring(value);
            else song.*tag.number = LeadingInteger(value);
            found[t] = true;
            --remaining;
        }
    }
}

// The step section starts after the first "#STEP:" at a line start. When a
// line break does not follow it (it stood inside a header value), the
// section is empty.
std::wstring_view FindStepSection(std::wstring_view text) {
    constexpr std::wstring_view kStep = L"#STEP:";
    for (size_t pos = text.find(kStep); pos != std::wstring_view::npos; pos = text.find(kStep, pos + 1)) {
        if (!IsLineStart(text, pos)) continue;
        size_t after = pos + kStep.size();
        if (after < text.size() && text[after] == L'\n') return text.substr(after);
        return {};
    }
    return {};
}

void TakeStepSection(std::wstring_view section, ChartData& chart) {
    size_t start = 0;
    while (start < section.size()) {
        size_t end = section.find(L'\n', start);
        if (end == std::wstring_view::npos) end = section.size();
        std::wstring_view piece = section.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        if (piece.front() == L'|' || piece.front() == L'#')
            chart.RowCommands[chart.RowCount()].emplace_back(piece);
        else if (piece.front() != L'2')
            chart.StepRows.emplace_back(piece);
    }
}

}  // namespace

bool ChartData::LoadChartBytes(std::string_view bytes, std::string* whyRefused) {
    StepRows.clear();
    size_t badOffset = 0;
    std::optional<std::wstring> text = DecodeCp949(bytes, &badOffset);
    if (!text) {
        if (whyRefused) *whyRefused = "byte " + std::to_string(badOffset) + " is not code page 949 text";
        return false;
    }
    DropCrBeforeLf(*text);
    if (std::optional<ChartTextError> error = ValidateChartText(*text)) {
        if (whyRefused)
            *whyRefused = error->line ? "line " + std::to_string(error->line) + ": " + error->reason : error->reason;
        return false;
    }
    TakeHeaderFields(*text, Song);
    TakeStepSection(FindStepSection(*text), *this);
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
