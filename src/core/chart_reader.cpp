// Reading a chart: one walk over the lines that decodes, validates and
// gathers the header fields, rows and commands. The text is decoded a piece
// at a time, so a long chart never exists as one wide text besides its rows.
// Nothing is taken from a text that fails validation.

#include <algorithm>
#include <array>
#include <map>
#include <span>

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

// The tags a chart may hold: the first fields of the header table.
const std::span<const SongInfoField> kReadTags(kSongInfoFields.data(), kReadableFieldCount);

// What a chart text holds, gathered while it is validated. Every value of a
// tag is the first match of "^#TAG:([^\n]*);": at a line start (which, as the
// regular-expression library sees it, also follows a CR or FF inside a header
// value), up to the last ';' of that line.
class ChartGatherer {
public:
    // Every row line takes 14 bytes with its line break: enough room.
    explicit ChartGatherer(size_t bytes) { rows_.reserve(bytes / 14 + 1); }

    void Line(std::wstring_view line, ChartLine kind) {
        switch (kind) {
            case ChartLine::Empty: break;
            case ChartLine::Header:
                TryTags(line, 0);
                // Separators inside the value start lines of their own.
                for (size_t i = 1; i < line.size(); ++i)
                    if (IsLineStart(line, i)) {
                        TryTags(line, i);
                        // A "#STEP:" there comes first; a line break never
                        // follows it, so no steps are read.
                        if (line.substr(i).starts_with(L"#STEP:")) stepsHidden_ = true;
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
        for (const SongInfoField& tag : kReadTags) {
            auto value = values_.find(tag.prefix);
            if (value == values_.end()) continue;
            if (tag.text) chart.Song.*tag.text = value->second;
            else chart.Song.*tag.number = LeadingInteger(value->second);
        }
        if (stepsHidden_) return;
        // The room reserved for rows is an upper bound; a chart of long
        // header values or many commands gives most of it back.
        if (rows_.capacity() - rows_.size() > rows_.size() / 4) rows_.shrink_to_fit();
        chart.StepRows = std::move(rows_);
        for (auto& [row, lines] : commands_) {
            auto& list = chart.RowCommands[row];
            list.insert(list.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        }
    }

private:
    void TryTags(std::wstring_view line, size_t at) {
        if (values_.size() == kReadTags.size() || line[at] != L'#') return;
        for (const SongInfoField& tag : kReadTags) {
            if (!line.substr(at).starts_with(tag.prefix) || values_.contains(tag.prefix)) continue;
            std::wstring_view rest = line.substr(at + tag.prefix.size());
            size_t lastSemicolon = rest.rfind(L';');
            if (lastSemicolon != std::wstring_view::npos)
                values_.emplace(tag.prefix, std::wstring(rest.substr(0, lastSemicolon)));
        }
    }

    std::map<std::wstring_view, std::wstring> values_;
    std::vector<StepRow> rows_;
    RowCommandMap commands_;
    bool stepsHidden_ = false;
};

}  // namespace

// Decodes about this many bytes at a time, cut after a line break (which is
// never part of a double-byte character).
constexpr size_t kPieceBytes = 1 << 16;

bool ChartData::LoadChartBytes(std::string_view bytes, std::string* whyRefused) {
    StepRows.clear();
    ChartLineValidator validator;
    ChartGatherer gatherer(bytes.size());
    auto refuse = [&](const std::string& why) {
        if (whyRefused) *whyRefused = why;
        return false;
    };
    auto refuseLine = [&](const ChartTextError& error) {
        return refuse(error.line ? "line " + std::to_string(error.line) + ": " + error.reason : error.reason);
    };
    std::wstring piece;
    for (size_t start = 0; start <= bytes.size();) {
        size_t end = bytes.size();
        if (bytes.size() - start > kPieceBytes) {
            size_t lineBreak = bytes.find('\n', start + kPieceBytes);
            if (lineBreak != std::string_view::npos) end = lineBreak + 1;
        }
        size_t badOffset = 0;
        if (!DecodeCp949Text(bytes.substr(start, end - start), piece, &badOffset))
            return refuse("byte " + std::to_string(start + badOffset) + " is not code page 949 text");
        // Lines end at LF; the text's last line (after its last LF, maybe
        // empty) ends with the text.
        const bool last = end == bytes.size();
        for (size_t lineStart = 0; lineStart < piece.size() || (last && lineStart == piece.size());) {
            // Lines are short: a plain scan beats a library call per line.
            size_t lineEnd = lineStart;
            while (lineEnd < piece.size() && piece[lineEnd] != L'\n') ++lineEnd;
            std::wstring_view line = std::wstring_view(piece).substr(lineStart, lineEnd - lineStart);
            ChartLine kind;
            if (auto error = validator.Line(line, kind)) return refuseLine(*error);
            gatherer.Line(line, kind);
            lineStart = lineEnd + 1;
        }
        start = end + (last ? 1 : 0);
    }
    if (auto error = validator.Finish()) return refuseLine(*error);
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
