/*
 * Sorts command-line words into positional arguments, flags and option values once, in the
 * constructor; the accessors then only look things up. Names are checked against the lists a
 * command hands in, while a value's form and range are checked when Number or ParseRowRange reads
 * it. Bad input ends in a UsageError in either case.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>

namespace stepwright::cli {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The whole text must be one number: "12x", " 5", "+5" and a number too large for int64_t all give
// nothing, while "-5" is accepted and left to the caller's range check.
std::optional<int64_t> ParseInteger(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

Options::Options(const std::vector<std::string>& words,
                 const std::vector<std::string>& allowedValueOptions,
                 const std::vector<std::string>& allowedFlags) {
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // After "--" every word is a file, even one that starts with "--".
        if (word == "--" && !optionsEnded) {
            optionsEnded = true;
        } else if (optionsEnded || word.size() < 3 || word.rfind("--", 0) != 0) {
            // A word with a single dash, such as "-x", also lands here as a file name.
            positional_.push_back(word);
        } else if (Contains(allowedFlags, word)) {
            flags_.push_back(word);
        } else if (Contains(allowedValueOptions, word)) {
            if (i + 1 >= words.size()) throw UsageError(word + " needs a value");
            // The next word is taken whatever it looks like, so "--rows --single" makes "--single"
            // the value. An option given twice keeps its last value.
            values_[word] = words[++i];
        } else {
            throw UsageError("unknown option " + word);
        }
    }
    // Checked after the loop, so the order of the two words does not matter, and Doubles can rely
    // on at most one being set.
    if (Flag("--single") && Flag("--double"))
        throw UsageError("give --single or --double, not both");
}

bool Options::Flag(const std::string& name) const { return Contains(flags_, name); }

std::optional<std::string> Options::Value(const std::string& name) const {
    auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<int64_t> Options::Number(const std::string& name, int64_t minimum,
                                       int64_t maximum) const {
    // Absent and malformed are kept apart: an absent option gives nothing, so that callers can add
    // a default with value_or, but a bad value throws.
    std::optional<std::string> text = Value(name);
    if (!text) return std::nullopt;
    std::optional<int64_t> value = ParseInteger(*text);
    if (!value || *value < minimum || *value > maximum)
        throw UsageError(name + " takes a whole number from " + std::to_string(minimum) + " to " +
                         std::to_string(maximum) + ", not \"" + *text + "\"");
    return value;
}

std::optional<bool> Options::Doubles() const {
    if (Flag("--single")) return false;
    if (Flag("--double")) return true;
    return std::nullopt;
}

RowRange ParseRowRange(const std::string& text, int32_t rowCount) {
    size_t colon = text.find(':');
    std::optional<int64_t> first =
        colon == std::string::npos ? std::nullopt : ParseInteger(text.substr(0, colon));
    std::optional<int64_t> last =
        colon == std::string::npos ? std::nullopt : ParseInteger(text.substr(colon + 1));
    if (!first || !last)
        throw UsageError("--rows takes FIRST:LAST, for example 0:15, not \"" + text + "\"");
    // With 16 rows "0:15" passes and "0:16" does not. Since both ends lie between 0 and an int32_t
    // row count, the casts below lose nothing.
    if (*first < 0 || *first > *last || *last >= rowCount)
        throw UsageError("--rows " + text +
                         " is outside the chart's rows 0:" + std::to_string(rowCount - 1));
    return {static_cast<int32_t>(*first), static_cast<int32_t>(*last)};
}

}  // namespace stepwright::cli
