#pragma once
// Whole-file reading and atomic writing. Both return an error text instead of
// throwing; the text names the file and the reason. The variants with a
// FileFailure give the reason as a fact, for callers that word it themselves.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stepwright {

struct FileFailure {
    enum class Step { Open, Read, Save, TooLarge };
    Step step = Step::Open;
    std::string path;
    int error = 0;        // the system's error number; 0 for TooLarge
    std::string message;  // the system's text for it, in the C library's language
    uint64_t bytes = 0;   // TooLarge: the file's size when known before reading it
};

// "cannot open \"PATH\": REASON" and the like.
std::string FailureText(const FileFailure& failure);

// Reads a whole file, refusing files larger than maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes,
                                         std::string* error);
std::optional<std::string> ReadWholeFileOrFail(const std::filesystem::path& path, size_t maxBytes,
                                               FileFailure* failure);

// What ReadFileByLines hands over: a piece of the file that ends after a line
// break, or at the end of the file (the last piece, maybe empty), and where
// in the file it starts.
struct FilePiece {
    std::string_view bytes;
    size_t offset = 0;
    bool last = false;
};

// Reads a file through one small reused buffer, a piece of whole lines at a
// time, so a long file never sits in memory whole. onSize learns the
// file's size before the first piece. onPiece returns false to stop (then the
// result is false and error untouched). Files larger than maxBytes are
// refused.
bool ReadFileByLines(const std::filesystem::path& path, size_t maxBytes,
                     const std::function<void(size_t sizeHint)>& onSize,
                     const std::function<bool(const FilePiece&)>& onPiece, std::string* error);
bool ReadFileByLinesOrFail(const std::filesystem::path& path, size_t maxBytes,
                           const std::function<void(size_t sizeHint)>& onSize,
                           const std::function<bool(const FilePiece&)>& onPiece,
                           FileFailure* failure);

// Writes to a temporary file in the target's folder, flushes it to disk and
// renames it over the target, so the old file stays whole unless the new one
// is complete. A symbolic link is followed, not replaced. Empty on success.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Nothing on success.
std::optional<FileFailure> WriteFileAtomicallyOrFail(const std::filesystem::path& path,
                                                     std::string_view bytes);

}  // namespace stepwright
