// Qt's own texts follow the program's language.

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/shell/qt_translations.h"

using namespace stepwright;

class QtLanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Without the translations (an empty folder) the program goes on in
    // Qt's English and says nothing.
    void missingTranslationsKeepEnglish() {
        QTemporaryDir empty;
        QVERIFY(!InstallQtTranslations(*qApp, empty.path()));
        QMessageBox box(QMessageBox::Question, QStringLiteral("제목"), QStringLiteral("본문"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }

    void standardButtonsInKorean() {
        QVERIFY(InstallQtTranslations(*qApp));
        QMessageBox box(QMessageBox::Question, QStringLiteral("제목"), QStringLiteral("본문"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("확인"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("취소"));
        QDialogButtonBox buttons(QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("저장"));
    }
};

QTEST_MAIN(QtLanguageTest)
#include "qt_language_test.moc"
