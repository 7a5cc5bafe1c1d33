#pragma once
// Decimal numbers as the exchange formats write and read them, independent
// of the process locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact_sum.h"

namespace stepwright::exchange {

// numerator / denominator (denominator > 0) with at most `decimals` digits
// after the point, rounded to the nearest (or up, towards +infinity), without
// trailing zeros: "150", "150.5", "-0.25".
std::string DecimalText(Int128 numerator, Int128 denominator, int decimals, bool roundUp = false);

// A finite value for a message, to three decimals; past the range that
// holds exactly, as a mantissa and a power of ten ("9.5e61").
std::string ValueText(long double value);

// A finite decimal number, blanks around it allowed; nothing when the text is
// anything else.
std::optional<long double> ParseDecimal(std::string_view text);
// A whole number in [minimum, maximum], blanks around it allowed.
std::optional<int64_t> ParseWhole(std::string_view text, int64_t minimum, int64_t maximum);

// The tempo text that a tempo command of the given tick count turns into
// exactly this tempo product: trunc(tick x value) == product.
std::string TempoText(int64_t product, int32_t tick);

// Blanks (space, tab, CR, LF) cut from both ends.
std::string_view Trimmed(std::string_view text);

}  // namespace stepwright::exchange
