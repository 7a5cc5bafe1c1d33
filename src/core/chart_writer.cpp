// Writing a chart: the header in a fixed order, the step section with every
// row's commands before it, the end row without a line end, CR LF line ends,
// code page 949. What is written always reads back as the same chart, apart
// from what FieldsSavedOtherwise and the replaced characters name.

#include <algorithm>

#include "core/chart_data.h"
#include "core/chart_syntax.h"
#include "core/codepage.h"
#include "core/file_io.h"

namespace stepwright {
namespace {

// A line break inside a value would end the header line early, and any
// separator would let the reader find a tag inside the value.
std::wstring OneLine(std::wstring_view value) {
    std::wstring line(value);
    for (wchar_t& c : line)
        if (IsLineSeparator(c)) c = L' ';
    return line;
}

void TextLine(std::wstring& out, std::wstring_view tag, std::wstring_view value) {
    out += L'#';
    out += tag;
    out += L':';
    out += OneLine(value);
    out += L";\r\n";
}

void NumberLine(std::wstring& out, std::wstring_view tag, int32_t value) {
    TextLine(out, tag, std::to_wstring(value));
}

const SongInfo kDefaults;

void FieldLine(std::wstring& out, const SongInfoField& field, const SongInfo& song) {
    const std::wstring tag = std::wstring(field.prefix.substr(1, field.prefix.size() - 2));
    if (field.number) {
        const int32_t value = song.*field.number;
        if (field.line == HeaderLine::Always || value >= 0) NumberLine(out, tag, value);
        return;
    }
    const std::wstring& value = song.*field.text;
    if (field.line == HeaderLine::WhenSet) {
        if (!value.empty()) TextLine(out, tag, value);
        return;
    }
    // An empty value would make the line invalid. Leaving the line out is not
    // enough either: a tempo command in the step section would then fill the
    // tempo. The reader's default reads back the same every time.
    TextLine(out, tag,
             value.empty() ? std::wstring_view(kDefaults.*field.text) : std::wstring_view(value));
}

// The fields in the order a save writes them.
const std::array<const SongInfoField*, kSongFieldCount>& FieldsInWriteOrder() {
    static const auto order = [] {
        std::array<const SongInfoField*, kSongFieldCount> fields{};
        for (const SongInfoField& field : kSongInfoFields) fields[field.writePosition] = &field;
        return fields;
    }();
    return order;
}

// Command lines are ASCII (they were validated); anything else still goes
// through the code page.
void CommandLines(std::string& out, const std::vector<std::wstring>& lines, size_t& replaced) {
    for (const std::wstring& line : lines) {
        if (std::all_of(line.begin(), line.end(), [](wchar_t c) { return c >= 0 && c < 0x80; })) {
            for (wchar_t c : line) out += static_cast<char>(c);
        } else {
            size_t count = 0;
            out += EncodeCp949(line, &count);
            replaced += count;
        }
        out += "\r\n";
    }
}

std::wstring HeaderText(const SongInfo& song) {
    std::wstring out;
    for (const SongInfoField* field : FieldsInWriteOrder()) FieldLine(out, *field, song);
    out += L"#STEP:\r\n";
    return out;
}

// The step section is ASCII, so it is written as bytes directly.
void AppendStepSection(const ChartData& chart, std::string& out, size_t& replaced) {
    out.reserve(out.size() + chart.StepRows.size() * 15 + chart.RowCommands.size() * 16 +
                kEndRow.size());
    // Commands stand before their row. Keys outside 0..row count, which no
    // edit makes, are written before the first or after the last row rather
    // than lost.
    auto command = chart.RowCommands.begin();
    const auto commandsEnd = chart.RowCommands.end();
    for (int32_t row = 0; row < chart.RowCount(); ++row) {
        for (; command != commandsEnd && command->first <= row; ++command)
            CommandLines(out, command->second, replaced);
        const size_t start = out.size();
        chart.StepRows[static_cast<size_t>(row)].AppendTo(out);
        // A line starting with '2' reads as an end row and would be dropped,
        // taking the row and shifting every later command. A rotation can
        // move a stray '2' (which draws nothing) there; write it as empty.
        if (out[start] == '2') out[start] = '0';
        out += "\r\n";
    }
    for (; command != commandsEnd; ++command) CommandLines(out, command->second, replaced);
    out.append(kEndRow.begin(), kEndRow.end());
}

}  // namespace

std::vector<const char*> FieldsSavedOtherwise(const SongInfo& song) {
    std::vector<const char*> tags;
    for (const SongInfoField& field : kSongInfoFields) {
        if (!field.text) continue;
        const std::wstring& value = song.*field.text;
        const bool mandatory = field.line == HeaderLine::Always;
        if ((mandatory && value.empty()) ||
            std::any_of(value.begin(), value.end(), IsLineSeparator))
            tags.push_back(field.tag);
    }
    return tags;
}

std::string SavedHeaderBytes(const SongInfo& song) { return EncodeCp949(HeaderText(song)); }

std::string ChartData::SaveChartBytes(size_t* replacedCharacters) const {
    size_t replaced = 0;
    std::string bytes = EncodeCp949(HeaderText(Song), &replaced);
    AppendStepSection(*this, bytes, replaced);
    if (replacedCharacters) *replacedCharacters = replaced;
    return bytes;
}

SaveResult ChartData::SaveChart(const std::filesystem::path& path) const {
    SaveResult result;
    std::string bytes = SaveChartBytes(&result.replacedCharacters);
    result.failure = WriteFileAtomicallyOrFail(path, bytes);
    if (result.failure) result.error = FailureText(*result.failure);
    result.ok = !result.failure;
    return result;
}

}  // namespace stepwright
