/*
 * Paints a laid-out chart through one painter, a layer per method. The constructor turns the
 * requested x range into a row range once, and the row-based methods walk only that range, while
 * the beat lines get their own index range from the grid. Positions come from the scene's layout
 * and steps and commands from the chart, both by row index, so the two must describe the same
 * rows.
 */
#include "render/chart_pieces.h"

#include "core/row_command_labels.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace stepwright {
namespace {

constexpr int kTile = kTileSize;

QRect Band(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
            static_cast<int>(y2 - y1)};
}

}  // namespace

// The painter, chart and scene are kept by reference and must outlive this object. The right edge
// is summed in 64 bits so that a large left plus width can't overflow, and a negative width counts
// as an empty region.
ChartPieces::ChartPieces(QPainter& painter, const ChartData& chart, const ChartScene& scene,
                         int left, int width)
    : painter_(painter),
      chart_(chart),
      scene_(scene),
      left_(left),
      right_(int64_t{left} + std::max(width, 0)) {
    rows_ = scene.RowsBetween(left_, right_);
    // Guards a scene that is older than the chart's last row removal.
    rows_.last = std::min(rows_.last, chart.RowCount());
    // Clamped after the end, so that a range lying wholly past the chart's rows becomes empty
    // instead of inverted.
    rows_.first = std::min(rows_.first, rows_.last);
}

void ChartPieces::DrawBackground() {
    // A region from -20 to 50 over a drawing 40 wide is painted from 0 to 40; one wholly outside
    // paints nothing.
    const int64_t x1 = std::max<int64_t>(left_, 0);
    const int64_t x2 = std::min<int64_t>(right_, scene_.ContentWidth());
    if (x1 >= x2) return;
    painter_.fillRect(Band(x1, 0, x2, scene_.Height()), kPageColour);
}

void ChartPieces::DrawBeatLines(bool hairlines) {
    const BeatGrid& grid = scene_.BeatLines();
    const auto [first, last] = grid.LinesBetween(left_, right_);
    // Only the hairlines change the painter's pen, as fillRect with a colour leaves it alone, so
    // the state is saved just for them.
    if (hairlines) painter_.save();
    for (uint64_t index = first; index < last; ++index) {
        const BeatLine line = grid.Line(index);
        const QColor& colour = line.measure ? kMeasureColour : kBeatColour;
        painter_.fillRect(Band(line.x, line.y, line.x + grid.LineLength(), line.y + 1), colour);
        if (!hairlines) continue;
        // Through the pixel centres of the band, so that unscaled it covers
        // exactly the band's pixels.
        QPen pen(colour, 0);
        pen.setCosmetic(true);
        painter_.setPen(pen);
        const double y = static_cast<double>(line.y) + 0.5;
        painter_.drawLine(QLineF(static_cast<double>(line.x) + 0.5, y,
                                 static_cast<double>(line.x + grid.LineLength()) - 0.5, y));
    }
    if (hairlines) painter_.restore();
}

void ChartPieces::DrawCommandRowBands(bool fitted) {
    const RowLayout& layout = scene_.Layout();
    // The command map is ordered by row, so the walk starts at the first visible row with
    // commands. Stopping before rows_.last also keeps commands keyed after the chart's end from
    // indexing past the layout.
    for (auto entry = chart_.RowCommands.lower_bound(rows_.first);
         entry != chart_.RowCommands.end() && entry->first < rows_.last; ++entry) {
        const auto row = static_cast<size_t>(entry->first);
        const RowPosition at = layout[row];
        const int height = fitted ? RowBandHeight(layout, row) : kTile;
        painter_.fillRect(Band(int64_t{at.x} + kTile, at.y, int64_t{at.x} + scene_.ColumnWidth(),
                               int64_t{at.y} + height),
                          kCommandColour);
    }
}

void ChartPieces::DrawSelection(int32_t anchor, int32_t cursor, bool fitted) {
    const RowLayout& layout = scene_.Layout();
    const int32_t first = std::max(std::min(anchor, cursor), rows_.first);
    // The selection includes both its ends while the row range excludes its last, hence the minus
    // one. With anchor 9, cursor 4 and visible rows 6 up to but not including 20, rows 6 to 9 are
    // painted. An empty row range leaves first above last, so the loop doesn't run.
    const int32_t last = std::min(std::max(anchor, cursor), rows_.last - 1);
    const int64_t width = int64_t{kTile} * scene_.PanelCount();
    for (int32_t row = first; row <= last; ++row) {
        const RowPosition at = layout[static_cast<size_t>(row)];
        const int height = fitted ? RowBandHeight(layout, static_cast<size_t>(row)) : kTile;
        painter_.fillRect(Band(int64_t{at.x} + kTile, at.y, int64_t{at.x} + kTile + width,
                               int64_t{at.y} + height),
                          kSelectionColour);
    }
}

void ChartPieces::DrawCommandMarkers(int32_t cursor) {
    const RowLayout& layout = scene_.Layout();
    const TileSheets& sheets = TileSheets::Get();
    for (auto entry = chart_.RowCommands.lower_bound(rows_.first);
         entry != chart_.RowCommands.end() && entry->first < rows_.last; ++entry) {
        const RowPosition at = layout[static_cast<size_t>(entry->first)];
        painter_.drawImage(QPoint(at.x, at.y),
                           entry->first == cursor ? sheets.CursorMark() : sheets.Mark());
    }
}

