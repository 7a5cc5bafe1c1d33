// Code page 949 without the process locale, and UTF-8 for the command line.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/chart_data.h"
#include "core/codepage.h"

namespace stepwright {
namespace {

// Every modern Hangul syllable: the extended code page holds all 11,172, not
// only the 2,350 of the older Korean standard.
TEST(Codepage, EveryHangulSyllableRoundTrips) {
    std::wstring syllables;
    for (wchar_t c = 0xAC00; c <= 0xD7A3; ++c) syllables += c;
    size_t replaced = 99;
    std::string bytes = EncodeCp949(syllables, &replaced);
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(bytes.size(), syllables.size() * 2);
    EXPECT_EQ(DecodeCp949(bytes), syllables);
}

TEST(Codepage, KnownBytesAndReplacements) {
    EXPECT_EQ(EncodeCp949(L"가A똠"),
              "\xB0\xA1"
              "A"
              "\x8C\x63");
    size_t replaced = 0;
    EXPECT_EQ(EncodeCp949(L"a\u263Ab\U0001F600c", &replaced), "a?b?c");
    EXPECT_EQ(replaced, 2u);
    size_t bad = 0;
    EXPECT_FALSE(DecodeCp949("ok\xB0", &bad));
    EXPECT_EQ(bad, 2u);
    EXPECT_FALSE(DecodeCp949("\xFF\xFF", &bad));
    EXPECT_EQ(DecodeCp949Text("a\r\nb\rc\r\r\n"), L"a\nb\rc\r\n");
}

TEST(Codepage, ChartsAreReadAndWrittenWithoutTouchingTheLocale) {
    std::string before = std::setlocale(LC_ALL, nullptr);
    ChartData chart;
    chart.Song.TITLE = L"한글 제목";
    ChartData back;
    ASSERT_TRUE(back.LoadChartBytes(chart.SaveChartBytes()));
    EXPECT_EQ(back.Song.TITLE, L"한글 제목");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(Codepage, Utf8BothWays) {
    const std::wstring text = L"a\u00E9\uD55C\U0001F600";
    EXPECT_EQ(ToUtf8(text), "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80");
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(FromUtf8("x\xC3"), L"x\uFFFD");
    EXPECT_EQ(FromUtf8("\xE0\x80\x80"), L"\uFFFD\uFFFD\uFFFD");  // overlong
}

}  // namespace
}  // namespace stepwright
