#pragma once
// Command-line words of stepwright-cli: positional arguments and --options.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace stepwright::cli {

// Bad usage: the message goes to stderr with the usage hint, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Options {
public:
    // flags: options without a value; every other --option takes one.
    Options(const std::vector<std::string>& words,
            const std::vector<std::string>& allowedValueOptions,
            const std::vector<std::string>& allowedFlags);

    const std::vector<std::string>& Positional() const { return positional_; }
    bool Flag(const std::string& name) const;
    std::optional<std::string> Value(const std::string& name) const;
    // A whole number in [minimum, maximum]; the option's default when absent.
    std::optional<int64_t> Number(const std::string& name, int64_t minimum, int64_t maximum) const;
    // --single / --double; nothing when neither is given.
    std::optional<bool> Doubles() const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> flags_;
};

struct RowRange {
    int32_t first;
    int32_t last;
};
// "FIRST:LAST", both included, within a chart of rowCount rows.
RowRange ParseRowRange(const std::string& text, int32_t rowCount);

}  // namespace stepwright::cli
