#include "app/dialogs/field_numbers.h"

#include <limits>
#include <optional>

namespace stepwright {
namespace {

// The leading number, or nothing when no digit follows the blanks (and the
// sign). Past eleven digits it is out of every range a field takes.
std::optional<int64_t> LeadingNumber(const QString& text, bool allowMinus) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    const bool negative = allowMinus && i < text.size() && text[i] == QLatin1Char('-');
    if (negative) ++i;
    const qsizetype firstDigit = i;
    int64_t value = 0;
    // Only ASCII digits: QChar::isDigit() would take other scripts' digits.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 99'999'999'999) return std::nullopt;
    }
    if (i == firstDigit) return std::nullopt;
    return negative ? -value : value;
}

template <typename T>
T InRangeOrZero(std::optional<int64_t> value) {
    if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max())
        return 0;
    return static_cast<T>(*value);
}

}  // namespace

uint32_t ReadUnsignedField(const QString& text) {
    return InRangeOrZero<uint32_t>(LeadingNumber(text, false));
}

int32_t ReadSignedField(const QString& text) {
    return InRangeOrZero<int32_t>(LeadingNumber(text, true));
}

}  // namespace stepwright
