#pragma once
// 녹음 설정: the rows a recorded press may land on, the input latency taken
// off every press and how long a press must be held to make a long note.
// All are remembered.

#include <QDialog>

class QButtonGroup;
class QSpinBox;

namespace stepwright {

class RecordSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit RecordSettingsDlg(QWidget* parent = nullptr);
    void accept() override;

private:
    QButtonGroup* m_grid = nullptr;
    QSpinBox* m_latency = nullptr;
    QSpinBox* m_longNote = nullptr;
};

}  // namespace stepwright
