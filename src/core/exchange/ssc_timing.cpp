/*
 * Reads comma-separated beat=value entries into whole 48ths of a beat and tests such a list
 * against default values. ParseTimingList checks and converts the entries in text order, and only
 * then sorts them and drops repeats, so on success positions strictly rise. The first bad entry
 * ends the read with false.
 */
#include "core/exchange/ssc_timing.h"

#include <algorithm>
#include <cmath>

#include "core/exchange/decimal_text.h"
#include "core/exchange/exchange_refusal.h"

namespace stepwright::exchange {

bool ParseTimingList(std::string_view tag, std::string_view text, size_t valueCount,
                     int64_t maxPosition, std::vector<TimingEntry>& entries, Refusal* refusal,
                     size_t* negativeBeats) {
    entries.clear();
    // Gives false so that callers can return it directly. The reason is stored only when refusal
    // is not null, and quotes at most 40 characters of the entry.
    const auto refuse = [&](std::string_view entry, RefusalCode why) {
        if (refusal)
            *refusal = {why, {std::string(tag), std::string(Trimmed(entry).substr(0, 40))}};
        return false;
    };
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (Trimmed(entry).empty()) continue;
        std::vector<std::string_view> parts;
        std::string_view rest = entry;
        for (size_t equals; (equals = rest.find('=')) != std::string_view::npos;
             rest = rest.substr(equals + 1))
            parts.push_back(rest.substr(0, equals));
        parts.push_back(rest);
        // Parts past the needed ones are ignored: with valueCount 1, "4=120=7" reads as beat 4,
        // value 120.
        if (parts.size() < valueCount + 1)
            return refuse(entry, valueCount > 1 ? RefusalCode::EntryNotBeatValues
                                                : RefusalCode::EntryNotBeatValue);
        const auto beat = ParseDecimal(parts[0]);
        if (!beat) return refuse(entry, RefusalCode::EntryWithoutBeat);
        // Rounding takes a shortened decimal back to its 48th: 1.333 gives 63.984 and lands on 64.
        // A beat of -0.001 rounds to zero and is kept.
        const long double position = std::round(*beat * 48);
        // Decided before the values are read, so a left-out entry is not refused for an unreadable
        // value.
        if (position < 0 && negativeBeats) {
            ++*negativeBeats;
            continue;
        }
        if (position < 0 || position > static_cast<long double>(maxPosition))
            return refuse(entry, RefusalCode::EntryOutsideChart);
        TimingEntry parsed{static_cast<int64_t>(position), {}};
        for (size_t i = 1; i <= valueCount; ++i) {
            const auto value = ParseDecimal(parts[i]);
            if (!value) return refuse(entry, RefusalCode::EntryValueNotNumber);
            parsed.values.push_back(*value);
        }
        entries.push_back(std::move(parsed));
    }
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const TimingEntry& a, const TimingEntry& b) { return a.position < b.position; });
    // The last of several entries at one position wins.
    std::vector<TimingEntry> unique;
    for (TimingEntry& entry : entries) {
        if (!unique.empty() && unique.back().position == entry.position)
            unique.back() = std::move(entry);
        else
            unique.push_back(std::move(entry));
    }
    entries = std::move(unique);
    return true;
}

// True for an empty list too. Values beyond the shorter of the two lists are not compared.
bool OnlyDefaults(const std::vector<TimingEntry>& entries,
                  const std::vector<long double>& defaults) {
    return std::all_of(entries.begin(), entries.end(), [&](const TimingEntry& entry) {
        if (entry.position != 0) return false;
        for (size_t i = 0; i < defaults.size() && i < entry.values.size(); ++i)
            if (entry.values[i] != defaults[i]) return false;
        return true;
    });
}

}  // namespace stepwright::exchange
