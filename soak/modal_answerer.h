#pragma once
// Answers whatever modal dialog or popup menu the editor opens during the
// soak, from a timer that runs inside the dialog's own event loop: random
// but valid input (file names of the soak's folder, numbers, row commands,
// radio buttons) and OK, or Esc. A dialog that stays up after a few answers
// is rejected, so that nothing waits for ever.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QFileDialog;
class QMenu;
class QMessageBox;
class QWidget;

namespace stepwright {

class SoakFiles;
class SoakRandom;

class ModalAnswerer : public QObject {
public:
    ModalAnswerer(SoakRandom& random, const SoakFiles& files);

    // At the end of the run: save questions get 아니요, everything else Esc.
    void SetClosing(bool closing) { m_closing = closing; }

private:
    void Poll();
    void Respond(QWidget* target);
    void Answer(QWidget* modal);
    void AnswerMessageBox(QMessageBox* box);
    void AnswerFileDialog(QFileDialog* dialog);
    void AnswerPopup(QMenu* menu);
    // Fills the dialog's fields and radio buttons, then presses its OK.
    void FillAndAccept(QWidget* dialog);
    void PressEscape(QWidget* widget);

    SoakRandom& m_random;
    const SoakFiles& m_files;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    int m_answersToCurrent = 0;
    bool m_closing = false;
    bool m_pending = false;
};

}  // namespace stepwright
