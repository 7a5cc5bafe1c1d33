#pragma once
// Number conversions of the chart format, independent of the process locale.

#include <cstdint>
#include <string_view>

namespace stepwright {

// Like the C library's wide atoi: leading white space skipped, an optional
// sign, the digits up to the first non-digit; no digits give 0. Values beyond
// the 32-bit range saturate.
int32_t LeadingInteger(std::wstring_view text);

// A run of decimal digits as a non-negative integer, saturating at INT32_MAX.
int32_t DigitsValue(std::wstring_view digits);

// Like the C library's wide string-to-double conversion in the "C" locale:
// leading white space skipped, the longest numeric prefix taken ('.' as the
// decimal point, exponents, "inf", "nan" and hexadecimal forms included),
// 0 when there is none.
double LeadingDouble(std::wstring_view text);

}  // namespace stepwright
