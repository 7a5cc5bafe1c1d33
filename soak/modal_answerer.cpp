/*
 * Operates Qt dialogs and menus with synthetic clicks and key presses while the code that opened
 * them waits in an event loop. A repeating timer finds the popup or modal widget in front and
 * queues one answer, which is then chosen by the widget's kind: menus, message boxes and file
 * dialogs have their own handling, and other dialogs are filled in field by field. An answer need
 * not close its dialog; a later tick finds it again, and a count kept for the current dialog
 * bounds the attempts.
 */
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app_test_support.h"
#include "soak_files.h"
#include "soak_random.h"
#include "soak_report.h"

namespace stepwright {

namespace {

constexpr int kPollMs = 15;
// After this many answers to the same dialog it is rejected.
constexpr int kMostAnswers = 4;

// Qt reports a widget as hidden or disabled when an ancestor is, so controls on a tab page not
// shown or in a disabled group are passed over too.
bool Usable(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

// Takes the first pattern of a name filter: in "Charts (*.ptn)" the star is at 8 and the bracket
// at 13, so 3 characters from position 10 give "ptn". A filter without "*." counts as ptn.
QString Extension(const QString& filter) {
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0) return QStringLiteral("ptn");
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ );]")), star);
    return filter.mid(star + 2, end < 0 ? -1 : end - star - 2);
}

}  // namespace

ModalAnswerer::ModalAnswerer(SoakRandom& random, const SoakFiles& files)
    : m_random(random), m_files(files) {
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::Poll);
    m_timer.start();
}

// Only looks; the answer runs from a timer of its own, so that a dialog the
// answer opens in turn (a refusal, an overwrite question) finds this timer
// free to fire inside that dialog's event loop.
void ModalAnswerer::Poll() {
    if (m_pending) return;
    // A popup lies over any dialog that opened it and takes the input, so it is asked for first.
    // The QPointer turns null if the widget is destroyed before the queued answer runs.
    QPointer<QWidget> target = QApplication::activePopupWidget();
    if (!target) target = QApplication::activeModalWidget();
    if (!target || !target->isVisible()) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this, target] {
        // Cleared before Respond, not after: Respond may not return until a dialog it opened has
        // closed, and with the flag still set Poll would never answer that dialog.
        m_pending = false;
        if (target && target->isVisible()) Respond(target);
    });
}

void ModalAnswerer::Respond(QWidget* target) {
    if (target == QApplication::activePopupWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(target)) return AnswerPopup(menu);
        return PressEscape(target);  // a completer's list, a combo box's list
    }
    // A progress dialog goes away by itself.
    if (auto* progress = qobject_cast<QProgressDialog*>(target)) {
        // Drawn again at each poll while the progress dialog is up. The return keeps it out of the
        // answer count, so a long task is not rejected for staying.
        if (m_closing || m_random.Percent(2)) progress->cancel();
        return;
    }
    if (target == m_current) {
        // The first answer sets the count to 1 and the next three raise it to 4; the fifth visit
        // makes it 5 and rejects. Another dialog answered in between starts the count again.
        if (++m_answersToCurrent > kMostAnswers) {
            NoteAction("dialog stays up: rejected");
            if (auto* dialog = qobject_cast<QDialog*>(target))
                dialog->reject();
            else
                target->close();
            return;
        }
    } else {
        // Held as a QPointer, so a destroyed dialog reads as null and a new one at the same
        // address is not taken for it.
        m_current = target;
        m_answersToCurrent = 1;
    }
    ++Tally().dialogsAnswered;
    Answer(target);
}

void ModalAnswerer::Answer(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return AnswerMessageBox(box);
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) return AnswerFileDialog(dialog);
    NoteAction(std::string("dialog ") + modal->metaObject()->className() + " \"" +
               modal->windowTitle().toStdString() + "\"");
    const QByteArray kind = modal->metaObject()->className();
    // Printing would need a printer; its dialogs are looked at and closed.
    const bool printing =
        kind.startsWith("QPrint") || kind.startsWith("QPageSetup") || kind.startsWith("QUnixPrint");
    if (m_closing || printing || m_random.Percent(25)) return PressEscape(modal);
    FillAndAccept(modal);
}

