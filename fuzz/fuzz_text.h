#pragma once
// Fuzz input as wide text, one character per byte, so that line breaks,
// digits and bars are common.

#include <cstdint>
#include <string>

inline std::wstring FuzzText(const uint8_t* data, size_t size) {
    std::wstring text;
    text.reserve(size);
    for (size_t i = 0; i < size; ++i) text.push_back(static_cast<wchar_t>(data[i]));
    return text;
}
