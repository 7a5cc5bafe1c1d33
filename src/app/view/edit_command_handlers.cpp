/*
 * Turns the document's edit commands into undoable changes. A handler reads the view's selection,
 * has a splice or patch built from the current chart, and pushes it together with the selection
 * before and after the edit. Cut and delete share Delete, and the two pastes share Paste,
 * differing in the splicer and texts they pass. Where a dialog does the asking, its callback
 * builds and pushes the edit while the dialog is still running, except for rotation, which waits
 * until the dialog is accepted.
 */
#include "app/view/edit_command_handlers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstdlib>

#include "app/commands/command_ids.h"
#include "app/edits/row_edit_commands.h"
#include "app/dialogs/cos_dlg.h"
#include "app/dialogs/rotation_dlg.h"
#include "app/dialogs/insert_rows_dlg.h"
#include "app/dialogs/space_setting_dlg.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/dialogs/user_prompts.h"
#include "core/chart_syntax.h"
#include "core/edit_splices.h"

namespace stepwright {
namespace {

// Works the count out from the splice before it is applied: 100 rows with 4 removed and 2 put in
// give 98. Call it while the chart is unchanged and the splice has not been moved from.
int32_t RowCountAfter(const ChartData& chart, const RowSplice& splice) {
    return chart.RowCount() - splice.removeCount + static_cast<int32_t>(splice.rows.size());
}

// After a deletion the anchor is cut to the last row (compared unsigned) and
// the cursor joins it; a chart left without rows keeps both at 0.
CursorRows AfterDeletion(CursorRows rows, int32_t rowCount) {
    if (rowCount == 0) return {};
    const auto lastRow = static_cast<uint32_t>(rowCount - 1);
    // With rows 6 to 9 of a 10-row chart deleted, 6 rows remain and an anchor of 9 is cut to 5.
    // With rows 2 to 4 deleted, 7 remain and an anchor of 4 stays. A negative anchor counts as a
    // huge unsigned value and so lands on the last row too.
    if (static_cast<uint32_t>(rows.anchor) > lastRow) rows.anchor = static_cast<int32_t>(lastRow);
    return {rows.anchor, static_cast<uint32_t>(rows.anchor)};
}

QString CommandsText(const ChartData& chart, uint32_t row) {
    QString text;
    // A row without commands has no entry in the map and gives an empty text. Otherwise each line
    // ends in CR LF, the last one included.
    if (auto entry = chart.RowCommands.find(static_cast<int32_t>(row));
        entry != chart.RowCommands.end())
        for (const std::wstring& line : entry->second)
            text += QString::fromStdWString(line) + QStringLiteral("\r\n");
    return text;
}

}  // namespace

EditCommandHandlers::EditCommandHandlers(CStepwrightDoc& document, CStepwrightView& view)
    : m_document(document), m_view(view) {
    // The lambdas hold this object's address, so it must stay in place for as long as the document
    // can run these commands.
    CommandHandlers& commands = document.Commands();
    commands.On(cmd::InsertRows, [this] { OnInsertRows(); });
    commands.On(cmd::AppendRows, [this] { OnAppendRows(); });
    commands.On(cmd::InsertManyRows, [this] { OnInsertManyRows(); });
    commands.On(cmd::DeleteRows, [this] { OnDeleteRows(); });
    commands.On(cmd::EditCopy, [this] { OnEditCopy(); });
    commands.On(cmd::EditCut, [this] { OnEditCut(); });
    commands.On(cmd::EditPaste, [this] { OnEditPaste(); });
    commands.On(cmd::EditPasteOver, [this] { OnEditPasteOver(); });
    commands.On(cmd::RotateSteps, [this] { OnRotateSteps(); });
    commands.On(cmd::IntervalSetting, [this] { OnIntervalSetting(); });
    commands.On(cmd::TempoEditor, [this] { OnTempoEditor(); });
}

CursorRows EditCommandHandlers::Cursor() const { return m_view.Selection(); }

int32_t EditCommandHandlers::SelectionFirst() const { return m_view.Selection().First(); }

int32_t EditCommandHandlers::SelectionLast() const { return m_view.Selection().Last(); }

bool EditCommandHandlers::HasRows() const { return m_document.Chart().RowCount() > 0; }

// The distance between the selection's ends, not the number of its rows.
static int64_t InsertionCount(CursorRows rows) {
    // Widened to 64 bits before subtracting so that distant ends cannot overflow. Cursor 8 and
    // anchor 5 give 3, whichever of the two is larger; a single selected row gives 0.
    return std::llabs(int64_t{static_cast<int32_t>(rows.cursor)} - rows.anchor);
}

void EditCommandHandlers::OnInsertRows() {
    const CursorRows rows = Cursor();
    auto splice = InsertRowsSplice(m_document.Chart(), static_cast<int32_t>(rows.cursor),
                                   InsertionCount(rows));
    if (!splice) return;
    auto* command = new RowSpliceCommand(
        m_document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "빈스텝추가")),
        std::move(*splice), rows, rows);
    // Marked before the push, while the command is still ours to change; the flag tells whether
    // the view is handling a repeated key press.
    command->MarkAsKeyInsertion(m_view.HandlingKeyRepeat());
    m_document.PushEdit(command);
}

