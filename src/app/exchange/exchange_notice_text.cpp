/*
 * Turns an import or export notice, a code with string arguments and perhaps a line number, into
 * one sentence in the shown language. ShownText has Sentence pick the template for the code, which
 * is translated with its %1, %2 places still in it, and only then has FilledSentence put the
 * arguments in. The order of a notice's arguments is therefore part of what its code means:
 * argument 0 goes to %1, argument 1 to %2. The functions keep no state between calls.
 */
#include "app/exchange/exchange_notice_text.h"

#include <QCoreApplication>

#include "core/translated_text.h"

namespace stepwright {
namespace {

using exchange::NoticeCode;

// A sentence whose first argument counts something takes the count, so that
// a language with plurals can say "1 mine" and "2 mines".
QString Sentence(NoticeCode code, int count) {
    // The count only picks the plural form of a translation. Qt would put it in place of %n, which
    // these texts do not use, so the number itself comes from argument 0 through FilledSentence.
    // With no default label, a compiler that checks enum switches can point out a code without a
    // case.
    switch (code) {
        case NoticeCode::FirstOfSeveralChartsRead:
            return QCoreApplication::translate(
                "ExchangeNotice", "파일의 펌프 차트 %1개 중 첫 번째를 읽었습니다 (%2, %3, %4)");
        case NoticeCode::OtherStepsTypesLeftOut:
            return QCoreApplication::translate(
                "ExchangeNotice", "다른 스텝 종류의 차트 %1개는 뺐습니다", nullptr, count);
        case NoticeCode::WideLines:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "차트의 패널 %1개보다 글자가 많은 줄이 있어 (처음은 %2번째 줄) 앞의 %1글자만 읽었습니다");
        case NoticeCode::BracketedNotes:
            return QCoreApplication::translate(
                "ExchangeNotice", "괄호로 적힌 노트 %1개는 종류만 읽고 나머지 속성은 뺐습니다",
                nullptr, count);
        case NoticeCode::MinesLeftOut:
            return QCoreApplication::translate("ExchangeNotice", "지뢰 %1개는 뺐습니다", nullptr,
                                               count);
        case NoticeCode::FakeNotesLeftOut:
            return QCoreApplication::translate("ExchangeNotice", "가짜 노트 %1개는 뺐습니다",
                                               nullptr, count);
        case NoticeCode::KeysoundNotesLeftOut:
            return QCoreApplication::translate("ExchangeNotice", "키음 노트 %1개는 뺐습니다",
                                               nullptr, count);
        case NoticeCode::KeysoundIndicesLeftOut:
            return QCoreApplication::translate("ExchangeNotice",
                                               "노트 뒤의 키음 번호 %1개는 빼고 노트만 읽었습니다",
                                               nullptr, count);
        case NoticeCode::UnknownNotesLeftOut:
            return QCoreApplication::translate(
                "ExchangeNotice", "알 수 없는 종류 '%2'의 노트 %1개는 뺐습니다", nullptr, count);
        case NoticeCode::NegativeTicksLeftOut:
            return QCoreApplication::translate(
                "ExchangeNotice", "음수 박자에 있는 틱카운트 %1개는 뺐습니다", nullptr, count);
        case NoticeCode::EndlessPausesLeftOut:
            return QCoreApplication::translate(
                "ExchangeNotice", "하루가 넘는 멈춤 %1개는 뺐습니다: 곡이 그 안에서 끝납니다",
                nullptr, count);
        case NoticeCode::NotesNeverReached:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "하루가 넘는 멈춤 뒤의 노트 %1개는 뺐습니다: 게임이 그 노트까지 가지 않습니다",
                nullptr, count);
        case NoticeCode::NarrowLines:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "차트의 패널 %2개보다 글자가 적은 줄 %1개는 (처음은 %3번째 줄) 모자란 패널을 게임처럼 빈 "
                "칸으로 읽었습니다",
                nullptr, count);
        case NoticeCode::NoTempo:
            return QCoreApplication::translate(
                "ExchangeNotice", "차트에 템포(#BPMS)가 없어 게임처럼 60 BPM으로 읽었습니다");
        case NoticeCode::SpeedsLeftOut:
            return QCoreApplication::translate("ExchangeNotice",
                                               "속도 변화는 뺐습니다 (스크롤만 바꿉니다)");
        case NoticeCode::ScrollsLeftOut:
            return QCoreApplication::translate("ExchangeNotice",
                                               "스크롤 변화는 뺐습니다 (스크롤만 바꿉니다)");
        case NoticeCode::TimeSignaturesLeftOut:
            return QCoreApplication::translate("ExchangeNotice",
                                               "박자표는 뺐습니다 (마디선만 바꿉니다)");
        case NoticeCode::CombosLeftOut:
            return QCoreApplication::translate("ExchangeNotice", "콤보 배수는 뺐습니다");
        case NoticeCode::RollsBecomeHolds:
            return QCoreApplication::translate("ExchangeNotice", "롤 %1개는 홀드가 됩니다", nullptr,
                                               count);
        case NoticeCode::LiftsBecomeTaps:
            return QCoreApplication::translate("ExchangeNotice", "리프트 %1개는 일반 노트가 됩니다",
                                               nullptr, count);
        case NoticeCode::HeadsWithoutTail:
            return QCoreApplication::translate(
                "ExchangeNotice", "끝이 없는 홀드 시작 %1개는 뺐습니다", nullptr, count);
        case NoticeCode::TailsWithoutHead:
            return QCoreApplication::translate(
                "ExchangeNotice", "시작이 없는 홀드 끝 %1개는 뺐습니다", nullptr, count);
        case NoticeCode::NotesInWarps:
            return QCoreApplication::translate("ExchangeNotice",
                                               "워프 안의 노트 %1개는 뺐습니다 (게임이 건너뜁니다)",
                                               nullptr, count);
        case NoticeCode::NotesInFakes:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "페이크 구간 안의 노트 %1개는 뺐습니다 (게임이 판정하지 않습니다)", nullptr, count);
        case NoticeCode::SscTouchingHolds:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "같은 패널의 홀드가 끝난 뒤 192분의 1 마디 만에 시작하는 홀드 %1개는 사이에 행을 둘 수 없어 "
                "앞의 것과 한 롱노트가 됩니다 (행 %2)",
                nullptr, count);
        // %1 is a list of names here, not a number, so no count is passed; the 0 that ShownText
        // reads from such text goes unused.
        case NoticeCode::TagsLeftOut:
            return QCoreApplication::translate("ExchangeNotice",
                                               "채보에 둘 곳이 없는 태그는 뺐습니다: %1");
        case NoticeCode::UcsHeaderLeftOut:
            return QCoreApplication::translate("ExchangeNotice", "헤더 :%1은(는) 뺐습니다");
        case NoticeCode::UcsTouchingHolds:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "같은 패널의 홀드가 끝난 바로 다음 행에서 시작하는 홀드 %1개는 앞의 것과 한 롱노트가 됩니다",
                nullptr, count);
        case NoticeCode::FirstRowTimeNotHundredths:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "첫 행의 시각 %1ms가 100분의 1초 단위가 아니어서 그 앞에 빈 행을 넣었습니다");
        case NoticeCode::RowsTooFast:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "행 %1개가 채보에 담을 수 있는 것보다 빠릅니다 (워프, 또는 분당 %2행을 넘는 템포): "
                "담을 수 있는 가장 빠른 템포로 쓰고 뒤의 행에서 시간을 되돌립니다",
                nullptr, count);
        // "Such fast stretches" points back to the sentence of RowsTooFast, so this one reads
        // right only when shown after it.
        case NoticeCode::LateNotes:
            return QCoreApplication::translate(
                "ExchangeNotice", "그런 빠른 구간 안의 노트가 있는 행 %1개는 최대 %2ms 늦습니다",
                nullptr, count);
        case NoticeCode::MendedPauses:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "분당 행 수나 ms가 정수가 아닌 템포나 멈춤: 행 %1개 (처음은 %2행)에 정수 ms의 지연을 넣어 "
                "모든 행을 0.5ms 안에 맞췄습니다",
                nullptr, count);
        case NoticeCode::PlayerNeitherSingleNorDouble:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "플레이어 \"%1\"은(는) SINGLE도 DOUBLE도 아니어서 더블 차트로 씁니다");
        // The notice brings the count (%1) and the number of panels (%2). %3 is the word for
        // single or double, which ShownText appends, so it lands in the third place only behind
        // exactly two arguments.
        case NoticeCode::CodesOutsidePanels:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "%3 차트의 패널 %2개 밖의 코드 (또는 행 안의 '2' 코드) %1개는 뺐습니다", nullptr,
                count);
        case NoticeCode::OneRowHoldsAsTaps:
            return QCoreApplication::translate(
                "ExchangeNotice", "한 행짜리 롱노트 %1개는 일반 노트로 씁니다", nullptr, count);
        case NoticeCode::FieldsWithoutPlace:
            return QCoreApplication::translate("ExchangeNotice",
                                               "이 형식에 둘 곳이 없는 헤더 항목은 뺐습니다: %1");
        case NoticeCode::CommandsAfterLastRow:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "마지막 행 뒤의 명령 %1개는 뺐습니다 (어느 행의 시각도 바꾸지 않습니다)", nullptr,
                count);
        case NoticeCode::HeaderFieldWrittenOtherwise:
            return QCoreApplication::translate("ExchangeNotice",
                                               "헤더 항목 %1은(는) 가진 값과 다르게 씁니다");
        case NoticeCode::CharactersReplaced:
            return QCoreApplication::translate("ExchangeNotice",
                                               "코드 페이지 949에 없는 글자 %1개는 '?'로 씁니다",
                                               nullptr, count);
        // The tempo has to change along with the tick count, because rows a minute are the product
        // of the two: 600 rows a minute are 120 BPM at 5 ticks, which does not divide 48, and 150
        // BPM at 4, which does.
        case NoticeCode::TicksNotDividing48:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "틱카운트가 48의 약수가 아닌 행 %1개는 그보다 작은 약수와 시각을 지키는 템포로 씁니다",
                nullptr, count);
        case NoticeCode::RowsTooFastForSsc:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "그 틱카운트로는 .ssc에 담기에 너무 빠른 행 %1개는 더 잘게 나눈 틱카운트와 시각을 지키는 "
                "템포로 씁니다",
                nullptr, count);
        // %2 is used twice, as the limit that was passed and as the Split written in its place, so
        // the two cannot differ in the text.
        case NoticeCode::UcsSplitCapped:
            return QCoreApplication::translate(
                "ExchangeNotice",
                "틱카운트가 %2보다 큰 행 %1개는 Split %2와 시각을 지키는 템포로 씁니다", nullptr,
                count);
        case NoticeCode::UcsPauseAfterLastRow:
            return QCoreApplication::translate("ExchangeNotice", "마지막 행 뒤의 지연은 뺐습니다");
        case NoticeCode::PackTitleLeftOut:
            return QCoreApplication::translate("ExchangeNotice",
                                               "제목은 뺐습니다: 묶음은 첫 차트의 제목을 씁니다");
        case NoticeCode::PackSongFileLeftOut:
            return QCoreApplication::translate(
                "ExchangeNotice", "송파일은 뺐습니다: 묶음은 첫 차트의 송파일을 씁니다");
    }
    // Reached only by a value without a case above. The sentence is then empty, and a notice with
    // a line number has nothing but its lead-in to show.
    return {};
}

}  // namespace

