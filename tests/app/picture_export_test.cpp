// PTN TO PIC from the chart window: the dialog's defaults and keys, the file
// dialog, the picture written (the renderer's picture of the chart, the
// view's mode and cursor), the view left as it was, and the refusals.

#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../core/chart_pattern.h"
#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/shell/main_frame.h"
#include "app/dialogs/ptn_to_pic_dlg.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "render/picture_export.h"

using namespace stepwright;

namespace {

// Sixty rows in doubles with notes and a tempo change before row 5.
ChartData Sample() {
    ChartData chart =
        ChartFromPattern(L"AJ..EF..KKKK..BI" + std::wstring(44, L'.'), {{5, {kTempo}}});
    chart.Song.PLAYER = L"DOUBLE";
    chart.Song.TITLE = L"그림";
    return chart;
}

// Answers PTN TO PIC: sets the fields (when given) and presses Enter on OK;
// the dialogs that opens are answered by `then`, in order.
std::function<void(QWidget*)> ExportWith(ModalAnswers& answers, const QString& speed,
                                         const QString& height,
                                         QList<std::function<void(QWidget*)>> then) {
    return [&answers, speed, height, then](QWidget* modal) {
        auto* dialog = qobject_cast<PtnToPic*>(modal);
        QVERIFY2(dialog, "expected PTN TO PIC");
        if (!speed.isNull()) dialog->Field(PtnToPic::SpeedField)->setText(speed);
        if (!height.isNull()) dialog->Field(PtnToPic::HeightField)->setText(height);
        // Expected from inside this answer, so that they are answered while it runs.
        for (const auto& answer : then) answers.Expect(answer);
        QTest::keyClick(dialog->OkButton(), Qt::Key_Return);
    };
}

// The next widget that Tab reaches.
QWidget* NextTabStop(QWidget* widget) {
    QWidget* next = widget->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

}  // namespace

class PictureExportTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        path_ = dir_.filePath(QStringLiteral("sample.ptn"));
        QVERIFY(Sample().SaveChart(QFile::encodeName(path_).toStdString()).ok);
        app_ = std::make_unique<CStepwrightApp>();
        QVERIFY(Start(*app_, {path_}));
        view_ = OpenFrames(*app_).first()->GetView();
        view_->SetSelection({2, 5});
    }
    void cleanup() { app_.reset(); }

    void dialogOpensWithItsDefaults() {
        PtnToPic dialog(dir_.path(), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PTN TO PIC"));
        QCOMPARE(dialog.Field(PtnToPic::SpeedField)->text(), QStringLiteral("3"));
        QCOMPARE(dialog.Field(PtnToPic::HeightField)->text(), QStringLiteral("768"));
        QVERIFY(dialog.OkButton()->isDefault());
        QCOMPARE(NextTabStop(dialog.OkButton()), dialog.CancelButton());
        QCOMPARE(NextTabStop(dialog.CancelButton()), dialog.Field(PtnToPic::SpeedField));
        QCOMPARE(NextTabStop(dialog.Field(PtnToPic::SpeedField)),
                 dialog.Field(PtnToPic::HeightField));
        const std::pair<const char*, int32_t> numbers[] = {
            {"3", 3}, {"-2", -2}, {" 12x", 12}, {"abc", 0}, {"", 0}, {"99999999999", 0}};
        for (auto [text, value] : numbers)
            QCOMPARE(PtnToPic::ReadSigned(QString::fromUtf8(text)), value);
    }

    // Enter twice: the defaults, a name without extension in the chart's
    // folder; the picture is the renderer's for the view's mode and cursor,
    // without selection; the view keeps its speed.
    void enterExportsTheDefaults() {
        ModalAnswers answers;
        QString folderShown;
        answers.Expect(
            ExportWith(answers, {}, {},
                       {TypeFileName(dir_.filePath(QStringLiteral("picture")), &folderShown)}));
        const uint32_t speed = view_->Speed();
        QAction* item = FindMenuItem(*app_, QStringLiteral("PTN TO PIC"));
        QVERIFY(item);
        app_->MainFrame()->UpdateCommandStates();
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(folderShown, QDir(dir_.path()).absolutePath());
        const QImage written(dir_.filePath(QStringLiteral("picture.png")));
        QVERIFY(!written.isNull());
        const QImage expected = RenderPicture(view_->GetDocument()->Chart(), {3, 768, true, 5});
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(view_->Speed(), speed);

        // The command-line tool writes the same picture for the cursor on row 0.
        answers.Expect(ExportWith(answers, {}, {},
                                  {TypeFileName(dir_.filePath(QStringLiteral("editor.png")))}));
        view_->SetSelection({0, 0});
        view_->SendCommand(cmd::ExportPicture);
        QProcess cli;
        cli.start(QStringLiteral(STEPWRIGHT_CLI),
                  {QStringLiteral("export"), path_, dir_.filePath(QStringLiteral("cli.png"))});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QImage fromCli(dir_.filePath(QStringLiteral("cli.png")));
        QVERIFY(!fromCli.isNull());
        QCOMPARE(fromCli, QImage(dir_.filePath(QStringLiteral("editor.png"))));
    }

    // Refused values: a message, nothing written, the dialog closes.
    void refusals_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        const QString tooSmall = QStringLiteral("세로값이 너무 작습니다.");
        QTest::newRow("height 192 at speed 3") << "3"
                                               << "192" << tooSmall;
        QTest::newRow("height 0") << "3"
                                  << "0" << tooSmall;
        QTest::newRow("speed 0") << "0"
                                 << "768" << QStringLiteral("배속은 1 이상이어야 합니다.");
        QTest::newRow("speed that is no number")
            << "fast"
            << "768" << QStringLiteral("배속은 1 이상이어야 합니다.");
    }
    void refusals() {
        QFETCH(QString, speed);
        QFETCH(QString, height);
        QFETCH(QString, message);
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(ExportWith(answers, speed, height,
                                  {TypeFileName(dir_.filePath(QStringLiteral("refused.png"))),
                                   PressButton(QStringLiteral("확인"), &seen)}));
        view_->SendCommand(cmd::ExportPicture);
        QCOMPARE(answers.Answered(), 3);
        QCOMPARE(seen.text, message);
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("refused.png"))));
    }

    // Cancel in the file dialog writes nothing; an existing file is replaced without a question.
    void cancelAndReplace() {
        ModalAnswers answers;
        const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
        answers.Expect(ExportWith(answers, {}, {}, {CancelDialog()}));
        view_->SendCommand(cmd::ExportPicture);
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);

        const QString picture = dir_.filePath(QStringLiteral("old.png"));
        QFile old(picture);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
        old.close();
        answers.Expect(ExportWith(answers, QStringLiteral("1"), QStringLiteral("600"),
                                  {TypeFileName(picture)}));
        view_->SendCommand(cmd::ExportPicture);
        QCOMPARE(answers.Answered(), 4);
        QCOMPARE(QImage(picture).height(), 620);
    }

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<CStepwrightApp> app_;
    CStepwrightView* view_ = nullptr;
};

QTEST_MAIN(PictureExportTest)
#include "picture_export_test.moc"
