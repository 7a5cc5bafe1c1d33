// The editor in English: started with --lang en or switched from
// 보기 → 언어 / Language, its menus, bars, dialogs and messages speak
// English, and switching back gives the Korean texts exactly as they were.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/dialogs/keyboard_shortcuts_dlg.h"
#include "app/document/stepwright_doc.h"
#include "app/settings/app_settings.h"
#include "app/settings/ui_language.h"
#include "app/shell/child_frame.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/songbar/song_info_bar.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

// The language submenu reads the same in both languages.
const QStringList kBilingual = {QStringLiteral("언어 / Language"), QStringLiteral("한국어")};

// Tests each UTF-16 unit against three blocks: whole syllables (AC00 to D7A3), Jamo and
// Compatibility Jamo, so a lone consonant or vowel counts as Korean too. The blocks all lie below
// U+10000, so surrogate pairs need no joining. In "파일(&F)" the first unit, U+D30C, already gives
// true; empty text gives false.
bool HasHangul(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) ||
            (u >= 0x3130 && u <= 0x318F))
            return true;
    }
    return false;
}

// Keeps the texts left untranslated, so the tests expect an empty list from it. The bilingual
// entries are let through on a match of the whole text: "한국어" passes, but the same word inside a
// longer sentence is reported.
QStringList Korean(const QStringList& texts) {
    QStringList korean;
    for (const QString& text : texts)
        if (HasHangul(text) && !kBilingual.contains(text)) korean << text;
    return korean;
}

// Goes down through submenus by calling itself, adding to the caller's list. A submenu's title
// comes in twice, as its action's text and as its menu's title, which does no harm to a search for
// Hangul. No menu is opened here, so only actions that exist already are read.
void AddMenuTexts(QMenu* menu, QStringList* texts) {
    *texts << menu->title();
    for (QAction* item : menu->actions()) {
        // A separator carries no words of its own to translate.
        if (item->isSeparator()) continue;
        *texts << item->text() << item->statusTip() << item->toolTip();
        if (item->menu()) AddMenuTexts(item->menu(), texts);
    }
}

// Every entry of the bar has to own a menu, because AddMenuTexts uses the pointer without a null
// check.
QStringList MenuTexts(QMenuBar* bar) {
    QStringList texts;
    for (QAction* popup : bar->actions()) AddMenuTexts(popup->menu(), &texts);
    return texts;
}

// What a window shows in words: its title, labels, buttons, boxes, fields,
// lists and tips.
QStringList ShownTexts(QWidget* root) {
    // The window title goes in first, and callers rely on that: they read it back with first().
    // With the tip behind it the list is never empty, even for a window without children.
    QStringList texts = {root->windowTitle(), root->toolTip()};
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Asks whether the widget would show if root were shown, so this also works on a window
        // that is not on the screen yet. Widgets hidden inside root are left out.
        if (!widget->isVisibleTo(root)) continue;
        texts << widget->toolTip() << widget->statusTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget)) texts << box->title();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->text() << edit->placeholderText();
        // Reads the whole drop-down list, not just the current choice, so an untranslated item
        // further down is found too.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << tree->headerItem()->text(column);
            // The iterator also visits nested items, and *it turns null after the last one, which
            // ends the loop.
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                for (int column = 0; column < tree->columnCount(); ++column)
                    texts << (*it)->text(column);
        }
    }
    return texts;
}

// Only the top row of the bar, with the & of each access key kept, so the tests compare the access
// keys as well as the words.
QStringList MenuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* popup : bar->actions()) titles << popup->text();
    return titles;
}

}  // namespace

