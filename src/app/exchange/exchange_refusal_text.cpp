/*
 * Builds the message for a refused import or export from the inside out. ShownText first puts
 * readable words in place of a system error number, then fills the sentence for the code, and then
 * wraps it with the line, the format, the chart and the file, as far as the refusal names them.
 * Sentence holds the templates, SystemErrorText the words for error numbers, and FilledSentence
 * comes from the notice texts. As there, the order of the arguments must match the numbered
 * places.
 */
#include "app/exchange/exchange_refusal_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cerrno>

#include "app/exchange/exchange_notice_text.h"

namespace stepwright {
namespace {

using exchange::RefusalCode;

// `count` is the first argument, for the sentence that counts with it.
QString Sentence(RefusalCode code, int count) {
    // NoSuchChart is the one case that uses the count, to pick a plural form; elsewhere a number
    // in the text comes from the arguments alone.
    switch (code) {
        // The next three sentences differ in the file types they list: all four for reading, .ssc
        // and .sm for simfiles, and no .sm for export. A newly supported type may need adding to
        // more than one of them, and to their translations.
        case RefusalCode::NotAChartFile:
            return QCoreApplication::translate("ExchangeRefusal",
                                               ".ptn, .ssc, .sm, .ucs 파일이 아닙니다");
        case RefusalCode::NotASimfile:
            return QCoreApplication::translate("ExchangeRefusal", ".ssc나 .sm 파일이 아닙니다");
        case RefusalCode::NotAnExportFormat:
            return QCoreApplication::translate("ExchangeRefusal",
                                               ".ptn, .ssc, .ucs 파일이 아닙니다");
        case RefusalCode::SmNotWritten:
            return QCoreApplication::translate(
                "ExchangeRefusal",
                ".sm으로는 내보내지 않습니다: StepMania는 .sm 대신 .ssc를 읽습니다");
        case RefusalCode::PackNotSsc:
            return QCoreApplication::translate("ExchangeRefusal", "곡 묶음은 .ssc로만 씁니다");
        case RefusalCode::NotAValidPtn:
            return QCoreApplication::translate("ExchangeRefusal", "올바른 PTN 파일이 아닙니다: %1");
        // For this case and the next two, %1 is the path and %2 arrives as an error number.
        // ShownText replaces the number with words first, going by NamesFileError.
        case RefusalCode::CannotOpenFile:
            return QCoreApplication::translate("ExchangeRefusal", "%1 파일을 열 수 없습니다 (%2)");
        case RefusalCode::CannotReadFile:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "%1 파일을 읽을 수 없습니다 (%2)");
        case RefusalCode::CannotSaveFile:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "%1 파일에 저장할 수 없습니다 (%2)");
        case RefusalCode::FileTooLarge:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "%1 파일은 차트로 읽기에 너무 큽니다");
        // Differs from FileTooLarge by the size in %2. With a code of its own, a refusal that has
        // no size to tell leaves no empty place in its sentence.
        case RefusalCode::FileTooLargeBytes:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "%1 파일은 차트로 읽기에 너무 큽니다 (%2바이트)");
        case RefusalCode::NoPumpChart:
            return QCoreApplication::translate(
                "ExchangeRefusal", "파일에 펌프 싱글, 더블이나 하프더블 차트가 없습니다");
        case RefusalCode::TwoPlayerChart:
            return QCoreApplication::translate(
                "ExchangeRefusal",
                "%1 차트는 두 플레이어의 노트를 한 차트에 담고 있어 가져올 수 없습니다");
        case RefusalCode::NoSuchChart:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "파일의 펌프 차트는 %1개라 %2번째 차트가 없습니다",
                                               nullptr, count);
        case RefusalCode::TooManyMeasures:
            return QCoreApplication::translate("ExchangeRefusal", "차트가 %1마디를 넘습니다");
        // %1 is the tag's name without its '#', which the template adds, and %2 is the entry as
        // text: "BPMS" and "abc" are shown as #BPMS and "abc".
        case RefusalCode::EntryNotBeatValue:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "#%1의 \"%2\"이(가) 박자=값 꼴이 아닙니다");
        case RefusalCode::EntryNotBeatValues:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "#%1의 \"%2\"이(가) 박자=값=값 꼴이 아닙니다");
        case RefusalCode::EntryWithoutBeat:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "#%1의 \"%2\"에 박자 숫자가 없습니다");
        case RefusalCode::EntryOutsideChart:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "#%1의 \"%2\"이(가) 차트의 박자 밖에 있습니다");
        case RefusalCode::EntryValueNotNumber:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "#%1의 \"%2\"에서 값이 숫자가 아닙니다");
        case RefusalCode::NegativeLength:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "#%1의 %2박자 항목은 길이가 음수입니다");
        // The value is %1 and the beat %2, though the sentence names the beat first;
        // PauseOutOfRange keeps the same order. Arguments "-120" and "16" speak of tempo -120 at
        // beat 16.
        case RefusalCode::TempoNotAboveZero:
            return QCoreApplication::translate(
                "ExchangeRefusal",
                "%2박자의 템포 %1이(가) 0보다 크지 않습니다 (음수 템포로 만든 워프는 읽지 않습니다)");
        case RefusalCode::PauseOutOfRange:
            return QCoreApplication::translate(
                "ExchangeRefusal",
                "%2박자의 멈춤 %1초가 0에서 하루 사이가 아닙니다 (음수 멈춤으로 만든 워프는 읽지 않습니다)");
        // The limits 0 and 48 are written into the text, as are 1 and 1000 for Beat below, so
        // changing such a limit means changing the sentence and its translations. The upper limit
        // for Split is an argument and follows by itself.
        case RefusalCode::TickCountOutOfRange:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "틱카운트 %1이(가) 0에서 48 사이의 정수가 아닙니다");
        case RefusalCode::RowsNeededOverLimit:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "차트에 행이 %1개보다 많이 필요합니다");
        case RefusalCode::OffsetOutOfRange:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "#OFFSET이 하루 안의 초 단위 숫자가 아닙니다");
        case RefusalCode::UcsHeaderWithoutEquals:
            return QCoreApplication::translate("ExchangeRefusal", "'='가 없는 헤더 줄입니다");
        case RefusalCode::UcsUnknownMode:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "모드 \"%1\"이(가) Single도 Double도 아닙니다");
        case RefusalCode::UcsBpmNotAboveZero:
            return QCoreApplication::translate("ExchangeRefusal", "BPM이 0보다 큰 숫자가 아닙니다");
        case RefusalCode::UcsDelayOutOfRange:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "Delay가 하루 안의 ms 숫자가 아닙니다");
        case RefusalCode::UcsSplitOutOfRange:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "Split이 1에서 %1 사이의 정수가 아닙니다");
        case RefusalCode::UcsBeatOutOfRange:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "Beat가 1에서 1000 사이의 정수가 아닙니다");
        case RefusalCode::UcsRowsBeforeMode:
            return QCoreApplication::translate(
                "ExchangeRefusal", ":Mode=Single이나 :Mode=Double보다 앞에 행이 있습니다");
        case RefusalCode::UcsRowsBeforeTempo:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "블록의 :BPM과 :Split보다 앞에 행이 있습니다");
        case RefusalCode::UcsRowWidth:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "%1글자짜리 행입니다 (모드는 %2글자)");
        case RefusalCode::RowsOverLimit:
            return QCoreApplication::translate("ExchangeRefusal", "차트의 행이 %1개를 넘습니다");
        case RefusalCode::UcsNegativeDelayInside:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "차트 중간의 음수 Delay는 담을 수 없습니다");
        case RefusalCode::UcsRowsTooFast:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "블록의 BPM x Split이 분당 %1행을 넘습니다");
        // BPM x Split is the number of rows a minute, so a row lasts one minute divided by it. A
        // day has 1440 minutes, so a row gets longer than a day once the product falls below
        // 1/1440.
        case RefusalCode::UcsRowsTooSlow:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "블록의 BPM x Split으로는 한 행이 하루보다 깁니다");
        case RefusalCode::UcsUnknownCharacter:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "글자 '%1'이(가) . X M H W 중 어느 것도 아닙니다");
        case RefusalCode::UcsNoMode:
            return QCoreApplication::translate(
                "ExchangeRefusal", "파일에 :Mode=Single이나 :Mode=Double 줄이 없습니다");
        case RefusalCode::ChartTooLong:
            return QCoreApplication::translate(
                "ExchangeRefusal", "차트의 행이 %1개로, 내보낼 수 있는 %2개를 넘습니다");
        case RefusalCode::StartTooFar:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "시작 시각 %1ms가 곡의 시작에서 하루보다 멉니다");
        case RefusalCode::PauseTooLong:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "%1행 뒤의 지연 %2ms가 하루보다 깁니다");
        // Takes three arguments in this order: the row, its rows a minute, and the limit.
        case RefusalCode::RowTooFast:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "%1행의 템포가 분당 %2행으로 %3행을 넘습니다");
        case RefusalCode::EmptyPack:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "곡 묶음에는 차트가 하나 이상 있어야 합니다");
        case RefusalCode::PackDoesNotReadBack:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "쓴 곡 묶음을 다시 읽으니 차트 %1개가 아닙니다");
    }
    // Reached only by a value without a case above; the message then consists of whatever lead-ins
    // the refusal has.
    return {};
}

