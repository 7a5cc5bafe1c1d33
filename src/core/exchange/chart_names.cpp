/*
 * Builds captions and file stems by joining the nonempty parts of each chart summary, putting the
 * song title in front and passing the whole list through UniqueNames. Uniqueness comes last
 * because the earlier steps can make different charts read alike. Results keep the order of the
 * charts, so index i of the output belongs to chart i.
 */
#include "core/exchange/chart_names.h"

#include <map>
#include <set>

namespace stepwright::exchange {
namespace {

std::string Joined(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::string_view word : words) {
        if (word.empty()) continue;
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

// Changes ASCII letters only, so the bytes of multibyte UTF-8 characters stay as they are.
std::string Lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string WithTitle(std::string_view songTitle, const std::string& rest) {
    if (songTitle.empty()) return rest;
    return rest.empty() ? std::string(songTitle) : std::string(songTitle) + " - " + rest;
}

}  // namespace

std::vector<std::string> UniqueNames(const std::vector<std::string>& names) {
    std::vector<std::string> unique;
    std::set<std::string> taken;
    for (const std::string& name : names) {
        // The insert in the loop condition both tests and reserves the name. "A", "A (2)", "A"
        // become "A", "A (2)", "A (3)", since the third finds "a (2)" taken.
        std::string candidate = name;
        // A numbered name may itself be taken by a chart named so on purpose.
        for (int n = 2; !taken.insert(Lowered(candidate)).second; ++n)
            candidate = name + " (" + std::to_string(n) + ")";
        unique.push_back(std::move(candidate));
    }
    return unique;
}

std::vector<std::string> ChartCaptions(std::string_view songTitle,
                                       const std::vector<ChartSummary>& charts) {
    // Uses are counted over all charts first, so that the first chart of a shared caption gets its
    // steps type as well as the later ones.
    std::map<std::string, int> uses;
    std::vector<std::string> plain;
    for (const ChartSummary& chart : charts) {
        std::string caption = Joined({chart.difficulty, chart.meter});
        if (caption.empty()) caption = chart.stepsType;
        ++uses[caption];
        plain.push_back(std::move(caption));
    }
    std::vector<std::string> captions;
    for (size_t i = 0; i < charts.size(); ++i) {
        std::string caption = plain[i];
        // A caption that already is the steps type would only repeat it; UniqueNames numbers
        // those.
        if (uses[caption] > 1 && caption != charts[i].stepsType)
            caption = Joined({charts[i].stepsType, caption});
        captions.push_back(WithTitle(songTitle, caption));
    }
    return UniqueNames(captions);
}

std::vector<std::string> ChartFileStems(std::string_view songTitle,
                                        const std::vector<ChartSummary>& charts) {
    std::vector<std::string> stems;
    // Stems are made safe before they are made unique, because "a:b" and "a?b" both turn into
    // "a_b". A number added afterwards may take a stem past the byte limit of SafeFileStem.
    for (const ChartSummary& chart : charts)
        stems.push_back(SafeFileStem(
            WithTitle(songTitle, Joined({chart.stepsType, chart.difficulty, chart.meter}))));
    return UniqueNames(stems);
}

std::string SafeFileStem(std::string_view text, size_t maxBytes) {
    std::string out;
    for (char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and fall under the
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        const bool refused = byte < 0x20 || byte == 0x7f ||
                             std::string_view("/\\<>:\"|?*").find(c) != std::string_view::npos;
        out += refused ? '_' : c;
    }
    const size_t first = out.find_first_not_of(". ");
    out.erase(0, first == std::string::npos ? out.size() : first);
    if (out.size() > maxBytes) {
        // If a two-byte character occupies bytes 119 and 120 and the limit is 120, the cut moves
        // back to 119 and drops it whole.
        size_t cut = maxBytes;
        // Back to the start of the character the cut falls in.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        // The cut can leave a blank or dot at the end, so trailing ones are stripped after it.
        out.resize(cut);
    }
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
    return out.empty() ? "chart" : out;
}

}  // namespace stepwright::exchange
