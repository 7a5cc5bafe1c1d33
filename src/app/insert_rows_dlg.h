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

    QLineEdit* CountField() const { return count_; }
    QRadioButton* MeasuresChoice() const { return measures_; }
    QRadioButton* AfterChoice() const { return after_; }

private:
    void OnOK();

    int64_t rowsPerMeasure_;
    std::function<bool(int64_t, bool)> apply_;
    QLineEdit* count_;
    QRadioButton* rows_;
    QRadioButton* measures_;
    QRadioButton* before_;
    QRadioButton* after_;
};

}  // namespace stepwright