// A row may hold fewer steps than the panel number; the missing ones count as no long note. The
// row itself isn't checked here and must exist.
bool ChartPieces::IsLongNote(int32_t row, int panel) const {
    const auto& steps = chart_.StepRows[static_cast<size_t>(row)];
    return static_cast<size_t>(panel) < steps.size() && steps[static_cast<size_t>(panel)] == L'4';
}

TileRole ChartPieces::LongNoteRole(int32_t row, int panel) const {
    // A missing neighbour counts as a continuation: row 0 is never a head and
    // the last row never a tail. Tail wins, so a lone piece is a tail.
    TileRole role = TileRole::Body;
    // With pieces on rows 3 to 5 of a panel, row 3 is the head, 4 the body and 5 the tail. The
    // neighbours are read from the chart, not from the visible range, so a piece gets the same
    // role whatever region is painted. The tail test must stay second, since it overrides the
    // head.
    if (row > 0 && !IsLongNote(row - 1, panel)) role = TileRole::Head;
    if (row + 1 < chart_.RowCount() && !IsLongNote(row + 1, panel)) role = TileRole::Tail;
    return role;
}

void ChartPieces::DrawNotes(bool fitted) {
    const RowLayout& layout = scene_.Layout();
    const QImage& arrows = TileSheets::Get().Arrows();
    const int panels = scene_.PanelCount();
    std::vector<std::pair<QRect, QRect>> heads;
    // A shrunk arrow keeps its shape better blended than with pixels dropped.
    if (fitted) painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int32_t row = rows_.first; row < rows_.last; ++row) {
        const auto& steps = chart_.StepRows[static_cast<size_t>(row)];
        const RowPosition at = layout[static_cast<size_t>(row)];
        const int shown = std::min(panels, static_cast<int>(steps.size()));
        for (int panel = 0; panel < shown; ++panel) {
            const wchar_t step = steps[static_cast<size_t>(panel)];
            if (step != L'1' && step != L'4') continue;
            const int size = fitted ? scene_.FittedNoteSize(row, panel) : kTile;
            // Half the spare width goes on each side; a tile 5 pixels smaller is inset by 2, with
            // the odd pixel left on the right.
            const int inset = (kTile - size) / 2;
            const QRect target(at.x + kTile + kTile * panel + inset, at.y, size, size);
            const TileRole role = step == L'1' ? TileRole::Note : LongNoteRole(row, panel);
            const QRect source = TileSheets::ArrowTile(panel, role);
            // The head is also drawn in its turn below; this list only repeats it once the rows
            // are done.
            if (role == TileRole::Head) heads.emplace_back(target, source);
            DrawTile(target, arrows, source);
        }
    }
    // Rows closer than a tile overlap; the heads go on top of what follows.
    for (const auto& [target, source] : heads) DrawTile(target, arrows, source);
    if (fitted) painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void ChartPieces::DrawTile(const QRect& target, const QImage& sheet, const QRect& source) {
    // Equal sizes draw the source at a point, without scaling; otherwise the source is scaled to
    // fill the target.
    if (target.size() == source.size())
        painter_.drawImage(target.topLeft(), sheet, source);
    else
        painter_.drawImage(target, sheet, source);
}

void ChartPieces::DrawCommandLabels() {
    const RowLayout& layout = scene_.Layout();
    painter_.save();
    QFont font = painter_.font();
    font.setPixelSize(kTile - 5);
    painter_.setFont(font);
    const QFontMetrics metrics(font);
    for (auto entry = chart_.RowCommands.lower_bound(rows_.first);
         entry != chart_.RowCommands.end() && entry->first < rows_.last; ++entry) {
        const RowPosition at = layout[static_cast<size_t>(entry->first)];
        // The gutter holds nothing but check marks, so the label runs down it
        // from below its own mark to the next mark of the column or the
        // column's end: no note is ever under it, at any speed.
        int end = scene_.Height();
        // The next entry may be keyed after the last row, where the layout has no position, so its
        // index is tested before the lookup. An equal x means that it stands in the same column.
        const auto next = std::next(entry);
        if (next != chart_.RowCommands.end() && static_cast<size_t>(next->first) < layout.size() &&
            layout[static_cast<size_t>(next->first)].x == at.x)
            end = layout[static_cast<size_t>(next->first)].y;
        // Takes off the row's own mark, one tile high, and one pixel as a gap before the next
        // mark. With room 40 the text is cut to 38, and the 2 pixels added to the box below bring
        // it back to 40 at most.
        const int room = end - (at.y + kTile) - 1;
        if (room <= 0) continue;
        const QString label = metrics.elidedText(
            QString::fromStdWString(RowCommandsLabel(entry->second)), Qt::ElideRight, room - 2);
        if (label.isEmpty()) continue;
        const int length = metrics.horizontalAdvance(label) + 2;
        // Undoes the move and turn after each label, so that the next one starts from the
        // drawing's coordinates again; the outer pair restores the font.
        painter_.save();
        // Turned a quarter clockwise: the text reads downwards, its line
        // across the gutter's width.
        painter_.translate(at.x + kTile, at.y + kTile);
        // After the turn, x runs down the page and y runs to the left. That is why the origin is
        // the gutter's right edge: the box then covers the gutter's tile from right to left and
        // extends downwards from below the mark.
        painter_.rotate(90);
        const QRect box(0, 0, length, kTile);
        painter_.fillRect(box, kCommandColour);
        painter_.setPen(kCommandLabelColour);
        painter_.drawText(box, Qt::AlignCenter, label);
        painter_.restore();
    }
    painter_.restore();
}

}  // namespace stepwright
