#pragma once
// The chart held by a document: step rows, the row commands that stand before
// them, the header fields and the timing tables. Every edit of a chart is one
// of the operations below; callers keep row indices in range, and the
// operations themselves never touch a row that does not exist.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_io.h"
#include "core/song_info.h"
#include "core/step_row.h"

namespace stepwright {

inline constexpr int kStepRowLength = 13;
inline constexpr int kPanelCount = 10;
// A paste or re-spacing that would grow a chart past this many rows is refused.
inline constexpr int64_t kMaxRows = 1'000'000;
// Row indices are 32-bit: no edit grows a chart past this.
inline constexpr int64_t kMaxIndexableRows = INT32_MAX;

// Row index -> the command lines that stand before that step row, in file
// order. The key equal to the row count holds the lines after the last row.
using RowCommandMap = std::map<int32_t, std::vector<std::wstring>>;

struct TimeFraction {
    int64_t numerator = 0;
    int64_t denominator = 1;
    bool operator==(const TimeFraction&) const = default;
};
// Bucket k holds what lies between RowTimes[k] and RowTimes[k + 1].
using TimingBuckets = std::map<int32_t, std::vector<TimeFraction>>;
// All the buckets' milliseconds together, for figures that need no exact sum.
double TotalMs(const TimingBuckets& buckets);

enum class RotationPlayer { OneP = 0, TwoP = 1, Double = 2 };
enum class RotationKind {
    MirrorLeftRight = 0,  // 가로 대칭
    MirrorTopBottom = 1,  // 세로 대칭
    TurnLeft = 2,         // +90도
    TurnRight = 3,        // -90도
    HalfTurn = 4,         // a half turn
};

// How a chart file's bytes were read. Saving always writes code page 949.
enum class ChartEncoding { Cp949, Utf8 };

struct SaveResult {
    bool ok = false;
    std::string error;                   // why the save failed, empty on success
    std::optional<FileFailure> failure;  // the same as a fact
    size_t replacedCharacters = 0;       // characters code page 949 cannot hold, written as '?'
};

class ChartData {
public:
    std::vector<StepRow> StepRows{StepRow()};
    RowCommandMap RowCommands;
    TimingBuckets TimingMap;
    std::vector<double> RowTimes;
    SongInfo Song;

    int32_t RowCount() const { return static_cast<int32_t>(StepRows.size()); }

    // --- file (chart_reader.cpp, chart_writer.cpp) ---
    // Reads a chart file; on refusal returns false and, when asked, says why.
    // Bytes that are not code page 949 but are UTF-8 are read as UTF-8, and
    // `readAs` says which it was.
    bool LoadChart(const std::filesystem::path& path, std::string* whyRefused = nullptr,
                   ChartEncoding* readAs = nullptr);
    bool LoadChartBytes(std::string_view bytes, std::string* whyRefused = nullptr,
                        ChartEncoding* readAs = nullptr);
    // Writes atomically: the old file is untouched unless the new one is complete.
    SaveResult SaveChart(const std::filesystem::path& path) const;
    std::string SaveChartBytes(size_t* replacedCharacters = nullptr) const;

    // --- editing (chart_editing.cpp) ---
    void TogglePanel(int panel, int32_t anchor, uint32_t cursor);
    void InsertEmptyRows(int32_t pos, int64_t count);
    void AppendEmptyRows(int64_t count);
    void DeleteRows(int32_t first, int32_t last);
    // The text must be valid clipboard text. Returns the index of the row after
    // the pasted block, or nothing (and no change) when the chart would grow
    // past kMaxRows.
    std::optional<int32_t> PasteRows(std::wstring_view text, int32_t pos);
    // The clipboard text of rows first..last with their commands.
    std::wstring CopyRowsText(int32_t first, int32_t last) const;
    void RotateSteps(RotationPlayer player, RotationKind kind, int32_t first, int32_t last);
    // Returns false (and changes nothing) when the chart would grow past kMaxRows.
    bool RespaceRows(int32_t first, int32_t last, bool doubles, uint32_t interval);
    void SetRowCommands(int32_t row, std::wstring_view text);

    // --- timing (timing.cpp) ---
    void BuildRowTimes();
    bool ReadRowTickCount(int32_t row, int32_t& tick) const;
    bool ReadRowTempo(int32_t row, double& bpm) const;
    void AddRowDelays(int32_t row, double bpm, int32_t tick, TimingBuckets& map) const;
    int TimeOfRow(int index) const;
    // The row of the playing time. A binary search over a table as
    // BuildRowTimes makes it (never decreasing from entry 2 on); the same row
    // as a scan of the intervals from row 1.
    int RowAtTime(int ms) const;

    bool operator==(const ChartData&) const = default;
};

}  // namespace stepwright
