/*
 * Reads files in pieces that end at line breaks and replaces files through a temporary copy and a
 * rename. Both ways of reading end in one loop, ReadFileByLinesOrFail: the whole-file reader
 * collects its pieces into a string, the piecewise one passes them on to the caller. Failures
 * travel as a FileFailure holding the step, path and errno, and the variants that return text word
 * it through FailureText. Errno has to be picked up right after the failing call, before another
 * call can change it.
 */
#include "core/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stepwright {
namespace fs = std::filesystem;
namespace {

FileFailure Failure(FileFailure::Step step, const fs::path& path, int err) {
    return {step, path.string(), err, std::strerror(err)};
}

// Owns one descriptor and closes it on every return path. Copying is deleted because two owners
// would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor does not close it
    // again.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// A write may take fewer bytes than asked, so the rest is offered again until nothing is left. On
// false, errno still holds the reason for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The process mask can only be read by setting it, hence the second call that puts it back. A mask
// of 022 gives 0644.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string FailureText(const FileFailure& failure) {
    const auto quoted = "\"" + failure.path + "\"";
    switch (failure.step) {
        case FileFailure::Step::Open: return "cannot open " + quoted + ": " + failure.message;
        case FileFailure::Step::Read: return "cannot read " + quoted + ": " + failure.message;
        case FileFailure::Step::Save: return "cannot save " + quoted + ": " + failure.message;
        // This step carries no system message, so its wording is built below from the size, if
        // known.
        case FileFailure::Step::TooLarge: break;
    }
    if (failure.bytes > 0)
        return quoted + " is too large to be a chart (" + std::to_string(failure.bytes) + " bytes)";
    return quoted + " is too large to be a chart";
}

std::optional<std::string> ReadWholeFile(const fs::path& path, size_t maxBytes,
                                         std::string* error) {
    FileFailure failure;
    std::optional<std::string> bytes = ReadWholeFileOrFail(path, maxBytes, &failure);
    if (!bytes && error) *error = FailureText(failure);
    return bytes;
}

bool ReadFileByLines(const fs::path& path, size_t maxBytes,
                     const std::function<void(size_t)>& onSize,
                     const std::function<bool(const FilePiece&)>& onPiece, std::string* error) {
    FileFailure failure;
    bool stopped = false;  // onPiece's own false leaves the error untouched
    const bool read = ReadFileByLinesOrFail(
        path, maxBytes, onSize,
        [&](const FilePiece& piece) {
            stopped = !onPiece(piece);
            return !stopped;
        },
        &failure);
    // After a stop by onPiece, failure still has its default values, and a text made from it would
    // name an open error that never happened.
    if (!read && !stopped && error) *error = FailureText(failure);
    return read;
}

std::optional<std::string> ReadWholeFileOrFail(const fs::path& path, size_t maxBytes,
                                               FileFailure* failure) {
    std::string bytes;
    const bool read = ReadFileByLinesOrFail(
        path, maxBytes, [&](size_t size) { bytes.reserve(size); },
        [&](const FilePiece& piece) {
            bytes.append(piece.bytes);
            return true;
        },
        failure);
    if (!read) return std::nullopt;
    return bytes;
}

bool ReadFileByLinesOrFail(const fs::path& path, size_t maxBytes,
                           const std::function<void(size_t)>& onSize,
                           const std::function<bool(const FilePiece&)>& onPiece,
                           FileFailure* error) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        if (error) *error = Failure(FileFailure::Step::Open, path, errno);
        return false;
    }
    // A directory can be opened read-only, so it is turned away here with its own error number.
    if (!S_ISREG(info.st_mode)) {
        if (error)
            *error =
                Failure(FileFailure::Step::Read, path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    auto tooLarge = [&] {
        if (error) *error = {FileFailure::Step::TooLarge, path.string()};
        return false;
    };
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        if (error)
            *error = {FileFailure::Step::TooLarge,
                      path.string(),
                      0,
                      {},
                      static_cast<uint64_t>(info.st_size)};
        return false;
    }
    onSize(static_cast<size_t>(info.st_size));

    constexpr size_t kReadBytes = 1 << 16;
    std::string buffer(2 * kReadBytes, '\0');
    size_t held = 0;    // bytes in the buffer not handed over yet
    size_t offset = 0;  // where the buffer's first byte lies in the file
    while (true) {
        // A line longer than the buffer makes room for itself.
        if (buffer.size() - held < kReadBytes)
            buffer.resize(std::max(2 * buffer.size(), held + kReadBytes));
        ssize_t got = ::read(fd.get(), buffer.data() + held, kReadBytes);
        if (got < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Failure(FileFailure::Step::Read, path, errno);
            return false;
        }
        // The end of the file hands over whatever is left, which is empty when the file ends in a
        // line break, and onPiece's answer becomes the result.
        if (got == 0) return onPiece({std::string_view(buffer.data(), held), offset, true});
        held += static_cast<size_t>(got);
        // The file can grow after its size was taken, so the limit is checked again on the bytes
        // really read.
        if (offset + held > maxBytes) return tooLarge();
        const void* lastBreak = ::memrchr(buffer.data(), '\n', held);
        if (!lastBreak) continue;
        size_t pieceBytes =
            static_cast<size_t>(static_cast<const char*>(lastBreak) - buffer.data()) + 1;
        if (!onPiece({std::string_view(buffer.data(), pieceBytes), offset, false})) return false;
        // The unfinished line moves to the front, which overwrites the piece just handed over:
        // onPiece must copy what it wants to keep. With 10 bytes held and the last break at index
        // 6, 7 are handed over, 3 move and offset grows by 7.
        std::memmove(buffer.data(), buffer.data() + pieceBytes, held - pieceBytes);
        held -= pieceBytes;
        offset += pieceBytes;
    }
}

std::string WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const std::optional<FileFailure> failure = WriteFileAtomicallyOrFail(path, bytes);
    return failure ? FailureText(*failure) : std::string();
}

std::optional<FileFailure> WriteFileAtomicallyOrFail(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) target = resolved;
    }
    struct stat existing {};
    bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return Failure(FileFailure::Step::Save, path, EISDIR);
    // Renaming needs write permission on the folder only, so without this check a read-only file
    // would be replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return Failure(FileFailure::Step::Save, path, errno);

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    FileDescriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0) return Failure(FileFailure::Step::Save, path, errno);
    const std::string temporary = pattern;
    // The error number comes in as an argument, taken before unlink can overwrite errno.
    auto fail = [&](int err) {
        ::unlink(temporary.c_str());
        return Failure(FileFailure::Step::Save, path, err);
    };
    if (!WriteAll(fd.get(), bytes)) return fail(errno);
    // mkstemp creates the file for its owner alone, so it takes over the old file's permissions,
    // or the usual ones for a new file.
    if (::fchmod(fd.get(), exists ? (existing.st_mode & 07777) : NewFileMode()) != 0)
        return fail(errno);
    if (::fsync(fd.get()) != 0) return fail(errno);
    // Closed by hand because close can still report a failed write, which must stop the rename.
    if (::close(fd.release()) != 0) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    // Make the rename itself durable; a failure here loses nothing.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

}  // namespace stepwright
