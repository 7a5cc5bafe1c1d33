/*
 * Checks that FindCommandTextFault explains the refusals of IsValidCommandText, and that row
 * commands are shortened correctly for display. The fault finder is tried on texts with known
 * faults, on accepted texts and on random ones, where the two functions must agree. A change to
 * the command syntax therefore has to reach both.
 */
#include "core/command_text_faults.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/chart_syntax.h"
#include "core/row_command_labels.h"

namespace stepwright {
namespace {

TEST(CommandTextFaults, NamesTheFirstBadLineAndWhy) {
    struct Case {
        std::wstring text;
        size_t line;
        CommandFault fault;
    };
    const Case cases[] = {
        {L"\r\n\r\n", 0, CommandFault::NoCommand},
        {L"|B150|\r\n |T8|", 2, CommandFault::Blanks},
        {L"|T8| ", 1, CommandFault::Blanks},
        {L"|X1|", 1, CommandFault::UnknownBarLetter},
        {L"|", 1, CommandFault::UnknownBarLetter},
        {L"|B150", 1, CommandFault::MissingBarEnd},
        {L"|B|", 1, CommandFault::MissingValue},
        {L"#SPEED:3;", 1, CommandFault::UnknownHashWord},
        {L"#BPM:120", 1, CommandFault::MissingSemicolon},
        {L"#DELAY:;", 1, CommandFault::MissingValue},
        {L"|B.5|", 1, CommandFault::MisplacedPoint},
        {L"\r\n\r\n#BPM:5.;", 3, CommandFault::MisplacedPoint},
        {L"|B1.2.3|", 1, CommandFault::MisplacedPoint},
        {L"|D5O0|", 1, CommandFault::NotDigit},
        {L"#DELAYBEAT:-2;", 1, CommandFault::NotDigit},
        {L"1000000000000", 1, CommandFault::NotCommand},
        {L"|B120|\r\nB150", 2, CommandFault::NotCommand},
        // Only the first bad line is named.
        {L"|T8|\r\n|X|\r\nfoo", 2, CommandFault::UnknownBarLetter},
    };
    for (const Case& c : cases) {
        const auto fault = FindCommandTextFault(c.text);
        ASSERT_TRUE(fault.has_value()) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(fault->line, c.line) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(fault->fault, c.fault) << std::string(c.text.begin(), c.text.end());
    }
}

// Blank lines before, between and after commands are allowed, as is a final line break.
TEST(CommandTextFaults, AcceptsWhatTheValidatorAccepts) {
    for (std::wstring text :
         {L"|B150|", L"|B120.5|\r\n\r\n#TICKCOUNT:8;\r\n", L"\r\n|T8.5|", L"#DELAYBEAT:2;"}) {
        EXPECT_TRUE(IsValidCommandText(text));
        EXPECT_FALSE(FindCommandTextFault(text).has_value());
    }
}

// Random texts from the pieces commands are made of: a fault is found
// exactly when the validator refuses, so the dialog never refuses without a
// reason nor names a fault in accepted text.
TEST(CommandTextFaults, AgreesWithTheValidatorOnRandomTexts) {
    // Whole commands and line breaks are among the pieces so that some random texts come out
    // valid; single characters alone would rarely form a command.
    const std::wstring pieces[] = {L"|",    L"#",      L"B",          L"T",    L"E",      L"X",
                                   L"BPM:", L"DELAY:", L"TICKCOUNT:", L"1",    L"50",     L".",
                                   L";",    L" ",      L"\r\n",       L"\r\n", L"|B150|", L"\n"};
    // The fixed seed repeats the same texts on each run with the same standard library, so the
    // index printed on failure identifies the text.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1), length(1, 8);
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        std::wstring text;
        for (size_t n = length(random); n > 0; --n) text += pieces[pick(random)];
        const bool valid = IsValidCommandText(text);
        refused += valid ? 0 : 1;
        ASSERT_EQ(FindCommandTextFault(text).has_value(), !valid) << i;
    }
    // Both outcomes must have occurred, or the comparison above would have tested only one
    // direction.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 20000);
}

// The bar and hash forms of a command share one label, so #DELAYBEAT:2; and |E2| both give E2.
// Text that is not exactly a command, even by one trailing blank, gives an empty label.
TEST(RowCommandLabels, ShortFormOfEachCommand) {
    EXPECT_EQ(RowCommandLabel(L"|B150|"), L"B150");
    EXPECT_EQ(RowCommandLabel(L"#BPM:133.5;"), L"B133.5");
    EXPECT_EQ(RowCommandLabel(L"#TICKCOUNT:8;"), L"T8");
    EXPECT_EQ(RowCommandLabel(L"#DELAY:500;"), L"D500");
    EXPECT_EQ(RowCommandLabel(L"#DELAYBEAT:2;"), L"E2");
    EXPECT_EQ(RowCommandLabel(L"|E2|"), L"E2");
    EXPECT_EQ(RowCommandLabel(L"|B150| "), L"");
    EXPECT_EQ(RowCommandLabel(L"#NOTE:1;"), L"");
}

// An entry without a label is skipped together with its separator, so junk in the middle leaves no
// double space.
TEST(RowCommandLabels, JoinsARowsCommandsInOrder) {
    EXPECT_EQ(RowCommandsLabel({L"|B150|", L"#TICKCOUNT:8;", L"junk", L"|D500|"}), L"B150 T8 D500");
    EXPECT_EQ(RowCommandsLabel({L"junk"}), L"");
    EXPECT_EQ(RowCommandsLabel({}), L"");
}

}  // namespace
}  // namespace stepwright