// Tells which refusals carry a path and then an error number. FileTooLargeBytes also starts with a
// path, but its second argument is a size and must stay out of this list: where EACCES is 13, as
// on Linux, a size of 13 bytes would turn into "no permission".
bool NamesFileError(RefusalCode code) {
    return code == RefusalCode::CannotOpenFile || code == RefusalCode::CannotReadFile ||
           code == RefusalCode::CannotSaveFile;
}

}  // namespace

// Expects an errno value that was kept from the failed call. The words go through translate(), so
// they follow the shown language, which the system's own error text need not do.
QString SystemErrorText(int error) {
    switch (error) {
        case ENOENT:
            return QCoreApplication::translate("ExchangeRefusal", "그런 파일이나 폴더가 없습니다");
        case EACCES:
        case EPERM: return QCoreApplication::translate("ExchangeRefusal", "권한이 없습니다");
        case EISDIR: return QCoreApplication::translate("ExchangeRefusal", "폴더입니다");
        case ENOTDIR:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "경로 중에 폴더가 아닌 것이 있습니다");
        // EINVAL in general means an invalid argument. The wording here is narrower and fits file
        // access only, so an EINVAL from another kind of call would be described wrongly.
        case EINVAL: return QCoreApplication::translate("ExchangeRefusal", "일반 파일이 아닙니다");
        case ENOSPC:
            return QCoreApplication::translate("ExchangeRefusal", "디스크에 빈 공간이 없습니다");
        case EDQUOT:
            return QCoreApplication::translate("ExchangeRefusal", "디스크 할당량을 넘었습니다");
        case EROFS:
            return QCoreApplication::translate("ExchangeRefusal", "읽기 전용 파일 시스템입니다");
        case ENAMETOOLONG:
            return QCoreApplication::translate("ExchangeRefusal", "이름이 너무 깁니다");
        case ELOOP:
            return QCoreApplication::translate("ExchangeRefusal",
                                               "심볼릭 링크가 너무 많이 이어집니다");
        case EIO: return QCoreApplication::translate("ExchangeRefusal", "입출력 오류입니다");
        // Keeps the number in the text so that it can still be looked up. ShownText also ends here
        // with 0 when the argument is not a number.
        default: return QCoreApplication::translate("ExchangeRefusal", "시스템 오류 %1").arg(error);
    }
}

