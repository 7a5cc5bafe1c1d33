#include "app/exchange/exchange_refusal_text.h"

#include <QDir>
#include <QStringList>
#include <cerrno>

#include "app/exchange/exchange_notice_text.h"

namespace stepwright {
namespace {

using exchange::RefusalCode;

QString KoreanSentence(RefusalCode code) {
    switch (code) {
        case RefusalCode::NotAChartFile:
            return QStringLiteral(".ptn, .ssc, .sm, .ucs 파일이 아닙니다");
        case RefusalCode::NotASimfile: return QStringLiteral(".ssc나 .sm 파일이 아닙니다");
        case RefusalCode::NotAnExportFormat:
            return QStringLiteral(".ptn, .ssc, .ucs 파일이 아닙니다");
        case RefusalCode::SmNotWritten:
            return QStringLiteral(
                ".sm으로는 내보내지 않습니다: StepMania는 .sm 대신 .ssc를 읽습니다");
        case RefusalCode::PackNotSsc: return QStringLiteral("곡 묶음은 .ssc로만 씁니다");
        case RefusalCode::NotAValidPtn: return QStringLiteral("올바른 PTN 파일이 아닙니다: %1");
        case RefusalCode::CannotOpenFile: return QStringLiteral("%1 파일을 열 수 없습니다 (%2)");
        case RefusalCode::CannotReadFile: return QStringLiteral("%1 파일을 읽을 수 없습니다 (%2)");
        case RefusalCode::CannotSaveFile:
            return QStringLiteral("%1 파일에 저장할 수 없습니다 (%2)");
        case RefusalCode::FileTooLarge:
            return QStringLiteral("%1 파일은 차트로 읽기에 너무 큽니다");
        case RefusalCode::FileTooLargeBytes:
            return QStringLiteral("%1 파일은 차트로 읽기에 너무 큽니다 (%2바이트)");
        case RefusalCode::NoPumpChart:
            return QStringLiteral("파일에 펌프 싱글이나 더블 차트가 없습니다");
        case RefusalCode::NoSuchChart:
            return QStringLiteral("파일의 펌프 차트는 %1개라 %2번째 차트가 없습니다");
        case RefusalCode::TooManyMeasures: return QStringLiteral("차트가 %1마디를 넘습니다");
        case RefusalCode::NarrowLine:
            return QStringLiteral("%1번째 마디에 %2칸짜리 줄이 있습니다 (차트는 %3칸)");
        case RefusalCode::EntryNotBeatValue:
            return QStringLiteral("#%1의 \"%2\"이(가) 박자=값 꼴이 아닙니다");
        case RefusalCode::EntryNotBeatValues:
            return QStringLiteral("#%1의 \"%2\"이(가) 박자=값=값 꼴이 아닙니다");
        case RefusalCode::EntryWithoutBeat:
            return QStringLiteral("#%1의 \"%2\"에 박자 숫자가 없습니다");
        case RefusalCode::EntryOutsideChart:
            return QStringLiteral("#%1의 \"%2\"이(가) 차트의 박자 밖에 있습니다");
        case RefusalCode::EntryValueNotNumber:
            return QStringLiteral("#%1의 \"%2\"에서 값이 숫자가 아닙니다");
        case RefusalCode::NegativeLength:
            return QStringLiteral("#%1의 %2박자 항목은 길이가 음수입니다");
        case RefusalCode::TempoNotAboveZero:
            return QStringLiteral(
                "%2박자의 템포 %1이(가) 0보다 크지 않습니다 (음수 템포로 만든 워프는 읽지 않습니다)");
        case RefusalCode::PauseOutOfRange:
            return QStringLiteral(
                "%2박자의 멈춤 %1초가 0에서 하루 사이가 아닙니다 (음수 멈춤으로 만든 워프는 읽지 않습니다)");
        case RefusalCode::TickCountOutOfRange:
            return QStringLiteral("틱카운트 %1이(가) 0에서 48 사이의 정수가 아닙니다");
        case RefusalCode::RowsNeededOverLimit:
            return QStringLiteral("차트에 행이 %1개보다 많이 필요합니다");
        case RefusalCode::OffsetOutOfRange:
            return QStringLiteral("#OFFSET이 하루 안의 초 단위 숫자가 아닙니다");
        case RefusalCode::UcsHeaderWithoutEquals: return QStringLiteral("'='가 없는 헤더 줄입니다");
        case RefusalCode::UcsUnknownMode:
            return QStringLiteral("모드 \"%1\"이(가) Single도 Double도 아닙니다");
        case RefusalCode::UcsBpmNotAboveZero:
            return QStringLiteral("BPM이 0보다 큰 숫자가 아닙니다");
        case RefusalCode::UcsDelayOutOfRange:
            return QStringLiteral("Delay가 하루 안의 ms 숫자가 아닙니다");
        case RefusalCode::UcsSplitOutOfRange:
            return QStringLiteral("Split이 1에서 %1 사이의 정수가 아닙니다");
        case RefusalCode::UcsBeatOutOfRange:
            return QStringLiteral("Beat가 1에서 1000 사이의 정수가 아닙니다");
        case RefusalCode::UcsRowsBeforeMode:
            return QStringLiteral(":Mode=Single이나 :Mode=Double보다 앞에 행이 있습니다");
        case RefusalCode::UcsRowsBeforeTempo:
            return QStringLiteral("블록의 :BPM과 :Split보다 앞에 행이 있습니다");
        case RefusalCode::UcsRowWidth: return QStringLiteral("%1글자짜리 행입니다 (모드는 %2글자)");
        case RefusalCode::RowsOverLimit: return QStringLiteral("차트의 행이 %1개를 넘습니다");
        case RefusalCode::UcsNegativeDelayInside:
            return QStringLiteral("차트 중간의 음수 Delay는 담을 수 없습니다");
        case RefusalCode::UcsRowsTooFast:
            return QStringLiteral("블록의 BPM x Split이 분당 %1행을 넘습니다");
        case RefusalCode::UcsRowsTooSlow:
            return QStringLiteral("블록의 BPM x Split으로는 한 행이 하루보다 깁니다");
        case RefusalCode::UcsUnknownCharacter:
            return QStringLiteral("글자 '%1'이(가) . X M H W 중 어느 것도 아닙니다");
        case RefusalCode::UcsNoMode:
            return QStringLiteral("파일에 :Mode=Single이나 :Mode=Double 줄이 없습니다");
        case RefusalCode::ChartTooLong:
            return QStringLiteral("차트의 행이 %1개로, 내보낼 수 있는 %2개를 넘습니다");
        case RefusalCode::StartTooFar:
            return QStringLiteral("시작 시각 %1ms가 곡의 시작에서 하루보다 멉니다");
        case RefusalCode::PauseTooLong:
            return QStringLiteral("%1행 뒤의 지연 %2ms가 하루보다 깁니다");
        case RefusalCode::RowTooFast:
            return QStringLiteral("%1행의 템포가 분당 %2행으로 %3행을 넘습니다");
        case RefusalCode::EmptyPack:
            return QStringLiteral("곡 묶음에는 차트가 하나 이상 있어야 합니다");
        case RefusalCode::PackDoesNotReadBack:
            return QStringLiteral("쓴 곡 묶음을 다시 읽으니 차트 %1개가 아닙니다");
    }
    return {};
}

bool NamesFileError(RefusalCode code) {
    return code == RefusalCode::CannotOpenFile || code == RefusalCode::CannotReadFile ||
           code == RefusalCode::CannotSaveFile;
}

}  // namespace

QString SystemErrorText(int error) {
    switch (error) {
        case ENOENT: return QStringLiteral("그런 파일이나 폴더가 없습니다");
        case EACCES:
        case EPERM: return QStringLiteral("권한이 없습니다");
        case EISDIR: return QStringLiteral("폴더입니다");
        case ENOTDIR: return QStringLiteral("경로 중에 폴더가 아닌 것이 있습니다");
        case EINVAL: return QStringLiteral("일반 파일이 아닙니다");
        case ENOSPC: return QStringLiteral("디스크에 빈 공간이 없습니다");
        case EDQUOT: return QStringLiteral("디스크 할당량을 넘었습니다");
        case EROFS: return QStringLiteral("읽기 전용 파일 시스템입니다");
        case ENAMETOOLONG: return QStringLiteral("이름이 너무 깁니다");
        case ELOOP: return QStringLiteral("심볼릭 링크가 너무 많이 이어집니다");
        case EIO: return QStringLiteral("입출력 오류입니다");
        default: return QStringLiteral("시스템 오류 %1").arg(error);
    }
}

QString KoreanText(const exchange::Refusal& refusal,
                   const std::function<QString(int chart)>& chartTitle) {
    QStringList args;
    for (const std::string& arg : refusal.args) args << QString::fromStdString(arg);
    if (NamesFileError(refusal.code) && args.size() >= 2) {
        args[0] = QDir::toNativeSeparators(args[0]);
        args[1] = SystemErrorText(args[1].toInt());
    }
    QString reason;
    if (refusal.chart > 0)
        reason += (chartTitle ? chartTitle(refusal.chart)
                              : QStringLiteral("차트 %1").arg(refusal.chart)) +
                  QStringLiteral(": ");
    if (refusal.stage != exchange::HoldingStage::None)
        reason += QStringLiteral("이 형식에 담을 수 없습니다: ");
    if (refusal.line) reason += QStringLiteral("%1번째 줄: ").arg(*refusal.line);
    reason += FilledSentence(KoreanSentence(refusal.code), args);
    if (refusal.path.empty()) return reason;
    return QDir::toNativeSeparators(QString::fromStdString(refusal.path)) + QLatin1Char('\n') +
           reason;
}

}  // namespace stepwright
