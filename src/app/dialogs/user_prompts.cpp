/*
 * Wraps QMessageBox and QFileDialog so that callers get a plain answer: an enum, a bool or a path.
 * Buttons and labels are given their texts here rather than left to Qt's translations. The calls
 * that open a box or a file dialog block until the user closes it, while SayInStatusBar returns at
 * once. The file dialogs share SetDialogLabels for their appearance and SelectedFile for running
 * them, and an empty path stands for a cancelled choice.
 */
#include "app/dialogs/user_prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QTreeView>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QPushButton>

namespace stepwright {

namespace {

// The kinds of the files listed: Qt's Korean translation has none of its
// own ("Folder", "%1 File"), so they would show in English.
class FileKindNames : public QFileIconProvider {
public:
    // Folders are tested first, since a folder's name may contain a dot and would otherwise be
    // described by its suffix. A file "a.ptn" is described with "ptn" in front of the word for
    // file, and one without a suffix by that word alone.
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QCoreApplication::translate("UserPrompts", "폴더");
        if (info.suffix().isEmpty()) return QCoreApplication::translate("UserPrompts", "파일");
        return QCoreApplication::translate("UserPrompts", "%1 파일").arg(info.suffix());
    }
};

// Qt's own labels would follow Qt's translations, which need not be installed.
void SetDialogLabels(QFileDialog& dialog, const QString& acceptText) {
    // Static because the dialog does not take ownership of its icon provider: the object has to
    // outlive every dialog that uses it.
    static FileKindNames kinds;
    dialog.setIconProvider(&kinds);
    // The size, kind and date columns as wide as their titles and contents,
    // the name taking the rest: no title is cut short.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        // The last column would otherwise take the spare width that is meant for column 0, the
        // name.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.setLabelText(QFileDialog::LookIn,
                        QCoreApplication::translate("UserPrompts", "찾는 위치:"));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("UserPrompts", "파일 이름(&N):"));
    dialog.setLabelText(QFileDialog::FileType,
                        QCoreApplication::translate("UserPrompts", "파일 형식:"));
    dialog.setLabelText(QFileDialog::Accept, acceptText);
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("UserPrompts", "취소"));
}

// Runs the dialog and returns the first file chosen. Cancelling and an empty selection both give
// an empty string, so callers have one case to test.
QString SelectedFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace

QString AppTitle() { return QStringLiteral("Stepwright"); }

// The shorter overloads add a default and pass on to the next longer one: first the caption, then
// empty details. The last one builds the box, so a change there reaches all of them.
void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon) {
    ShowMessage(owner, text, icon, AppTitle());
}

void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon,
                 const QString& caption) {
    ShowMessage(owner, text, icon, caption, QString());
}

void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon,
                 const QString& caption, const QString& details) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("UserPrompts", "확인"));
    // Qt's own toggle shows and hides them (in Korean where Qt's
    // translations are installed).
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
}

void SayInStatusBar(QWidget* owner, const QString& text, int forMs) {
    if (!owner) return;
    // window() is the top-level widget around the owner. If that is a dialog rather than a main
    // window, the cast gives null and the text is not shown anywhere.
    if (auto* frame = qobject_cast<QMainWindow*>(owner->window()))
        frame->statusBar()->showMessage(text, forMs);
}

SaveAnswer AskToSave(QWidget* owner, const QString& documentName) {
    return AskYesNoCancel(
        owner, QMessageBox::Warning,
        QCoreApplication::translate("UserPrompts", "%1의 변경 내용을 저장하시겠습니까?")
            .arg(documentName));
}

// The SaveAnswer values serve for any question with three answers, not just for saving; AskToSave
// is this call with a fixed text and a warning icon.
SaveAnswer AskYesNoCancel(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, AppTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("UserPrompts", "예(&Y)"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("UserPrompts", "아니요(&N)"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("UserPrompts", "취소"));
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box by Esc or its title bar counts as Cancel, so a caller that asks before
    // discarding something can stop.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return SaveAnswer::Yes;
        case QMessageBox::No: return SaveAnswer::No;
        // Whatever is not a clear Yes or No is treated as Cancel.
        default: return SaveAnswer::Cancel;
    }
}

