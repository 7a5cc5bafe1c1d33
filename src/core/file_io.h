#pragma once
// Whole-file reading and atomic writing. Both return an error text instead of
// throwing; the text names the file and the reason.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace stepwright {

// Reads a whole file, refusing files larger than maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string* error);

// Writes to a temporary file in the target's folder, flushes it to disk and
// renames it over the target, so the old file stays whole unless the new one
// is complete. A symbolic link is followed, not replaced. Empty on success.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace stepwright
