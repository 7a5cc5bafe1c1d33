/*
 * Reads the number at the front of a wide string and ignores whatever follows it. Both conversions
 * skip white space through the same helper; integers are then built digit by digit, while doubles
 * go through a narrow copy to the C library.
 */
#include "core/numbers.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace stepwright {
namespace {

bool IsCSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

size_t SkipSpace(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    return i;
}

}  // namespace

int32_t LeadingInteger(std::wstring_view text) {
    size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    int64_t value = 0;
    // The negative limit is one larger, 2147483648 against 2147483647, so that INT32_MIN itself
    // can be read.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - L'0');
        // Clamping after each digit keeps value * 10 + 9 far inside 64 bits, however long the run
        // of digits.
        if (value > limit) value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

int32_t DigitsValue(std::wstring_view digits) { return LeadingInteger(digits); }

double LeadingDouble(std::wstring_view text) {
    // strtod_l with a private "C" locale object keeps '.' as the decimal point
    // without touching the process locale. Only ASCII can be part of a number.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    size_t start = SkipSpace(text);
    std::string ascii;
    // The first character outside ASCII, or a NUL, ends the copy.
    for (size_t i = start; i < text.size() && text[i] > 0 && text[i] < 0x80; ++i)
        ascii.push_back(static_cast<char>(text[i]));
    if (ascii.empty() || cLocale == nullptr) return 0.0;
    return strtod_l(ascii.c_str(), nullptr, cLocale);
}

}  // namespace stepwright
