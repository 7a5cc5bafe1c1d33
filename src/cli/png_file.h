#pragma once
// A small picture (thumbnail, waveform) written as a PNG file atomically: the
// old file stays whole unless the new one is complete.

#include <QImage>
#include <string>

namespace stepwright::cli {

// Empty on success, else the reason.
std::string WritePngFile(const QImage& image, const std::string& path);

}  // namespace stepwright::cli
