/*
 * Encodes the picture completely in memory first, so that a null image or a failed encoding
 * returns its reason before the file at the path is touched.
 */
#include "cli/png_file.h"

#include <QBuffer>
#include <QByteArray>

#include "core/file_io.h"

namespace stepwright::cli {

std::string WritePngFile(const QImage& image, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) return "cannot encode the picture";
    return WriteFileAtomically(path,
                               std::string_view(png.constData(), static_cast<size_t>(png.size())));
}

}  // namespace stepwright::cli
