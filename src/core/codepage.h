#pragma once
// Conversion between wide text and the Korean code page 949 that chart files
// use, and UTF-8 for the command line. Independent of the process locale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stepwright {

// Decodes code page 949. On bytes that are not valid code page 949 returns
// nothing and, when asked, the offset of the first bad byte.
std::optional<std::wstring> DecodeCp949(std::string_view bytes, size_t* badOffset = nullptr);
// The same, reading as a text file does: a CR directly before an LF is
// dropped (any other CR stays).
std::optional<std::wstring> DecodeCp949Text(std::string_view bytes, size_t* badOffset = nullptr);
// The same into a caller's buffer with room for bytes.size() characters
// (reused piece after piece, never cleared); returns how many it holds.
std::optional<size_t> DecodeCp949Text(std::string_view bytes, wchar_t* text,
                                      size_t* badOffset = nullptr);

// Decodes UTF-8 strictly (no overlong forms, surrogates or values past
// U+10FFFF), reading as a text file does: a CR directly before an LF is
// dropped. Into a caller's buffer with room for bytes.size() characters;
// returns how many it holds, or nothing and the offset of the first bad byte.
std::optional<size_t> DecodeUtf8Text(std::string_view bytes, wchar_t* text,
                                     size_t* badOffset = nullptr);

// Whether code page 949 bytes use a pair outside KS X 1001 (lead or trail
// below 0xA1): the extension that real Korean text rarely needs but that
// UTF-8 Hangul, misread as code page 949, nearly always lands in.
bool UsesCp949Extension(std::string_view bytes);
// Whether the bytes are strict UTF-8 with at least one multi-byte sequence.
bool IsMultibyteUtf8(std::string_view bytes);

// Encodes to code page 949; characters it cannot hold become '?', counted in
// *replaced when asked.
std::string EncodeCp949(std::wstring_view text, size_t* replaced = nullptr);

std::string ToUtf8(std::wstring_view text);
// Invalid UTF-8 sequences become U+FFFD.
std::wstring FromUtf8(std::string_view text);

}  // namespace stepwright
