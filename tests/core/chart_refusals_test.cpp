// The reader's refusals in the editor's words: every fault the reader names
// is known by its wording, the line comes first, and a refusal the table
// does not hold stays as it is. Without a translator the words are Korean.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/chart_data.h"
#include "core/chart_refusals.h"
#include "core/chart_syntax.h"

namespace stepwright {
namespace {

TEST(ChartRefusals, TheReadersWordsInTheEditorsWords) {
    const std::pair<std::string, std::wstring> cases[] = {
        {"line 4: not a step row or row command", L"4번째 줄: 스텝 줄도 행 명령도 아닙니다"},
        {"line 1: not a header line (#TAG:value; with one of the ten tags)",
         L"1번째 줄: 헤더 줄이 아닙니다 (열 가지 태그 중 하나로 #태그:값;)"},
        {"line 2: #STEP: comes before any header line",
         L"2번째 줄: #STEP: 줄이 헤더 줄보다 먼저 나옵니다"},
        {"no header line", L"헤더 줄이 없습니다"},
        {"no #STEP: line", L"#STEP: 줄이 없습니다"},
        {"no step row or row command after #STEP:", L"#STEP: 뒤에 스텝 줄이나 행 명령이 없습니다"},
        {"byte 7 is not code page 949 text", L"7번째 바이트가 코드 페이지 949 글자가 아닙니다"},
        {"byte 12 is not UTF-8 text", L"12번째 바이트가 UTF-8 글자가 아닙니다"},
        {"byte 7 is not code page 949 text (nor is it UTF-8)",
         L"7번째 바이트가 코드 페이지 949 글자가 아닙니다 (UTF-8도 아닙니다)"},
        {"line 2: not a step row or row command (read as UTF-8)",
         L"2번째 줄: 스텝 줄도 행 명령도 아닙니다 (UTF-8로 읽었을 때)"},
        {"line 3: #BPM:; has an empty value, which a header line cannot have (the line can be "
         "deleted)",
         L"3번째 줄: #BPM:; 줄에 값이 없습니다. 헤더 줄에는 값이 있어야 합니다 (이 줄은 지워도 "
         L"됩니다)"},
        {"cannot open \"a.ptn\": No such file or directory",
         L"cannot open \"a.ptn\": No such file or directory"},
        {"line x: no header line", L"line x: no header line"},
    };
    for (const auto& [why, shown] : cases) EXPECT_EQ(ChartRefusalText(why), shown) << why;
}

// A header line without a value is refused for that, not as no header line.
TEST(ChartRefusals, AnEmptyHeaderValueIsNamed) {
    for (const wchar_t* line : {L"#SONGFILE:;", L"#TITLE:;", L"#STARTTIME:;"}) {
        ChartLineValidator validator;
        ChartLine kind;
        ASSERT_FALSE(validator.Line(L"#TITLE:x;", kind));
        const std::optional<ChartTextError> error = validator.Line(line, kind);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, 2u);
        EXPECT_EQ(error->reason, ChartFaultWords(ChartFault::EmptyHeaderValue,
                                                 {std::string(line, line + std::wcslen(line))}));
    }
    ChartLineValidator validator;
    ChartLine kind;
    const std::optional<ChartTextError> other = validator.Line(L"#NOTATAG:;", kind);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->reason, ChartFaultWords(ChartFault::NotHeaderLine));
}

}  // namespace
}  // namespace stepwright
