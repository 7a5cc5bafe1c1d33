#include "app/commands/song_field_command.h"

#include <utility>

#include "app/song_info_controls.h"
#include "app/stepwright_doc.h"

namespace stepwright {
namespace {

// The player box stores into the player field, as its hidden edit control does.
const songbar::EditBinding* FieldOf(int control) {
    return songbar::FindEditBinding(control == songbar::Player ? songbar::PlayerText : control);
}

}  // namespace

SongFieldCommand::SongFieldCommand(CStepwrightDoc& document, int control, const QString& text, bool refillBar)
    : ChartEditCommand(document, QStringLiteral("곡 정보"), std::nullopt, std::nullopt),
      m_control(control),
      m_refillBar(refillBar) {
    const QString limited = songbar::LimitFieldText(text);
    if (const songbar::EditBinding* field = FieldOf(control); field && field->text)
        m_text = songbar::ToWide(limited);
    else
        m_number = songbar::IntegerFieldValue(limited);
}

void SongFieldCommand::Swap(bool undoing) {
    const songbar::EditBinding* field = FieldOf(m_control);
    if (!field) return;
    SongInfo& song = Document().EditableChart().Song;
    if (field->text)
        std::swap(song.*(field->text), m_text);
    else
        std::swap(song.*(field->number), m_number);
    // The bar already shows what the user typed; only an undo, a redo or a
    // value the bar has not shown refills it.
    Document().NotifySongFieldChanged(m_control, undoing || m_refillBar);
    m_refillBar = true;
}

bool SongFieldCommand::mergeWith(const QUndoCommand* other) {
    // The chart already holds the other command's value and this one keeps
    // the value before both: nothing to take over.
    return static_cast<const SongFieldCommand*>(other)->m_control == m_control;
}

}  // namespace stepwright
