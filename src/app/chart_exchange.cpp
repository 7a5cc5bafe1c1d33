/*
 * Moves charts between the editor and .ssc or .ucs files, each direction a straight run of dialog,
 * converter and message. An empty path from a dialog ends the run silently, and a failed
 * conversion shows one error and stops. Warnings come last, when the chart is already open or the
 * file already written.
 */
#include "app/chart_exchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "app/document_template.h"
#include "app/stepwright_doc.h"
#include "app/user_prompts.h"
#include "core/exchange/exchange_files.h"

namespace stepwright {
namespace {

// On Linux a file name is plain bytes, so the encoded name reaches the path unchanged.
std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

const QString kSscFilter = QStringLiteral("StepMania 파일 (*.ssc)");
const QString kUcsFilter = QStringLiteral("UCS 파일 (*.ucs)");

// All of them in one box, so that a long list does not become a row of boxes.
void ShowWarnings(QWidget* owner, const QString& heading, const std::vector<std::string>& warnings) {
    if (warnings.empty()) return;
    QStringList lines;
    for (const std::string& warning : warnings) lines << QStringLiteral("- ") + QString::fromStdString(warning);
    ShowMessage(owner, heading + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')), QMessageBox::Information);
}

}  // namespace

void ImportChart(DocumentTemplate& documents, QWidget* owner) {
    const QString path = AskOpenFileName(
        owner, QString(), QStringLiteral("StepMania 및 UCS 파일 (*.ssc *.ucs);;") + kSscFilter + QStringLiteral(";;") + kUcsFilter);
    if (path.isEmpty()) return;
    exchange::ImportResult read = exchange::ImportChartFile(NativePath(path));
    if (!read.ok) {
        ShowMessage(owner, QStringLiteral("가져올 수 없습니다.\n%1").arg(QString::fromStdString(read.error)));
        return;
    }
    // Only the chart is moved out; read.warnings is still needed below.
    documents.OpenImported(std::move(read.chart));
    ShowWarnings(owner, QStringLiteral("%1 파일에서 옮기지 못한 것:").arg(QFileInfo(path).fileName()), read.warnings);
}

void ExportChart(const CStepwrightDoc& doc, QWidget* owner) {
    // A chart saved as /charts/song.v2.abc proposes song.v2 in /charts, since completeBaseName
    // drops only the last suffix; an unsaved one proposes its title in the current directory.
    const QString stem = doc.GetPathName().isEmpty() ? doc.GetTitle() : QFileInfo(doc.GetPathName()).completeBaseName();
    const QString folder = doc.GetPathName().isEmpty() ? QDir::currentPath() : QFileInfo(doc.GetPathName()).absolutePath();
    const QString path = AskSaveFileNameByFilter(owner, QStringLiteral("내보내기"), QDir(folder).filePath(stem),
                                                 {kSscFilter, kUcsFilter});
    if (path.isEmpty()) return;
    // The chosen filter is not passed on: the path alone carries the format to the writer.
    const exchange::ExportFileResult written = exchange::ExportChartFile(doc.Chart(), NativePath(path));
    if (!written.ok) {
        ShowMessage(owner, QStringLiteral("내보내지 못했습니다.\n%1").arg(QString::fromStdString(written.error)));
        return;
    }
    ShowWarnings(owner, QStringLiteral("%1 파일에 옮기지 못한 것:").arg(QFileInfo(path).fileName()), written.warnings);
}

}  // namespace stepwright
