#pragma once
// Why a row-command editor text is refused, and on which line, so that the
// refusal can point the user at the line to fix instead of leaving them to
// guess. Agrees with IsValidCommandText: a fault is found exactly when that
// validator refuses the text.

#include <cstddef>
#include <optional>
#include <string_view>

namespace stepwright {

enum class CommandFault {
    NoCommand,         // only line breaks
    Blanks,            // blanks before or after the command
    UnknownBarLetter,  // "|" not followed by B, T, D or E
    UnknownHashWord,   // "#" not followed by BPM:, TICKCOUNT:, DELAY: or DELAYBEAT:
    MissingBarEnd,     // bar form without its closing "|"
    MissingSemicolon,  // hash form without its closing ";"
    MissingValue,      // nothing between the command and its end
    MisplacedPoint,    // a point first, last or twice in the value
    NotDigit,          // a character in the value that is no digit or point
    NotCommand,        // neither form at all (a step row, a word)
};

struct CommandTextFault {
    size_t line = 0;  // 1-based among the CR LF separated lines; 0 for NoCommand
    CommandFault fault = CommandFault::NotCommand;
};

// The first fault of a non-empty editor text (CR LF line breaks), or nothing
// when the text is accepted.
std::optional<CommandTextFault> FindCommandTextFault(std::wstring_view text);

}  // namespace stepwright
