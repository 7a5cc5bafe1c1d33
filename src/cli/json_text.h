#pragma once

#include <string>
#include <string_view>

namespace stepwright::cli {

// A JSON string literal (quotes included) of wide text, in UTF-8.
std::string JsonString(std::wstring_view text);

}  // namespace stepwright::cli
