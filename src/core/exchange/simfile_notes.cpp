#include "core/exchange/simfile_notes.h"

#include <map>

#include "core/exchange/decimal_text.h"

namespace stepwright::exchange {
namespace {

struct Line {
    std::string_view text;
    size_t fileLine;
};

// A cell of a line: one character, or a bracketed note.
struct Cell {
    std::string_view kind;
    bool bracketed = false;
    bool fake = false;
};

struct Cells {
    std::vector<Cell> cells;
    size_t keysoundIndices = 0;
};

std::string_view Field(std::string_view fields, size_t index) {
    for (size_t i = 0; i < index; ++i) {
        const size_t bar = fields.find('|');
        if (bar == std::string_view::npos) return {};
        fields.remove_prefix(bar + 1);
    }
    return fields.substr(0, fields.find('|'));
}

// A bracketed note as StepF2 writes it, {kind|attribute|fake|0}, from the
// text between its braces. The attribute (normal, vanish, hidden, sudden)
// only changes how the game shows the note; a fake flag of 1 means the game
// shows it and judges nothing.
struct BracketedNote {
    std::string_view kind;
    bool fake = false;
};

BracketedNote ReadBracketedNote(std::string_view inside) {
    return {Field(inside, 0), Field(inside, 2) == "1"};
}

bool IsJudgedKind(std::string_view kind) {
    return kind == "1" || kind == "2" || kind == "4" || kind == "L";
}

// A keysound index in square brackets after a note ("1[3]") belongs to the
// note before it and names a sound we do not play. Brackets that do not
// close are left as they are, so the line reads as too wide or too short.
Cells CellsOf(std::string_view line) {
    Cells out;
    for (size_t i = 0; i < line.size(); ++i) {
        const char open = line[i];
        if ((open == '{' || open == '[') && (open == '{' || !out.cells.empty())) {
            const size_t close = line.find(open == '{' ? '}' : ']', i);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view inside = line.substr(i + 1, close - i - 1);
                if (open == '[')
                    ++out.keysoundIndices;
                else {
                    const BracketedNote note = ReadBracketedNote(inside);
                    out.cells.push_back({note.kind, true, note.fake});
                }
                i = close;
                continue;
            }
        }
        out.cells.push_back({line.substr(i, 1)});
    }
    return out;
}

Notice LeftOut(const std::string& kind, size_t count) {
    const std::string counted = std::to_string(count);
    if (kind == "M") return {NoticeCode::MinesLeftOut, {counted}};
    if (kind == "F") return {NoticeCode::FakeNotesLeftOut, {counted}};
    if (kind == "K") return {NoticeCode::KeysoundNotesLeftOut, {counted}};
    return {NoticeCode::UnknownNotesLeftOut, {counted, kind}};
}

}  // namespace

int64_t CountJudgedNotes(std::string_view text) {
    int64_t count = 0;
    while (!text.empty()) {
        const size_t end = text.find_first_of(",\n");
        for (const Cell& cell : CellsOf(text.substr(0, end)).cells)
            count += IsJudgedKind(cell.kind) && !cell.fake;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return count;
}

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

    std::map<std::string, size_t> dropped;  // by kind; fakes of every kind under "F"
    size_t bracketed = 0, keysoundIndices = 0;
    size_t firstWide = 0, narrow = 0, firstNarrow = 0;
    // A fake hold's tail goes with its head, whatever its own flag says.
    std::vector<char> inFakeHold(static_cast<size_t>(columns), false);
    for (size_t m = 0; m < measures.size(); ++m) {
        const std::vector<Line>& lines = measures[m];
        const auto n = static_cast<int64_t>(lines.size());
        for (size_t l = 0; l < lines.size(); ++l) {
            Cells line = CellsOf(lines[l].text);
            // The game reads the panels a short line leaves out as empty.
            if (static_cast<int>(line.cells.size()) < columns) {
                if (narrow++ == 0) firstNarrow = lines[l].fileLine;
                line.cells.resize(static_cast<size_t>(columns), Cell{"0"});
            }
            if (static_cast<int>(line.cells.size()) > columns && firstWide == 0)
                firstWide = lines[l].fileLine;
            keysoundIndices += line.keysoundIndices;
            // Line l of N lies at beat 4 (m + l / N), on StepMania's 48ths.
            const int64_t position =
                static_cast<int64_t>(m) * 192 + (2 * 192 * static_cast<int64_t>(l) + n) / (2 * n);
            for (int c = 0; c < columns; ++c) {
                const Cell& cell = line.cells[static_cast<size_t>(c)];
                const std::string_view kind = cell.kind;
                if (kind == "0") continue;
                const bool judged = IsJudgedKind(kind);
                const bool tail = kind == "3";
                char& fakeHold = inFakeHold[static_cast<size_t>(c)];
                if (tail && fakeHold) {
                    fakeHold = false;
                    continue;
                }
                if (judged || tail) fakeHold = judged && cell.fake && (kind == "2" || kind == "4");
                if (judged && cell.fake) {
                    ++dropped["F"];
                    continue;
                }
                if (judged || tail) {
                    bracketed += cell.bracketed;
                    out.events.push_back({position, c, kind[0]});
                    continue;
                }
                ++dropped[std::string(kind)];
            }
        }
    }
    if (firstWide)
        out.warnings.push_back(
            {NoticeCode::WideLines, {std::to_string(columns), std::to_string(firstWide)}});
    if (narrow)
        out.warnings.push_back(
            {NoticeCode::NarrowLines,
             {std::to_string(narrow), std::to_string(columns), std::to_string(firstNarrow)}});
    if (bracketed)
        out.warnings.push_back({NoticeCode::BracketedNotes, {std::to_string(bracketed)}});
    if (keysoundIndices)
        out.warnings.push_back(
            {NoticeCode::KeysoundIndicesLeftOut, {std::to_string(keysoundIndices)}});
    for (const auto& [kind, count] : dropped) out.warnings.push_back(LeftOut(kind, count));
    return out;
}

}  // namespace stepwright::exchange
