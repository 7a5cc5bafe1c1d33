#pragma once
// "BPM 찾기": what the song analysis found (the tempo to two decimals, the
// first beat in milliseconds, the confidence, another plausible beat level
// and how close it came), the tempo a beat tracker may have meant instead
// (half, double, the other level) to choose from, and what applying writes
// into BPM and STARTTIME (hundredths of a second, so the start is rounded
// and the remainder shown). For a song whose tempo changes, the changes
// after the first stretch, the rows they would go to and a box to write them
// as tempo commands.

#include <QDialog>
#include <vector>

#include "analysis/song_analysis.h"
#include "core/chart_data.h"
#include "core/tempo_changes.h"

class QCheckBox;
class QRadioButton;
class QLabel;

namespace stepwright {

class FindTempoDlg : public QDialog {
    Q_OBJECT
public:
    FindTempoDlg(const TempoFit& fit, QWidget* parent);
    // `changes` as the song has them, after the first stretch (`fit`); the
    // rows they fall on are those of `chart` with the chosen BPM and
    // STARTTIME, and the chart must outlive the dialog.
    FindTempoDlg(const TempoFit& fit, std::vector<TempoChange> changes, const ChartData* chart,
                 QWidget* parent);

    // The chosen tempo as the BPM field shows it ("150.25").
    QString BpmText() const;
    // The first beat in the STARTTIME field's hundredths of a second.
    int StartHundredths() const;

    // The changes to write: none unless the box is checked. Half or double
    // the found tempo counts the later stretches the same way.
    std::vector<TempoChange> Changes() const;

    QRadioButton* Choice(int index) const { return m_choices[index]; }  // found, half, double
    QLabel* Summary() const { return m_summary; }
    QLabel* OtherLevel() const { return m_otherLevel; }  // none when no other level came near
    // The other level to choose, when it is neither half nor double.
    QRadioButton* OtherChoice() const { return m_otherChoice; }
    QCheckBox* ChangesBox() const { return m_changesBox; }  // none for a steady song
    QLabel* ChangesText() const { return m_changesText; }

private:
    double ChosenScale() const;
    void ShowChanges();

    TempoFit m_fit;
    std::vector<TempoChange> m_changes;
    const ChartData* m_chart = nullptr;
    QRadioButton* m_choices[3] = {};
    QLabel* m_summary = nullptr;
    QLabel* m_otherLevel = nullptr;
    QRadioButton* m_otherChoice = nullptr;
    QLabel* m_changesText = nullptr;
    QCheckBox* m_changesBox = nullptr;
};

// The field's text for a tempo: two decimals.
QString TempoText(double bpm);
// A time in ms as STARTTIME's hundredths of a second, to the nearest.
int StartHundredthsOf(double ms);

}  // namespace stepwright
