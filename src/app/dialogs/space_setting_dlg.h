#pragma once
// "간격 설정": asks for the number of empty rows to put between the kept
// rows of the selection. The caller's apply function makes the edit; it may
// refuse an interval (one that would make the chart absurdly long), and then
// the dialog says so and stays open.

#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

namespace stepwright {

class SpaceSetting : public QDialog {
    Q_OBJECT
public:
    static constexpr int IntervalField = 1036;

    SpaceSetting(std::function<bool(uint32_t interval)> apply, QWidget* parent = nullptr);

    // The interval read at the last OK; 0 before.
    uint32_t Interval() const { return m_interval; }

    QLineEdit* Field() const { return m_field; }
    QPushButton* OkButton() const { return m_ok; }

    // The field's text as an unsigned decimal number: blanks, then digits,
    // anything after them ignored; 0 when no digit follows the blanks or the
    // number does not fit 32 bits. A minus sign does not convert either, so
    // "-1" is 0 rather than a wrapped-around huge interval.
    static uint32_t ReadUnsigned(const QString& text);

private:
    void OnOK();

    std::function<bool(uint32_t)> m_apply;
    QLineEdit* m_field;
    QPushButton* m_ok;
    uint32_t m_interval = 0;
};

}  // namespace stepwright
