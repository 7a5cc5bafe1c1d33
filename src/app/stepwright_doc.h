#pragma once
// One open chart: the ChartData, its file path and title, and the modified
// flag. Every edit of the chart goes through ApplyEdit, which applies it,
// marks the document modified and updates the view. The document also
// answers the song information bar and the editing commands.

#include <QObject>
#include <QString>
#include <functional>

#include "app/command_handlers.h"
#include "core/chart_data.h"

class QWidget;

namespace stepwright {

class CChildFrame;
class CStepwrightView;
class SongInfoBar;

// What an edit needs from the view afterwards.
enum class ViewUpdate {
    None,      // nothing visible changed
    Redraw,    // repaint
    Relayout,  // rows or spacing changed: new scroll range, then repaint
};

class CStepwrightDoc : public QObject {
    Q_OBJECT
public:
    CStepwrightDoc();
    ~CStepwrightDoc() override;

    const ChartData& Chart() const { return m_chart; }
    void ApplyEdit(const std::function<void(ChartData&)>& change, ViewUpdate update);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified) { m_bModified = modified; }
    QString GetPathName() const { return m_strPathName; }
    QString GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);
    // Sets the path and the title that follows from it.
    void SetPathName(const QString& path);

    // The frame and view made for this document, and the window that owns its
    // messages while the frame is not shown yet.
    void Attach(CChildFrame* frame, CStepwrightView* view, QWidget* messageOwner);
    CStepwrightView* GetFirstView() const { return m_pView; }
    CChildFrame* GetFrame() const { return m_pFrame; }
    CommandHandlers& Commands() { return m_commands; }

    // The document's steps of new, open and save. False on failure, after the
    // user has been told why.
    bool OnNewDocument();
    bool OnOpenDocument(const QString& path);
    bool OnSaveDocument(const QString& path);

    // Save to the current path, or ask for one when there is none.
    bool DoFileSave();
    // Asks for a path (proposing `path` or the title) and saves there.
    bool DoSaveAs();
    // Before closing: asks whether to save a modified document. False when
    // the user cancels or the save fails.
    bool SaveModified();

    // Song information bar notifications.
    void OnSongInfoEdited(int control);
    void OnPlayerEntrySelected(const QString& entry);
    void OnBrowse(int button);

signals:
    void titleChanged(const QString& title);
    // A path was opened or saved to: it belongs in the recent-file list.
    void pathUsed(const QString& path);

private:
    bool SaveTo(const QString& path);
    void SetPlayer(const QString& text);
    SongInfoBar* Bar() const;
    QWidget* MessageOwner() const;

    ChartData m_chart;
    bool m_bModified = false;
    QString m_strPathName;
    QString m_strTitle;
    CChildFrame* m_pFrame = nullptr;
    CStepwrightView* m_pView = nullptr;
    QWidget* m_pMessageOwner = nullptr;
    CommandHandlers m_commands;
};

// The open and save dialogs' filter and the chart extension.
QString ChartFileFilter();
QString ChartFileSuffix();

}  // namespace stepwright
