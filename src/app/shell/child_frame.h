#pragma once
// The window of one chart inside the main window: the song information bar
// above the chart view. It owns the document and closes only after the
// document has been asked whether to save its changes.

#include <QMdiSubWindow>
#include <memory>

#include "app/commands/command_handlers.h"
#include "app/shell/document_prompts.h"

namespace stepwright {

class CStepwrightDoc;
class EditCommandHandlers;
class CStepwrightView;
class SongInfoBar;
namespace songbar {
struct BarField;
}

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Makes the bar and the view for `document`; the document is filled
    // afterwards by its new or open step, which fills the bar.
    CChildFrame(std::unique_ptr<CStepwrightDoc> document, QWidget* messageOwner,
                QWidget* parent = nullptr);
    ~CChildFrame() override;

    CStepwrightDoc* GetDocument() const { return m_document.get(); }
    CStepwrightView* GetView() const { return m_pView; }
    SongInfoBar* GetSongInfoBar() const { return m_songInfoBar; }
    CommandHandlers& Commands() { return m_commands; }
    // The chart's questions and messages: open, save, close, browse.
    DocumentPrompts& Prompts() { return m_prompts; }

    // Copies the document's header fields into the bar. Not an edit: the
    // document stays as it is.
    void FillSongInfoBar(const CStepwrightDoc& document);
    void MarkHeaderFaults();
    // Says in the status bar when a number field kept less than was typed.
    void SayWhatANumberKept(const songbar::BarField& field, const QString& typed);

    // Closes once the user has already answered the save question for it.
    void CloseWithoutAsking();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<CStepwrightDoc> m_document;
    DocumentPrompts m_prompts;
    SongInfoBar* m_songInfoBar;
    CStepwrightView* m_pView;
    CommandHandlers m_commands;
    std::unique_ptr<EditCommandHandlers> m_editHandlers;
    bool m_askBeforeClosing = true;
};

}  // namespace stepwright
