#pragma once
// A path as Qt holds it, in the bytes the system's file calls take (QFile's
// own encoding of file names), for the core's and the sound layer's files.

#include <QFile>
#include <QString>
#include <filesystem>

namespace stepwright {

inline std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace stepwright
