#pragma once
// The picture of a whole chart: a caption line (title, tempo, speed) above
// the chart drawing without the selection, every column side by side, at a
// chosen speed and column height, written as a 24-bit PNG. It is drawn and
// encoded a band of pixel rows at a time, so a chart whose picture would
// take gigabytes exports in a few megabytes.

#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/chart_data.h"

namespace stepwright {

struct PictureOptions {
    int64_t speed = 3;
    int64_t height = 768;  // column height; the picture is 20 rows taller
    bool doubles = false;
    int32_t cursorRow = 0;  // its row-command mark is drawn in the cursor colour
};

struct PictureResult {
    bool ok = false;
    bool heightTooSmall = false;  // the height holds no measure at the speed
    bool cancelled = false;
    std::string error;  // why, when not ok
};

inline constexpr int kCaptionHeight = 20;
inline constexpr int kCaptionWidth = 600;

// "TITLE BPM BPM speed배속".
QString PictureCaption(const SongInfo& song, int64_t speed);

// Called with the part done, from 0 to 1; returning false cancels.
using PictureProgress = std::function<bool(double done)>;

// Pixels drawn and encoded at a time: each band of rows walks the whole
// chart again, so a band is as tall as this allows.
inline constexpr int64_t kPictureBandBytes = 16 << 20;

// Writes the picture to `path`, replacing a file there only when the new
// one is complete. Needs a QGuiApplication for the caption's font.
PictureResult ExportPicture(const ChartData& chart, const PictureOptions& options,
                            const std::filesystem::path& path, const PictureProgress& progress = {},
                            int64_t bandBytes = kPictureBandBytes);

// The whole picture in memory, for small charts and tests; a null image
// when it cannot be made.
QImage RenderPicture(const ChartData& chart, const PictureOptions& options);

}  // namespace stepwright