void EditCommandHandlers::OnAppendRows() {
    const CursorRows rows = Cursor();
    // Takes no row, unlike the insertion above; the cursor and anchor stay where they were, since
    // the same selection is passed for before and after.
    auto splice = AppendRowsSplice(m_document.Chart(), InsertionCount(rows));
    if (!splice) return;
    auto* command = new RowSpliceCommand(
        m_document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "빈스텝추가")),
        std::move(*splice), rows, rows);
    command->MarkAsKeyInsertion(m_view.HandlingKeyRepeat());
    m_document.PushEdit(command);
}

// Rows or measures at the chart's tick count, before or after the cursor
// row, in one step; the cursor stays on its row.
void EditCommandHandlers::OnInsertManyRows() {
    const CursorRows rows = Cursor();
    // Four beats of TICKCOUNT rows each: a tick count of 4 gives 16 rows. A count below 1 is taken
    // as 1, so a measure has at least 4 rows.
    const int64_t rowsPerMeasure = 4 * int64_t{std::max(m_document.Chart().Song.TICKCOUNT, 1)};
    InsertRowsDlg dialog(
        rowsPerMeasure,
        [&](int64_t count, bool after) {
            // Inserting after the cursor row means inserting at the next index. In a chart without
            // rows there is no row to follow, so both choices use the cursor's own index.
            const int32_t at = static_cast<int32_t>(rows.cursor) + (after && HasRows() ? 1 : 0);
            std::optional<RowSplice> splice = InsertRowsSplice(m_document.Chart(), at, count);
            if (!splice) return false;
            CursorRows moved = rows;
            // Rows put in before the cursor push its row down, so both ends move by the count:
            // with 16 rows inserted, cursor 10 becomes 26. Rows put in after it, or into an empty
            // chart, leave the selection as it was.
            if (!after && HasRows()) {
                moved.cursor += static_cast<uint32_t>(count);
                moved.anchor += static_cast<int32_t>(count);
            }
            m_document.PushEdit(new RowSpliceCommand(
                m_document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "행 여러 개 삽입")),
                std::move(*splice), rows, moved));
            return true;
        },
        &m_view);
    dialog.exec();
}

// Nothing to delete in a chart without rows; a chart of one row keeps it but
// still counts as changed.
void EditCommandHandlers::Delete(const QString& text) {
    if (!HasRows()) return;
    const ChartData& chart = m_document.Chart();
    RowSplice splice = DeleteRowsSplice(chart, SelectionFirst(), SelectionLast());
    // Must be worked out before the push: it needs the old row count and the splice's contents,
    // which are moved into the command.
    const CursorRows after = AfterDeletion(Cursor(), RowCountAfter(chart, splice));
    m_document.PushEdit(new RowSpliceCommand(m_document, text, std::move(splice), Cursor(), after));
}

void EditCommandHandlers::OnDeleteRows() {
    Delete(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "스텝 삭제")));
}

void EditCommandHandlers::OnEditCopy() {
    if (!HasRows()) return;
    const std::wstring text = m_document.Chart().CopyRowsText(SelectionFirst(), SelectionLast());
    QGuiApplication::clipboard()->setText(QString::fromStdWString(text));
}

void EditCommandHandlers::OnEditCut() {
    if (!HasRows()) return;
    // Copy comes first, because the rows are gone from the chart once Delete has pushed its edit.
    OnEditCopy();
    Delete(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "잘라내기")));
}

void EditCommandHandlers::OnEditPaste() {
    // The status text is only marked here and translated in Paste, so the context named here must
    // match the one used there.
    Paste(&PasteRowsSplice, QT_TRANSLATE_NOOP("UndoNames", "붙여넣기"),
          QT_TRANSLATE_N_NOOP("EditCommandHandlers", "%n행 삽입"));
}

// Nothing after the pasted rows moves, so the rest stays in time with the song.
void EditCommandHandlers::OnEditPasteOver() {
    Paste(&OverwriteRowsSplice, QT_TRANSLATE_NOOP("UndoNames", "덮어쓰며 붙여넣기"),
          QT_TRANSLATE_N_NOOP("EditCommandHandlers", "%n행 덮어씀"));
}

