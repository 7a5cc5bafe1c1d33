#pragma once
// Texts that people read (labels, messages) are written in Korean. The editor
// may show them in another language: it sets a translator that looks each one
// up by its context and Korean source text. Without one (the command-line
// tool, the core's tests) they stay Korean. The translation tools collect the
// pairs from the calls of TranslatedText, so both arguments must be literals.

#include <string>
#include <vector>

namespace stepwright {

// Returns the text for `source` (UTF-8) in the shown language, as UTF-8.
using TextTranslator = std::string (*)(const char* context, const char* source);

// nullptr shows the sources as they are.
void SetTextTranslator(TextTranslator translator);

std::wstring TranslatedText(const char* context, const char* source);

// `format` with %1 ... %9 replaced by the arguments in order, in one pass, so
// that an argument holding "%2" stays as it is; a placeholder without its
// argument stays too.
std::wstring FillArgs(const std::wstring& format, const std::vector<std::wstring>& args);
std::string FillArgs(const std::string& format, const std::vector<std::string>& args);

}  // namespace stepwright
