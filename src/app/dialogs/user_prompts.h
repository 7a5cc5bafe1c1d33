#pragma once
// Message boxes and file dialogs with the program's captions and its own
// button texts, in the interface's language. All of them are modal Qt
// widgets, so tests answer them through QApplication::activeModalWidget().

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace stepwright {

// The application title, the caption of the program's message boxes.
QString AppTitle();

// An OK-only message box. The caption is the application title unless given.
void ShowMessage(QWidget* owner, const QString& text,
                 QMessageBox::Icon icon = QMessageBox::Warning);
void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon,
                 const QString& caption);
// With details that the box shows on request.
void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon,
                 const QString& caption, const QString& details);

// A line in the status bar of the owner's main window for `forMs` (0: until
// the next one), for what went well and needs no box to be closed.
void SayInStatusBar(QWidget* owner, const QString& text, int forMs = 10'000);

enum class SaveAnswer { Yes, No, Cancel };
// Asks whether to save the changes of the named document before it closes.
SaveAnswer AskToSave(QWidget* owner, const QString& documentName);
// A question with 예, 아니요 and 취소 (Esc), 예 the default.
SaveAnswer AskYesNoCancel(QWidget* owner, QMessageBox::Icon icon, const QString& text);

// A question with 예 and 아니요 (also Esc); true for 예.
bool AskYesNo(QWidget* owner, QMessageBox::Icon icon, const QString& text,
              QMessageBox::StandardButton defaultButton = QMessageBox::Yes);

// Empty when the user cancels.
QString AskOpenFileName(QWidget* owner, const QString& folder, const QString& filter);
// `confirmOverwrite` false: an existing file is replaced without a question.
QString AskSaveFileName(QWidget* owner, const QString& proposedPath, const QString& filter,
                        const QString& defaultSuffix, bool confirmOverwrite = true);

// A save dialog with several filters ("name (*.ext)"). The name typed gets
// the extension of the filter chosen unless it already ends in it.
QString AskSaveFileNameByFilter(QWidget* owner, const QString& title, const QString& proposedPath,
                                const QStringList& filters);

}  // namespace stepwright
