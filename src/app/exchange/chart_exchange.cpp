/*
 * Carries charts between the editor and the exchange formats, with the dialogs around the core's
 * readers and writers. An import goes from path to format to reader, and hands each chart that was
 * read to the caller's `open` callback, which receives it by move. An export settles first whether
 * to write one chart or a pack, then the file name, and writes last. Refusals and warnings come
 * back as values and are turned into text here, so a cancelled dialog ends the work without a
 * message.
 */
#include "app/exchange/chart_exchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/chart_chooser_dlg.h"
#include "app/exchange/exchange_notice_text.h"
#include "app/exchange/exchange_refusal_text.h"
#include "app/document/stepwright_doc.h"
#include "app/dialogs/user_prompts.h"
#include "core/codepage.h"
#include "core/exchange/chart_listing.h"
#include "core/exchange/chart_names.h"
#include "core/exchange/exchange_files.h"
#include "app/document/native_path.h"

namespace stepwright {
namespace {

// Looked up when asked for, not at start-up: the translator comes later.
QString SscFilter() {
    return QCoreApplication::translate("ChartExchange", "StepMania 파일 (*.ssc)");
}
QString SmFilter() {
    return QCoreApplication::translate("ChartExchange", "StepMania 이전 형식 파일 (*.sm)");
}
QString UcsFilter() { return QCoreApplication::translate("ChartExchange", "UCS 파일 (*.ucs)"); }

// `chartTitle` names the chart a notice of a song pack is about.
QString Lines(const std::vector<exchange::Notice>& warnings,
              const std::function<QString(int chart)>& chartTitle = nullptr) {
    // A notice gets a chart prefix only when its chart number is above 0 and the caller supplied a
    // way to name charts. Otherwise the line is just the dash and the text.
    QStringList lines;
    for (const exchange::Notice& warning : warnings) {
        const QString chart = warning.chart > 0 && chartTitle
                                  ? chartTitle(warning.chart) + QStringLiteral(": ")
                                  : QString();
        lines << QStringLiteral("- ") + chart + ShownText(warning);
    }
    return lines.join(QLatin1Char('\n'));
}

// All of them in one box, so that a long list does not become a row of boxes.
void ShowWarnings(QWidget* owner, const QString& heading,
                  const std::vector<exchange::Notice>& warnings,
                  const std::function<QString(int chart)>& chartTitle = nullptr) {
    // Callers pass their warnings unconditionally and rely on an empty list showing no box.
    if (warnings.empty()) return;
    ShowMessage(owner, heading + QStringLiteral("\n\n") + Lines(warnings, chartTitle),
                QMessageBox::Information);
}

QString LeftOutHeading(const QString& path) {
    return QCoreApplication::translate("ChartExchange", "%1 파일에서 옮기지 못한 것:")
        .arg(QFileInfo(path).fileName());
}

// A refused result always carries its reason; the heading alone stands
// should one ever come without.
QString Reason(const std::optional<exchange::Refusal>& refusal,
               const std::function<QString(int chart)>& chartTitle = nullptr) {
    return refusal ? ShownText(*refusal, chartTitle) : QString();
}

void RefuseImport(QWidget* owner, const std::optional<exchange::Refusal>& refusal) {
    ShowMessage(owner, QCoreApplication::translate("ChartExchange", "가져올 수 없습니다.\n%1")
                           .arg(Reason(refusal)));
}

// An imported chart is named after its file until it is saved, and its
// first save proposes that name beside the source.
QString SourceName(const QString& path) { return QFileInfo(path).completeBaseName(); }

void ImportOne(const OpenImportedChart& open, QWidget* owner, const QString& path) {
    exchange::ImportResult read = exchange::ImportChartFile(NativePath(path));
    if (!read.ok) return RefuseImport(owner, read.refusal);
    // Only the chart is moved out of the result; its warnings are still needed for the box that
    // follows the opening.
    open(std::move(read.chart), SourceName(path), QFileInfo(path).absolutePath());
    ShowWarnings(owner, LeftOutHeading(path), read.warnings);
}

// The file is parsed once, whatever number of its charts is picked. Each
// picked chart is named after the song and its difficulty; what could not
// travel is said in one box, chart by chart.
void ImportSimfile(const OpenImportedChart& open, QWidget* owner, const QString& path) {
    exchange::Refusal refused;
    const std::optional<exchange::Simfile> file =
        exchange::ReadSimfileFile(NativePath(path), &refused);
    if (!file) return RefuseImport(owner, refused);
    const std::vector<exchange::ChartSummary>& charts = file->PumpCharts();
    // With fewer than two charts there is nothing to choose. Number 0 is passed instead of a pick,
    // as picks count from 1, and an empty list takes this way too, so that the reader's own
    // refusal is what the user sees.
    if (charts.size() < 2) {
        exchange::ImportResult read = file->Read(0);
        // Read() gets a number and no path, so the refusal's path is filled in here before it is
        // shown.
        if (!read.ok && read.refusal) read.refusal->path = NativePath(path).string();
        if (!read.ok) return RefuseImport(owner, read.refusal);
        open(std::move(read.chart), SourceName(path), QFileInfo(path).absolutePath());
        ShowWarnings(owner, LeftOutHeading(path), read.warnings);
        return;
    }
    ChartChooserDlg chooser(
        QFileInfo(path).fileName(), charts,
        [&](const exchange::ChartSummary& chart) {
            // Finds out whether a chart can be imported by actually reading it; an empty string
            // means there is no refusal. The result is dropped, and a picked chart is read again
            // below.
            return Reason(file->Read(chart.number).refusal);
        },
        owner);
    if (chooser.exec() != QDialog::Accepted) return;
    // A file without a title lends its own base name, so the captions still have a song name to
    // build on.
    const std::string title =
        file->Title().empty() ? QFileInfo(path).completeBaseName().toStdString() : file->Title();
    const std::vector<std::string> captions = exchange::ChartCaptions(title, charts);
    QStringList groups;
    int opened = 0;
    for (int number : chooser.PickedCharts()) {
        // Chart numbers start at 1 and captions at 0: pick 3 takes captions[2].
        const QString caption = QString::fromStdString(captions[static_cast<size_t>(number - 1)]);
        exchange::ImportResult read = file->Read(number);
        if (!read.ok) {
            // One refused chart does not stop the others; its reason waits for the common box at
            // the end.
            groups << QCoreApplication::translate("ChartExchange", "%1\n- 가져올 수 없습니다: %2")
                          .arg(caption, Reason(read.refusal));
            continue;
        }
        open(std::move(read.chart), caption, QFileInfo(path).absolutePath());
        ++opened;
        // A chart that lost nothing adds no group, so the closing box names only charts with
        // something to report.
        if (!read.warnings.empty()) groups << caption + QLatin1Char('\n') + Lines(read.warnings);
    }
    // No groups means that no pick was refused or lost anything, so no box is needed.
    if (groups.isEmpty()) return;
    // Groups without an opened chart are all refusals, hence the failure wording. If one of three
    // picks is refused and another has warnings, `opened` is 2 and both groups go under the
    // left-out heading instead.
    if (opened == 0) {
        ShowMessage(owner, QCoreApplication::translate("ChartExchange", "가져올 수 없습니다.\n\n%1")
                               .arg(groups.join(QStringLiteral("\n\n"))));
        return;
    }
    ShowMessage(owner,
                LeftOutHeading(path) + QStringLiteral("\n\n") + groups.join(QStringLiteral("\n\n")),
                QMessageBox::Information);
}

SaveAnswer AskForPack(QWidget* owner, const QString& song, qsizetype charts) {
    return AskYesNoCancel(
        owner, QMessageBox::Question,
        QCoreApplication::translate("ChartExchange",
                                    "같은 곡(%1)의 차트가 %2개 열려 있습니다.\n"
                                    "열린 차트를 모두 한 .ssc 파일로 내보내시겠습니까?")
            .arg(song)
            .arg(charts));
}

}  // namespace

// A path whose format is not recognised gives an empty optional and so false; Ptn is recognised
// but excluded.
bool IsImportable(const QString& path) {
    const auto format = exchange::FormatOfPath(NativePath(path));
    return format && *format != exchange::ChartFormat::Ptn;
}

void ImportChart(const OpenImportedChart& open, QWidget* owner) {
    const QString path = AskOpenFileName(
        owner, QString(),
        QStringList{QCoreApplication::translate("ChartExchange",
                                                "StepMania 및 UCS 파일 (*.ssc *.sm *.ucs)"),
                    SscFilter(), SmFilter(), UcsFilter()}
            .join(QStringLiteral(";;")));
    if (path.isEmpty()) return;
    ImportChartsOf(open, owner, path);
}

void ImportChartsOf(const OpenImportedChart& open, QWidget* owner, const QString& path) {
    // An unrecognised format compares unequal to both and goes to ImportOne(), where the reader's
    // refusal is reported. Callers need not check IsImportable() first.
    const auto format = exchange::FormatOfPath(NativePath(path));
    if (format == exchange::ChartFormat::Ssc || format == exchange::ChartFormat::Sm)
        ImportSimfile(open, owner, path);
    else
        ImportOne(open, owner, path);
}

void ExportChart(const CStepwrightDoc& doc, const QList<const CStepwrightDoc*>& sameSong,
                 QWidget* owner) {
    bool pack = false;
    if (!sameSong.isEmpty()) {
        const SaveAnswer answer =
            AskForPack(owner, QFileInfo(doc.SongPath()).fileName(), sameSong.size() + 1);
        if (answer == SaveAnswer::Cancel) return;
        // No is not a cancel: the export goes on with this document's chart alone.
        pack = answer == SaveAnswer::Yes;
    }
    // A chart without a path has no file name to borrow, so its window title becomes the proposed
    // name, in the current directory.
    const QString stem = doc.GetPathName().isEmpty()
                             ? doc.GetTitle()
                             : QFileInfo(doc.GetPathName()).completeBaseName();
    const QString folder = doc.GetPathName().isEmpty()
                               ? QDir::currentPath()
                               : QFileInfo(doc.GetPathName()).absolutePath();
    // An imported chart's title names its song, which may hold a slash.
    const QString proposed =
        QDir(folder).filePath(QString(stem).replace(QLatin1Char('/'), QLatin1Char('_')));
    // A pack can only be written as .ssc, so UCS is offered for a single chart only.
    const QString path = AskSaveFileNameByFilter(
        owner, QCoreApplication::translate("ChartExchange", "내보내기"), proposed,
        pack ? QStringList{SscFilter()} : QStringList{SscFilter(), UcsFilter()});
    if (path.isEmpty()) return;
    exchange::ExportFileResult written;
    // The writer numbers the charts of a pack; the user knows them by their
    // window titles.
    QList<const CStepwrightDoc*> docs{&doc};
    // This order is the one the charts are handed to the writer in, with the exported document
    // first. The numbers in notices and refusals are resolved against it, so both lists must stay
    // in step.
    docs.append(sameSong);
    const auto chartTitle = [&docs](int chart) {
        // With three documents, number 3 gives docs[2], while 0 or 4 falls outside and gets a
        // generic label with the number.
        return chart >= 1 && chart <= docs.size()
                   ? docs[chart - 1]->GetTitle()
                   : QCoreApplication::translate("ChartExchange", "차트 %1").arg(chart);
    };
    if (pack) {
        std::vector<const ChartData*> charts;
        // These pointers refer to charts still owned by their documents, which must stay open
        // until the writer returns.
        for (const CStepwrightDoc* each : docs) charts.push_back(&each->Chart());
        written = exchange::ExportSongPackFile(charts, NativePath(path));
    } else {
        written = exchange::ExportChartFile(doc.Chart(), NativePath(path));
    }
    if (!written.ok) {
        ShowMessage(owner, QCoreApplication::translate("ChartExchange", "내보내지 못했습니다.\n%1")
                               .arg(Reason(written.refusal, chartTitle)));
        // Leaves before the status bar message, so that success is never reported for a refused
        // export.
        return;
    }
    // Said also when nothing was lost: a silent export leaves the user unsure.
    SayInStatusBar(owner, QCoreApplication::translate("ChartExchange", "내보냈습니다: %1")
                              .arg(QDir::toNativeSeparators(path)));
    ShowWarnings(owner,
                 QCoreApplication::translate("ChartExchange", "%1 파일에 옮기지 못한 것:")
                     .arg(QFileInfo(path).fileName()),
                 written.warnings, chartTitle);
}

}  // namespace stepwright
