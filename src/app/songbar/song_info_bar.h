#pragma once
// The song information bar above the chart view: edit controls for the header
// fields, the player combo box and four browse buttons. It keeps no state of
// its own; it reports what the user does and the document reads the controls.

#include <QWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/song_info.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QHBoxLayout;

namespace stepwright {

class SongInfoBar : public QWidget {
    Q_OBJECT
public:
    explicit SongInfoBar(QWidget* parent = nullptr);

    // The text of an edit control or of the combo box's edit field.
    QString ControlText(int control) const;
    // Replaces a control's text as the program, not as a user edit: no
    // notification follows.
    void SetControlText(int control, const QString& text);

    // The field's controls show its value in `song`, the one being typed
    // into excepted.
    void ShowField(SongField field, const SongInfo& song);
    void ShowSongInfo(const SongInfo& song);

    QLineEdit* Edit(int control) const;
    QComboBox* PlayerBox() const { return m_player; }
    QPushButton* BrowseButton(int button) const;
    // A red frame with `reason` as the tooltip; an empty reason clears both.
    void MarkFault(int control, const QString& reason);

signals:
    // The user changed the text of an edit control, or of the combo box (1022).
    void controlEdited(int control);
    // The user picked an entry of the combo box's list.
    void playerEntrySelected(const QString& entry);
    void browseClicked(int button);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* AddEdit(QHBoxLayout* row, const char* label, int control, int widthUnits,
                       bool shown);
    void AddPlayerBox(QHBoxLayout* row, const char* label, int widthUnits);
    // The labels and the song field's hint in the shown language.
    void ShowTexts();
    void AddBrowseButton(QHBoxLayout* row, int button);
    void AddStartTimeSeconds(QHBoxLayout* row, QLineEdit* edit);
    void ReportEdit(int control);
    int DialogUnits(int units) const;
    void SetTabOrder();
    static void ShowWholeTextInToolTip(QLineEdit* edit);

    std::map<int, QLineEdit*> m_edits;
    std::map<int, QPushButton*> m_buttons;
    // Each label with its Korean text, to be shown again in another language.
    std::vector<std::pair<QLabel*, const char*>> m_labels;
    // Texts that follow a field's value, shown again in another language.
    std::vector<std::function<void()>> m_hints;
    QComboBox* m_player = nullptr;
    // The control whose edit is being reported, 0 when none.
    int m_editing = 0;
};

}  // namespace stepwright
