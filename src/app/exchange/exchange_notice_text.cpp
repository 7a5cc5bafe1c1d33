#include "app/exchange/exchange_notice_text.h"

namespace stepwright {
namespace {

using exchange::NoticeCode;

QString KoreanSentence(NoticeCode code) {
    switch (code) {
        case NoticeCode::FirstOfSeveralChartsRead:
            return QStringLiteral("파일의 펌프 차트 %1개 중 첫 번째를 읽었습니다 (%2, %3, %4)");
        case NoticeCode::OtherStepsTypesLeftOut:
            return QStringLiteral("다른 스텝 종류의 차트 %1개는 뺐습니다");
        case NoticeCode::WideLines:
            return QStringLiteral(
                "차트의 패널 %1개보다 글자가 많은 줄이 있어 (처음은 %2번째 줄) 앞의 %1글자만 읽었습니다");
        case NoticeCode::BracketedNotes:
            return QStringLiteral("괄호로 적힌 노트 %1개는 종류만 읽고 나머지 속성은 뺐습니다");
        case NoticeCode::MinesLeftOut: return QStringLiteral("지뢰 %1개는 뺐습니다");
        case NoticeCode::FakeNotesLeftOut: return QStringLiteral("가짜 노트 %1개는 뺐습니다");
        case NoticeCode::KeysoundNotesLeftOut: return QStringLiteral("키음 노트 %1개는 뺐습니다");
        case NoticeCode::UnknownNotesLeftOut:
            return QStringLiteral("알 수 없는 종류 '%2'의 노트 %1개는 뺐습니다");
        case NoticeCode::NegativeTicksLeftOut:
            return QStringLiteral("음수 박자에 있는 틱카운트 %1개는 뺐습니다");
        case NoticeCode::NoTempo:
            return QStringLiteral("차트에 템포(#BPMS)가 없어 게임처럼 60 BPM으로 읽었습니다");
        case NoticeCode::SpeedsLeftOut:
            return QStringLiteral("속도 변화는 뺐습니다 (스크롤만 바꿉니다)");
        case NoticeCode::ScrollsLeftOut:
            return QStringLiteral("스크롤 변화는 뺐습니다 (스크롤만 바꿉니다)");
        case NoticeCode::TimeSignaturesLeftOut:
            return QStringLiteral("박자표는 뺐습니다 (마디선만 바꿉니다)");
        case NoticeCode::CombosLeftOut: return QStringLiteral("콤보 배수는 뺐습니다");
        case NoticeCode::RollsBecomeHolds: return QStringLiteral("롤 %1개는 홀드가 됩니다");
        case NoticeCode::LiftsBecomeTaps: return QStringLiteral("리프트 %1개는 일반 노트가 됩니다");
        case NoticeCode::HeadsWithoutTail:
            return QStringLiteral("끝이 없는 홀드 시작 %1개는 뺐습니다");
        case NoticeCode::TailsWithoutHead:
            return QStringLiteral("시작이 없는 홀드 끝 %1개는 뺐습니다");
        case NoticeCode::NotesInWarps:
            return QStringLiteral("워프 안의 노트 %1개는 뺐습니다 (게임이 건너뜁니다)");
        case NoticeCode::NotesInFakes:
            return QStringLiteral(
                "페이크 구간 안의 노트 %1개는 뺐습니다 (게임이 판정하지 않습니다)");
        case NoticeCode::SscTouchingHolds:
            return QStringLiteral(
                "같은 패널의 홀드가 끝난 뒤 192분의 1 마디 만에 시작하는 홀드 %1개는 사이에 행을 둘 수 없어 "
                "앞의 것과 한 롱노트가 됩니다 (행 %2)");
        case NoticeCode::TagsLeftOut:
            return QStringLiteral("채보에 둘 곳이 없는 태그는 뺐습니다: %1");
        case NoticeCode::UcsHeaderLeftOut: return QStringLiteral("헤더 :%1은(는) 뺐습니다");
        case NoticeCode::UcsTouchingHolds:
            return QStringLiteral(
                "같은 패널의 홀드가 끝난 바로 다음 행에서 시작하는 홀드 %1개는 앞의 것과 한 롱노트가 됩니다");
        case NoticeCode::FirstRowTimeNotHundredths:
            return QStringLiteral(
                "첫 행의 시각 %1ms가 100분의 1초 단위가 아니어서 그 앞에 빈 행을 넣었습니다");
        case NoticeCode::RowsTooFast:
            return QStringLiteral(
                "행 %1개가 채보에 담을 수 있는 것보다 빠릅니다 (워프, 또는 분당 %2행을 넘는 템포): "
                "담을 수 있는 가장 빠른 템포로 쓰고 뒤의 행에서 시간을 되돌립니다");
        case NoticeCode::LateNotes:
            return QStringLiteral("그런 빠른 구간 안의 노트가 있는 행 %1개는 최대 %2ms 늦습니다");
        case NoticeCode::MendedPauses:
            return QStringLiteral(
                "분당 행 수나 ms가 정수가 아닌 템포나 멈춤: 행 %1개 (처음은 %2행)에 정수 ms의 지연을 넣어 "
                "모든 행을 0.5ms 안에 맞췄습니다");
        case NoticeCode::PlayerNeitherSingleNorDouble:
            return QStringLiteral(
                "플레이어 \"%1\"은(는) SINGLE도 DOUBLE도 아니어서 더블 차트로 씁니다");
        case NoticeCode::CodesOutsidePanels:
            return QStringLiteral(
                "%3 차트의 패널 %2개 밖의 코드 (또는 행 안의 '2' 코드) %1개는 뺐습니다");
        case NoticeCode::OneRowHoldsAsTaps:
            return QStringLiteral("한 행짜리 롱노트 %1개는 일반 노트로 씁니다");
        case NoticeCode::FieldsWithoutPlace:
            return QStringLiteral("이 형식에 둘 곳이 없는 헤더 항목은 뺐습니다: %1");
        case NoticeCode::CommandsAfterLastRow:
            return QStringLiteral(
                "마지막 행 뒤의 명령 %1개는 뺐습니다 (어느 행의 시각도 바꾸지 않습니다)");
        case NoticeCode::HeaderFieldWrittenOtherwise:
            return QStringLiteral("헤더 항목 %1은(는) 가진 값과 다르게 씁니다");
        case NoticeCode::CharactersReplaced:
            return QStringLiteral("코드 페이지 949에 없는 글자 %1개는 '?'로 씁니다");
        case NoticeCode::TicksNotDividing48:
            return QStringLiteral(
                "틱카운트가 48의 약수가 아닌 행 %1개는 그보다 작은 약수와 시각을 지키는 템포로 씁니다");
        case NoticeCode::RowsTooFastForSsc:
            return QStringLiteral(
                "그 틱카운트로는 .ssc에 담기에 너무 빠른 행 %1개는 더 잘게 나눈 틱카운트와 시각을 지키는 "
                "템포로 씁니다");
        case NoticeCode::UcsSplitCapped:
            return QStringLiteral(
                "틱카운트가 %2보다 큰 행 %1개는 Split %2와 시각을 지키는 템포로 씁니다");
        case NoticeCode::UcsPauseAfterLastRow:
            return QStringLiteral("마지막 행 뒤의 지연은 뺐습니다");
        case NoticeCode::PackTitleLeftOut:
            return QStringLiteral("제목은 뺐습니다: 묶음은 첫 차트의 제목을 씁니다");
        case NoticeCode::PackSongFileLeftOut:
            return QStringLiteral("송파일은 뺐습니다: 묶음은 첫 차트의 송파일을 씁니다");
    }
    return {};
}

}  // namespace

QString KoreanText(const exchange::Notice& notice) {
    const QString sentence = KoreanSentence(notice.code);
    QStringList args;
    for (const std::string& arg : notice.args) args << QString::fromStdString(arg);
    if (notice.code == NoticeCode::CodesOutsidePanels)
        args << (args.value(1) == QLatin1String("10") ? QStringLiteral("더블")
                                                      : QStringLiteral("싱글"));
    QString filled = FilledSentence(sentence, args);
    if (notice.line > 0) filled = QStringLiteral("%1번째 줄: ").arg(notice.line) + filled;
    return filled;
}

QString FilledSentence(const QString& sentence, const QStringList& args) {
    QString filled;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const qsizetype index = i + 1 < sentence.size() ? sentence[i + 1].digitValue() - 1 : -1;
        if (sentence[i] == QLatin1Char('%') && index >= 0 && index < args.size()) {
            filled += args[index];
            ++i;
        } else {
            filled += sentence[i];
        }
    }
    return filled;
}

}  // namespace stepwright
