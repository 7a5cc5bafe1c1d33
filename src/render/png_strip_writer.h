#pragma once
// Writes a 24-bit RGB PNG a few pixel rows at a time, so that a picture far
// larger than memory can be written as it is drawn. The file is written
// under a temporary name in the target's folder and renamed over the target
// only when complete: a failed or abandoned picture leaves no partial file
// and the old file untouched.

#include <cstdint>
#include <filesystem>
#include <string>

namespace stepwright {

class PngStripWriter {
public:
    PngStripWriter() = default;
    PngStripWriter(const PngStripWriter&) = delete;
    PngStripWriter& operator=(const PngStripWriter&) = delete;
    // Abandons an unfinished picture.
    ~PngStripWriter();

    // False, with the reason, when the temporary file cannot be made.
    bool Open(const std::filesystem::path& path, uint32_t width, uint32_t height,
              std::string* error);
    // Rows of width x 3 bytes (red, green, blue), `rowStride` bytes apart.
    bool WriteRows(const uint8_t* rows, uint32_t count, size_t rowStride, std::string* error);
    // After the last row: completes the file and puts it in place.
    bool Finish(std::string* error);
    // Removes the temporary file; the target stays as it was.
    void Abandon();

private:
    struct Png;
    bool Fail(std::string* error, const std::string& why);

    Png* png_ = nullptr;
    std::FILE* file_ = nullptr;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    uint32_t written_ = 0;
};

}  // namespace stepwright
