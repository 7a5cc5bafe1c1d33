/*
 * Creates, finds and shows the windows that each hold one chart document. Opening a path first
 * looks for a window that already has it; otherwise a new frame is made around a fresh document,
 * the document is filled, and only then does the frame enter the MDI area. A failed load can
 * therefore simply delete a frame that was never shown. No separate list of windows is kept:
 * queries walk the area's subwindows.
 */
#include "app/document_template.h"

#include <QFileInfo>
#include <QMdiArea>
#include <memory>

#include "app/child_frame.h"
#include "app/recent_file_list.h"
#include "app/song_info_bar.h"
#include "app/stepwright_doc.h"
#include "app/stepwright_view.h"

namespace stepwright {

QString UntitledName(int number) { return QStringLiteral("제목없음%1").arg(number); }

DocumentTemplate::DocumentTemplate(QMdiArea* area, QWidget* messageOwner, RecentFileList* recentFiles)
    : QObject(area), m_area(area), m_messageOwner(messageOwner), m_recentFiles(recentFiles) {}

CChildFrame* DocumentTemplate::CreateFrame() {
    auto* frame = new CChildFrame(std::make_unique<CStepwrightDoc>(), m_messageOwner);
    // Connected before the document is filled, so a path it reports while opening already reaches
    // the recent-file list.
    connect(frame->GetDocument(), &CStepwrightDoc::pathUsed, m_recentFiles, &RecentFileList::Add);
    return frame;
}

CChildFrame* DocumentTemplate::OpenDocumentFile(const QString& path) {
    if (!path.isEmpty()) {
        if (CChildFrame* open = FindFrame(path)) {
            m_area->setActiveSubWindow(open);
            return open;
        }
    }
    CChildFrame* frame = CreateFrame();
    CStepwrightDoc* doc = frame->GetDocument();
    if (path.isEmpty()) {
        // The counter moves only after success: with a count of 2 the title gets number 3, and a
        // failure leaves 3 for the next try.
        doc->SetTitle(UntitledName(m_nUntitledCount + 1));
        if (!doc->OnNewDocument()) {
            delete frame;
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        if (!doc->OnOpenDocument(path)) {
            delete frame;
            return nullptr;
        }
        doc->SetPathName(path);
    }
    ShowFrame(frame);
    return frame;
}

void DocumentTemplate::ShowFrame(CChildFrame* frame) {
    m_area->addSubWindow(frame);
    // Wide enough for the whole bar, within the main window once it is shown
    // (the first chart is made before it is).
    QSize size(frame->GetSongInfoBar()->sizeHint().width() + 24, 480);
    // The floor is applied after the cap, so a 300 by 200 viewport still gives a 320 by 240
    // window.
    if (m_area->isVisible()) size = size.boundedTo(m_area->viewport()->size()).expandedTo(QSize(320, 240));
    frame->resize(size);
    frame->show();
    frame->GetView()->OnInitialUpdate();
    m_area->setActiveSubWindow(frame);
    frame->GetView()->setFocus();
}

QList<CChildFrame*> DocumentTemplate::Frames() const {
    QList<CChildFrame*> frames;
    for (QMdiSubWindow* window : m_area->subWindowList())
        if (auto* frame = qobject_cast<CChildFrame*>(window)) frames.append(frame);
    return frames;
}

CChildFrame* DocumentTemplate::FindFrame(const QString& path) const {
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (CChildFrame* frame : Frames())
        if (frame->GetDocument()->GetPathName() == wanted) return frame;
    return nullptr;
}

bool DocumentTemplate::SaveAllModified() {
    // The first document that answers false ends the walk; those handled before it are not rolled
    // back.
    for (CChildFrame* frame : Frames())
        if (!frame->GetDocument()->SaveModified()) return false;
    return true;
}

void DocumentTemplate::CloseAllDocuments() {
    // Frames() returns a list of its own, so windows leaving the area during the loop do not
    // disturb it.
    for (CChildFrame* frame : Frames()) frame->CloseWithoutAsking();
}

}  // namespace stepwright
