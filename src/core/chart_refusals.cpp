/*
 * Words the reader's faults in English and later recognises such a finished sentence to say it in
 * the interface's language. One table serves both ways: ChartFaultWords fills an entry's
 * placeholder, and ChartRefusalText matches a refusal against the entries to win back the fault
 * and its argument. Only text passes between the two, so the "line N: " start and the two encoding
 * suffixes must keep the form the reader gives them.
 */
#include "core/chart_refusals.h"

#include <optional>

#include "core/codepage.h"
#include "core/translated_text.h"

namespace stepwright {
namespace {

struct FaultWords {
    ChartFault fault;
    const char* english;  // with %1 where the fault names something
};

// The first entry that matches a refusal wins, so no wording may also fit another fault's
// sentence. Match knows a single hole, so an entry can hold %1 at most once.
constexpr FaultWords kFaultWords[] = {
    {ChartFault::NotHeaderLine, "not a header line (#TAG:value; with one of the ten tags)"},
    {ChartFault::EmptyHeaderValue,
     "%1 has an empty value, which a header line cannot have (the line can be deleted)"},
    {ChartFault::StepBeforeHeader, "#STEP: comes before any header line"},
    {ChartFault::NotStepRowOrCommand, "not a step row or row command"},
    {ChartFault::NoHeaderLine, "no header line"},
    {ChartFault::NoStepLine, "no #STEP: line"},
    {ChartFault::NothingAfterStep, "no step row or row command after #STEP:"},
    {ChartFault::NotCp949Text, "byte %1 is not code page 949 text"},
    {ChartFault::NotUtf8Text, "byte %1 is not UTF-8 text"},
    {ChartFault::NorUtf8, " (nor is it UTF-8)"},
    {ChartFault::ReadAsUtf8, " (read as UTF-8)"},
    {ChartFault::Utf8ReadsBackOtherwise,
     "the header texts are UTF-8 that, saved in code page 949, would read back as other text"},
};

// The one argument a wording with %1 was filled with, when `text` is it.
std::optional<std::string> Match(std::string_view format, std::string_view text) {
    const size_t hole = format.find("%1");
    // A wording without a hole must be the whole text; the empty string then means "matched, no
    // argument", which differs from nullopt.
    if (hole == std::string_view::npos)
        return text == format ? std::optional<std::string>("") : std::nullopt;
    const std::string_view before = format.substr(0, hole), after = format.substr(hole + 2);
    // The extra 1 asks for at least one character in the hole. Checking the size first also keeps
    // the two ends from overlapping: "byte 17 is not UTF-8 text" has 25 characters, 5 before and
    // 18 after the hole, which leaves "17".
    if (text.size() < before.size() + after.size() + 1 || text.substr(0, before.size()) != before ||
        text.substr(text.size() - after.size()) != after)
        return std::nullopt;
    return std::string(text.substr(before.size(), text.size() - before.size() - after.size()));
}

// The editor's words; literal calls, so that the translation tools find them.
std::wstring InterfaceWords(ChartFault fault) {
    switch (fault) {
        case ChartFault::NotHeaderLine:
            return TranslatedText("ChartRefusals",
                                  "헤더 줄이 아닙니다 (열 가지 태그 중 하나로 #태그:값;)");
        case ChartFault::EmptyHeaderValue:
            return TranslatedText("ChartRefusals",
                                  "%1 줄에 값이 없습니다. 헤더 줄에는 값이 있어야 합니다 "
                                  "(이 줄은 지워도 됩니다)");
        case ChartFault::StepBeforeHeader:
            return TranslatedText("ChartRefusals", "#STEP: 줄이 헤더 줄보다 먼저 나옵니다");
        case ChartFault::NotStepRowOrCommand:
            return TranslatedText("ChartRefusals", "스텝 줄도 행 명령도 아닙니다");
        case ChartFault::NoHeaderLine: return TranslatedText("ChartRefusals", "헤더 줄이 없습니다");
        case ChartFault::NoStepLine: return TranslatedText("ChartRefusals", "#STEP: 줄이 없습니다");
        case ChartFault::NothingAfterStep:
            return TranslatedText("ChartRefusals", "#STEP: 뒤에 스텝 줄이나 행 명령이 없습니다");
        case ChartFault::NotCp949Text:
            return TranslatedText("ChartRefusals",
                                  "%1번째 바이트가 코드 페이지 949 글자가 아닙니다");
        case ChartFault::NotUtf8Text:
            return TranslatedText("ChartRefusals", "%1번째 바이트가 UTF-8 글자가 아닙니다");
        case ChartFault::NorUtf8: return TranslatedText("ChartRefusals", " (UTF-8도 아닙니다)");
        case ChartFault::ReadAsUtf8: return TranslatedText("ChartRefusals", " (UTF-8로 읽었을 때)");
        case ChartFault::Utf8ReadsBackOtherwise:
            return TranslatedText("ChartRefusals",
                                  "헤더의 글자가 UTF-8이라 코드 페이지 949로 저장하면 다른 글자로 "
                                  "읽히게 됩니다");
    }
    // Reached only by a value outside the enumeration, as each fault has its case above.
    return {};
}

}  // namespace

std::string ChartFaultWords(ChartFault fault, const std::vector<std::string>& args) {
    for (const FaultWords& words : kFaultWords)
        if (words.fault == fault) return FillArgs(std::string(words.english), args);
    return {};
}

std::wstring ChartRefusalText(std::string_view why) {
    // "line 12: ..." names the line first.
    std::optional<std::string> line;
    std::string_view fault = why;
    // The first ": " need not end a line number: in "no #STEP: line" it belongs to the fault
    // itself. Match then fails on "no #STEP", and the whole text stays the fault.
    if (const size_t colon = why.find(": "); colon != std::string_view::npos) {
        line = Match("line %1", why.substr(0, colon));
        if (line && line->find_first_not_of("0123456789") != std::string::npos) line.reset();
        if (line) fault = why.substr(colon + 2);
    }
    // Which reading a fault came from is said after it.
    std::wstring reading;
    for (ChartFault suffix : {ChartFault::NorUtf8, ChartFault::ReadAsUtf8}) {
        const std::string words = ChartFaultWords(suffix);
        if (fault.size() > words.size() && fault.substr(fault.size() - words.size()) == words) {
            fault.remove_suffix(words.size());
            reading = InterfaceWords(suffix);
        }
    }
    for (const FaultWords& words : kFaultWords) {
        const std::optional<std::string> argument = Match(words.english, fault);
        if (!argument) continue;
        // The suffix is joined on before the line wording is filled, so it goes into %2 together
        // with the fault.
        const std::wstring text =
            FillArgs(InterfaceWords(words.fault), {FromUtf8(*argument)}) + reading;
        return line ? FillArgs(TranslatedText("ChartRefusals", "%1번째 줄: %2"),
                               {FromUtf8(*line), text})
                    : text;
    }
    // Gives back `why` and not `fault`, so an unknown refusal keeps its line number and suffix.
    return FromUtf8(std::string(why));
}

}  // namespace stepwright
