// The chart view's picture export.

#include <QDir>
#include <QFileInfo>

#include "app/view/picture_export_runner.h"
#include "app/dialogs/ptn_to_pic_dlg.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"

namespace stepwright {

// The picture is drawn from the chart and options; the view's speed and
// window stay as they are.
void CStepwrightView::OnExportPicture() {
    const QString chartPath = GetDocument()->GetPathName();
    const QString folder =
        chartPath.isEmpty() ? QDir::currentPath() : QFileInfo(chartPath).absolutePath();
    PtnToPic dialog(
        folder,
        [this](const QString& path, int64_t height, int64_t speed) {
            const PictureOptions options{speed, height, m_bDouble,
                                         static_cast<int32_t>(m_nCursorRow)};
            RunPictureExport(this, GetDocument()->Chart(), options, path);
        },
        window());
    dialog.exec();
}

}  // namespace stepwright
