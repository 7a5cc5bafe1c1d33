// Texts of the core in the shown language: Korean as written unless the
// editor has set a translator, and placeholders filled once each.

#include <gtest/gtest.h>

#include <cstring>

#include "core/play/offset_stats.h"
#include "core/translated_text.h"

namespace stepwright {
namespace {

TEST(FillArgs, PlaceholdersInAnyOrderAndOnlyOnce) {
    struct Case {
        const wchar_t* format;
        std::initializer_list<std::wstring> args;
        const wchar_t* filled;
    };
    const Case cases[] = {
        {L"행 %1  박 %2", {L"12", L"3"}, L"행 12  박 3"},
        {L"%2 then %1", {L"a", L"b"}, L"b then a"},
        // An argument that looks like a placeholder is not filled again.
        {L"%1 and %2", {L"%2", L"x"}, L"%2 and x"},
        // A placeholder without its argument, and a lone percent, stay.
        {L"%1 of %3, 100%", {L"1", L"2"}, L"1 of %3, 100%"},
        {L"ends with %", {}, L"ends with %"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillArgs(c.format, c.args), c.filled) << c.format;
}

std::string PretendEnglish(const char* context, const char* source) {
    if (std::strcmp(context, "OffsetStats") == 0 && std::strcmp(source, "평균 %1 ms 늦음") == 0)
        return "%1 ms late on average";
    return source;
}

TEST(TranslatedText, KoreanUnlessATranslatorIsSet) {
    EXPECT_EQ(MeanOffsetText(12.4), L"평균 12 ms 늦음");
    SetTextTranslator(&PretendEnglish);
    EXPECT_EQ(MeanOffsetText(12.4), L"12 ms late on average");
    // A text the translator does not know stays as written.
    EXPECT_EQ(MeanOffsetText(-7), L"평균 7 ms 빠름");
    SetTextTranslator(nullptr);
    EXPECT_EQ(MeanOffsetText(12.4), L"평균 12 ms 늦음");
}

}  // namespace
}  // namespace stepwright
