#pragma once
// The row edits of ChartData as splices and patches, computed without
// changing the chart. The ChartData operations that move rows apply these
// splices, and the patches run the ChartData operation on a copy of their
// range, so each rule is written once; applying one keeps what it replaced
// so that the edit can be taken back. An edit that changes nothing gives a
// splice or patch that changes nothing; a refused one gives none.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/chart_data.h"
#include "core/row_splice.h"

namespace stepwright {

std::optional<RowSplice> InsertRowsSplice(const ChartData& chart, int32_t pos, int64_t count);
std::optional<RowSplice> AppendRowsSplice(const ChartData& chart, int64_t count);
RowSplice DeleteRowsSplice(const ChartData& chart, int32_t first, int32_t last);
// `nextRow` receives the index of the row after the pasted block. None when
// a line is neither a step row nor a row command (the caller validates the
// text; this keeps anything malformed out of the chart) or when the chart
// would grow past kMaxRows.
std::optional<RowSplice> PasteRowsSplice(const ChartData& chart, std::wstring_view text,
                                         int32_t pos, int32_t* nextRow = nullptr);
// The clipboard's rows replace the rows from `pos` on, with their notes and
// commands; the row after them keeps its commands and nothing later moves.
// The chart grows only where the block runs past its end. Same text and
// `nextRow` as PasteRowsSplice; none when the chart would grow past kMaxRows.
std::optional<RowSplice> OverwriteRowsSplice(const ChartData& chart, std::wstring_view text,
                                             int32_t pos, int32_t* nextRow = nullptr);
// None when the chart would grow past kMaxRows.
std::optional<RowSplice> RespaceRowsSplice(const ChartData& chart, int32_t first, int32_t last,
                                           bool doubles, uint32_t interval);
RowSplice RowCommandsSplice(const ChartData& chart, int32_t row, std::wstring_view text);

// Patches hold the new rows of their range until they are swapped in.
RowPatch TogglePanelPatch(const ChartData& chart, int panel, int32_t anchor, uint32_t cursor);
RowPatch RotationPatch(const ChartData& chart, RotationPlayer player, RotationKind kind,
                       int32_t first, int32_t last);

}  // namespace stepwright