QString ShownText(const exchange::Notice& notice) {
    QStringList args;
    for (const std::string& arg : notice.args) args << QString::fromStdString(arg);
    // The panel count decides the word: "10" gives double, and whatever else, a missing argument
    // included, gives single, since value() returns an empty string past the end. "4", "10" thus
    // becomes "4", "10", "더블". This has to come before the template is filled.
    if (notice.code == NoticeCode::CodesOutsidePanels)
        args << (args.value(1) == QLatin1String("10")
                     ? QCoreApplication::translate("ExchangeNotice", "더블")
                     : QCoreApplication::translate("ExchangeNotice", "싱글"));
    // Argument 0 serves twice, as the text for %1 and as the number for the plural. The number is
    // 0 when there is no argument or it is not an integer.
    QString filled = FilledSentence(Sentence(notice.code, args.value(0).toInt()), args);
    // A line of 0 or below means that the notice names none. Both values go into one arg() call,
    // which fills them in a single pass; with two chained calls, a "%2" inside the finished
    // sentence, say from a tag's name, would be taken for a place.
    if (notice.line > 0)
        filled = QCoreApplication::translate("ExchangeNotice", "%1번째 줄: %2")
                     .arg(QString::number(notice.line), filled);
    return filled;
}

// FillArgs works on wide strings, so the sentence and each argument are converted, in the same
// order, and the result is converted back. exchange_refusal_text.cpp fills its sentences through
// this too, so a change here reaches both kinds of message.
QString FilledSentence(const QString& sentence, const QStringList& args) {
    std::vector<std::wstring> wide;
    wide.reserve(static_cast<size_t>(args.size()));
    for (const QString& arg : args) wide.push_back(arg.toStdWString());
    return QString::fromStdWString(FillArgs(sentence.toStdWString(), wide));
}

}  // namespace stepwright