// Each test builds its own CStepwrightApp on the stack, but the language sits in
// UiLanguageSetting, which outlives the app. init() and cleanup() therefore run around every test
// and every data row, so that no language or setting leaks into the next one.
class EnglishTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        m_chart = WriteChart(m_files.filePath(QStringLiteral("song.ptn")),
                             ChartLines({QStringLiteral("#TITLE:Sunrise;")}));
    }
    // Runs even when a check has failed and left the test early, so an English run cannot turn the
    // next test English.
    void cleanup() { UiLanguageSetting::Instance().Apply(UiLanguage::Korean); }

    // The last column is what must remain of the arguments. An accepted option disappears with its
    // value, wherever it stands; a refused one leaves the list untouched. Having no option at all
    // is no error: taken is true and no language is chosen.
    void languageOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("language");  // empty: none chosen
        QTest::addColumn<QStringList>("left");
        QTest::newRow("separate") << QStringList{"--lang", "en", "a.ptn"} << true << "en"
                                  << QStringList{"a.ptn"};
        QTest::newRow("joined") << QStringList{"a.ptn", "--lang=ko"} << true << "ko"
                                << QStringList{"a.ptn"};
        QTest::newRow("none") << QStringList{"a.ptn"} << true << "" << QStringList{"a.ptn"};
        // "--" ends the options, so what follows stays in the list as names, "--lang" included.
        QTest::newRow("after --, a chart's name")
            << QStringList{"--", "--lang", "en"} << true << "" << QStringList{"--", "--lang", "en"};
        QTest::newRow("unknown") << QStringList{"--lang", "fr", "a.ptn"} << false << ""
                                 << QStringList{"--lang", "fr", "a.ptn"};
        QTest::newRow("missing") << QStringList{"a.ptn", "--lang"} << false << ""
                                 << QStringList{"a.ptn", "--lang"};
    }
    void languageOption() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, taken);
        QFETCH(QString, language);
        QFETCH(QStringList, left);
        std::optional<UiLanguage> chosen;
        // The list is edited in place; QFETCH made a local copy, so the row's data stay as they
        // were. For the first row, {"--lang", "en", "a.ptn"} shrinks to {"a.ptn"} and chosen holds
        // English.
        QCOMPARE(TakeLanguageOption(arguments, &chosen), taken);
        // No choice becomes a null QString, which compares equal to the empty text in the rows.
        QCOMPARE(chosen ? UiLanguageCode(*chosen) : QString(), language);
        QCOMPARE(arguments, left);
    }

    // --lang en: the menus, the toolbar, the song bar and the status bar in
    // English, for this run only.
    void startedInEnglish() {
        CStepwrightApp app;
        QVERIFY(Start(app, {QStringLiteral("--lang"), QStringLiteral("en"), m_chart}));
        CMainFrame* frame = app.MainFrame();
        QCOMPARE(MenuTitles(frame->menuBar()),
                 (QStringList{"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"}));
        QCOMPARE(frame->Actions().Action(cmd::FileOpen)->text(),
                 QStringLiteral("&Open...\tCtrl+O"));
        QCOMPARE(frame->Actions().Action(cmd::FileOpen)->statusTip(),
                 QStringLiteral("Open an existing document"));
        // The check mark has to follow the language in use, although the stored choice read at the
        // end is still Korean.
        QCOMPARE(frame->Actions().Action(cmd::LanguageEnglish)->isChecked(), true);
        QCOMPARE(Korean(MenuTexts(frame->menuBar())), QStringList());
        QCOMPARE(Korean(ShownTexts(frame->ToolBar())), QStringList());
        QCOMPARE(Korean(ShownTexts(frame->statusBar())), QStringList());
        CChildFrame* chart = frame->ActiveChild();
        QVERIFY(chart);
        QCOMPARE(Korean(ShownTexts(chart->GetSongInfoBar())), QStringList());
        // One run only: the remembered choice stays.
        QCOMPARE(QSettings().value(app_settings::kLanguage).toString(), QStringLiteral("ko"));
    }

    // Every dialog of the editing layer opens in English.
    void dialogsInEnglish_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("insert rows") << cmd::InsertManyRows << "Insert Rows";
        QTest::newRow("rotation") << cmd::RotateSteps << "Rotate Steps";
        QTest::newRow("interval") << cmd::IntervalSetting << "Set Spacing";
        QTest::newRow("tempo editor") << cmd::TempoEditor << "Edit Tempo Changes";
        QTest::newRow("picture export") << cmd::ExportPicture << "PTN TO PIC";
        QTest::newRow("chart info") << cmd::ChartInfo << "Chart Information";
        QTest::newRow("record settings") << cmd::RecordSettings << "Recording Settings";
        QTest::newRow("about") << cmd::AppAbout << "About Stepwright";
        QTest::newRow("open") << cmd::FileOpen << "Open";
    }
    // The answer is queued before the command runs, because a modal dialog holds RouteCommand
    // until it closes. The lambda reads the texts while the dialog is open, then rejects it so
    // that the command can return.
    void dialogsInEnglish() {
        QFETCH(int, command);
        QFETCH(QString, title);
        CStepwrightApp app;
        QVERIFY(Start(app, {QStringLiteral("--lang=en"), m_chart}));
        ModalAnswers answers;
        QStringList shown;
        answers.Expect([&shown](QWidget* modal) {
            shown = ShownTexts(modal);
            static_cast<QDialog*>(modal)->reject();
        });
        QVERIFY(app.MainFrame()->RouteCommand(command));
        // Keeps handling events for a while until the count is right, so a dialog answered a
        // little after RouteCommand returns still counts.
        QTRY_COMPARE(answers.Answered(), 1);
        // ShownTexts gives at least two entries, so an empty list means the lambda never ran.
        QVERIFY2(!shown.isEmpty(), "no dialog");
        QCOMPARE(shown.first(), title);
        QCOMPARE(Korean(shown), QStringList());
    }

    void keyboardShortcutsInEnglish() {
        CStepwrightApp app;
        QVERIFY(Start(app, {QStringLiteral("--lang=en"), m_chart}));
        // This window is not modal: the command returns with it still open, so no ModalAnswers is
        // needed and the texts are read straight from it.
        QVERIFY(app.MainFrame()->RouteCommand(cmd::HelpKeyboardShortcuts));
        QVERIFY(app.ShortcutsWindow());
        const QStringList shown = ShownTexts(app.ShortcutsWindow());
        QCOMPARE(shown.first(), QStringLiteral("Keyboard Shortcuts"));
        QVERIFY(shown.contains(QStringLiteral("Ctrl+S")));
        QCOMPARE(Korean(shown), QStringList());
        // Every meaning shows whole, the longest included.
        KeyboardShortcutsDlg* window = app.ShortcutsWindow();
        // Shown so that the list is laid out at its real size before the cells are measured.
        window->show();
        QTreeWidget* list = window->List();
        const QFontMetrics metrics(list->font());
        int checked = 0;
        for (QTreeWidgetItemIterator it(list); *it; ++it) {
            if ((*it)->text(1).isEmpty()) continue;
            // The text needs 4 pixels to spare in its cell: 200 pixels of text ask for a cell of
            // at least 204. The cell must also end within the viewport, or a wide column would
            // pass while cut off at the window's edge.
            const QRect cell = list->visualRect(list->indexFromItem(*it, 1));
            QVERIFY2(metrics.horizontalAdvance((*it)->text(1)) <= cell.width() - 4 &&
                         cell.right() <= list->viewport()->width(),
                     qPrintable((*it)->text(1)));
            ++checked;
        }
        // Without this count an empty list would pass, as the loop would have nothing to check.
        QVERIFY(checked > 20);
    }

    // A refusal, in English, with its reason.
    void messageInEnglish() {
        CStepwrightApp app;
        QVERIFY(Start(app, {QStringLiteral("--lang"), QStringLiteral("en"), m_chart}));
        // Plain words hold no step rows, so the paste below has to be refused.
        QApplication::clipboard()->setText(QStringLiteral("not a step row"));
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("OK"), &seen));
        QVERIFY(app.MainFrame()->RouteCommand(cmd::EditPaste));
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(seen.text, QStringLiteral("Cannot paste."));
        QCOMPARE(seen.caption, QStringLiteral("Stepwright"));
    }

    // What an import could not carry over, counted in English.
    void importNoticeInEnglish() {
        // The third column of the second row holds an M, a mine. It is the only one, so the notice
        // must use the singular, "1 mine was".
        QFile song(m_files.filePath(QStringLiteral("dusk.sm")));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.write(
            "#TITLE:Dusk;\n#BPMS:0=120;\n"
            "#NOTES:pump-double:Dusk D9:Normal:9:0,0,0,0,0:\n0000100001\n00M0000000\n;\n");
        // Closing flushes the buffer; the import opens the file by name and must find all of it.
        song.close();
        CStepwrightApp app;
        QVERIFY(Start(app, {QStringLiteral("--lang=en"), m_chart}));
        ModalAnswers answers;
        MessageSeen seen;
        // Answers are used in the order they are queued: first the file dialog, then the notice.
        answers.Expect(TypeFileName(song.fileName()));
        answers.Expect(PressButton(QStringLiteral("OK"), &seen));
        QVERIFY(app.MainFrame()->RouteCommand(cmd::FileImport));
        QCOMPARE(answers.Answered(), 2);
        QVERIFY2(
            seen.text.startsWith(QStringLiteral("What could not be carried over from dusk.sm:")),
            qPrintable(seen.text));
        QVERIFY2(seen.text.contains(QStringLiteral("- 1 mine was left out")),
                 qPrintable(seen.text));
        QVERIFY2(!HasHangul(seen.text), qPrintable(seen.text));
    }

    // The menu's choice shows at once in the menus and the song bar, names
    // past edits in the new language, is remembered for the next start, and
    // switching back gives the Korean texts exactly.
    void switchingFromTheMenu() {
        {
            // The block ends this app before the second one starts, so the second can learn of
            // English only from what was stored.
            CStepwrightApp app;
            QVERIFY(Start(app, {m_chart}));
            CMainFrame* frame = app.MainFrame();
            CChildFrame* chart = frame->ActiveChild();
            QCOMPARE(MenuTitles(frame->menuBar()).first(), QStringLiteral("파일(&F)"));
            QTest::keyClick(chart->GetView(), Qt::Key_Z);              // a note: an edit to undo
            QVERIFY(frame->RouteCommand(cmd::HelpKeyboardShortcuts));  // stays open
            frame->Actions().Action(cmd::LanguageEnglish)->trigger();
            QCOMPARE(UiLanguageSetting::Instance().Current(), UiLanguage::English);
            // The test does not return to the event loop here, so LanguageChange events still
            // queued are delivered by hand, to all receivers. Without this, windows that renew
            // their texts on that event could be read in the old language.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            QVERIFY(frame->statusBar()->currentMessage().startsWith(
                QStringLiteral("Language changed.")));
            const QStringList shortcuts = ShownTexts(app.ShortcutsWindow());
            QCOMPARE(shortcuts.first(), QStringLiteral("Keyboard Shortcuts"));
            QCOMPARE(Korean(shortcuts), QStringList());
            QCOMPARE(MenuTitles(frame->menuBar()),
                     (QStringList{"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"}));
            // Renews the Undo text before it is read. The note was typed while the editor was
            // Korean, yet its name must now come out in English.
            frame->UpdateCommandStates();
            QCOMPARE(frame->Actions().Action(cmd::EditUndo)->text(),
                     QStringLiteral("&Undo: Note\tCtrl+Z"));
            QCOMPARE(Korean(MenuTexts(frame->menuBar())), QStringList());
            QCOMPARE(Korean(ShownTexts(chart->GetSongInfoBar())), QStringList());
            QCOMPARE(frame->Actions().Action(cmd::LanguageEnglish)->isChecked(), true);
            QCOMPARE(QSettings().value(app_settings::kLanguage).toString(), QStringLiteral("en"));
            // The note left the undo stack changed; marking it clean keeps that edit from counting
            // as unsaved when the app goes away.
            chart->GetDocument()->UndoStack().setClean();
        }
        // Puts the running language back to Korean but must leave the stored "en" alone: the next
        // app starts without --lang and is still expected to show "&File".
        UiLanguageSetting::Instance().Apply(UiLanguage::Korean);
        CStepwrightApp app;
        QVERIFY(Start(app, {m_chart}));
        CMainFrame* frame = app.MainFrame();
        QCOMPARE(MenuTitles(frame->menuBar()).first(), QStringLiteral("&File"));
        frame->Actions().Action(cmd::LanguageKorean)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(MenuTitles(frame->menuBar()), (QStringList{"파일(&F)", "편집(&E)", "보기(&V)",
                                                            "도구(&T)", "창(&W)", "도움말(&H)"}));
        QCOMPARE(frame->Actions().Action(cmd::FileOpen)->text(),
                 QStringLiteral("열기(&O)...\tCtrl+O"));
        QCOMPARE(frame->Actions().Action(cmd::FileOpen)->statusTip(),
                 QStringLiteral("기존 문서를 엽니다."));
        QCOMPARE(QSettings().value(app_settings::kLanguage).toString(), QStringLiteral("ko"));
    }

private:
    // One folder for all tests, removed with the test object; init() writes song.ptn anew each
    // time.
    QTemporaryDir m_files;
    QString m_chart;
};

// The Q_OBJECT class lives in this .cpp, so its moc output is included below, after the class is
// complete.
QTEST_MAIN(EnglishTest)
#include "english_test.moc"
