/*
 * Streams RGB rows through libpng into a temporary file that takes the target's place at the end.
 * The order is Open, WriteRows until every row is in, then Finish; Open may be called again and
 * drops whatever was unfinished. Every failure goes through one helper that composes the message
 * and then abandons the picture, so after an error the writer holds no open file. Errors inside
 * libpng arrive by longjmp, which is why each method that calls it sets its own jump point first.
 */
#include "render/png_strip_writer.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace stepwright {

struct PngStripWriter::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
    // Registered with libpng as its error pointer; the size must match the limit used in
    // OnPngError.
    char message[256] = {};
};

namespace {

// libpng reports through these and then jumps back to the setjmp of the call.
void OnPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(state, 256, "%s", message);
    png_longjmp(png, 1);
}
// An empty handler keeps libpng from printing its warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

std::string SystemReason() { return std::strerror(errno); }

}  // namespace

PngStripWriter::~PngStripWriter() { Abandon(); }

// The reason is already a string of its own when this runs, so Abandon may free the libpng message
// it was copied from. The target path survives Abandon.
bool PngStripWriter::Fail(std::string* error, const std::string& why) {
    if (error) *error = target_.string() + ": " + why;
    Abandon();
    return false;
}

bool PngStripWriter::Open(const std::filesystem::path& path, uint32_t width, uint32_t height,
                          std::string* error) {
    Abandon();
    target_ = path;
    std::error_code ignored;
    // A symbolic link is followed: the picture replaces what it points to.
    if (std::filesystem::is_symlink(path, ignored))
        target_ = std::filesystem::canonical(path, ignored);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return Fail(error, "a PNG picture cannot have that size");
    // The temporary file sits beside the target so that the final rename stays within one file
    // system. For "song.png" the pattern is ".song.png.XXXXXX", and mkstemp replaces the X's in
    // place.
    std::string name =
        (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    if (target_.parent_path().empty()) name = "." + target_.filename().string() + ".XXXXXX";
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return Fail(error, SystemReason());
    // Recorded only once the file exists, so Abandon removes nothing that was not created here.
    temporary_ = name;
    // mkstemp makes the file private; a picture gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    // With a umask of 022 this gives 0644.
    fchmod(descriptor, 0666 & ~mask);
    file_ = fdopen(descriptor, "wb");
    if (!file_) {
        // No stream took over the descriptor, so Abandon would not close it.
        close(descriptor);
        return Fail(error, SystemReason());
    }
    png_ = new Png;
    png_->write =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, png_->message, OnPngError, OnPngWarning);
    if (png_->write) png_->info = png_create_info_struct(png_->write);
    // Covers both allocations: without the write struct, info is still null.
    if (!png_->info) return Fail(error, "out of memory");
    // The jump point must belong to a function that is still running, so it cannot be set once for
    // the whole picture.
    if (setjmp(png_jmpbuf(png_->write))) return Fail(error, png_->message);
    png_init_io(png_->write, file_);
    // libpng stops at a million pixels a side by default; a long chart's
    // picture is wider, and PNG itself allows 2^31 - 1.
    png_set_user_limits(png_->write, 0x7fffffff, 0x7fffffff);
    png_set_IHDR(png_->write, png_->info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_->write, png_->info);
    width_ = width;
    height_ = height;
    written_ = 0;
    return true;
}

bool PngStripWriter::WriteRows(const uint8_t* rows, uint32_t count, size_t rowStride,
                               std::string* error) {
    if (!png_) return Fail(error, "no picture is open");
    // Subtracting avoids the overflow that adding count to written_ could cause; written_ never
    // exceeds height_.
    if (count > height_ - written_) return Fail(error, "more rows than the picture has");
    if (setjmp(png_jmpbuf(png_->write))) return Fail(error, png_->message);
    for (uint32_t row = 0; row < count; ++row)
        png_write_row(png_->write, const_cast<png_bytep>(rows + row * rowStride));
    written_ += count;
    if (std::ferror(file_)) return Fail(error, SystemReason());
    return true;
}

bool PngStripWriter::Finish(std::string* error) {
    if (!png_) return Fail(error, "no picture is open");
    // Finishing early discards the picture instead of leaving it open for more rows.
    if (written_ != height_) return Fail(error, "the picture is incomplete");
    if (setjmp(png_jmpbuf(png_->write))) return Fail(error, png_->message);
    png_write_end(png_->write, png_->info);
    png_destroy_write_struct(&png_->write, &png_->info);
    delete png_;
    png_ = nullptr;
    // The data is forced to disk before the rename, so the target's name never passes to a file
    // whose contents were not yet stored.
    const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const int closed = std::fclose(file_);
    // Cleared even when closing failed, because Abandon would otherwise close the stream twice.
    file_ = nullptr;
    if (!flushed || closed != 0) return Fail(error, SystemReason());
    std::error_code renamed;
    std::filesystem::rename(temporary_, target_, renamed);
    if (renamed) return Fail(error, renamed.message());
    temporary_.clear();
    return true;
}

// Each resource is tested and reset, so repeated calls do nothing more. libpng's state goes before
// the stream it writes to.
void PngStripWriter::Abandon() {
    if (png_) {
        png_destroy_write_struct(&png_->write, &png_->info);
        delete png_;
        png_ = nullptr;
    }
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

}  // namespace stepwright