bool AskYesNo(QWidget* owner, QMessageBox::Icon icon, const QString& text,
              QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Yes | QMessageBox::No, owner);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("UserPrompts", "예(&Y)"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("UserPrompts", "아니요(&N)"));
    box.setDefaultButton(defaultButton);
    // Esc means No even when the caller makes Yes the default button, so dismissing the box does
    // not agree to anything.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString AskOpenFileName(QWidget* owner, const QString& folder, const QString& filter) {
    QFileDialog dialog(owner, QCoreApplication::translate("UserPrompts", "열기"), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Lets the user pick one file, which has to exist.
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetDialogLabels(dialog, QCoreApplication::translate("UserPrompts", "열기(&O)"));
    return SelectedFile(dialog);
}

// The proposed path is split into a folder and a name. A path ending in a separator opens the
// folder with no name proposed; a relative path is taken from the current directory.
QString AskSaveFileName(QWidget* owner, const QString& proposedPath, const QString& filter,
                        const QString& defaultSuffix, bool confirmOverwrite) {
    QFileDialog dialog(owner, QCoreApplication::translate("UserPrompts", "다른 이름으로 저장"),
                       QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The Qt option is worded the other way round, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    const QFileInfo proposed(proposedPath);
    // The folder is set first because the name that follows is given without one.
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    SetDialogLabels(dialog, QCoreApplication::translate("UserPrompts", "저장(&S)"));
    return SelectedFile(dialog);
}

// Sets no default suffix on the dialog, because the extension depends on the filter chosen and is
// known only once the dialog has closed. That is why the name is completed afterwards, with a
// second question if the completed name exists.
QString AskSaveFileNameByFilter(QWidget* owner, const QString& title, const QString& proposedPath,
                                const QStringList& filters) {
    // Qt separates the filters of one dialog by two semicolons.
    QFileDialog dialog(owner, title, QString(), filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QFileInfo proposed(proposedPath);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    SetDialogLabels(dialog, QCoreApplication::translate("UserPrompts", "저장(&S)"));
    // "StepMania 파일 (*.ssc)" -> ".ssc"
    const auto extensionOf = [](const QString& filter) {
        // Takes what follows the last "(*" and drops the closing bracket, so a filter must end in
        // a single pattern. One without "(*" gives an empty extension.
        const qsizetype star = filter.lastIndexOf(QLatin1String("(*"));
        return star < 0 ? QString() : filter.mid(star + 2).chopped(1);
    };
    QString path = SelectedFile(dialog);
    const QString extension = extensionOf(dialog.selectedNameFilter());
    // Every string ends in an empty one, so a filter without an extension leaves the name as
    // typed. The comparison ignores case: with ".ssc" chosen, "song.SSC" stays, "song" becomes
    // "song.ssc" and "song.sm" becomes "song.sm.ssc".
    if (path.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive)) return path;
    // The dialog asked about the name typed, not about this one.
    path += extension;
    if (QFileInfo::exists(path)) {
        QMessageBox box(
            QMessageBox::Warning, title,
            QCoreApplication::translate("UserPrompts", "%1이(가) 이미 있습니다.\n바꾸시겠습니까?")
                .arg(QFileInfo(path).fileName()),
            QMessageBox::Yes | QMessageBox::No, owner);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("UserPrompts", "예(&Y)"));
        box.button(QMessageBox::No)
            ->setText(QCoreApplication::translate("UserPrompts", "아니요(&N)"));
        // The safer answer is the default here, since Yes leads to replacing a file.
        box.setDefaultButton(QMessageBox::No);
        // Declining gives the same empty result as cancelling the dialog; the file dialog is not
        // opened again.
        if (box.exec() != QMessageBox::Yes) return {};
    }
    return path;
}

}  // namespace stepwright
