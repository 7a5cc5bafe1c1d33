/*
 * Builds the bar's widgets from the table that BarFields returns and passes texts between them and
 * the rest of the program by control number. Typing travels from textEdited through ReportEdit to
 * the controlEdited signal; values come back through ShowField, which leaves out the control whose
 * edit is being reported. The maps and lists filled while the rows are built serve every later
 * lookup and language change, so the constructor finishes the rows before it shows texts, connects
 * the combo box and sets the tab order.
 */
#include "app/songbar/song_info_bar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/songbar/song_info_controls.h"

namespace stepwright {

using namespace songbar;

SongInfoBar::SongInfoBar(QWidget* parent) : QWidget(parent) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(DialogUnits(10), 4, DialogUnits(10), 4);
    rows->setSpacing(3);
    auto newRow = [rows] {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        rows->addLayout(row);
        return row;
    };

    QHBoxLayout* row = nullptr;
    int rowNumber = -1;
    // A change of row number closes the current line with a stretch and opens the next, so the
    // fields of one line must stand together in the table: rows 0, 1, 0 would make three lines.
    for (const BarField& field : BarFields()) {
        if (field.row != rowNumber) {
            if (row) row->addStretch(1);
            row = newRow();
            rowNumber = field.row;
        }
        if (field.spaceBefore > 0) row->addSpacing(DialogUnits(field.spaceBefore));
        // The combo box is kept in m_player, not in m_edits, so none of the steps for edit
        // controls below apply to it.
        if (field.control == Player) {
            AddPlayerBox(row, field.label, field.widthUnits);
            continue;
        }
        QLineEdit* edit = AddEdit(row, field.label, field.control, field.widthUnits, field.shown);
        if (field.control == StartTime) AddStartTimeSeconds(row, edit);
        if (field.browseButton) {
            // A path takes the room of its whole width where the window has
            // it; a narrow window shrinks the four file fields alike rather
            // than cutting off the last one.
            edit->setMinimumWidth(DialogUnits(field.widthUnits) / 2);
            edit->setMaximumWidth(DialogUnits(field.widthUnits) + 8);
            // AddEdit fixed the width by making minimum and maximum equal; both had to be set anew
            // for the expanding policy to have any room. With 96 units and an average character
            // width of 8, the field may range from 96 to 200 pixels.
            edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // Filled before the line's closing stretch takes the rest.
            row->setStretchFactor(edit, 100);
            AddBrowseButton(row, field.browseButton);
        }
    }
    row->addStretch(1);
    ShowTexts();

    // Both signals come only from the user: a pick from the list gives textActivated, typing gives
    // textEdited. SetControlText sets off neither, which keeps program updates from being reported
    // as edits.
    connect(m_player, &QComboBox::textActivated, this, &SongInfoBar::playerEntrySelected);
    connect(m_player->lineEdit(), &QLineEdit::textEdited, this, [this] { ReportEdit(Player); });
    SetTabOrder();
}

// Translates from the stored source texts each time, never from what a label shows now, so the
// language can change any number of times. The captions are blank until the constructor's first
// call.
void SongInfoBar::ShowTexts() {
    for (const auto& [caption, label] : m_labels)
        caption->setText(QCoreApplication::translate("SongInfoControls", label));
    // Playback falls back to song.mp3 beside the chart; the empty field says so.
    if (QLineEdit* song = Edit(SongFile)) song->setPlaceholderText(tr("비우면 song.mp3"));
    for (const auto& show : m_hints) show();
}

void SongInfoBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

// Fault and hint are kept as properties on the edit control itself, so the static
// ShowWholeTextInToolTip can choose between them with nothing but the control in hand.
constexpr char kFaultProperty[] = "stepwrightFault";
constexpr char kHintProperty[] = "stepwrightHint";

