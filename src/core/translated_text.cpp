#include "core/translated_text.h"

#include <atomic>
#include <vector>

#include "core/codepage.h"

namespace stepwright {
namespace {

// Set once by the editor's start and on a change of language, read from
// wherever a text is made.
std::atomic<TextTranslator> g_translator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) { g_translator.store(translator); }

std::wstring TranslatedText(const char* context, const char* source) {
    const TextTranslator translator = g_translator.load();
    return FromUtf8(translator ? translator(context, source) : std::string(source));
}

std::wstring FillArgs(const std::wstring& format, std::initializer_list<std::wstring> args) {
    const std::vector<std::wstring> values(args);
    std::wstring text;
    text.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const wchar_t next = i + 1 < format.size() ? format[i + 1] : L'\0';
        if (format[i] == L'%' && next >= L'1' && next <= L'9' &&
            static_cast<size_t>(next - L'1') < values.size()) {
            text += values[static_cast<size_t>(next - L'1')];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace stepwright
