#pragma once
// "PTN TO PIC": asks for the speed and column height of the chart's picture,
// then for the file to write it to, and hands both to the caller's export
// function. OK is focused first, so Enter goes straight on with the values
// shown.

#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

namespace stepwright {

class PtnToPic : public QDialog {
    Q_OBJECT
public:
    static constexpr int SpeedField = 1040;
    static constexpr int HeightField = 1041;
    using ExportFunction = std::function<void(const QString& path, int64_t height, int64_t speed)>;

    // `folder`: where the file dialog starts (the chart's folder).
    PtnToPic(const QString& folder, ExportFunction exportPicture, QWidget* parent = nullptr);

    QLineEdit* Field(int control) const;
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // A field as a signed decimal number: blanks, an optional minus sign,
    // digits; anything after them ignored; 0 when no digit follows or the
    // number does not fit 32 bits.
    static int32_t ReadSigned(const QString& text);

private:
    void OnBnClickedOk();

    QString m_folder;
    ExportFunction m_export;
    QLineEdit* m_speed;
    QLineEdit* m_height;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace stepwright
