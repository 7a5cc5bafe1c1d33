// The rotation, interval and row-command dialogs: their opening state, the
// rules between their controls, what they hand back on OK and that Esc hands
// back nothing.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/dialogs/cos_dlg.h"
#include "app/dialogs/rotation_dlg.h"
#include "app/dialogs/space_setting_dlg.h"
#include "app/dialogs/user_prompts.h"

#include "app_test_support.h"

using namespace stepwright;

// Drives the dialogs with synthesized clicks and keys, then compares their widgets, result codes
// and the values passed to their callbacks. A slot whose name ends in _data fills a table of rows,
// and QTest runs the slot of the same name once per row, where QFETCH reads the columns by name.
// Dialogs opened with show() are driven straight from the test body. Where a call blocks on a
// modal window, the reaction has to be queued in ModalAnswers beforehand, because the test body
// does not go on until that window closes. The metatype declarations let the two rotation
// enumerations travel through those tables.
Q_DECLARE_METATYPE(RotationPlayer)
Q_DECLARE_METATYPE(RotationKind)

namespace {

// Compared as the whole message when an interval is refused, and as the first line, followed by a
// line break and a reason, when row commands are refused.
const QString kRefused = QStringLiteral("입력값이 올바르지 않습니다.");

// Shows the dialog as the active window, so that it takes keys and focus.
void ShowActive(QDialog& dialog) {
    // Unlike exec(), show() returns at once, so the calling test can go on to send events itself.
    dialog.show();
    Activate(&dialog);
}

// Clicks a radio button on its indicator: the middle of a stretched button
// may lie beside its text, where a click does nothing.
void ClickRadio(QRadioButton* radio) {
    // The style works out the indicator's place from the option, so initFrom() has to copy the
    // button's rectangle and state into it first.
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect indicator =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    // The indicator's rectangle is in the button's own coordinates, which is what mouseClick()
    // expects.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Types into the field: '\n' presses Return, '\b' Backspace, '\x01' Ctrl+A;
// anything else is typed as it is.
void Type(QWidget* field, const QString& keys) {
    // Keys go out one at a time and in order, so a string can hold a small script: "\x01\b"
    // selects everything and then deletes it.
    for (QChar c : keys) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(field, Qt::Key_Return);
        else if (c == QLatin1Char('\b'))
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (c == QChar(1))
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        else
            TypeText(field, QString(c));
    }
}

// Both halves are needed: atEnd() looks only at the caret's position, which is also the end of the
// document when a selection reaches down to it.
bool CaretAtEndWithoutSelection(QPlainTextEdit* field) {
    const QTextCursor cursor = field->textCursor();
    return !cursor.hasSelection() && cursor.atEnd();
}

}  // namespace

