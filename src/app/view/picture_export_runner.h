#pragma once
// Writes a chart's picture from the editor: a progress dialog with Cancel
// for long charts, and a message for whatever the picture could not be.

#include <QString>

#include "render/picture_export.h"

class QWidget;

namespace stepwright {

// True when the picture was written.
bool RunPictureExport(QWidget* owner, const ChartData& chart, const PictureOptions& options,
                      const QString& path);

}  // namespace stepwright
