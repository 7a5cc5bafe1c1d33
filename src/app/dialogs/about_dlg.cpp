/*
 * Lays out the about box in its constructor: the program's icon beside a read-only credits text,
 * and below them a button that closes the dialog.
 */
#include "app/dialogs/about_dlg.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/commands/app_icons.h"

namespace stepwright {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), m_credits(new QPlainTextEdit(this)) {
    setWindowTitle(tr("Stepwright 정보"));
    QFont font;
    // Families are tried in this order; the generic monospace comes last, for systems without the
    // Korean fonts.
    font.setFamilies({QStringLiteral("돋움체"),  // not translated: a font family name
                      QStringLiteral("DotumChe"), QStringLiteral("NanumGothicCoding"),
                      QStringLiteral("monospace")});
    font.setPointSize(10);
    // Must come before the credits box is measured: the box inherits this font, and its minimum
    // size is counted in the font's characters and lines.
    setFont(font);

    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    m_credits->setObjectName(QStringLiteral("control1041"));
    m_credits->setReadOnly(true);
    m_credits->setPlainText(CreditsText());
    // Room for 50 letters M by 12 lines. It is only a minimum; the stretch factor below gives the
    // box the extra width.
    m_credits->setMinimumSize(m_credits->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 50,
                              m_credits->fontMetrics().lineSpacing() * 12);

    auto* ok = new QPushButton(tr("확인"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(m_credits, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(buttons);
    // Puts the focus on the button rather than in the credits text.
    ok->setFocus();
}

QString CAboutDlg::CreditsText() {
    return tr(
        "Stepwright 0.1\n"
        "댄스 게임 스텝 차트 편집기\n"
        "\n"
        "만든 사람들\n"
        "  Stepwright 개발진\n"
        "\n"
        "함께한 것들\n"
        "  Qt 6, SDL2, libsndfile, libpng, Boost.Regex\n"
        "  나눔 글꼴\n"
        "\n"
        "스텝을 짜 주시는 모든 분께 감사드립니다.");
}

}  // namespace stepwright
