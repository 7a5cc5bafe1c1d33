/*
 * Stands in for the user in the application's tests: it answers modal dialogs, sends key and drop
 * events, and writes the chart and sound files a test opens. A test queues answers with
 * ModalAnswers::Expect before it triggers a command; the command then blocks in the dialog's own
 * event loop, where a timer runs Poll and passes the dialog to the next answer. PressButton,
 * TypeFileName and CancelDialog build such answers. UseTemporarySettings has to run before
 * ClearSettings, which would otherwise clear the settings of the user who runs the tests.
 */
#include "app_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>

#include "app/settings/app_settings.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "core/codepage.h"

namespace stepwright {

ModalAnswers::~ModalAnswers() {
    if (timer_) timer_->deleteLater();
}

void ModalAnswers::Expect(std::function<void(QWidget*)> answer) {
    pending_.append(std::move(answer));
    if (!timer_) {
        timer_ = new QTimer(qApp);
        timer_->setInterval(5);
        QObject::connect(timer_, &QTimer::timeout, [this] { Poll(); });
    }
    // Poll stops the timer once the queue is empty, so each new answer has to start it again.
    timer_->start();
}

void ModalAnswers::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // An answered dialog can stay the active modal widget for a while, as when its answer spins an
    // event loop. Without the lastAnswered_ test the next 5 ms tick would spend the following
    // dialog's answer on it.
    if (!modal || !modal->isVisible() || modal == lastAnswered_ || pending_.isEmpty()) return;
    lastAnswered_ = modal;
    // The answer leaves the queue and is counted before it runs, because it may open another
    // dialog and so enter Poll again from that dialog's loop.
    auto answer = pending_.takeFirst();
    if (pending_.isEmpty()) timer_->stop();
    ++answered_;
    answer(modal);
    // A failed check inside the answer leaves the dialog open: close it, or
    // the test would wait on it for ever.
    if (QTest::currentTestFailed() && modal->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }
}

std::function<void(QWidget*)> PressButton(const QString& buttonText, MessageSeen* seen) {
    return [buttonText, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, "expected a message box");
        if (seen) *seen = {box->text(), box->windowTitle(), box->detailedText()};
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        box->reject();
        QFAIL(qPrintable(QStringLiteral("no button ") + buttonText));
    };
}

std::function<void(QWidget*)> TypeFileName(const QString& name, QString* directoryShown) {
    return [name, directoryShown](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, "expected a file dialog");
        if (directoryShown) *directoryShown = dialog->directory().absolutePath();
        // fileNameEdit is the name of the field in Qt's own file dialog; a native platform dialog
        // has no such child.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // Typed key by key, the name would open the completer's popup, which
        // then takes the Return key.
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

std::function<void(QWidget*)> CancelDialog() {
    return [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); };
}

void UseTemporarySettings(const QTemporaryDir& dir) {
    // The path is kept per format and reaches only QSettings objects made afterwards, so both
    // calls come before the application reads a setting.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    // Recovery copies too stay with the test run.
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path() + QStringLiteral("/state")));
}

void ClearSettings() {
    QCoreApplication::setOrganizationName(QLatin1String(app_settings::kOrganization));
    QCoreApplication::setApplicationName(QLatin1String(app_settings::kApplication));
    QSettings().clear();
}

void Activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

bool Start(CStepwrightApp& app, const QStringList& arguments) {
    if (!app.InitInstance(arguments)) return false;
    Activate(app.MainFrame());
    return true;
}

QString WriteChart(const QString& path, const QStringList& lines) {
    const std::string bytes =
        EncodeCp949(FromUtf8(lines.join(QStringLiteral("\r\n")).toStdString()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

void SettingsIsolatedTest::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    UseTemporarySettings(settingsDir_);
}

bool WriteWav16(const QString& path, int rate, int frames,
                const std::function<double(int frame)>& sample) {
    QByteArray data(frames * 2, '\0');
    // Samples outside -1..1 are clamped, as they would overflow 16 bits: 2.0 is stored as 32767
    // and 0.5 as 16383.
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(std::clamp(sample(i), -1.0, 1.0) * 32767),
                                data.data() + 2 * i);
    // The dots are filled in below. The length 44 is given because the text contains zero bytes,
    // and the literal is split so that the first letters of data are not read as digits of the
    // \x00 escape.
    QByteArray header(
        "RIFF....WAVEfmt ....\x01\x00\x01\x00........\x02\x00\x10\x00"
        "data....",
        44);
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36 plus the samples, so 100 frames give
    // 236.
    qToLittleEndian<quint32>(36 + quint32(data.size()), header.data() + 4);
    qToLittleEndian<quint32>(16, header.data() + 16);
    qToLittleEndian<quint32>(quint32(rate), header.data() + 24);
    qToLittleEndian<quint32>(quint32(rate) * 2, header.data() + 28);
    qToLittleEndian<quint32>(quint32(data.size()), header.data() + 40);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(header + data) == header.size() + data.size();
}

QStringList ChartLines(const QStringList& header) {
    return header + QStringList{QStringLiteral("#STEP:"), QStringLiteral("1000000000000"),
                                QStringLiteral("0000000000000"), QStringLiteral("0000100001000"),
                                QStringLiteral("2222222222222")};
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

// Objects given to deleteLater wait for an event loop to take them, and processEvents called from
// a test body does not.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QList<CChildFrame*> OpenFrames(CStepwrightApp& app) {
    FlushDeletes();
    return app.MainFrame()->Documents().Frames();
}

// Only the direct items of each menu are looked at, not submenus, and the text must match with its
// dots and ampersands.
QAction* FindMenuItem(CStepwrightApp& app, const QString& text) {
    for (QAction* popup : app.MainFrame()->menuBar()->actions())
        for (QAction* item : popup->menu()->actions())
            if (item->text() == text) return item;
    return nullptr;
}

// True means that the drag was accepted and the drop delivered, not that the files have been
// opened by then.
bool DropOnMainWindow(CStepwrightApp& app, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = app.MainFrame()->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(app.MainFrame(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(app.MainFrame(), &drop);
    return true;
}

}  // namespace stepwright
