/*
 * Splits the text in a single pass over its characters. Outside a tag it only looks for '#';
 * inside one, characters gather in a field that ':' closes and ';' or the end of the text closes
 * along with the tag. The closing step takes the first field as the name and upper-cases its ASCII
 * letters.
 */
#include "core/exchange/msd_text.h"

namespace stepwright::exchange {

std::vector<MsdTag> ParseMsd(std::string_view text) {
    std::vector<MsdTag> tags;
    size_t line = 1;
    bool inTag = false;
    std::string field;
    MsdTag tag;
    const auto finish = [&] {
        tag.values.push_back(field);
        field.clear();
        if (!tag.values.empty()) {
            tag.name = tag.values.front();
            tag.values.erase(tag.values.begin());
            for (char& c : tag.name)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            tags.push_back(std::move(tag));
        }
        tag = MsdTag();
        inTag = false;
    };
    bool lineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Stops just before the newline, so the next pass still counts it: "a//b", newline, "c"
        // gives "a", newline, "c".
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
            continue;
        }
        if (c == '\n') ++line;
        if (!inTag) {
            if (c == '#') {
                inTag = true;
                tag.line = line;
            }
            lineStart = c == '\n';
            continue;
        }
        // Blanks before the '#' still count as a line start; a '#' after other text is part of the
        // value.
        if (c == '#' && lineStart) {
            // The ';' of the tag before is missing: it ends here.
            finish();
            inTag = true;
            tag.line = line;
            lineStart = false;
            continue;
        }
        if (c == '\\' && i + 1 < text.size()) {
            field += text[++i];
            if (text[i] == '\n') ++line;
        } else if (c == ':') {
            tag.values.push_back(field);
            field.clear();
        } else if (c == ';') {
            finish();
        } else {
            field += c;
        }
        if (c == '\n')
            lineStart = true;
        else if (c != ' ' && c != '\t' && c != '\r')
            lineStart = false;
    }
    if (inTag) finish();
    return tags;
}

}  // namespace stepwright::exchange