// STARTTIME counts hundredths of a second, which nothing else on screen
// says: the seconds stand beside the field and in its tooltip.
void SongInfoBar::AddStartTimeSeconds(QHBoxLayout* row, QLineEdit* edit) {
    auto* seconds = new QLabel(this);
    seconds->setObjectName(QStringLiteral("startTimeSeconds"));
    row->addWidget(seconds);
    const auto show = [this, edit, seconds] {
        // An empty field reads as -1 and blanks the label, while 0 is a real start time. The text
        // "150" gives "= 1.50 s".
        const int32_t hundredths = IntegerFieldValue(edit->text());
        const QString inSeconds = QString::number(hundredths / 100.0, 'f', 2);
        seconds->setText(hundredths < 0 ? QString() : tr("= %1 s").arg(inSeconds));
        edit->setProperty(kHintProperty,
                          hundredths < 0
                              ? tr("1/100초 단위")
                              : tr("1/100초 단위: %1 = %2 s").arg(hundredths).arg(inSeconds));
        ShowWholeTextInToolTip(edit);
    };
    // textChanged also follows texts set by the program, so the seconds stay right after a chart
    // is loaded. AddEdit's own textChanged handler runs first with the old hint, which is why the
    // lambda refreshes the tooltip again.
    connect(edit, &QLineEdit::textChanged, this, show);
    m_hints.push_back(show);
    show();
}

// A value wider than its field is shown whole when the pointer rests on it.
void SongInfoBar::ShowWholeTextInToolTip(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    // initFrom fills in only what holds for any widget; the frame width has to be added so that
    // the style can take it off the room for text.
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Qt keeps a few pixels of the contents free on either side.
    const bool fits = edit->fontMetrics().horizontalAdvance(edit->text()) <= room.width() - 4;
    // A marked fault's reason stays the tooltip until the fault is gone.
    const QString fault = edit->property(kFaultProperty).toString();
    const QString hint = edit->property(kHintProperty).toString();
    // A fault goes before the whole text, and the whole text before the hint. With no fault, a
    // fitting text and no hint the tooltip is empty, so none appears.
    edit->setToolTip(!fault.isEmpty() ? fault : !fits ? edit->text() : hint);
}

// Works on edit controls only: the combo box is not in m_edits, so its number returns early. The
// reason must be stored before the tooltip is chosen, since that choice reads the property.
void SongInfoBar::MarkFault(int control, const QString& reason) {
    QLineEdit* edit = Edit(control);
    if (!edit) return;
    edit->setProperty(kFaultProperty, reason);
    edit->setStyleSheet(
        reason.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d01010; }"));
    ShowWholeTextInToolTip(edit);
}

// Adding 2 before dividing by 4 rounds to the nearest pixel: 21 units at an average width of 7
// give (147 + 2) / 4 = 37, where plain division would give 36.
int SongInfoBar::DialogUnits(int units) const {
    // A horizontal dialog unit is a quarter of the average character width.
    return (units * fontMetrics().averageCharWidth() + 2) / 4;
}

QLineEdit* SongInfoBar::AddEdit(QHBoxLayout* row, const char* label, int control, int widthUnits,
                                bool shown) {
    QLabel* caption = label ? new QLabel(this) : nullptr;
    // Only the pointer to the label is stored, so the string must outlive the bar; the literals in
    // the field table do.
    if (caption) m_labels.emplace_back(caption, label);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("control%1").arg(control));
    edit->setFixedWidth(DialogUnits(widthUnits));
    if (caption) {
        caption->setBuddy(edit);
        caption->setVisible(shown);
        row->addWidget(caption);
    }
    edit->setVisible(shown);
    row->addWidget(edit);
    m_edits[control] = edit;
    // textEdited reports the user's typing alone, while textChanged below covers program changes
    // too, whose length matters just as much to the tooltip.
    connect(edit, &QLineEdit::textEdited, this, [this, control] { ReportEdit(control); });
    connect(edit, &QLineEdit::textChanged, this, [edit] { ShowWholeTextInToolTip(edit); });
    return edit;
}

void SongInfoBar::AddPlayerBox(QHBoxLayout* row, const char* label, int widthUnits) {
    auto* caption = new QLabel(this);
    m_labels.emplace_back(caption, label);
    row->addWidget(caption);
    m_player = new QComboBox(this);
    m_player->addItems({QStringLiteral("SINGLE"), QStringLiteral("DOUBLE")});
    // Must come before setCompleter and before the constructor's use of lineEdit(): a combo box
    // has no edit field until it is editable.
    m_player->setEditable(true);
    m_player->setInsertPolicy(QComboBox::NoInsert);
    // Completion would show a longer text than the one the field stores.
    m_player->setCompleter(nullptr);
    m_player->setObjectName(QStringLiteral("control%1").arg(Player));
    // Wide enough for "DOUBLE" beside the drop-down arrow.
    m_player->setFixedWidth(std::max(
        DialogUnits(widthUnits), fontMetrics().horizontalAdvance(QStringLiteral("DOUBLE")) + 44));
    row->addWidget(m_player);
}

