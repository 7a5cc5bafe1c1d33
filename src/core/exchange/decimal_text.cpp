/*
 * Writes numbers as short decimal text and reads them back under strict rules. The writers all end
 * in DecimalText, which works on an integer fraction, so its digits are exact up to the one
 * rounding step. The parsers trim blanks, demand that the whole remaining text matches, and return
 * nothing for anything else instead of a partial value.
 */
#include "core/exchange/decimal_text.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace stepwright::exchange {
namespace {

// Takes nonnegative values only; the loop would give an empty string for a negative one, so
// DecimalText passes magnitudes.
std::string WholeText(Int128 value) {
    if (value == 0) return "0";
    std::string digits;
    while (value > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return digits;
}

}  // namespace

// The denominator must be positive. By default halves round away from zero; with roundUp any
// remainder moves the value up, which for a negative number means leaving its magnitude cut off.
std::string DecimalText(Int128 numerator, Int128 denominator, int decimals, bool roundUp) {
    const bool negative = numerator < 0;
    Int128 magnitude = negative ? -numerator : numerator;
    Int128 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Scaled value in units of 10^-decimals; the products stay far inside
    // 128 bits for the tempo products, beats and nanoseconds written here.
    const Int128 whole = magnitude / denominator;
    // Only the rest is scaled, which keeps the product smaller than scaling the whole numerator
    // would.
    const Int128 rest = magnitude % denominator;
    Int128 scaled = rest * scale / denominator;
    const Int128 remainder = rest * scale % denominator;
    if (remainder != 0) {
        const bool up = roundUp ? !negative : remainder * 2 >= denominator;
        if (up) ++scaled;
    }
    Int128 units = whole;
    // Rounding can fill the fraction: 1999/1000 with two decimals gives 99 and remainder 900,
    // rounds to 100, and becomes 2.
    if (scaled >= scale) {
        units += 1;
        scaled -= scale;
    }
    std::string text = WholeText(units);
    if (scaled != 0) {
        std::string fraction = WholeText(scaled);
        // Restores the leading zeros the integer lost: 1/20 with three decimals is 50, padded to
        // "050" and then stripped to "0.05".
        fraction.insert(fraction.begin(), static_cast<size_t>(decimals) - fraction.size(), '0');
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    // A negative value that rounds to zero is written "0", not "-0".
    if (negative && text != "0") text.insert(text.begin(), '-');
    return text;
}

std::string ValueText(long double value) {
    // Digits past the third decimal are cut off here, not rounded. Larger values take the exponent
    // form, for example "2.5e20".
    if (std::fabs(value) < 1e15L) return DecimalText(static_cast<Int128>(value * 1000), 1000, 3);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const long double mantissa = value / std::pow(10.0L, exponent);
    return DecimalText(static_cast<Int128>(std::round(mantissa * 1000)), 1000, 3) + "e" +
           std::to_string(exponent);
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<long double> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    // Only plain decimals: no "inf", "nan" or hexadecimal forms, which no
    // chart holds and which strtold would take.
    if (text.empty() || text.size() > 64) return std::nullopt;
    size_t i = 0, digits = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, a lone "." or sign does
    // not.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t start = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (i == start) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // The plain strtold follows the program's locale, where the decimal point may be a comma. The
    // locale object is created once and kept for later calls.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (cLocale == nullptr) return std::nullopt;
    // strtold_l needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    const long double value = strtold_l(copy.c_str(), nullptr, cLocale);
    // A well-formed number can still overflow to infinity through its exponent.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> ParseWhole(std::string_view text, int64_t minimum, int64_t maximum) {
    text = Trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Eighteen digits always fit in int64_t, so the loop below cannot overflow. Leading zeros
    // count towards the eighteen.
    if (i == text.size() || text.size() - i > 18) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

std::string TempoText(int64_t product, int32_t tick) {
    // Rounded up, so that tick x value is at least the product, with six
    // decimals more than the tick count has digits, so that it stays below
    // the product + 1.
    tick = tick < 1 ? 1 : tick;
    // Product 1000 with tick 3 gives 333.3333334, and three times that is 1000.0000002. With tick
    // 48 there are eight decimals, so rounding adds less than 48 x 10^-8 to the product.
    int decimals = 7;
    for (int32_t t = tick; t >= 10; t /= 10) ++decimals;
    return DecimalText(product, tick, decimals, true);
}

}  // namespace stepwright::exchange
