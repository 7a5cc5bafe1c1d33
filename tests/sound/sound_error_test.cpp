/*
 * Pins the exact text given for each error code, including codes outside the known range. A table
 * of code and text pairs drives one parameterized check, and a separate test ties a few enum
 * values to the same texts.
 */
#include "sound/sound_error.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace stepwright {
namespace {

struct ErrorCase {
    int code;
    const char* text;
};

// Prints the code alone, which is enough to find the failing row in the table.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.code; }

// The texts reach the user verbatim, so every byte counts: note the two
// blanks in code 1 and the trailing blank in code 12.
const ErrorCase kErrorCases[] = {
    {0, "No errors"},
    {1, "Cannot call this command after FSOUND_Init.  Call FSOUND_Close first."},
    {2, "This command failed because FSOUND_Init was not called"},
    {3, "Error initializing output device."},
    {4, "The output device is already in use and cannot be reused."},
    {5, "Playing the sound failed."},
    {6,
     "Soundcard does not support the features needed for this soundsystem (16bit stereo output)"},
    {7, "Error setting cooperative level for hardware."},
    {8, "Error creating hardware sound buffer."},
    {9, "File not found"},
    {10, "Unknown file format"},
    {11, "Error loading file"},
    {12, "Not enough memory "},
    {13, "The version number of this file format is not supported"},
    {14, "An invalid parameter was passed to this function"},
    {15, "Tried to use an EAX command on a non EAX enabled channel or output."},
    {16, "Failed to allocate a new channel"},
    {17, "Recording not supported on this device"},
    {18, "Required Mediaplayer codec is not installed"},
    {19, "Unknown error"},
    {20, "Unknown error"},
    {1000, "Unknown error"},
    {INT_MAX, "Unknown error"},
    {-1, "Unknown error"},
    {INT_MIN, "Unknown error"},
};

// Each table row becomes a test of its own, so one wrong text does not hide the others.
class SoundErrorTextTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SoundErrorTextTest, GivesTheFixedText) {
    // Wrapping the result in std::string makes this compare characters, not pointer addresses.
    EXPECT_EQ(std::string(SoundErrorText(GetParam().code)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(AllCodes, SoundErrorTextTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& testCase) {
                             const int code = testCase.param.code;
                             // GoogleTest names may not contain a minus sign, so -1 becomes
                             // "Minus1". The value is widened before it is negated because
                             // -INT_MIN does not fit in an int; as long long it gives
                             // "Minus2147483648".
                             return code < 0
                                        ? "Minus" + std::to_string(-(static_cast<long long>(code)))
                                        : "Code" + std::to_string(code);
                         });

TEST(SoundErrorText, EnumNamesTheSameCodes) {
    // Comparing with the text for code 1 ties the enumerator to that row without repeating the
    // string.
    EXPECT_STREQ(SoundErrorText(SoundError::AlreadyStarted), SoundErrorText(1));
    EXPECT_STREQ(SoundErrorText(SoundError::DeviceInit), "Error initializing output device.");
    EXPECT_STREQ(SoundErrorText(SoundError::FileNotFound), "File not found");
    EXPECT_STREQ(SoundErrorText(SoundError::MissingCodec), SoundErrorText(18));
}

}  // namespace
}  // namespace stepwright
