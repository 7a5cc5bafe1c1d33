#pragma once
// "BPM 찾기": what the song analysis found (the tempo to two decimals, the
// first beat in milliseconds, the confidence), the tempo a beat tracker may
// have meant instead (half, double) to choose from, and what applying writes
// into BPM and STARTTIME (hundredths of a second, so the start is rounded
// and the remainder shown).

#include <QDialog>

#include "analysis/song_analysis.h"

class QRadioButton;
class QLabel;

namespace stepwright {

class FindTempoDlg : public QDialog {
    Q_OBJECT
public:
    FindTempoDlg(const TempoFit& fit, QWidget* parent);

    // The chosen tempo as the BPM field shows it ("150.25").
    QString BpmText() const;
    // The first beat in the STARTTIME field's hundredths of a second.
    int StartHundredths() const;

    QRadioButton* Choice(int index) const { return choices_[index]; }  // found, half, double
    QLabel* Summary() const { return summary_; }

private:
    TempoFit fit_;
    QRadioButton* choices_[3] = {};
    QLabel* summary_ = nullptr;
};

// The field's text for a tempo: two decimals.
QString TempoText(double bpm);
// A time in ms as STARTTIME's hundredths of a second, to the nearest.
int StartHundredthsOf(double ms);

}  // namespace stepwright
