#include "core/exchange/simfile_notes.h"

#include <map>

#include "core/exchange/decimal_text.h"

namespace stepwright::exchange {
namespace {

struct Line {
    std::string_view text;
    size_t fileLine;
};

// A line's cells: a character each, or a bracketed note as StepF2 writes it
// ({1|s|0|0}: the kind, then attributes of its own game). Brackets that do
// not close are left as they are, so the line reads as too wide or too narrow.
struct Cells {
    std::vector<char> codes;
    size_t bracketed = 0;
};

Cells CellsOf(std::string_view line) {
    Cells cells;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '{') {
            const size_t close = line.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                cells.codes.push_back(line[i + 1]);
                ++cells.bracketed;
                i = close;
                continue;
            }
        }
        cells.codes.push_back(line[i]);
    }
    return cells;
}

Notice LeftOut(char code, size_t count) {
    const std::string counted = std::to_string(count);
    switch (code) {
        case 'M': return {NoticeCode::MinesLeftOut, {counted}};
        case 'F': return {NoticeCode::FakeNotesLeftOut, {counted}};
        case 'K': return {NoticeCode::KeysoundNotesLeftOut, {counted}};
        default: return {NoticeCode::UnknownNotesLeftOut, {counted, std::string(1, code)}};
    }
}

}  // namespace

SimfileNotes ReadSimfileNotes(std::string_view text, int columns, size_t firstLine) {
    SimfileNotes out;
    std::vector<std::vector<Line>> measures(1);
    size_t fileLine = firstLine;
    while (!text.empty()) {
        const size_t end = text.find_first_of(",\n");
        const std::string_view piece = Trimmed(text.substr(0, end));
        if (!piece.empty()) measures.back().push_back({piece, fileLine});
        if (end == std::string_view::npos) break;
        if (text[end] == '\n')
            ++fileLine;
        else
            measures.emplace_back();
        text = text.substr(end + 1);
        if (static_cast<int64_t>(measures.size()) > kMaxMeasures) {
            out.refusal =
                Refusal(RefusalCode::TooManyMeasures, {std::to_string(kMaxMeasures)}, fileLine);
            return out;
        }
    }
    if (measures.size() > 1 && measures.back().empty())
        measures.pop_back();  // nothing after the last comma

    std::map<char, size_t> dropped;
    size_t bracketed = 0;
    size_t firstWide = 0;
    for (size_t m = 0; m < measures.size(); ++m) {
        const std::vector<Line>& lines = measures[m];
        const auto n = static_cast<int64_t>(lines.size());
        for (size_t l = 0; l < lines.size(); ++l) {
            const Cells cells = CellsOf(lines[l].text);
            if (static_cast<int>(cells.codes.size()) < columns) {
                out.refusal = Refusal(RefusalCode::NarrowLine,
                                      {std::to_string(m + 1), std::to_string(cells.codes.size()),
                                       std::to_string(columns)},
                                      lines[l].fileLine);
                return out;
            }
            if (static_cast<int>(cells.codes.size()) > columns && firstWide == 0)
                firstWide = lines[l].fileLine;
            bracketed += cells.bracketed;
            // Line l of N lies at beat 4 (m + l / N), on StepMania's 48ths.
            const int64_t position =
                static_cast<int64_t>(m) * 192 + (2 * 192 * static_cast<int64_t>(l) + n) / (2 * n);
            for (int c = 0; c < columns; ++c) {
                const char code = cells.codes[static_cast<size_t>(c)];
                if (code == '0') continue;
                if (code == '1' || code == '2' || code == '3' || code == '4' || code == 'L')
                    out.events.push_back({position, c, code});
                else
                    ++dropped[code];
            }
        }
    }
    if (firstWide)
        out.warnings.push_back(
            {NoticeCode::WideLines, {std::to_string(columns), std::to_string(firstWide)}});
    if (bracketed)
        out.warnings.push_back({NoticeCode::BracketedNotes, {std::to_string(bracketed)}});
    for (const auto& [code, count] : dropped) out.warnings.push_back(LeftOut(code, count));
    return out;
}

}  // namespace stepwright::exchange
