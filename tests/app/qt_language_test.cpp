// Qt's own texts follow the program's language.

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/settings/ui_language.h"

using namespace stepwright;

class QtLanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Without the translations (an empty folder) the program goes on in
    // Qt's English and says nothing.
    void missingTranslationsKeepEnglish() {
        QTemporaryDir empty;
        QTranslator translator;
        QVERIFY(
            !UiLanguageSetting::LoadQtTranslation(translator, UiLanguage::Korean, empty.path()));
        QMessageBox box(QMessageBox::Question, QStringLiteral("제목"), QStringLiteral("본문"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }

    // The language's own choice installs Qt's texts with the program's, and
    // a change of language takes the ones before away.
    void standardButtonsFollowTheLanguage() {
        const auto texts = [] {
            QMessageBox box(QMessageBox::Question, QStringLiteral("제목"), QStringLiteral("본문"),
                            QMessageBox::Ok | QMessageBox::Cancel);
            QDialogButtonBox buttons(QDialogButtonBox::Save);
            return QStringList{box.button(QMessageBox::Ok)->text(),
                               box.button(QMessageBox::Cancel)->text(),
                               buttons.button(QDialogButtonBox::Save)->text()};
        };
        UiLanguageSetting& language = UiLanguageSetting::Instance();
        QVERIFY(language.Apply(UiLanguage::Korean));
        QCOMPARE(texts(), (QStringList{"확인", "취소", "저장"}));
        QVERIFY(language.Apply(UiLanguage::English));
        QCOMPARE(texts(), (QStringList{"OK", "Cancel", "Save"}));
        QVERIFY(language.Apply(UiLanguage::Korean));
        QCOMPARE(texts(), (QStringList{"확인", "취소", "저장"}));
    }
};

QTEST_MAIN(QtLanguageTest)
#include "qt_language_test.moc"
