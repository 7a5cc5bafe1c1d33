// The window's keys as a user meets them: Ctrl+Q quits and asks about unsaved
// charts, Ctrl with a note letter places nothing, Ctrl+S saves after a message
// box closed with Enter, the unsaved mark in the title and the 창 menu with a
// maximised chart, and the 키보드 단축키 window with the README's copy of it.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "app/shell/child_frame.h"
#include "app/commands/keyboard_shortcuts.h"
#include "app/dialogs/keyboard_shortcuts_dlg.h"
#include "app/shell/main_frame.h"
#include "app/settings/playback_aids.h"
#include "app/settings/playback_follow.h"
#include "app/settings/waveform_setting.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/dialogs/user_prompts.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The title the desktop shows, "[*]" already resolved.
QString ShownTitle(QWidget* window) { return window->windowHandle()->title(); }

QStringList WindowMenuEntries(CStepwrightApp& app) {
    QMenu* windowMenu = nullptr;
    for (QAction* popup : app.MainFrame()->menuBar()->actions())
        if (popup->text() == QStringLiteral("창(&W)")) windowMenu = popup->menu();
    if (!windowMenu) return {};
    emit windowMenu->aboutToShow();
    QStringList entries;
    for (QAction* action : windowMenu->actions())
        if (action->property("windowEntry").toBool() && !action->isSeparator())
            entries << action->text();
    return entries;
}

// The rows of one group of the 키보드 단축키 window as "KEYS = MEANING".
QStringList GroupRows(QTreeWidget* list, const QString& group) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* heading = list->topLevelItem(i);
        if (heading->text(0) != group) continue;
        for (int j = 0; j < heading->childCount(); ++j)
            rows << heading->child(j)->text(0) + QStringLiteral(" = ") + heading->child(j)->text(1);
    }
    return rows;
}

const QString kReadme = QStringLiteral(STEPWRIGHT_FIXTURES "/../../README.md");

// The README's text between its key-list markers; nothing without them.
QRegularExpressionMatch ReadmeKeySection(const QString& readme) {
    static const QRegularExpression section(
        QStringLiteral("<!-- keys: begin -->\n(.*)<!-- keys: end -->"),
        QRegularExpression::DotMatchesEverythingOption);
    return section.match(readme);
}

}  // namespace

class ShortcutsTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() { ClearSettings(); }

    // A cancel keeps everything; 아니요 ends the program without saving.
    void ctrlQAsksAboutAnUnsavedChart() {
        const QString path =
            WriteChart(files_.filePath("quit.ptn"), ChartLines({"#TITLE:끝내기;"}));
        const QByteArray before = FileBytes(path);
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        CStepwrightView* view = OpenFrames(app).first()->GetView();
        QTest::keyClick(view, Qt::Key_Z);
        QVERIFY(view->GetDocument()->IsModified());

        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("취소"), &seen));
        QTest::keyClick(view, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY(seen.text.contains(QStringLiteral("quit.ptn")));
        QVERIFY(app.MainFrame()->isVisible());
        QCOMPARE(OpenFrames(app).size(), 1);
        QVERIFY(view->GetDocument()->IsModified());

        answers.Expect(PressButton(QStringLiteral("아니요(&N)")));
        QTest::keyClick(view, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 2);
        QVERIFY(!app.MainFrame()->isVisible());
        QCOMPARE(FileBytes(path), before);
    }

    // Ctrl+E and Ctrl+Q in the chart change nothing; Ctrl+Q then quits at
    // once, as nothing is unsaved.
    void ctrlWithNoteLettersPlacesNothing() {
        const QString path = WriteChart(files_.filePath("keys.ptn"), ChartLines({"#TITLE:키;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        CStepwrightView* view = OpenFrames(app).first()->GetView();
        const ChartData before = view->GetDocument()->Chart();
        for (Qt::Key key : {Qt::Key_E, Qt::Key_Z, Qt::Key_C})
            QTest::keyClick(view, key, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(view->GetDocument()->Chart(), before);
        QVERIFY(!view->GetDocument()->IsModified());

        ModalAnswers answers;
        QTest::keyClick(view, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 0);
        QVERIFY(!app.MainFrame()->isVisible());
    }

    // Enter closes a message box; the next Ctrl+S saves the chart, in the
    // chart view (instead of toggling its centre panel) as in a bar field.
    void ctrlSSavesAfterAMessageBoxClosedWithEnter_data() {
        QTest::addColumn<bool>("inField");
        QTest::newRow("chart view") << false;
        QTest::newRow("title field") << true;
    }
    void ctrlSSavesAfterAMessageBoxClosedWithEnter() {
        QFETCH(bool, inField);
        const QString path = WriteChart(files_.filePath("save.ptn"), ChartLines({"#TITLE:저장;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        CChildFrame* frame = OpenFrames(app).first();
        CStepwrightView* view = frame->GetView();
        QTest::keyClick(view, Qt::Key_Z);
        const ChartData edited = view->GetDocument()->Chart();
        QWidget* focus =
            inField ? static_cast<QWidget*>(frame->GetSongInfoBar()->Edit(songbar::Title)) : view;
        focus->setFocus();

        ModalAnswers answers;
        answers.Expect([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        if (inField) {
            ShowMessage(frame, QStringLiteral("확인해 주세요."));
        } else {
            // The paste refusal, as a user meets a message box in the chart.
            QGuiApplication::clipboard()->setText(QStringLiteral("no rows here"));
            QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(view->GetDocument()->Chart(), edited);

        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!view->GetDocument()->IsModified());
        QCOMPARE(view->GetDocument()->Chart(), edited);
        ChartData saved;
        QVERIFY(saved.LoadChart(path.toStdString()));
        QCOMPARE(saved.StepRows, edited.StepRows);
        QCOMPARE(saved.Song.TITLE, std::wstring(L"저장"));
    }

    void unsavedMarkInTitleAndWindowMenu_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("maximised chart") << true;
        QTest::newRow("chart in a window") << false;
    }
    void unsavedMarkInTitleAndWindowMenu() {
        QFETCH(bool, maximised);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("setWindowModified")));
        const QString path = WriteChart(files_.filePath("mark.ptn"), ChartLines({"#TITLE:표시;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        CChildFrame* frame = OpenFrames(app).first();
        if (maximised) frame->showMaximized();
        QCOMPARE(frame->isMaximized(), maximised);
        CMainFrame* main = app.MainFrame();
        QCOMPARE(ShownTitle(main), QStringLiteral("Stepwright - mark.ptn"));
        QCOMPARE(WindowMenuEntries(app), QStringList{QStringLiteral("&1 mark.ptn")});

        QTest::keyClick(frame->GetView(), Qt::Key_S);
        QCOMPARE(ShownTitle(main), QStringLiteral("Stepwright - mark.ptn*"));
        QCOMPARE(WindowMenuEntries(app), QStringList{QStringLiteral("&1 mark.ptn*")});

        QTest::keyClick(frame->GetView(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!frame->GetDocument()->IsModified());
        QCOMPARE(ShownTitle(main), QStringLiteral("Stepwright - mark.ptn"));
        QCOMPARE(WindowMenuEntries(app), QStringList{QStringLiteral("&1 mark.ptn")});
    }

    // Opened from 도움말, the window lists the note keys of both layouts and
    // the window's own keys.
    void shortcutWindowListsTheKeys() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QAction* item = FindMenuItem(app, QStringLiteral("키보드 단축키"));
        QVERIFY(item);
        item->trigger();
        KeyboardShortcutsDlg* window = app.ShortcutsWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("키보드 단축키"));
        QTreeWidget* list = window->List();

        const std::pair<const char*, const char*> expected[] = {
            {"노트 (싱글)", "Z / 숫자패드 1 = 왼쪽 아래 노트 놓기/지우기"},
            {"노트 (싱글)", "S / 숫자패드 5 = 가운데 노트 놓기/지우기"},
            {"노트 (더블)", "Q = 왼쪽 발판 왼쪽 위 노트 놓기/지우기"},
            {"노트 (더블)", "숫자패드 3 = 오른쪽 발판 오른쪽 아래 노트 놓기/지우기"},
            {"롱노트",
             "Z Q S E C = 여러 행을 선택했을 때: 선택한 행마다 그 패널의 롱노트 (더블에서는 왼쪽 발판)"},
            {"이동", "PgUp / ← = 이전 열"},
            {"선택", "Shift+↓ = 한 행 아래까지 선택"},
            {"편집", "Ctrl+Z = 실행 취소"},
            {"편집", "Ins = 현재위치에 빈스텝추가"},
            {"재생", "F4 = 현재위치에서 재생"},
            {"재생", "Ctrl+L = 재생 위치 따라가기"},
            {"재생", "Ctrl+K = 어시스트 틱"},
            {"재생", "Alt+3 = 재생 속도 75%"},
            {"보기", "Ctrl+Shift+W = 파형 보기"},
            {"보기", "Ctrl+6 = 8배속"},
            {"파일", "Ctrl+S = 저장"},
            {"파일", "Ctrl+Q = 끝내기"},
        };
        for (const auto& [group, row] : expected)
            QVERIFY2(GroupRows(list, QString::fromUtf8(group)).contains(QString::fromUtf8(row)),
                     row);

        // Asked for again, the same window comes forward.
        item->trigger();
        QCOMPARE(app.ShortcutsWindow(), window);
    }

    // The playback aids and the waveform switch from the keyboard while the
    // chart view has the focus, as their menu items do.
    void playbackAidAndWaveformKeys() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QWidget* view = OpenFrames(app).first()->GetView();
        view->setFocus();
        const ChartData before = OpenFrames(app).first()->GetDocument()->Chart();
        PlaybackAids& aids = PlaybackAids::Instance();
        const bool tick = aids.AssistTick(), follow = PlaybackFollow::Instance().IsOn(),
                   wave = WaveformSetting::Instance().IsOn();
        QTest::keyClick(view, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(aids.AssistTick(), !tick);
        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(PlaybackFollow::Instance().IsOn(), !follow);
        QTest::keyClick(view, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(WaveformSetting::Instance().IsOn(), !wave);
        QTest::keyClick(view, Qt::Key_4, Qt::AltModifier);
        QCOMPARE(aids.RatePercent(), 60);
        QTest::keyClick(view, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(aids.RatePercent(), 100);
        // The keys place no note.
        QVERIFY(OpenFrames(app).first()->GetDocument()->Chart() == before);
    }

    // The README's key table is the program's. With STEPWRIGHT_WRITE_README
    // set, the test writes the generated table into the README instead.
    void readmeListsTheProgramsKeys() {
        QString readme = QString::fromUtf8(FileBytes(kReadme));
        const QRegularExpressionMatch section = ReadmeKeySection(readme);
        QVERIFY2(section.hasMatch(),
                 "README.md has no <!-- keys: begin --> ... <!-- keys: end --> section");
        const QString generated = KeyboardShortcutsMarkdown();
        if (qEnvironmentVariableIsSet("STEPWRIGHT_WRITE_README")) {
            readme.replace(section.capturedStart(1), section.capturedLength(1), generated);
            QFile file(kReadme);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(readme.toUtf8());
            return;
        }
        QCOMPARE(section.captured(1), generated);
    }

private:
    QTemporaryDir files_;
};

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
