/*
 * Checks the editor from outside by comparing charts as saved bytes. Track must see a document
 * first: its signal handlers keep the bytes of the chart's start and of the last use of each path,
 * and the undo and file checks compare against those. The folder scan picks out new or changed
 * files and sends each to a check by suffix. A mismatch goes to FailSoak, which must not return,
 * because the lines after it use the pointer or iterator just found missing; a check that passes
 * is counted in the tally.
 */
#include "soak_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QStatusBar>
#include <QUndoStack>
#include <filesystem>

#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "core/assist_ticks.h"
#include "core/exchange/exchange_files.h"
#include "core/header_faults.h"
#include "core/row_positions.h"
#include "soak_files.h"
#include "soak_report.h"

namespace stepwright {

namespace {

// Two charts count as equal when they would be saved as the same bytes, so no field-by-field
// comparison is needed.
std::string Bytes(const CStepwrightDoc& doc) { return doc.Chart().SaveChartBytes(); }

std::string FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::string Name(const CStepwrightDoc& doc) { return doc.GetTitle().toStdString(); }

// Where two byte strings first differ, for the report.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // For "abc" and "abd" this ends at 2; when one string is the start of the other it ends at the
    // shorter one's size.
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at byte " + std::to_string(at);
}

}  // namespace

SoakChecks::SoakChecks(CMainFrame& frame, const SoakFiles& files) : m_frame(frame), m_files(files) {
    // The fixtures are the soak's, not the editor's: only noted.
    for (const QFileInfo& file : QDir(m_files.Folder()).entryInfoList(QDir::Files)) {
        m_seen[file.absoluteFilePath()] = file.lastModified();
        m_seenSize[file.absoluteFilePath()] = file.size();
    }
}

void SoakChecks::Track(CStepwrightDoc* doc) {
    m_startBytes[doc] = Bytes(*doc);
    connect(doc, &CStepwrightDoc::chartReplaced, this,
            [this, doc] { m_startBytes[doc] = Bytes(*doc); });
    // The map is keyed by address, which a later document may be given again; a stale entry would
    // then pass for that document's start.
    connect(doc, &QObject::destroyed, this, [this, doc] { m_startBytes.erase(doc); });
    // A save names its path last; what the document holds then is what the
    // file must hold (an open names it too, with nothing written).
    connect(doc, &CStepwrightDoc::pathUsed, this, [this, doc](const QString& path) {
        m_savedBytes[QFileInfo(path).absoluteFilePath()] = Bytes(*doc);
    });
}

void SoakChecks::CheckUndoRoundTrip(CStepwrightDoc& doc) {
    const auto start = m_startBytes.find(&doc);
    if (start == m_startBytes.end()) FailSoak("a document the soak never saw open: " + Name(doc));
    // Going to the newest state first brings the whole history into the check. With 5 steps and
    // the document at step 3, this makes two redos, then five undos and five redos. The document
    // is left at its newest state, not where it stood.
    QUndoStack& stack = doc.UndoStack();
    while (stack.canRedo()) doc.Commands().Run(cmd::EditRedo);
    const std::string last = Bytes(doc);
    const int steps = stack.count();
    while (stack.canUndo()) doc.Commands().Run(cmd::EditUndo);
    if (Bytes(doc) != start->second)
        FailSoak("undo of " + std::to_string(steps) + " steps does not give the chart's start in " +
                 Name(doc) + ": " + FirstDifference(Bytes(doc), start->second));
    while (stack.canRedo()) doc.Commands().Run(cmd::EditRedo);
    if (Bytes(doc) != last)
        FailSoak("redo of " + std::to_string(steps) + " steps does not give the last state in " +
                 Name(doc) + ": " + FirstDifference(Bytes(doc), last));
    ++Tally().checks;
}

void SoakChecks::CheckWrittenFiles() {
    const QFileInfoList files = QDir(m_files.Folder()).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        auto seen = m_seen.find(path);
        // Either a new time or a new size is enough to check the file again; the size catches a
        // rewrite too quick for the time stamp to show.
        if (seen != m_seen.end() && seen->second == file.lastModified() &&
            m_seenSize[path] == file.size())
            continue;
        m_seen[path] = file.lastModified();
        m_seenSize[path] = file.size();
        const QString suffix = file.suffix().toLower();
        // Files with other suffixes are noted as seen and not checked.
        if (suffix == QStringLiteral("ptn"))
            CheckChartFile(path);
        else if (suffix == QStringLiteral("ssc") || suffix == QStringLiteral("ucs"))
            CheckExchangeFile(path);
        else if (suffix == QStringLiteral("png"))
            CheckPicture(path);
    }
}

