#pragma once
// Shared by the application's tests: answering modal dialogs from the test,
// settings kept in a temporary folder, and chart files written on the spot.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

class QAction;
class QWidget;

namespace stepwright {

class CChildFrame;
class CStepwrightApp;

// Answers the modal dialogs that the code under test opens. Each Expect()
// answers one dialog, in order, from inside that dialog's own event loop.
// Dialogs still expected when the object goes are not answered.
class ModalAnswers {
public:
    ~ModalAnswers();
    void Expect(std::function<void(QWidget* modal)> answer);
    int Answered() const { return answered_; }

private:
    void Poll();
    QList<std::function<void(QWidget*)>> pending_;
    QPointer<QTimer> timer_;
    QPointer<QWidget> lastAnswered_;
    int answered_ = 0;
};

struct MessageSeen {
    QString text;
    QString caption;
    QString details;
};
// A message box answer that records the box and presses the button with the text.
std::function<void(QWidget*)> PressButton(const QString& buttonText, MessageSeen* seen = nullptr);
// A file dialog answer that types `name` into the name field and presses Enter.
std::function<void(QWidget*)> TypeFileName(const QString& name, QString* directoryShown = nullptr);
std::function<void(QWidget*)> CancelDialog();

// Settings and recovery copies of this test run only, in a folder of its own.
void UseTemporarySettings(const QTemporaryDir& dir);
// Forgets what earlier tests left in the settings (the recent files).
void ClearSettings();

// A Qt test class whose settings and recovery copies live in a folder of its
// own from before its first test (a class of its own clears them in its
// init() where it needs to).
class SettingsIsolatedTest : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase();

private:
    QTemporaryDir settingsDir_;
};
// Makes the window the active one, so that its shortcuts take keys.
void Activate(QWidget* window);
// Starts the application, as the command line would, and activates its window.
bool Start(CStepwrightApp& app, const QStringList& arguments = {});

// Writes a chart given as UTF-8 lines into code page 949 with CR LF line ends.
QString WriteChart(const QString& path, const QStringList& lines);
// A mono 16-bit WAV of `frames` samples (-1..1) at `rate`, for songs the
// tests make themselves.
bool WriteWav16(const QString& path, int rate, int frames,
                const std::function<double(int frame)>& sample);

// A small valid chart with the given header lines.
QStringList ChartLines(const QStringList& header);

// Types text key by key into the widget; unlike QTest::keyClicks it takes
// any character, Hangul included.
void TypeText(QWidget* widget, const QString& text);

// The item of the main window's menu bar with exactly this text; nullptr when none.
QAction* FindMenuItem(CStepwrightApp& app, const QString& text);

// Deletes what was closed, so that a test sees the windows that remain.
void FlushDeletes();
QList<CChildFrame*> OpenFrames(CStepwrightApp& app);
// Drags the files onto the main window and drops them there; false when the
// window refuses the drag.
bool DropOnMainWindow(CStepwrightApp& app, const QList<QUrl>& urls);

}  // namespace stepwright
