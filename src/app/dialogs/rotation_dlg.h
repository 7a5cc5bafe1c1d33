#pragma once
// "스텝 회전": picks the panels (1P, 2P or both pads) and the mirror or turn
// to apply to the selected rows. It only collects the choice; the document
// reads Player() and Kind() after OK and makes the edit.

#include <QDialog>
#include <map>

#include "core/chart_data.h"

class QPushButton;
class QRadioButton;

namespace stepwright {

class Rotation : public QDialog {
    Q_OBJECT
public:
    // Controls by number.
    static constexpr int Player1P = 1025;
    static constexpr int Player2P = 1026;
    static constexpr int PlayerDouble = 1031;
    static constexpr int MirrorLeftRight = 1023;
    static constexpr int MirrorTopBottom = 1024;
    static constexpr int TurnLeft = 1034;   // +90도
    static constexpr int TurnRight = 1035;  // -90도
    static constexpr int HalfTurn = 1037;

    // singleMode: the view is not in doubles mode.
    Rotation(bool singleMode, QWidget* parent = nullptr);

    // The choice the radio buttons show; meant to be read after OK.
    RotationPlayer Player() const;
    RotationKind Kind() const;

    QRadioButton* Radio(int control) const;
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QRadioButton* AddRadio(QWidget* group, int control, const QString& text);
    void OnInitDialog(bool singleMode);
    void SetQuarterTurnsEnabled(bool enabled);
    bool IsChecked(int control) const;

    std::map<int, QRadioButton*> m_radios;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace stepwright
