#pragma once
// What the song bar's red frames and the save warning say of header values
// the chart keeps but that leave nothing to play.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "core/header_faults.h"

namespace stepwright {

inline QString TempoFaultText() {
    return QCoreApplication::translate("HeaderFaultText",
                                       "BPM이 양수로 시작하지 않아 재생할 수 없습니다.");
}
inline QString TickCountFaultText() {
    return QCoreApplication::translate("HeaderFaultText",
                                       "틱카운트는 1 이상이어야 합니다. (편집기는 1로 셉니다)");
}

// One line a fault; empty when there is none.
inline QStringList HeaderFaultLines(const HeaderFaults& faults) {
    QStringList lines;
    if (faults.tempo) lines << TempoFaultText();
    if (faults.tickCount) lines << TickCountFaultText();
    return lines;
}

}  // namespace stepwright