void ModalAnswerer::AnswerMessageBox(QMessageBox* box) {
    const QList<QAbstractButton*> buttons = box->buttons();
    NoteAction("message \"" + box->text().left(60).toStdString() + "\"");
    if (m_closing) {
        // Declines by the button's role, not its text, so the label's language does not matter.
        for (QAbstractButton* button : buttons)
            if (box->buttonRole(button) == QMessageBox::NoRole)
                return QTest::mouseClick(button, Qt::LeftButton);
    }
    // The empty test comes first so that Below is not asked to choose among zero buttons.
    if (buttons.isEmpty() || m_random.Percent(10)) return PressEscape(box);
    QTest::mouseClick(buttons[m_random.Below(int(buttons.size()))], Qt::LeftButton);
}

void ModalAnswerer::AnswerFileDialog(QFileDialog* dialog) {
    // This is the object name of the name field in Qt's own file dialog; a dialog without that
    // field gets Esc.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (m_closing || !edit || m_random.Percent(12)) {
        NoteAction("file dialog: Esc");
        return PressEscape(dialog);
    }
    QString name;
    if (dialog->acceptMode() == QFileDialog::AcceptSave) {
        name = m_files.SaveName(m_random, Extension(dialog->selectedNameFilter()));
    } else {
        // The filter "Charts (*.ptn *.ssc)" splits at its spaces into three words; the last two
        // contain "*." and give ptn and ssc once the bracket is removed.
        QStringList extensions;
        for (const QString& filter : dialog->nameFilters())
            for (const QString& word : filter.split(QLatin1Char(' ')))
                if (const qsizetype star = word.indexOf(QStringLiteral("*.")); star >= 0)
                    extensions
                        << word.mid(star + 2).remove(QLatin1Char(')')).remove(QLatin1Char(';'));
        if (extensions.isEmpty() || m_random.Percent(10))
            extensions = {"ptn", "ssc", "ucs", "wav", "png"};
        name = m_files.ExistingFile(m_random, extensions);
        if (name.isEmpty() || m_random.Percent(3))
            name = m_files.Path(QStringLiteral("absent.ptn"));
    }
    NoteAction("file dialog: " + name.toStdString());
    // Set, not typed: typing opens the completer's popup, which takes Return.
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

void ModalAnswerer::AnswerPopup(QMenu* menu) {
    QList<QAction*> usable;
    // Entries that lead to a submenu are left out, since Return on one would open another popup
    // instead of running a command.
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->menu())
            usable << action;
    if (m_closing || usable.isEmpty() || m_random.Percent(20)) {
        NoteAction("popup: Esc");
        return PressEscape(menu);
    }
    QAction* chosen = usable[m_random.Below(int(usable.size()))];
    NoteAction("popup: " + chosen->text().toStdString());
    // Down the list to the item, then Return, as a user would.
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
}

void ModalAnswerer::FillAndAccept(QWidget* dialog) {
    // The click lands 6 pixels from the left edge because a radio button reacts only over its
    // indicator and label, and the middle of a wide one may lie beyond them.
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
        if (Usable(radio) && m_random.Percent(35))
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    // Runs after the radio clicks, so Usable sees the fields as those choices left them.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (!Usable(edit) || edit->isReadOnly() || !m_random.Percent(70)) continue;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, m_files.NumberText(m_random));
    }
    for (QPlainTextEdit* edit : dialog->findChildren<QPlainTextEdit*>()) {
        if (!Usable(edit) || edit->isReadOnly() || !m_random.Percent(70)) continue;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        const QStringList lines = m_files.RowCommandText(m_random).split(QLatin1Char('\n'));
        // Return goes between lines, not after the last: three lines take two.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(edit, Qt::Key_Return);
            TypeText(edit, lines[i]);
        }
    }
    // OK: the default button, else the first button of the accepting kind.
    QList<QPushButton*> candidates;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (!Usable(button)) continue;
        const auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
        const bool accepting = button->isDefault() ||
                               (box && box->buttonRole(button) == QDialogButtonBox::AcceptRole) ||
                               button->text() == QStringLiteral("확인") ||
                               button->text() == QStringLiteral("OK");
        if (accepting) candidates << button;
    }
    // An OK button disabled by the input just typed is no candidate, so such a dialog ends here
    // with Esc.
    if (candidates.isEmpty()) return PressEscape(dialog);
    QTest::mouseClick(candidates.first(), Qt::LeftButton);
}

void ModalAnswerer::PressEscape(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Escape); }

}  // namespace stepwright
