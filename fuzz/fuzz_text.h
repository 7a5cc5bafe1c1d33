#pragma once
// Fuzz input as wide text, one character per byte, so that line breaks,
// digits and bars are common.

#include <boost/regex.hpp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

inline std::wstring FuzzText(const uint8_t* data, size_t size) {
    std::wstring text;
    text.reserve(size);
    for (size_t i = 0; i < size; ++i) text.push_back(static_cast<wchar_t>(data[i]));
    return text;
}

// The whole-text match of the reference pattern, when the regular-expression
// library can decide it: on some short texts it gives up on the pattern's
// backtracking and throws, which is why the validators work line by line.
inline std::optional<bool> ReferenceMatch(const std::wstring& text, const boost::wregex& pattern) {
    if (text.size() >= 400) return std::nullopt;
    try {
        return boost::regex_match(text, pattern);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}