// QTest finds the tests through the meta-object, so they must stay private slots. The class has no
// fields, so the slots share no state through it.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // --- Rotation ---

    void rotationOpensWithTheModesDefaults_data() {
        // QTest checks the type of each streamed value against its column when the row is built,
        // so the order and the types of the values must match the columns.
        QTest::addColumn<bool>("singleMode");
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("quarterTurns");
        QTest::newRow("single") << true << Rotation::Player1P << true;
        QTest::newRow("doubles") << false << Rotation::PlayerDouble << false;
    }
    void rotationOpensWithTheModesDefaults() {
        QFETCH(bool, singleMode);
        QFETCH(int, player);
        QFETCH(bool, quarterTurns);
        Rotation dialog(singleMode);
        ShowActive(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("스텝 회전"));
        // Comparing each button with the expected one proves both that the right one is checked
        // and that the others are not.
        for (int control : {Rotation::Player1P, Rotation::Player2P, Rotation::PlayerDouble})
            QCOMPARE(dialog.Radio(control)->isChecked(), control == player);
        // The kind of rotation is a second choice, independent of the player: one button is
        // checked here while another is checked among the players.
        for (int control : {Rotation::MirrorLeftRight, Rotation::MirrorTopBottom,
                            Rotation::TurnLeft, Rotation::TurnRight, Rotation::HalfTurn})
            QCOMPARE(dialog.Radio(control)->isChecked(), control == Rotation::MirrorLeftRight);
        // Quarter turns are open to a single player only; the top-bottom mirror and the half turn
        // stay enabled in both modes.
        QCOMPARE(dialog.Radio(Rotation::TurnLeft)->isEnabled(), quarterTurns);
        QCOMPARE(dialog.Radio(Rotation::TurnRight)->isEnabled(), quarterTurns);
        QVERIFY(dialog.Radio(Rotation::MirrorTopBottom)->isEnabled());
        QVERIFY(dialog.Radio(Rotation::HalfTurn)->isEnabled());
        QVERIFY(dialog.OkButton()->isDefault());
        // Finding the button by its object name must give the same widget as asking for it by its
        // constant, so renaming the object breaks this.
        QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("control1031")),
                 dialog.Radio(Rotation::PlayerDouble));
        // A half turn is no mirror.
        QCOMPARE(dialog.Radio(Rotation::HalfTurn)->text(), QStringLiteral("180도 회전"));
    }

    void rotationPlayerClicksSwitchTheQuarterTurns_data() {
        QTest::addColumn<bool>("singleMode");
        // The clicks are made in list order, and the two columns after it describe the state once
        // the last click is done.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("quarterTurns");
        QTest::addColumn<int>("kind");
        QTest::newRow("1P in doubles")
            << false << QList<int>{Rotation::Player1P} << true << Rotation::MirrorLeftRight;
        QTest::newRow("2P in doubles")
            << false << QList<int>{Rotation::Player2P} << true << Rotation::MirrorLeftRight;
        // Doubles mode opens with the quarter turns disabled, so the click changes nothing and the
        // opening choice stays checked.
        QTest::newRow("disabled +90 takes no click")
            << false << QList<int>{Rotation::TurnLeft} << false << Rotation::MirrorLeftRight;
        // The quarter turn is checked first and then becomes unavailable, so the choice must fall
        // back to the left-right mirror and not stay on a disabled button.
        QTest::newRow("DOUBLE drops +90")
            << true << QList<int>{Rotation::TurnLeft, Rotation::PlayerDouble} << false
            << Rotation::MirrorLeftRight;
        QTest::newRow("DOUBLE drops -90")
            << true << QList<int>{Rotation::TurnRight, Rotation::PlayerDouble} << false
            << Rotation::MirrorLeftRight;
        // Only a choice that becomes unavailable is replaced; this one is still allowed for DOUBLE
        // and so survives the switch.
        QTest::newRow("DOUBLE keeps 세로 대칭")
            << true << QList<int>{Rotation::MirrorTopBottom, Rotation::PlayerDouble} << false
            << Rotation::MirrorTopBottom;
        QTest::newRow("DOUBLE keeps 미러")
            << true << QList<int>{Rotation::HalfTurn, Rotation::PlayerDouble} << false
            << Rotation::HalfTurn;
        // Going to DOUBLE and back to one player must enable the quarter turns again, which the
        // last click proves by checking one.
        QTest::newRow("DOUBLE then 2P then -90")
            << true << QList<int>{Rotation::PlayerDouble, Rotation::Player2P, Rotation::TurnRight}
            << true << Rotation::TurnRight;
    }
    void rotationPlayerClicksSwitchTheQuarterTurns() {
        QFETCH(bool, singleMode);
        QFETCH(QList<int>, clicks);
        QFETCH(bool, quarterTurns);
        QFETCH(int, kind);
        Rotation dialog(singleMode);
        ShowActive(dialog);
        // A real mouse event matters here: a disabled button ignores it, whereas setChecked()
        // would check the button all the same.
        for (int control : clicks) ClickRadio(dialog.Radio(control));
        QCOMPARE(dialog.Radio(Rotation::TurnLeft)->isEnabled(), quarterTurns);
        QCOMPARE(dialog.Radio(Rotation::TurnRight)->isEnabled(), quarterTurns);
        for (int control : {Rotation::MirrorLeftRight, Rotation::MirrorTopBottom,
                            Rotation::TurnLeft, Rotation::TurnRight, Rotation::HalfTurn})
            QCOMPARE(dialog.Radio(control)->isChecked(), control == kind);
    }

    void rotationOkHandsBackTheChoice_data() {
        QTest::addColumn<bool>("singleMode");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<RotationPlayer>("player");
        QTest::addColumn<RotationKind>("kind");
        // With no clicks, OK alone must hand back the choices the dialog opened with.
        QTest::newRow("single defaults")
            << true << QList<int>{} << RotationPlayer::OneP << RotationKind::MirrorLeftRight;
        QTest::newRow("doubles defaults")
            << false << QList<int>{} << RotationPlayer::Double << RotationKind::MirrorLeftRight;
        QTest::newRow("1P +90") << true << QList<int>{Rotation::TurnLeft} << RotationPlayer::OneP
                                << RotationKind::TurnLeft;
        QTest::newRow("2P -90") << true << QList<int>{Rotation::Player2P, Rotation::TurnRight}
                                << RotationPlayer::TwoP << RotationKind::TurnRight;
        QTest::newRow("2P 세로 대칭")
            << false << QList<int>{Rotation::Player2P, Rotation::MirrorTopBottom}
            << RotationPlayer::TwoP << RotationKind::MirrorTopBottom;
        QTest::newRow("DOUBLE 미러") << false << QList<int>{Rotation::HalfTurn}
                                     << RotationPlayer::Double << RotationKind::HalfTurn;
    }
    void rotationOkHandsBackTheChoice() {
        QFETCH(bool, singleMode);
        QFETCH(QList<int>, clicks);
        QFETCH(RotationPlayer, player);
        QFETCH(RotationKind, kind);
        Rotation dialog(singleMode);
        ModalAnswers answers;
        // Queued before exec(), which runs its own event loop until the dialog closes. The lambda
        // may capture locals by reference because they outlive that call.
        answers.Expect([&](QWidget* modal) {
            QCOMPARE(modal, &dialog);
            for (int control : clicks) ClickRadio(dialog.Radio(control));
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // The dialog is a local object that closing does not destroy, so its choices can still be
        // read after exec() has returned.
        QCOMPARE(dialog.Player(), player);
        QCOMPARE(dialog.Kind(), kind);
    }

    void rotationKeysAndCancel_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // The cast to int is needed because the column holds int and QTest does not convert an
        // enumeration for it.
        QTest::newRow("Return presses OK") << "return" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
        QTest::newRow("Esc") << "escape" << int(QDialog::Rejected);
    }
    void rotationKeysAndCancel() {
        QFETCH(QString, how);
        QFETCH(int, result);
        Rotation dialog(true);
        ModalAnswers answers;
        answers.Expect([&](QWidget*) {
            ClickRadio(dialog.Radio(Rotation::HalfTurn));
            // The key goes to whatever holds the focus after the radio click, as it would from a
            // keyboard, so Return has to find its way from there to the default button.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
            else
                QTest::keyClick(focus,
                                how == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(dialog.exec(), result);
    }

    // --- SpaceSetting ---

    void spaceSettingReadsTheFieldAsAnUnsignedNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<uint32_t>("interval");
        // The u suffix makes the literal an unsigned int, matching the uint32_t column.
        QTest::newRow("3") << "3" << 3u;
        // An empty field counts as 0 and is still applied; it is not refused by the dialog itself.
        QTest::newRow("empty") << "" << 0u;
        QTest::newRow("letters") << "abc" << 0u;
        // A leading blank is skipped and reading stops at the first character that is no digit, so
        // " 12" and "12abc" both give 12. A sign is no digit either, so "-1" and "+5" stop at once
        // and give 0.
        QTest::newRow("leading blank") << " 12" << 12u;
        QTest::newRow("trailing letters") << "12abc" << 12u;
        QTest::newRow("minus") << "-1" << 0u;
        QTest::newRow("plus") << "+5" << 0u;
        // 4294967295 is 2^32 - 1, the largest uint32_t. One more does not stay at that maximum but
        // gives 0.
        QTest::newRow("largest") << "4294967295" << 4294967295u;
        QTest::newRow("past 32 bits") << "4294967296" << 0u;
        // The text is longer than the ten digits of the largest value, yet only its numeric value
        // counts.
        QTest::newRow("leading zeros") << "0000000000007" << 7u;
    }
    void spaceSettingReadsTheFieldAsAnUnsignedNumber() {
        QFETCH(QString, typed);
        QFETCH(uint32_t, interval);
        QList<uint32_t> applied;
        // The callback's return value decides whether the dialog closes: true accepts the
        // interval, false keeps the dialog open.
        SpaceSetting dialog([&](uint32_t value) {
            applied.append(value);
            return true;
        });
        ShowActive(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("간격 설정"));
        // What the number counts is said under it and on the field.
        auto* meaning = dialog.findChild<QLabel*>(QStringLiteral("intervalMeaning"));
        QVERIFY(meaning && meaning->isVisible());
        QVERIFY(meaning->text().startsWith(QStringLiteral("선택한 행에서 노트가 있는 행과")));
        QCOMPARE(dialog.Field()->toolTip(), meaning->text());
        QCOMPARE(dialog.Field()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), dialog.Field());
        Type(dialog.Field(), typed);
        QTest::keyClick(dialog.Field(), Qt::Key_Return);  // the default button
        // Comparing the whole list also proves that the callback ran exactly once.
        QCOMPARE(applied, QList<uint32_t>{interval});
        QCOMPARE(dialog.Interval(), interval);
        // The dialog was shown without exec(), so its outcome has to be read from result().
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void spaceSettingStaysOpenWhenTheIntervalIsRefused() {
        QList<uint32_t> applied;
        SpaceSetting dialog([&](uint32_t value) {
            applied.append(value);
            // Sets the limit for both attempts below: 500 is refused, 5 is accepted.
            return value < 100;
        });
        ShowActive(dialog);
        Type(dialog.Field(), QStringLiteral("500"));
        ModalAnswers answers;
        MessageSeen seen;
        // Must be queued before the click, because the message box opens inside the click's
        // handler and holds it until someone answers.
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(seen.text, kRefused);
        QCOMPARE(seen.caption, AppTitle());
        QVERIFY(dialog.isVisible());
        // Rejected is also the value a QDialog starts with, so together with the visibility check
        // it shows that the dialog has not finished.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // The literal is split because a hex escape takes in every hex digit after it: "\x015"
        // would be one character. Ctrl+A makes the 5 replace the old text; without it the field
        // would read 5005.
        Type(dialog.Field(), QStringLiteral("\x01"
                                            "5"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // The parentheses keep the macro from taking the comma inside the braces as an argument
        // separator. The list also shows that the refused 500 did reach the callback.
        QCOMPARE(applied, (QList<uint32_t>{500, 5}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void spaceSettingEscCallsNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Esc") << false;
        QTest::newRow("close box") << true;
    }
    void spaceSettingEscCallsNothing() {
        QFETCH(bool, closeBox);
        int calls = 0;
        SpaceSetting dialog([&](uint32_t) {
            ++calls;
            return true;
        });
        ShowActive(dialog);
        // A valid number is typed first, so that there is something that could be applied by
        // mistake on closing.
        Type(dialog.Field(), QStringLiteral("2"));
        if (closeBox)
            dialog.close();
        else
            QTest::keyClick(dialog.Field(), Qt::Key_Escape);
        QCOMPARE(calls, 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    // --- CosDlg ---

    void cosShowsTheRowsCommandsWithTheCaretAtTheEnd() {
        const QString initial = QStringLiteral("|B120|\r\n#DELAY:50;\r\n");
        CosDlg dialog(initial, [](const QString&) {});
        ShowActive(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("변속편집"));
        // Two line breaks make three blocks, the last one empty.
        QCOMPARE(dialog.Field()->document()->blockCount(), 3);
        QCOMPARE(dialog.Field()->document()->findBlockByNumber(1).text(),
                 QStringLiteral("#DELAY:50;"));
        // The field holds blocks and not line endings, so Text() has to join them with \r\n again
        // to give back the string it was opened with.
        QCOMPARE(dialog.Text(), initial);
        QCOMPARE(QApplication::focusWidget(), dialog.Field());
        QVERIFY(CaretAtEndWithoutSelection(dialog.Field()));
        // Both flags matter: a push button in a QDialog is autoDefault unless told otherwise, and
        // such a button becomes the default one when it gains the focus.
        QVERIFY(!dialog.Confirm()->isDefault());
        QVERIFY(!dialog.Confirm()->autoDefault());
    }

    void cosShowsTheCommandSyntaxUnderTheField() {
        QString stored;
        CosDlg dialog(QString(), [&](const QString& text) { stored = text; });
        ShowActive(dialog);
        QLabel* syntax =
            dialog.findChild<QLabel*>(QStringLiteral("control%1").arg(CosDlg::SyntaxLabel));
        QVERIFY(syntax);
        QCOMPARE(syntax, dialog.Syntax());
        QVERIFY(syntax->isVisible());
        QCOMPARE(syntax->text(),
                 QStringLiteral("|B150| 템포, |T8| 틱, |D500| 지연(ms), |E2| 지연(박)"));
        // Under the field and above the button.
        QVERIFY(syntax->geometry().top() > dialog.Field()->geometry().bottom());
        QVERIFY(syntax->geometry().bottom() < dialog.Confirm()->geometry().top());
        // What the example shows is accepted as it is.
        ModalAnswers refusal;
        // This answer is meant to stay unused. Should a refusal appear after all, it gets
        // dismissed, and the count of 0 below fails.
        refusal.Expect(PressButton(QStringLiteral("확인")));
        Type(dialog.Field(), QStringLiteral("|B150|\n|T8|\n|D500|\n|E2|"));
        QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        QCOMPARE(refusal.Answered(), 0);
        // Return was typed as a single key, yet the stored text separates its lines with \r\n and
        // adds none after the last.
        QCOMPARE(stored, QStringLiteral("|B150|\r\n|T8|\r\n|D500|\r\n|E2|"));
    }

    void cosCaretGoesToTheEndEveryTimeTheFieldGainsTheFocus() {
        // A line far wider than the field: the caret at its end needs scrolling.
        const QString longLine = QStringLiteral("|D%1|").arg(QString(300, QLatin1Char('7')));
        CosDlg dialog(QStringLiteral("|B120|\r\n") + longLine, [](const QString&) {});
        ShowActive(dialog);
        QPlainTextEdit* field = dialog.Field();
        // Sets up the opposite of what is expected later: the caret goes to the start and the
        // short first line is selected, which leaves the view unscrolled at 0.
        QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(field->textCursor().hasSelection());
        QCOMPARE(field->horizontalScrollBar()->value(), 0);

        // Tab has to leave the field and not be inserted as text. The next Tab comes round to the
        // field again, as the button is the only other stop.
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Confirm());
        QTest::keyClick(dialog.Confirm(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(CaretAtEndWithoutSelection(field));
        QVERIFY(field->horizontalScrollBar()->value() > 0);
        // cursorRect() is in viewport coordinates, so this checks that the caret can be seen and
        // not merely that the view has moved.
        QVERIFY(field->viewport()->rect().contains(field->cursorRect()));
    }

    void cosRefusesTextThatIsNotRowCommands_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        // Line breaks without any command are refused, although a completely empty field is
        // accepted and stored.
        QTest::newRow("only line breaks") << "\n\n"
                                          << "명령이 한 줄도 없습니다.";
        QTest::newRow("step row")
            << "1000000000000"
            << "1번째 줄: 네 가지 막대 형식(|B|, |T|, |D|, |E|)이나 해시 형식(#BPM: 등)이 아닙니다.";
        QTest::newRow("point first")
            << "|B.5|"
            << "1번째 줄: 소수점은 숫자와 숫자 사이에 하나만 올 수 있습니다.";
        QTest::newRow("point last")
            << "\n|B5.|"
            << "2번째 줄: 소수점은 숫자와 숫자 사이에 하나만 올 수 있습니다.";
        QTest::newRow("no semicolon") << "#BPM:120"
                                      << "1번째 줄: ;로 끝나야 합니다.";
        QTest::newRow("good then bad")
            << "|B120|\n|X1|\n|Y|"
            << "2번째 줄: | 다음에는 B, T, D, E 가운데 하나가 와야 합니다.";
        QTest::newRow("letter in value") << "|T8|\n|B120|\n\n|D5O|"
                                         << "4번째 줄: 값에 숫자가 아닌 글자가 있습니다.";
    }
    void cosRefusesTextThatIsNotRowCommands() {
        QFETCH(QString, typed);
        QFETCH(QString, why);
        int stored = 0;
        CosDlg dialog(QString(), [&](const QString&) { ++stored; });
        ShowActive(dialog);
        Type(dialog.Field(), typed);
        // Moves the caret away from the end, so that finding it there after the refusal proves the
        // dialog put it back.
        QTest::keyClick(dialog.Field(), Qt::Key_Home, Qt::ControlModifier);
        // Taken before the click, to show afterwards that a refusal leaves the typed text
        // untouched.
        const QString text = dialog.Text();

        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(seen.text, kRefused + QLatin1Char('\n') + why);
        QCOMPARE(seen.caption, AppTitle());
        QCOMPARE(stored, 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Text(), text);
        // The offscreen platform activates no window when the box goes, so
        // ask the dialog which of its controls holds the focus.
        QCOMPARE(dialog.focusWidget(), dialog.Field());
        QVERIFY(CaretAtEndWithoutSelection(dialog.Field()));
    }

    void cosStoresAcceptedText_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("tempo with decimals") << ""
                                             << "|B120.5|"
                                             << "|B120.5|";
        // Blank lines between commands are kept and not squeezed out: three typed breaks become
        // three \r\n pairs.
        QTest::newRow("blank lines between") << ""
                                             << "|B120|\n\n\n#DELAY:50;\n"
                                             << "|B120|\r\n\r\n\r\n#DELAY:50;\r\n";
        QTest::newRow("leading line break") << ""
                                            << "\n|T4|"
                                            << "\r\n|T4|";
        // The typed command lands on a line of its own because the caret starts at the very end,
        // behind the initial line break.
        QTest::newRow("appended") << "|B120|\r\n"
                                  << "#TICKCOUNT:8;"
                                  << "|B120|\r\n#TICKCOUNT:8;";
        QTest::newRow("unchanged") << "|B120|\r\n|E2|\r\n"
                                   << ""
                                   << "|B120|\r\n|E2|\r\n";
        // The callback still runs, once, with an empty string, so the caller hears about an
        // emptied row too.
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("cleared") << "|B120|\r\n"
                                 << "\x01\b"
                                 << "";
    }
    void cosStoresAcceptedText() {
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QStringList texts;
        CosDlg dialog(initial, [&](const QString& text) { texts.append(text); });
        ShowActive(dialog);
        Type(dialog.Field(), typed);
        // A refusal would otherwise wait on its message box for ever.
        ModalAnswers refusal;
        refusal.Expect(PressButton(QStringLiteral("확인")));
        QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        QCOMPARE(refusal.Answered(), 0);
        // A list with one entry rules out a second call as well as a wrong text.
        QCOMPARE(texts, QStringList{stored});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void cosEscStoresNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Esc") << false;
        QTest::newRow("close box") << true;
    }
    void cosEscStoresNothing() {
        QFETCH(bool, closeBox);
        int stored = 0;
        CosDlg dialog(QStringLiteral("|B120|\r\n"), [&](const QString&) { ++stored; });
        ShowActive(dialog);
        // The text is changed to something acceptable first, so only the way of closing can be the
        // reason that nothing is stored.
        Type(dialog.Field(), QStringLiteral("|T8|"));
        if (closeBox)
            dialog.close();
        else
            QTest::keyClick(dialog.Field(), Qt::Key_Escape);
        QCOMPARE(stored, 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    // Ctrl+Return (or Ctrl+Enter) confirms from the field.
    void cosCtrlReturnConfirms_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return);
        // Qt reports the keypad's Enter as a key code of its own, so it needs a separate row.
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter);
    }
    void cosCtrlReturnConfirms() {
        QFETCH(int, key);
        QStringList stored;
        CosDlg dialog(QString(), [&](const QString& text) { stored << text; });
        ShowActive(dialog);
        Type(dialog.Field(), QStringLiteral("|B120|\n|T4|"));
        QTest::keyClick(dialog.Field(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(stored, QStringList{QStringLiteral("|B120|\r\n|T4|")});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // A bare number is offered as a tempo: accepted it is stored as |B...|,
    // declined the text is refused as before.
    void cosOffersABareNumberAsATempo_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("stored");
        // Only the bare number is rewritten: 150 becomes |B150|, while the |T8| below it is stored
        // as typed.
        QTest::newRow("yes") << "예(&Y)" << QStringList{QStringLiteral("|B150|\r\n|T8|")};
        // The empty list means that nothing is stored, and it also tells the test to expect a
        // second message box.
        QTest::newRow("no") << "아니요(&N)" << QStringList();
    }
    void cosOffersABareNumberAsATempo() {
        QFETCH(QString, answer);
        QFETCH(QStringList, stored);
        QStringList seenStored;
        CosDlg dialog(QString(), [&](const QString& text) { seenStored << text; });
        ShowActive(dialog);
        Type(dialog.Field(), QStringLiteral("150\n|T8|"));
        ModalAnswers answers;
        MessageSeen offer, refusal;
        answers.Expect(PressButton(answer, &offer));
        // Declining leads from the offer straight to the refusal within the same click, so both
        // answers have to be queued in that order before it.
        if (stored.isEmpty()) answers.Expect(PressButton(QStringLiteral("확인"), &refusal));
        QTest::mouseClick(dialog.Confirm(), Qt::LeftButton);
        QCOMPARE(offer.text,
                 QStringLiteral("숫자만 있는 줄을 템포 명령으로 넣을까요?\n150 → |B150|"));
        QCOMPARE(seenStored, stored);
        // The dialog stays open exactly when nothing was stored.
        QCOMPARE(dialog.isVisible(), stored.isEmpty());
        if (stored.isEmpty())
            QVERIFY(refusal.text.startsWith(QStringLiteral("입력값이 올바르지 않습니다.")));
    }

    // The file dialog names the kinds of files in the interface's language,
    // which Qt's Korean translation leaves in English, and cuts no column
    // title short.
    void fileDialogNamesKindsAndShowsWholeTitles() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("노래")));
        // An empty file is enough, because the expected kind is worded from the suffix alone.
        QFile song(dir.filePath(QStringLiteral("a.wav")));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        ModalAnswers answers;
        answers.Expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // These children belong to the dialog Qt draws with its own widgets, and treeView is
            // Qt's internal name for the detailed list. A native file dialog would offer neither.
            auto* model = dialog->findChild<QFileSystemModel*>();
            auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(model && list);
            // Column 2 of QFileSystemModel is the one that shows the kind of file.
            const QModelIndex folder = model->index(dir.filePath(QStringLiteral("노래")), 2);
            const QModelIndex file = model->index(dir.filePath(QStringLiteral("a.wav")), 2);
            // The model gathers file information in the background, so the first comparison is
            // retried until the text arrives or the time runs out.
            QTRY_COMPARE(model->data(folder).toString(), QStringLiteral("폴더"));
            QCOMPARE(model->data(file).toString(), QStringLiteral("wav 파일"));
            const QFontMetrics metrics(list->header()->font());
            // Starts at 1, so the name column is left out of the width check.
            for (int column = 1; column < model->columnCount(); ++column) {
                const QString title = model->headerData(column, Qt::Horizontal).toString();
                // Each section must be at least as wide as its title in the header's own font; on
                // failure the title is printed to show which column is too narrow.
                QVERIFY2(list->header()->sectionSize(column) >= metrics.horizontalAdvance(title),
                         qPrintable(title));
            }
            // Closes the dialog so that AskOpenFileName() can return, with an empty string as
            // nothing was chosen.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QCOMPARE(AskOpenFileName(nullptr, dir.path(), QStringLiteral("모든파일 (*)")), QString());
        // Shows that the dialog really appeared and was handled, which the empty result alone
        // would not prove.
        QCOMPARE(answers.Answered(), 1);
    }

    void cosReturnInsertsALineBreakAndDoesNotClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void cosReturnInsertsALineBreakAndDoesNotClose() {
        QFETCH(int, key);
        int stored = 0;
        CosDlg dialog(QString(), [&](const QString&) { ++stored; });
        ShowActive(dialog);
        Type(dialog.Field(), QStringLiteral("|B120|"));
        QTest::keyClick(dialog.Field(), Qt::Key(key));
        Type(dialog.Field(), QStringLiteral("|T4|"));
        // Exactly one line break must lie between the commands, so the key is neither swallowed
        // nor handled twice.
        QCOMPARE(dialog.Text(), QStringLiteral("|B120|\r\n|T4|"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(stored, 0);
        // Nor does Return confirm from the button.
        QTest::keyClick(dialog.Field(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Confirm());
        // A QPushButton takes Return as a click only while it is default or autoDefault, so this
        // depends on both flags being off.
        QTest::keyClick(dialog.Confirm(), Qt::Key(key));
        QVERIFY(dialog.isVisible());
        QCOMPARE(stored, 0);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in a source file, and it must follow that class.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
