/*
 * Checks that the four recognisers for tick, tempo, delay and delay-beat lines give a value for a
 * complete command line and nothing otherwise. A table of hand-written lines fixes the expected
 * values, each line going through all four functions so that a command of one kind must be refused
 * by the other three. A second test feeds thousands of generated and damaged lines to the same
 * functions and compares the results with Boost regular expressions, using kRecognisers to pair
 * each function with its two spellings.
 */
#include "core/row_commands.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace stepwright {
namespace {

TEST(RowCommands, RecognisesWholeLinesOnly) {
    // An empty optional means that the recogniser must refuse the line. |T0| therefore expects a
    // value of 0, which is different from no value.
    struct Case {
        std::wstring line;
        std::optional<int32_t> tick;
        std::optional<double> tempo;
        std::optional<int32_t> delay;
        std::optional<int32_t> delayBeat;
    };
    const Case cases[] = {
        {L"|T8|", 8, {}, {}, {}},
        {L"#TICKCOUNT:12;", 12, {}, {}, {}},
        {L"|T0|", 0, {}, {}, {}},
        {L"|T007|", 7, {}, {}, {}},
        {L"|B150|", {}, 150.0, {}, {}},
        {L"|B133.33|", {}, 133.33, {}, {}},
        {L"#BPM:97.5;", {}, 97.5, {}, {}},
        {L"#BPM:5;", {}, 5.0, {}, {}},
        {L"|D500|", {}, {}, 500, {}},
        {L"#DELAY:20;", {}, {}, 20, {}},
        {L"|E2|", {}, {}, {}, 2},
        {L"#DELAYBEAT:3;", {}, {}, {}, 3},
        // Saturates at the int32 range.
        {L"|D99999999999|", {}, {}, 2147483647, {}},
        // Not whole-line matches.
        {L" |T8|", {}, {}, {}, {}},
        {L"|T8| ", {}, {}, {}, {}},
        {L"|T8|\r", {}, {}, {}, {}},
        {L"|T4.5|", {}, {}, {}, {}},
        {L"|D10.5|", {}, {}, {}, {}},
        {L"#DELAYBEAT:1.0;", {}, {}, {}, {}},
        {L"|T|", {}, {}, {}, {}},
        {L"|T-4|", {}, {}, {}, {}},
        {L"|B1.|", {}, {}, {}, {}},
        {L"|B.5|", {}, {}, {}, {}},
        {L"|B1.2.3|", {}, {}, {}, {}},
        {L"#BPM:150|", {}, {}, {}, {}},
        {L"|BPM:150;", {}, {}, {}, {}},
        {L"#bpm:150;", {}, {}, {}, {}},
        {L"|t8|", {}, {}, {}, {}},
        {L"|T\uFF18|", {}, {}, {}, {}},  // fullwidth digit
        {L"", {}, {}, {}, {}},
        {L"|", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Wide characters are narrowed for the failure message only; the recognisers get the
        // original line.
        SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
        EXPECT_EQ(TickCommandValue(c.line), c.tick);
        EXPECT_EQ(TempoCommandValue(c.line), c.tempo);
        EXPECT_EQ(DelayCommandValue(c.line), c.delay);
        EXPECT_EQ(DelayBeatCommandValue(c.line), c.delayBeat);
    }
}

// The recognisers against the regular expressions they stand for, over valid
// lines and one-character mutations of them.
struct Recogniser {
    const wchar_t* barPattern;
    const wchar_t* hashPattern;
    bool decimal;
    std::optional<double> (*value)(std::wstring_view);
};

// Brings the integer recognisers to the type of the tempo one. A double holds each int32 value
// exactly, so comparing for equality stays valid.
template <typename T>
std::optional<double> AsDouble(std::optional<T> value) {
    if (!value) return std::nullopt;
    return static_cast<double>(*value);
}

// In the tempo pattern the first alternative needs at least two digits, so a single digit such as
// 5 matches through the second. Neither accepts a dot at either end: 1. and .5 are refused.
const Recogniser kRecognisers[] = {
    {LR"(\|T(\d+)\|)", LR"(#TICKCOUNT:(\d+);)", false,
     [](std::wstring_view l) { return AsDouble(TickCommandValue(l)); }},
    {LR"(\|B(\d+\.?\d+|\d+)\|)", LR"(#BPM:(\d+\.?\d+|\d+);)", true,
     [](std::wstring_view l) { return TempoCommandValue(l); }},
    {LR"(\|D(\d+)\|)", LR"(#DELAY:(\d+);)", false,
     [](std::wstring_view l) { return AsDouble(DelayCommandValue(l)); }},
    {LR"(\|E(\d+)\|)", LR"(#DELAYBEAT:(\d+);)", false,
     [](std::wstring_view l) { return AsDouble(DelayBeatCommandValue(l)); }},
};

std::vector<std::wstring> GeneratedLines(std::mt19937& random) {
    const std::wstring prefixes[][2] = {
        {L"|T", L"|"}, {L"#TICKCOUNT:", L";"}, {L"|B", L"|"}, {L"#BPM:", L";"},
        {L"|D", L"|"}, {L"#DELAY:", L";"},     {L"|E", L"|"}, {L"#DELAYBEAT:", L";"}};
    const std::wstring alphabet = L"0123456789..||##;;:TBDE bt\r\n\x0660\xFF11\xAC00";
    auto pick = [&](size_t size) {
        return std::uniform_int_distribution<size_t>(0, size - 1)(random);
    };
    std::vector<std::wstring> lines;
    for (int i = 0; i < 6000; ++i) {
        const auto& form = prefixes[pick(std::size(prefixes))];
        std::wstring value;
        // Values of up to 12 digits can exceed the int32 range, which brings saturation into the
        // comparison. The dot may land at either end or in an integer command, so some lines are
        // already invalid before the mutation.
        const size_t digits = 1 + pick(12);
        for (size_t d = 0; d < digits; ++d) value += static_cast<wchar_t>(L'0' + pick(10));
        if (pick(3) == 0) value.insert(pick(value.size() + 1), 1, L'.');
        std::wstring line = form[0] + value + form[1];
        lines.push_back(line);
        switch (pick(3)) {
            case 0: line[pick(line.size())] = alphabet[pick(alphabet.size())]; break;
            case 1: line.insert(pick(line.size() + 1), 1, alphabet[pick(alphabet.size())]); break;
            default: line.erase(pick(line.size()), 1); break;
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(RowCommands, AgreeWithRegularExpressions) {
    std::mt19937 random(20240613);
    const std::vector<std::wstring> lines = GeneratedLines(random);
    int matched = 0;
    for (const Recogniser& recogniser : kRecognisers) {
        const boost::wregex bar(recogniser.barPattern);
        const boost::wregex hash(recogniser.hashPattern);
        for (const std::wstring& line : lines) {
            boost::wsmatch match;
            std::optional<double> expected;
            // regex_match must consume the whole line, and the second attempt refills match, so
            // group 1 belongs to whichever spelling fitted.
            if (boost::regex_match(line, match, bar) || boost::regex_match(line, match, hash)) {
                const std::wstring group = match[1].str();
                expected = recogniser.decimal ? LeadingDouble(group)
                                              : static_cast<double>(DigitsValue(group));
                ++matched;
            }
            ASSERT_EQ(recogniser.value(line), expected) << std::string(line.begin(), line.end());
        }
    }
    // Both matching and non-matching lines must have been exercised.
    EXPECT_GT(matched, 2000);
    // With 12000 lines and 4 recognisers there are 48000 comparisons, so matches must stay below
    // 46000.
    EXPECT_LT(matched, static_cast<int>(lines.size() * std::size(kRecognisers)) - 2000);
}

}  // namespace
}  // namespace stepwright