void SongInfoBar::AddBrowseButton(QHBoxLayout* row, int button) {
    auto* push = new QPushButton(QStringLiteral("..."), this);
    push->setObjectName(QStringLiteral("control%1").arg(button));
    push->setFixedWidth(DialogUnits(21) + 8);
    // Keeps Enter from pressing a browse button if the bar stands inside a dialog.
    push->setAutoDefault(false);
    row->addWidget(push);
    m_buttons[button] = push;
    connect(push, &QPushButton::clicked, this, [this, button] { emit browseClicked(button); });
}

// Chains neighbours pairwise in an order of its own, not the table's. Every number listed must
// already have its widget: a missing one would make the lookup in m_buttons insert a null entry.
void SongInfoBar::SetTabOrder() {
    const int order[] = {Title,      Player,    PlayerText, Difficulty, TickCount,   Bpm,
                         Bpm2,       Bpm3,      StartTime2, StartTime3, StartTime,   Bunki,
                         Bunki2,     SongFile,  BrowseSong, IntroFile,  BrowseIntro, DiscFile,
                         BrowseDisc, TitleFile, BrowseTitle};
    QWidget* previous = nullptr;
    for (int control : order) {
        QWidget* widget = control == Player        ? static_cast<QWidget*>(m_player)
                          : m_edits.count(control) ? static_cast<QWidget*>(m_edits[control])
                                                   : static_cast<QWidget*>(m_buttons[control]);
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

// An unknown number gives an empty string, which the caller cannot tell from an empty field.
QString SongInfoBar::ControlText(int control) const {
    if (control == Player) return m_player->currentText();
    QLineEdit* edit = Edit(control);
    return edit ? edit->text() : QString();
}

void SongInfoBar::SetControlText(int control, const QString& text) {
    if (control == Player) {
        m_player->setEditText(text);
        return;
    }
    if (QLineEdit* edit = Edit(control)) {
        edit->setText(text);
        // setText leaves the cursor at the end, which would scroll a long path to its tail; moving
        // it to 0 shows the beginning.
        edit->setCursorPosition(0);
    }
}

// m_editing is set only while the signal is being delivered, so a receiver must call ShowField
// from a direct connection for the typed control to be spared. Zero is free to mean none because
// control numbers start at 1001.
void SongInfoBar::ReportEdit(int control) {
    m_editing = control;
    emit controlEdited(control);
    m_editing = 0;
}

// One field may have several controls: typing in the player combo box spares the box but still
// updates the hidden PlayerText. A negative TICKCOUNT leaves its control as it was; other negative
// numbers empty theirs.
void SongInfoBar::ShowField(SongField changed, const SongInfo& song) {
    for (const BarField& field : BarFields()) {
        // The control the user is typing into already shows what was typed.
        if (field.field != changed || field.control == m_editing) continue;
        const SongInfoField& info = FieldInfo(field.field);
        if (info.text) {
            SetControlText(field.control, FromWide(song.*info.text));
        } else if (!(field.negativeKeepsText && song.*info.number < 0)) {
            SetControlText(field.control, IntegerFieldText(song.*info.number));
        }
    }
}

void SongInfoBar::ShowSongInfo(const SongInfo& song) {
    for (const SongInfoField& info : kSongInfoFields) ShowField(info.field, song);
}

// Uses find, as operator[] would add a null entry for an unknown number. The combo box's number
// also gives null.
QLineEdit* SongInfoBar::Edit(int control) const {
    auto it = m_edits.find(control);
    return it == m_edits.end() ? nullptr : it->second;
}

QPushButton* SongInfoBar::BrowseButton(int button) const {
    auto it = m_buttons.find(button);
    return it == m_buttons.end() ? nullptr : it->second;
}

}  // namespace stepwright
