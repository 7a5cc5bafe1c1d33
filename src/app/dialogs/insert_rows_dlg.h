#pragma once
// "행 여러 개 삽입": a number of rows, or of measures at the chart's tick
// count, before or after the cursor row. The caller's apply function makes
// the edit from the row count; it may refuse (a chart grown past what it can
// hold), and then the dialog says so and stays open.

#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QRadioButton;

namespace stepwright {

class InsertRowsDlg : public QDialog {
    Q_OBJECT
public:
    // `rowsPerMeasure`: the rows of one measure at the chart's tick count.
    InsertRowsDlg(int64_t rowsPerMeasure, std::function<bool(int64_t rows, bool after)> apply,
                  QWidget* parent = nullptr);

    QLineEdit* CountField() const { return m_count; }
    QRadioButton* MeasuresChoice() const { return m_measures; }
    QRadioButton* AfterChoice() const { return m_after; }

private:
    void OnOK();

    int64_t m_rowsPerMeasure;
    std::function<bool(int64_t, bool)> m_apply;
    QLineEdit* m_count;
    QRadioButton* m_rows;
    QRadioButton* m_measures;
    QRadioButton* m_before;
    QRadioButton* m_after;
};

}  // namespace stepwright
