/*
 * Runs ExportPicture under a window-modal progress dialog and turns its result into a bool and, on
 * failure, one message. The progress callback both moves the bar and carries Cancel back to the
 * export.
 */
#include "app/view/picture_export_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>

#include "app/view/freed_memory.h"
#include "app/dialogs/user_prompts.h"
#include "app/document/native_path.h"

namespace stepwright {

bool RunPictureExport(QWidget* owner, const ChartData& chart, const PictureOptions& options,
                      const QString& path) {
    QProgressDialog progress(
        QCoreApplication::translate("PictureExportRunner", "그림을 만들고 있습니다..."),
        QCoreApplication::translate("PictureExportRunner", "취소"), 0, 1000, owner);
    progress.setWindowTitle(QStringLiteral("PTN TO PIC"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Otherwise reaching 1000 would reset and hide the dialog before the export returns.
    progress.setAutoReset(false);
    const PictureResult result = ExportPicture(chart, options, NativePath(path), [&](double done) {
        // With a modal dialog setValue also processes events, so a Cancel click is seen here; done
        // at 0.25 sets 250.
        progress.setValue(static_cast<int>(done * 1000));
        return !progress.wasCanceled();
    });
    progress.close();
    // The picture's bands are large enough to stay resident otherwise.
    ReturnFreedMemorySoon();
    // A cancel returns false without a message.
    if (result.ok || result.cancelled) return result.ok;
    // Speed is tested first, so speed 0 with height 0 reports only the speed.
    if (options.speed < 1)
        ShowMessage(owner, QCoreApplication::translate("PictureExportRunner",
                                                       "배속은 1 이상이어야 합니다."));
    else if (result.heightTooSmall || options.height < 1)
        ShowMessage(owner,
                    QCoreApplication::translate("PictureExportRunner", "세로값이 너무 작습니다."));
    else
        ShowMessage(owner,
                    QCoreApplication::translate("PictureExportRunner",
                                                "%1 그림 파일을 저장하지 못했습니다.\n%2")
                        .arg(QDir::toNativeSeparators(path), QString::fromStdString(result.error)));
    return false;
}

}  // namespace stepwright
