/*
 * Shows two groups of radio buttons and turns the checked ones into a RotationPlayer and a
 * RotationKind. Buttons are created through AddRadio, which files them in m_radios under their
 * control numbers; the other methods work through that map. The constructor must therefore add
 * them all before it sets the tab order, connects the signals and calls OnInitDialog. The choice
 * of pads governs the choice of kind: with DOUBLE the two quarter turns are disabled.
 */
#include "app/dialogs/rotation_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stepwright {

Rotation::Rotation(bool singleMode, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("스텝 회전"));

    // Each group box is the parent of its radio buttons, so that each box is
    // one exclusive group.
    auto* players = new QGroupBox(tr("플레이어"), this);
    auto* playerRow = new QHBoxLayout(players);
    playerRow->addWidget(AddRadio(players, Player1P, QStringLiteral("1P")));
    playerRow->addWidget(AddRadio(players, Player2P, QStringLiteral("2P")));
    playerRow->addWidget(AddRadio(players, PlayerDouble, QStringLiteral("DOUBLE")));

    auto* kinds = new QGroupBox(tr("회전"), this);
    auto* kindGrid = new QGridLayout(kinds);
    kindGrid->addWidget(AddRadio(kinds, MirrorLeftRight, tr("가로 대칭")), 0, 0);
    kindGrid->addWidget(AddRadio(kinds, MirrorTopBottom, tr("세로 대칭")), 0, 1);
    kindGrid->addWidget(AddRadio(kinds, TurnLeft, tr("+90도")), 1, 0);
    kindGrid->addWidget(AddRadio(kinds, TurnRight, tr("-90도")), 1, 1);
    kindGrid->addWidget(AddRadio(kinds, HalfTurn, tr("180도 회전")), 0, 2);

    // The object names follow the same "control" plus number pattern as the radio buttons, with 1
    // for OK and 2 for Cancel.
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("control1"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("control2"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(players);
    column->addWidget(kinds);
    column->addSpacing(fontMetrics().height());
    column->addLayout(buttons);
    // A dialog frame of fixed size.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order: the buttons first, then the two groups.
    const int order[] = {Player1P,        Player2P, PlayerDouble, MirrorLeftRight,
                         MirrorTopBottom, TurnLeft, TurnRight,    HalfTurn};
    // Each call links one pair, so every pair must start where the last one ended: OK, Cancel, 1P,
    // 2P and so on to the half turn.
    QWidget* previous = m_cancel;
    setTabOrder(m_ok, m_cancel);
    for (int control : order) {
        setTabOrder(previous, m_radios.at(control));
        previous = m_radios.at(control);
    }

    // Going back to a single pad makes the quarter turns available again, but does not bring back
    // one that was checked before DOUBLE was clicked.
    for (int control : {Player1P, Player2P})
        connect(m_radios.at(control), &QRadioButton::clicked, this,
                [this] { SetQuarterTurnsEnabled(true); });
    // Disabling a radio button leaves it checked, so Kind() could still report a quarter turn for
    // both pads. The check moves to the left-right mirror in that case; any other kind stays as
    // chosen.
    connect(m_radios.at(PlayerDouble), &QRadioButton::clicked, this, [this] {
        SetQuarterTurnsEnabled(false);
        // Exclusivity clears the quarter turn.
        if (IsChecked(TurnLeft) || IsChecked(TurnRight))
            m_radios.at(MirrorLeftRight)->setChecked(true);
    });

    // Comes last because it uses the radio buttons and m_ok, which must exist by now.
    OnInitDialog(singleMode);
}

// The group becomes the Qt parent, so it owns the button and deletes it; the map holds a plain
// pointer. A control number used twice would replace the earlier entry.
QRadioButton* Rotation::AddRadio(QWidget* group, int control, const QString& text) {
    auto* radio = new QRadioButton(text, group);
    radio->setObjectName(QStringLiteral("control%1").arg(control));
    m_radios[control] = radio;
    return radio;
}

// Checks one button in each group, so that Player() and Kind() have an answer from the start.
// setChecked() does not emit clicked, so the handlers connected in the constructor do not run here
// and the quarter turns have to be disabled directly.
void Rotation::OnInitDialog(bool singleMode) {
    if (singleMode) {
        m_radios.at(Player1P)->setChecked(true);
    } else {
        // Both pads as one have no quarter turn.
        m_radios.at(PlayerDouble)->setChecked(true);
        SetQuarterTurnsEnabled(false);
    }
    m_radios.at(MirrorLeftRight)->setChecked(true);
    m_ok->setFocus();
}

void Rotation::SetQuarterTurnsEnabled(bool enabled) {
    m_radios.at(TurnLeft)->setEnabled(enabled);
    m_radios.at(TurnRight)->setEnabled(enabled);
}

// at() throws for a number that was not added; Radio() is the lookup that tolerates unknown
// numbers.
bool Rotation::IsChecked(int control) const { return m_radios.at(control)->isChecked(); }

// The last return covers the case of no checked button and falls back to the first pad.
RotationPlayer Rotation::Player() const {
    if (IsChecked(Player1P)) return RotationPlayer::OneP;
    if (IsChecked(Player2P)) return RotationPlayer::TwoP;
    if (IsChecked(PlayerDouble)) return RotationPlayer::Double;
    return RotationPlayer::OneP;
}

// Pairs each control number with its kind and returns the first one checked. A new kind needs a
// button in the constructor, a place in the tab order and a pair here.
RotationKind Rotation::Kind() const {
    const std::pair<int, RotationKind> kinds[] = {{MirrorLeftRight, RotationKind::MirrorLeftRight},
                                                  {MirrorTopBottom, RotationKind::MirrorTopBottom},
                                                  {TurnLeft, RotationKind::TurnLeft},
                                                  {TurnRight, RotationKind::TurnRight},
                                                  {HalfTurn, RotationKind::HalfTurn}};
    for (auto [control, kind] : kinds)
        if (IsChecked(control)) return kind;
    return RotationKind::MirrorLeftRight;
}

QRadioButton* Rotation::Radio(int control) const {
    auto it = m_radios.find(control);
    return it == m_radios.end() ? nullptr : it->second;
}

}  // namespace stepwright
