#pragma once
// A change of one header field from the song information bar. Typing into
// one field goes on merging into the same command until another field or
// another edit comes, so one undo takes back the whole word; typing the old
// value back leaves no step at all.

#include <cstdint>
#include <string>

#include "app/edits/chart_edit_command.h"
#include "core/song_info.h"

namespace stepwright {

class SongFieldCommand : public ChartEditCommand {
public:
    // `text` is the field's new value as the bar's control shows it: a
    // number field takes its leading number, an empty one -1.
    SongFieldCommand(CStepwrightDoc& document, SongField field, const QString& text);

    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int kId = 1;
    void Swap(bool undoing) override;

    SongField m_field;
    // The value that is not in the chart now: the new one before the first
    // redo, the old one after it.
    std::wstring m_text;
    int32_t m_number = 0;
};

}  // namespace stepwright
