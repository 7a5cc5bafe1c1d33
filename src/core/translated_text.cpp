/*
 * Looks up a text through one process-wide translator, held in an atomic pointer, and fills
 * numbered placeholders in a text. Both FillArgs overloads go through the same template, so wide
 * and narrow strings follow the same rules.
 */
#include "core/translated_text.h"

#include <atomic>

#include "core/codepage.h"

namespace stepwright {
namespace {

// Set once by the editor's start and on a change of language, read from
// wherever a text is made.
std::atomic<TextTranslator> g_translator{nullptr};

template <class String>
String Fill(const String& format, const String* args, size_t count) {
    String text;
    text.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const auto next = i + 1 < format.size() ? format[i + 1] : 0;
        // With two arguments, "%2" gives index 1 and is replaced, while "%3" gives index 2, fails
        // the count test and is copied unchanged. Only one digit is read, so "%12" is argument 1
        // followed by "2".
        if (format[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < count) {
            text += args[next - '1'];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) { g_translator.store(translator); }

std::wstring TranslatedText(const char* context, const char* source) {
    // Loaded once, so that the null test and the call see the same pointer even if another thread
    // stores a new one between them.
    const TextTranslator translator = g_translator.load();
    return FromUtf8(translator ? translator(context, source) : std::string(source));
}

std::wstring FillArgs(const std::wstring& format, const std::vector<std::wstring>& args) {
    return Fill(format, args.data(), args.size());
}

std::string FillArgs(const std::string& format, const std::vector<std::string>& args) {
    return Fill(format, args.data(), args.size());
}

}  // namespace stepwright
