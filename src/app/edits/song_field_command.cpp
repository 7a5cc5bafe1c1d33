#include "app/edits/song_field_command.h"

#include <utility>

#include "app/songbar/song_info_controls.h"
#include "app/document/stepwright_doc.h"

namespace stepwright {

SongFieldCommand::SongFieldCommand(CStepwrightDoc& document, SongField field, const QString& text)
    : ChartEditCommand(document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "곡 정보")),
                       std::nullopt, std::nullopt),
      m_field(field) {
    const QString limited = songbar::LimitFieldText(text);
    if (FieldInfo(field).text)
        m_text = songbar::ToWide(limited);
    else
        m_number = songbar::IntegerFieldValue(limited);
}

void SongFieldCommand::Swap(bool) {
    const SongInfoField& field = FieldInfo(m_field);
    SongInfo& song = Document().EditableChart().Song;
    if (field.text)
        std::swap(song.*(field.text), m_text);
    else
        std::swap(song.*(field.number), m_number);
    Document().NotifySongFieldChanged(m_field);
}

bool SongFieldCommand::mergeWith(const QUndoCommand* other) {
    if (static_cast<const SongFieldCommand*>(other)->m_field != m_field) return false;
    // The chart already holds the other command's value and this one keeps
    // the value before both: nothing to take over. Back where it started,
    // the field has no change left to undo.
    const SongInfoField& field = FieldInfo(m_field);
    const SongInfo& song = Document().Chart().Song;
    setObsolete(field.text ? song.*(field.text) == m_text : song.*(field.number) == m_number);
    return true;
}

}  // namespace stepwright
