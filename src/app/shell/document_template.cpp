#include "app/shell/document_template.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QResizeEvent>
#include <algorithm>
#include <memory>

#include "app/exchange/chart_exchange.h"
#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/view/freed_memory.h"
#include "app/settings/recent_file_list.h"
#include "app/songbar/song_info_bar.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/dialogs/user_prompts.h"
#include "app/shell/view_memory.h"
#include "app/shell/workspace_fit.h"

namespace stepwright {

// Only the window's name and a proposed file name: never written into a chart.
QString UntitledName(int number) { return DocumentTemplate::tr("제목없음%1").arg(number); }

DocumentTemplate::DocumentTemplate(QMdiArea* area, QWidget* messageOwner,
                                   RecentFileList* recentFiles)
    : QObject(area), m_area(area), m_messageOwner(messageOwner), m_recentFiles(recentFiles) {}

CChildFrame* DocumentTemplate::CreateFrame() {
    auto* frame = new CChildFrame(std::make_unique<CStepwrightDoc>(), m_messageOwner);
    CStepwrightDoc* doc = frame->GetDocument();
    connect(doc, &CStepwrightDoc::pathUsed, m_recentFiles, &RecentFileList::Add);
    // Exporting may write the other open charts of the song as well, which
    // only this template knows of.
    doc->Commands().On(cmd::FileExport, [this, doc, frame] {
        ExportChart(*doc, OtherChartsOfSong(*doc), frame->Prompts().Owner());
    });
    // A closed chart leaves its rows, undo history and song behind.
    connect(frame, &QObject::destroyed, [] { ReturnFreedMemorySoon(); });
    return frame;
}

CChildFrame* DocumentTemplate::OpenDocumentFile(const QString& path) {
    if (!path.isEmpty()) {
        if (CChildFrame* open = FindFrame(path)) {
            m_area->setActiveSubWindow(open);
            return open;
        }
        if (m_openInstead)
            if (CChildFrame* instead = m_openInstead(QFileInfo(path).absoluteFilePath()))
                return instead;
    }
    CChildFrame* frame = CreateFrame();
    CStepwrightDoc* doc = frame->GetDocument();
    if (path.isEmpty()) {
        doc->SetTitle(UntitledName(m_untitledCount + 1));
        if (!doc->OnNewDocument()) {
            delete frame;
            return nullptr;
        }
        ++m_untitledCount;
    } else {
        if (!frame->Prompts().Open(path)) {
            delete frame;
            return nullptr;
        }
        doc->SetPathName(path);
    }
    ShowFrame(frame);
    return frame;
}

CChildFrame* DocumentTemplate::OpenRecovered(ChartData chart, const QString& originalPath) {
    // Two windows on one file would each save over the other: the window
    // already open takes the copy, after asking when it holds changes of its own.
    if (CChildFrame* open = originalPath.isEmpty() ? nullptr : FindFrame(originalPath)) {
        m_area->setActiveSubWindow(open);
        CStepwrightDoc* doc = open->GetDocument();
        if (doc->IsModified() &&
            !AskYesNo(m_messageOwner, QMessageBox::Question,
                      tr("%1 파일이 이미 열려 있고, 저장하지 않은 변경이 있습니다.\n"
                         "열린 차트를 복구본으로 바꾸시겠습니까? 열린 차트의 변경은 없어집니다.")
                          .arg(QFileInfo(originalPath).fileName()),
                      QMessageBox::No))
            return nullptr;
        doc->ResetChart(std::move(chart), true);
        doc->SetModifiedFlag(true);
        open->GetView()->setFocus();
        return open;
    }
    CChildFrame* frame = CreateFrame();
    CStepwrightDoc* doc = frame->GetDocument();
    // Shown in its own mode, as opening its file would.
    doc->ResetChart(std::move(chart), true);
    if (originalPath.isEmpty())
        doc->SetTitle(UntitledName(++m_untitledCount));
    else
        doc->SetPathName(originalPath);
    doc->SetModifiedFlag(true);
    ShowFrame(frame);
    return frame;
}

CChildFrame* DocumentTemplate::OpenImported(ChartData chart, const QString& title,
                                            const QString& folder) {
    const bool doubles = PlaysDouble(chart.Song);
    CChildFrame* frame = CreateFrame();
    CStepwrightDoc* doc = frame->GetDocument();
    // Before the chart, so that its views find its song there at once.
    doc->SetSaveFolder(folder);
    doc->ResetChart(std::move(chart), true);
    doc->SetTitle(title);
    doc->SetModifiedFlag(true);
    ShowFrame(frame);
    frame->GetView()->SetDouble(doubles);
    return frame;
}

void DocumentTemplate::ShowFrame(CChildFrame* frame) {
    m_area->addSubWindow(frame);
    // The chart area's height, so that the higher speeds show whole measures,
    // and wide enough for the whole bar. The first chart is made before the
    // main window is shown, when only the window's own size is known.
    const QSize available = m_area->isVisible() ? m_area->viewport()->size()
                                                : m_area->window()->size() - QSize(16, 140);
    // The first chart fills the area; later ones leave a little of the
    // others in sight.
    const bool first = m_area->subWindowList().size() == 1;
    QSize size(std::max(frame->GetSongInfoBar()->sizeHint().width() + 24,
                        first ? available.width() : available.width() * 9 / 10),
               available.height());
    size = size.boundedTo(available).expandedTo(QSize(320, 240));
    frame->resize(size);
    frame->show();
    // The area's placement may push a new window past its bottom or right edge.
    if (m_area->isVisible()) KeepInsideWorkspace(frame);
    frame->GetView()->OnInitialUpdate();
    view_memory::Follow(frame->GetView(), frame->GetDocument());
    m_area->setActiveSubWindow(frame);
    frame->GetView()->setFocus();
    emit documentOpened(frame->GetDocument());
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

QList<const CStepwrightDoc*> DocumentTemplate::OtherChartsOfSong(const CStepwrightDoc& doc) const {
    QList<const CStepwrightDoc*> others;
    // The same name in two folders is two songs; two ways to one file are one.
    const auto file = [](const CStepwrightDoc& of) {
        const QString path = of.SongPath();
        return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    };
    const QString song = file(doc);
    if (song.isEmpty()) return others;
    for (CChildFrame* frame : Frames()) {
        const CStepwrightDoc* other = frame->GetDocument();
        if (other != &doc && file(*other) == song) others.append(other);
    }
    return others;
}

bool DocumentTemplate::SaveAllModified() {
    for (CChildFrame* frame : Frames())
        if (!frame->Prompts().SaveModified()) return false;
    return true;
}

void DocumentTemplate::CloseAllDocuments() {
    for (CChildFrame* frame : Frames()) frame->CloseWithoutAsking();
}

}  // namespace stepwright