// With all parts present, the result is the path on its own line and then "차트 2: 이 형식에 담을 수 없습니다:
// 12번째 줄: " before the reason. The part wrapped last stands first, so changing the order of the
// steps below changes the message.
QString ShownText(const exchange::Refusal& refusal,
                  const std::function<QString(int chart)>& chartTitle) {
    QStringList args;
    for (const std::string& arg : refusal.args) args << QString::fromStdString(arg);
    // The size is checked because args[0] and args[1] are written by index, which needs both to
    // exist, unlike value(). This must run before the sentence is filled, or the bare error number
    // would be shown.
    if (NamesFileError(refusal.code) && args.size() >= 2) {
        args[0] = QDir::toNativeSeparators(args[0]);
        args[1] = SystemErrorText(args[1].toInt());
    }
    // Each lead-in takes the rest as an argument, so that a language may put
    // it elsewhere than in front.
    QString reason = FilledSentence(Sentence(refusal.code, args.value(0).toInt()), args);
    // Tests whether a line is set at all, not whether it is above 0 as the notices do, so a line
    // set to 0 would be shown.
    if (refusal.line)
        reason = QCoreApplication::translate("ExchangeRefusal", "%1번째 줄: %2")
                     .arg(QString::number(*refusal.line), reason);
    // Every stage other than None gets the same lead-in; the message does not tell them apart.
    if (refusal.stage != exchange::HoldingStage::None)
        reason = QCoreApplication::translate("ExchangeRefusal", "이 형식에 담을 수 없습니다: %1")
                     .arg(reason);
    // Charts count from 1 here; 0 or below means that the refusal names no chart.
    if (refusal.chart > 0) {
        // The default chartTitle is empty, and calling an empty std::function throws, so it is
        // tested first and the plain number stands in for a title.
        const QString chart =
            chartTitle
                ? chartTitle(refusal.chart)
                : QCoreApplication::translate("ExchangeRefusal", "차트 %1").arg(refusal.chart);
        // Joined rather than filled into a template, so the chart comes first in every language
        // and a "%1" in its title stays plain text.
        reason = chart + QStringLiteral(": ") + reason;
    }
    if (refusal.path.empty()) return reason;
    return QDir::toNativeSeparators(QString::fromStdString(refusal.path)) + QLatin1Char('\n') +
           reason;
}

}  // namespace stepwright
