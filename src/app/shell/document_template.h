#pragma once
// Makes, finds and closes the chart windows: a new chart gets the next
// untitled name, an open step that fails leaves no window behind, and a chart
// that is already open is brought forward instead of opened twice.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "core/chart_data.h"

class QMdiArea;
class QWidget;

namespace stepwright {

class CChildFrame;
class CStepwrightDoc;
class RecentFileList;

class DocumentTemplate : public QObject {
    Q_OBJECT
public:
    DocumentTemplate(QMdiArea* area, QWidget* messageOwner, RecentFileList* recentFiles);

    // A new chart for an empty path, else the chart at `path`. Returns its
    // frame, or nullptr when the open step failed (the user has been told).
    CChildFrame* OpenDocumentFile(const QString& path = QString());
    // A chart brought back from a recovery copy: modified, under its
    // original path (empty: a new untitled chart), without undo history.
    // A window already open on that path takes it instead (asking first
    // when it holds unsaved changes); nullptr when the user keeps those.
    CChildFrame* OpenRecovered(ChartData chart, const QString& originalPath);
    // A chart read from another format: a new untitled chart, modified (no
    // chart file holds it yet), shown in the mode its player field gives.
    // With a title (a chart picked from a file of several) it goes by that
    // title instead of the next untitled name; it still has no path.
    // Untitled, named `title`; its first save proposes `folder`.
    CChildFrame* OpenImported(ChartData chart, const QString& title, const QString& folder);

    // Asked before a chart file is opened: a frame when it opened something
    // in its place (a newer recovery copy of that file), else nullptr.
    using OpenInstead = std::function<CChildFrame*(const QString& absolutePath)>;
    void SetOpenInstead(OpenInstead openInstead) { m_openInstead = std::move(openInstead); }

    QList<CChildFrame*> Frames() const;
    CChildFrame* FindFrame(const QString& path) const;
    // The other open charts that play the same song file as doc, by the
    // path each resolves its song field to (none when doc's song has no
    // folder yet), in window order.
    QList<const CStepwrightDoc*> OtherChartsOfSong(const CStepwrightDoc& doc) const;
    // Asks about each modified chart in turn; false as soon as one is cancelled.
    bool SaveAllModified();
    // Closes every chart without asking again.
    void CloseAllDocuments();

signals:
    // A chart got its window (new, opened or recovered).
    void documentOpened(CStepwrightDoc* doc);

private:
    CChildFrame* CreateFrame();
    void ShowFrame(CChildFrame* frame);

    QMdiArea* m_area;
    QWidget* m_messageOwner;
    RecentFileList* m_recentFiles;
    int m_untitledCount = 0;
    OpenInstead m_openInstead;
};

// The default name of the nth new chart, counting from 1.
QString UntitledName(int number);

}  // namespace stepwright
