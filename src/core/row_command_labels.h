#pragma once
// Short labels of a row's commands for the chart view, so that tempo and
// tick changes can be read at a glance: "|B150|" and "#BPM:150;" both give
// "B150", "#TICKCOUNT:8;" gives "T8". The value is shown as written, so a
// label never claims more precision than the file holds.

#include <string>
#include <string_view>
#include <vector>

namespace stepwright {

// The label of one command line; empty when the line is no row command.
std::wstring RowCommandLabel(std::wstring_view line);

// The labels of a row's lines in their order, separated by one space; lines
// that are no row command are left out.
std::wstring RowCommandsLabel(const std::vector<std::wstring>& lines);

}  // namespace stepwright