void EditCommandHandlers::Paste(PasteSplicer splicer, const char* undoName, const char* done) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;  // nothing to read, nothing to refuse
    const std::wstring text = data->text().toStdWString();
    const CursorRows before = Cursor();
    int32_t nextRow = 0;
    std::optional<RowSplice> splice;
    // Text that fails the check never reaches the splicer. It leaves the splice empty, so a
    // refusal by the check and one by the splicer end in the same message, with the chart
    // untouched.
    if (IsValidPasteText(text))
        splice = splicer(m_document.Chart(), text, static_cast<int32_t>(before.cursor), &nextRow);
    if (!splice) {
        ShowMessage(&m_view,
                    QCoreApplication::translate("EditCommandHandlers", "붙여넣을 수 없습니다."));
        return;
    }
    // Read now, since the splice is moved into the command before the status line needs the
    // number.
    const auto rows = static_cast<int>(splice->rows.size());
    // Pasted over the end, the row after the block does not exist.
    nextRow = std::min(nextRow, std::max(RowCountAfter(m_document.Chart(), *splice) - 1, 0));
    // Cursor and anchor meet on one row. If 2 rows pasted over the end leave the chart at 20 rows,
    // a next row of 20 is cut to 19.
    const CursorRows after{nextRow, static_cast<uint32_t>(nextRow)};
    m_document.PushEdit(new RowSpliceCommand(m_document, QString::fromUtf8(undoName),
                                             std::move(*splice), before, after));
    SayInStatusBar(&m_view,
                   QCoreApplication::translate("EditCommandHandlers", done, nullptr, rows));
}

void EditCommandHandlers::OnRotateSteps() {
    // A chart without rows has nothing to turn: no dialog.
    if (HasRows()) {
        Rotation dialog(!m_view.IsDouble(), &m_view);
        if (dialog.exec() == QDialog::Accepted) {
            RowPatch patch = RotationPatch(m_document.Chart(), dialog.Player(), dialog.Kind(),
                                           SelectionFirst(), SelectionLast());
            // Rotation changes steps within their rows, so the selection is the same before and
            // after.
            m_document.PushEdit(new RowPatchCommand(
                m_document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "스텝회전")),
                std::move(patch), Cursor(), Cursor()));
        }
    }
    m_view.Redraw();
}

void EditCommandHandlers::OnIntervalSetting() {
    if (HasRows()) {
        // Taken once before the dialog opens, so the callback works on the rows that were selected
        // then.
        const int32_t first = SelectionFirst(), last = SelectionLast();
        const bool doubles = m_view.IsDouble();
        SpaceSetting dialog(
            [&](uint32_t interval) {
                const ChartData& chart = m_document.Chart();
                std::optional<RowSplice> splice =
                    RespaceRowsSplice(chart, first, last, doubles, interval);
                if (!splice) return false;
                // The selection covers the re-spaced rows, from the first to
                // the last, so that the result can be seen and done again.
                const int64_t stretch =
                    RowCountAfter(chart, *splice) - chart.RowCount() + (last - first + 1);
                // If 4 selected rows, 10 to 13, grow the chart from 100 to 104 rows, the stretch
                // is 4 + 4 = 8 and the selection becomes 10 to 17. The lower bound of 1 keeps the
                // cursor from falling before the first row.
                const CursorRows after{
                    first, static_cast<uint32_t>(first + std::max<int64_t>(stretch, 1) - 1)};
                m_document.PushEdit(new RowSpliceCommand(
                    m_document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "간격설정")),
                    std::move(*splice), Cursor(), after));
                return true;
            },
            &m_view);
        dialog.exec();
    }
    // Runs after a cancelled dialog as well; the scroll sizes are updated before the redraw
    // because the edit may have changed the number of rows.
    m_view.ClearClientArea();
    m_view.UpdateScrollSizes();
    m_view.Redraw();
}

void EditCommandHandlers::OnTempoEditor() {
    const CursorRows rows = Cursor();
    const auto row = static_cast<int32_t>(rows.cursor);
    // The dialog starts from the row's present commands. The row is fixed before it opens, so the
    // text goes back to the row it was read from, and the selection does not move.
    CosDlg dialog(
        CommandsText(m_document.Chart(), rows.cursor),
        [&](const QString& text) {
            RowSplice splice = RowCommandsSplice(m_document.Chart(), row, text.toStdWString());
            m_document.PushEdit(new RowSpliceCommand(
                m_document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "변속넣기")),
                std::move(splice), rows, rows));
        },
        &m_view);
    dialog.exec();
    m_view.Redraw();
}

}  // namespace stepwright
