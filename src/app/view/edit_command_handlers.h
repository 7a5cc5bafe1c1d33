#pragma once
// The document's editing commands: rows, clipboard, rotation, interval,
// row commands, undo and redo. They act on the cursor row and selection of
// the document's view, run their dialogs, and push each change on the
// document's undo stack; they never change the chart themselves.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/document/cursor_rows.h"
#include "core/row_splice.h"

namespace stepwright {

class CStepwrightDoc;
class CStepwrightView;

class EditCommandHandlers {
public:
    // Registers the handlers with the document's commands.
    EditCommandHandlers(CStepwrightDoc& document, CStepwrightView& view);

    void OnInsertRows();
    void OnAppendRows();
    void OnInsertManyRows();
    void OnDeleteRows();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditPasteOver();
    // Both pastes: the splice made from valid clipboard text, its undo name
    // and the status line with the number of rows.
    using PasteSplicer = std::optional<RowSplice> (*)(const ChartData&, std::wstring_view, int32_t,
                                                      int32_t*);
    void Paste(PasteSplicer splicer, const char* undoName, const char* done);
    void OnRotateSteps();
    void OnIntervalSetting();
    void OnTempoEditor();

private:
    CursorRows Cursor() const;
    // The selection, smaller row first, compared as signed rows.
    int32_t SelectionFirst() const;
    int32_t SelectionLast() const;
    bool HasRows() const;
    void Delete(const QString& text);

    CStepwrightDoc& m_document;
    CStepwrightView& m_view;
};

}  // namespace stepwright
