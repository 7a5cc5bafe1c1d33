#pragma once
// 녹음 설정: the rows a recorded press may land on and the input latency taken
// off every press. Both are remembered.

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
};

}  // namespace stepwright