// A saved chart reads back, writes the same bytes again, and holds what its
// document held when it saved it.
void SoakChecks::CheckChartFile(const QString& path) {
    const std::string bytes = FileBytes(path);
    ChartData read;
    std::string why;
    if (!read.LoadChartBytes(bytes, &why))
        FailSoak("a saved chart does not read back: " + path.toStdString() + ": " + why);
    // Writing the chart again shows what the reader dropped or altered, which a successful load
    // alone would not.
    if (read.SaveChartBytes() != bytes)
        FailSoak("a saved chart written again differs: " + path.toStdString() + ": " +
                 FirstDifference(read.SaveChartBytes(), bytes));
    // The key is the absolute path, formed as in Track, so both spell the same file alike.
    const auto saved = m_savedBytes.find(QFileInfo(path).absoluteFilePath());
    if (saved == m_savedBytes.end())
        FailSoak("a chart file written by no document's save: " + path.toStdString());
    if (saved->second != bytes)
        FailSoak("a saved chart differs from its document: " + path.toStdString() + ": " +
                 FirstDifference(saved->second, bytes));
    ++Tally().checks;
}

void SoakChecks::CheckExchangeFile(const QString& path) {
    const exchange::ImportResult read =
        exchange::ImportChartFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
    // Asks only that the import succeeds; the imported chart is not compared with its source.
    if (!read.ok)
        FailSoak("an exported file does not import: " + path.toStdString() + ": " + read.error);
    ++Tally().checks;
}

// A chart picture may be wider than an image reader will allocate by
// default: its header says its size, and one of ordinary size is read whole.
void SoakChecks::CheckPicture(const QString& path) {
    QImageReader header(path);
    const QSize size = header.size();
    // An empty size covers an invalid one as well, which is what the reader gives when it finds no
    // size.
    if (!header.canRead() || size.isEmpty())
        FailSoak("an exported picture does not read: " + path.toStdString() + ": " +
                 header.errorString().toStdString());
    // This is 16,777,216 pixels: a 4096 by 4096 picture is still read whole, while one of 20000 by
    // 1000 is judged by its header.
    constexpr qint64 kMostPixelsRead = 16 << 20;
    // Widened before multiplying, as two int sides of 50000 would overflow an int product.
    if (qint64{size.width()} * size.height() <= kMostPixelsRead) {
        QImageReader whole(path);
        if (whole.read().isNull())
            FailSoak("an exported picture does not read: " + path.toStdString() + ": " +
                     whole.errorString().toStdString());
    }
    ++Tally().checks;
}

void SoakChecks::CheckPositionPane() {
    auto* pane = m_frame.statusBar()->findChild<QLabel*>(QStringLiteral("positionPane"));
    if (!pane) FailSoak("no position pane");
    CChildFrame* child = m_frame.ActiveChild();
    if (!child) return;
    const CStepwrightView& view = *child->GetView();
    // A copy, so that BuildRowTimes below works on it and leaves the document's chart alone.
    ChartData chart = child->GetDocument()->Chart();
    // Stays empty for a chart without rows, and the pane must then be empty too.
    QString expected;
    if (chart.RowCount() > 0) {
        // The cursor may stand past the last row: with 10 rows and the cursor at 12, row 9 is
        // used.
        const int32_t row =
            static_cast<int32_t>(std::min<uint32_t>(view.CursorRow(), chart.RowCount() - 1));
        // The beat from a table of its own, the time from the timing model.
        RowPositionTable fresh;
        const BeatCount beat = fresh.At(chart, row).beat;
        chart.BuildRowTimes();
        std::optional<int64_t> heard = static_cast<int64_t>(RowSoundTime(chart, row).value_or(0));
        // With a faulty tempo in the header no time is expected, which differs from a time of 0.
        if (FindHeaderFaults(chart.Song).tempo) heard.reset();
        // The last argument counts rows from anchor to cursor with both ends: row 9 and anchor 4
        // give 6, and equal rows give 1.
        expected = QString::fromStdWString(
            PositionText(row, beat, heard, std::llabs(int64_t{row} - view.AnchorRow()) + 1));
    }
    if (pane->text() != expected)
        FailSoak("the position pane shows \"" + pane->text().toStdString() +
                 "\", the timing gives \"" + expected.toStdString() + "\" in " +
                 Name(*child->GetDocument()));
    ++Tally().checks;
}

}  // namespace stepwright
