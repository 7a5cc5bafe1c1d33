#pragma once
// The tag syntax of StepMania files: #TAG:value:value...; with // comments,
// backslash escapes and a '#' at a line start ending a tag whose ';' is
// missing.

#include <string>
#include <string_view>
#include <vector>

namespace stepwright::exchange {

struct MsdTag {
    std::string name;                 // upper case
    std::vector<std::string> values;  // the fields after the name
    size_t line = 1;                  // where the tag starts, for messages
};

// Never fails: text outside tags is ignored, as StepMania does.
std::vector<MsdTag> ParseMsd(std::string_view text);

}  // namespace stepwright::exchange
