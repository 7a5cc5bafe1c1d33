/*
 * Turns a chart into a captioned picture, either streamed to a PNG file or held in one image. Both
 * routes first pass through the same preparation, which checks the options, lays out the scene and
 * draws the caption once, and both draw through the same routine, which can paint any rectangle of
 * the picture. The file route cuts the picture into bands of rows and each band into chunks of
 * columns, gathers the chunks in one band buffer and hands that to the strip writer from top to
 * bottom. The file appears at its path only after the writer finishes.
 */
#include "render/picture_export.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "render/chart_scene.h"
#include "render/png_strip_writer.h"
#include "render/render_chart.h"

namespace stepwright {
namespace {

// A band is drawn this wide at a time: the painter stays well inside its
// coordinate range.
constexpr int kChunkWidth = 8192;

QImage CaptionStrip(const ChartData& chart, int64_t speed) {
    QImage strip(kCaptionWidth, kCaptionHeight, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setFont(QFont());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, kCaptionWidth, kCaptionHeight), Qt::AlignLeft | Qt::AlignTop,
                     PictureCaption(chart.Song, speed));
    return strip;
}

struct Picture {
    ChartScene scene;
    QImage caption;
    PaintOptions paint;
    int width = 0;
    int height = 0;
};

// Checks the options and lays the chart out; fills `result` when refused.
bool Prepare(const ChartData& chart, const PictureOptions& options, Picture& picture,
             PictureResult& result) {
    // Both limits are tested on the 64-bit values, before the casts to uint32_t and int below
    // could cut them short.
    if (options.speed < 1 || options.speed > 1'000'000) {
        result.error = "the speed must be at least 1";
        return false;
    }
    if (options.height < 1 || options.height > 1'000'000) {
        result.error = "the height must be between 1 and 1,000,000 pixels";
        return false;
    }
    const LayoutOptions layout{static_cast<uint32_t>(options.speed), options.doubles,
                               static_cast<uint32_t>(options.height)};
    picture.scene = ChartScene(chart, layout);
    if (!picture.scene.IsDrawable()) {
        result.heightTooSmall = true;
        result.error = "the height holds no measure at this speed";
        return false;
    }
    picture.width = picture.scene.ContentWidth();
    picture.height = static_cast<int>(options.height) + kCaptionHeight;
    if (picture.width <= 0) {
        result.error = "the picture would be wider than a PNG picture can be";
        return false;
    }
    picture.caption = CaptionStrip(chart, options.speed);
    // Cursor and anchor share one row, so no range lies between them.
    picture.paint.cursorRow = options.cursorRow;
    picture.paint.anchorRow = options.cursorRow;
    picture.paint.drawSelection = false;
    return true;
}

// Draws picture rows top .. top + image.height() - 1, drawing columns
// left .. left + image.width() - 1, into the image.
void DrawPart(const ChartData& chart, const Picture& picture, int left, int top, QImage& image) {
    image.fill(Qt::white);
    QPainter painter(&image);
    // Negative offsets crop the strip, so a band or chunk edge may run through the caption and the
    // pieces still join up.
    if (top < kCaptionHeight && left < kCaptionWidth)
        painter.drawImage(QPoint(-left, -top), picture.caption);
    // The clip is set before the translation and therefore stays in image coordinates.
    painter.setClipRect(image.rect());
    // Chart row 0 belongs on picture row 20: a band starting at row 559 shifts the chart by -539.
    // The horizontal offset is passed as regionX instead of being added to the transform.
    painter.translate(0, kCaptionHeight - top);
    PaintOptions paint = picture.paint;
    paint.regionX = left;
    paint.regionWidth = image.width();
    RenderChart(painter, chart, picture.scene, paint);
}

}  // namespace

// The arguments are filled in together in one pass, so a title that itself contains "%2" is left
// as it is.
QString PictureCaption(const SongInfo& song, int64_t speed) {
    // In the interface's language; the command-line tool installs no
    // translator, so its pictures keep the Korean caption.
    return QCoreApplication::translate("PictureCaption", "%1 %2 BPM %3배속")
        .arg(QString::fromStdWString(song.TITLE), QString::fromStdWString(song.BPM),
             QString::number(speed));
}

PictureResult ExportPicture(const ChartData& chart, const PictureOptions& options,
                            const std::filesystem::path& path, const PictureProgress& progress,
                            int64_t bandBytes) {
    PictureResult result;
    Picture picture;
    if (!Prepare(chart, options, picture, result)) return result;
    PngStripWriter writer;
    if (!writer.Open(path, static_cast<uint32_t>(picture.width),
                     static_cast<uint32_t>(picture.height), &result.error))
        return result;

    // 64-bit arithmetic, because the band's byte count is worked out from this value.
    const int64_t rowBytes = int64_t{picture.width} * 3;
    // A picture 10,000 pixels wide has 30,000 bytes a row, so the default 16 MiB gives bands of
    // 559 rows. The lower limit keeps one row per band even when a single row exceeds the budget.
    const int bandHeight =
        static_cast<int>(std::clamp<int64_t>(bandBytes / rowBytes, 1, picture.height));
    std::vector<uint8_t> band(static_cast<size_t>(rowBytes * bandHeight));
    QImage chunk;
    for (int top = 0; top < picture.height; top += bandHeight) {
        const int rows = std::min(bandHeight, picture.height - top);
        for (int left = 0; left < picture.width; left += kChunkWidth) {
            const int width = std::min(kChunkWidth, picture.width - left);
            // The image is reused while its size holds; the last column chunk and the last band
            // are usually smaller.
            if (chunk.width() != width || chunk.height() != rows)
                chunk = QImage(width, rows, QImage::Format_RGB888);
            DrawPart(chart, picture, left, top, chunk);
            // Copied row by row because QImage pads each scan line to a multiple of four bytes,
            // while the band's rows are packed without gaps.
            for (int y = 0; y < rows; ++y)
                std::copy_n(chunk.constScanLine(y), width * 3,
                            band.data() + y * rowBytes + int64_t{left} * 3);
        }
        // A failed write has already abandoned the file inside the writer, so returning is enough.
        if (!writer.WriteRows(band.data(), static_cast<uint32_t>(rows),
                              static_cast<size_t>(rowBytes), &result.error))
            return result;
        // Called after each band is written; the last call reports 1, and returning false even
        // then discards the picture, since Finish has not run yet.
        if (progress && !progress(double(top + rows) / picture.height)) {
            writer.Abandon();
            result.cancelled = true;
            result.error = "cancelled";
            return result;
        }
    }
    result.ok = writer.Finish(&result.error);
    return result;
}

// Draws everything in one call without bands or chunks. The reason for a refusal is dropped: the
// caller sees only a null image.
QImage RenderPicture(const ChartData& chart, const PictureOptions& options) {
    PictureResult result;
    Picture picture;
    if (!Prepare(chart, options, picture, result)) return {};
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    // Null when the pixels could not be allocated.
    if (image.isNull()) return {};
    DrawPart(chart, picture, 0, 0, image);
    return image;
}

}  // namespace stepwright
