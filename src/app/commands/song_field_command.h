#pragma once
// A change of one header field from the song information bar. Typing into
// one field goes on merging into the same command until another field or
// another edit comes, so one undo takes back the whole word.

#include <cstdint>
#include <string>

#include "app/commands/chart_edit_command.h"

namespace stepwright {

class SongFieldCommand : public ChartEditCommand {
public:
    // `control` is a bar control with a header field (the player box
    // included); `text` is what it now holds. `refillBar` when the bar does
    // not show the new value yet (a browse button filled it).
    SongFieldCommand(CStepwrightDoc& document, int control, const QString& text, bool refillBar);

    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int kId = 1;
    void Swap(bool undoing) override;

    int m_control;
    // The value that is not in the chart now: the new one before the first
    // redo, the old one after it.
    std::wstring m_text;
    int32_t m_number = 0;
    bool m_refillBar;
};

}  // namespace stepwright
