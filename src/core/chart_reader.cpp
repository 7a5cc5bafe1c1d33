// Reading a chart: one walk over the lines that decodes, validates and
// gathers the header fields, rows and commands. The text is decoded a piece
// at a time, so a long chart never exists as one wide text besides its rows.
// Nothing is taken from a text that fails validation.

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sys/mman.h>
#include <unistd.h>

#include "core/chart_data.h"
#include "core/chart_encoding.h"
#include "core/chart_refusals.h"
#include "core/chart_syntax.h"
#include "core/codepage.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace stepwright {
namespace {

// Fresh memory is faulted in a page at a time as it is first written; for the
// rows of a long chart that is hundreds of faults. One call maps them all
// (Linux 5.14 and later; elsewhere the pages fault in as before).
void PrefaultForWriting(void* start, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(page - 1);
    if (end > first + 16 * page)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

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
    explicit ChartGatherer(size_t bytes) {
        rows_.reserve(bytes / 14 + 1);
        PrefaultForWriting(rows_.data(), rows_.capacity() * sizeof(StepRow));
    }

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
            if (tag.text)
                chart.Song.*tag.text = value->second;
            else
                chart.Song.*tag.number = LeadingInteger(value->second);
        }
        if (stepsHidden_) return;
        // The room reserved for rows is an upper bound; a chart of long
        // header values or many commands gives most of it back.
        if (rows_.capacity() - rows_.size() > rows_.size() / 4) rows_.shrink_to_fit();
        chart.StepRows = std::move(rows_);
        for (auto& [row, lines] : commands_) {
            auto& list = chart.RowCommands[row];
            list.insert(list.end(), std::make_move_iterator(lines.begin()),
                        std::make_move_iterator(lines.end()));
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

// Decodes and validates chart text handed over in pieces that each end after
// a line break, the last one with the text.
class ChartTextLoader {
public:
    ChartTextLoader(size_t bytes, ChartEncoding encoding) : gatherer_(bytes), encoding_(encoding) {}

    // An error text when the piece is refused.
    std::optional<std::string> Piece(std::string_view bytes, size_t offset, bool last) {
        // A byte order mark says UTF-8 and is no part of the text.
        if (encoding_ == ChartEncoding::Utf8 && offset == 0 && bytes.starts_with(kUtf8Mark)) {
            bytes.remove_prefix(kUtf8Mark.size());
            offset = kUtf8Mark.size();
        }
        if (room_ < bytes.size()) {
            // Pieces differ a little in size: grow with room to spare, so
            // the buffer is not given back and faulted in again each time.
            room_ = std::max(bytes.size(), 2 * room_);
            buffer_ = std::make_unique_for_overwrite<wchar_t[]>(room_);
        }
        size_t badOffset = 0;
        const std::optional<size_t> length =
            encoding_ == ChartEncoding::Utf8 ? DecodeUtf8Text(bytes, buffer_.get(), &badOffset)
                                             : DecodeCp949Text(bytes, buffer_.get(), &badOffset);
        if (!length) {
            undecodable_ = true;
            return ChartFaultWords(encoding_ == ChartEncoding::Utf8 ? ChartFault::NotUtf8Text
                                                                    : ChartFault::NotCp949Text,
                                   {std::to_string(offset + badOffset)});
        }
        const std::wstring_view piece(buffer_.get(), *length);
        // Lines end at LF; the text's last line (after its last LF, maybe
        // empty) ends with the text.
        for (size_t lineStart = 0;
             lineStart < piece.size() || (last && lineStart == piece.size());) {
            // Lines are short: a plain scan beats a library call per line.
            size_t lineEnd = lineStart;
            while (lineEnd < piece.size() && piece[lineEnd] != L'\n') ++lineEnd;
            std::wstring_view line = piece.substr(lineStart, lineEnd - lineStart);
            ChartLine kind;
            if (auto error = validator_.Line(line, kind)) return LineError(*error);
            gatherer_.Line(line, kind);
            lineStart = lineEnd + 1;
        }
        return std::nullopt;
    }

    // The last refusal was of bytes the encoding cannot hold.
    bool Undecodable() const { return undecodable_; }

    std::optional<std::string> Finish(ChartData& chart) {
        if (auto error = validator_.Finish()) return LineError(*error);
        gatherer_.TakeInto(chart);
        return std::nullopt;
    }

private:
    static std::string LineError(const ChartTextError& error) {
        return error.line ? "line " + std::to_string(error.line) + ": " + error.reason
                          : error.reason;
    }

    static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

    ChartLineValidator validator_;
    ChartGatherer gatherer_;
    ChartEncoding encoding_;
    bool undecodable_ = false;
    // The decoded piece; its room is reused and never cleared.
    std::unique_ptr<wchar_t[]> buffer_;
    size_t room_ = 0;
};

// Decodes about this many bytes at a time, cut after a line break (which is
// never part of a double-byte character).
constexpr size_t kPieceBytes = 1 << 16;

}  // namespace

namespace {

// One reading of the text in one encoding; `undecodable` tells a refusal of
// the bytes themselves from a refusal of what they say.
bool LoadBytesAs(ChartData& chart, std::string_view bytes, ChartEncoding encoding, std::string& why,
                 bool& undecodable) {
    chart.StepRows.clear();
    ChartTextLoader loader(bytes.size(), encoding);
    for (size_t start = 0; start <= bytes.size();) {
        size_t end = bytes.size();
        if (bytes.size() - start > kPieceBytes) {
            size_t lineBreak = bytes.find('\n', start + kPieceBytes);
            if (lineBreak != std::string_view::npos) end = lineBreak + 1;
        }
        const bool last = end == bytes.size();
        if (auto error = loader.Piece(bytes.substr(start, end - start), start, last)) {
            why = *error;
            undecodable = loader.Undecodable();
            return false;
        }
        start = end + (last ? 1 : 0);
    }
    if (auto error = loader.Finish(chart)) {
        why = *error;
        return false;
    }
    return true;
}

bool LoadFileAs(ChartData& chart, const std::filesystem::path& path, ChartEncoding encoding,
                std::string& why, bool& undecodable) {
    chart.StepRows.clear();
    // A long chart is read a piece at a time: the file never sits in memory
    // whole next to its rows.
    std::optional<ChartTextLoader> loader;
    bool read = ReadFileByLines(
        path, kMaxChartBytes, [&](size_t size) { loader.emplace(size, encoding); },
        [&](const FilePiece& piece) {
            if (auto error = loader->Piece(piece.bytes, piece.offset, piece.last)) {
                why = *error;
                undecodable = loader->Undecodable();
                return false;
            }
            return true;
        },
        &why);
    if (read) {
        if (auto error = loader->Finish(chart))
            why = *error;
        else
            return true;
    }
    chart.StepRows.clear();
    return false;
}

// Code page 949 first; bytes that are not, but are UTF-8 (as Linux editors
// save), are read as UTF-8. Even Hangul in UTF-8 often pairs up into valid
// code page 949 bytes, so header texts that look like UTF-8 are taken as
// UTF-8 (chart_encoding.h). That decision rests only on what a save writes
// again, so a saved chart always reads back in the encoding it was saved
// from. A refusal names what the first reading found.
template <typename LoadAs>
bool LoadEitherEncoding(LoadAs loadAs, ChartData& chart, std::string* whyRefused,
                        ChartEncoding* readAs) {
    std::string why;
    bool undecodable = false;
    const SongInfo songBefore = chart.Song;
    if (readAs) *readAs = ChartEncoding::Cp949;
    if (loadAs(ChartEncoding::Cp949, why, undecodable)) {
        if (std::optional<SongInfo> asUtf8 = HeaderTextsAsUtf8(chart.Song)) {
            chart.Song = std::move(*asUtf8);
            if (readAs) *readAs = ChartEncoding::Utf8;
        }
        return true;
    }
    if (undecodable) {
        std::string utf8Why;
        bool utf8Undecodable = false;
        if (loadAs(ChartEncoding::Utf8, utf8Why, utf8Undecodable)) {
            if (!SavedHeaderLooksLikeUtf8(chart.Song)) {
                if (readAs) *readAs = ChartEncoding::Utf8;
                return true;
            }
            // As any refusal leaves it: no rows, the fields untouched.
            chart.StepRows.clear();
            chart.RowCommands.clear();
            chart.Song = songBefore;
            why = ChartFaultWords(ChartFault::Utf8ReadsBackOtherwise);
        } else {
            why = utf8Undecodable ? why + ChartFaultWords(ChartFault::NorUtf8)
                                  : utf8Why + ChartFaultWords(ChartFault::ReadAsUtf8);
        }
    }
    if (whyRefused) *whyRefused = why;
    return false;
}

}  // namespace

bool ChartData::LoadChartBytes(std::string_view bytes, std::string* whyRefused,
                               ChartEncoding* readAs) {
    return LoadEitherEncoding(
        [&](ChartEncoding encoding, std::string& why, bool& undecodable) {
            return LoadBytesAs(*this, bytes, encoding, why, undecodable);
        },
        *this, whyRefused, readAs);
}

bool ChartData::LoadChart(const std::filesystem::path& path, std::string* whyRefused,
                          ChartEncoding* readAs) {
    return LoadEitherEncoding(
        [&](ChartEncoding encoding, std::string& why, bool& undecodable) {
            return LoadFileAs(*this, path, encoding, why, undecodable);
        },
        *this, whyRefused, readAs);
}

}  // namespace stepwright
