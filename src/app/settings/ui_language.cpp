/*
 * Switches the interface language by swapping two translators, one for the program's texts and one
 * for Qt's own. Choose calls Apply and remembers the language only if that succeeds, while calling
 * Apply alone leaves the settings file untouched. The code conversions at the top serve both the
 * settings file and the command line.
 */
#include "app/settings/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "app/settings/app_settings.h"
#include "core/translated_text.h"

namespace stepwright {
namespace {

// The texts of the core (chart figures, the position pane) come through
// Qt's translators like the rest.
std::string TranslateCoreText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// Takes the pointer by reference so that the member is null afterwards and a second call does
// nothing.
void Uninstall(QTranslator*& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

}  // namespace

QString UiLanguageCode(UiLanguage language) {
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ko");
}

std::optional<UiLanguage> UiLanguageFromCode(const QString& code) {
    if (code == QLatin1String("ko")) return UiLanguage::Korean;
    if (code == QLatin1String("en")) return UiLanguage::English;
    return std::nullopt;
}

bool TakeLanguageOption(QStringList& arguments, std::optional<UiLanguage>* chosen) {
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The "--" and everything after it stay in the list, even a later "--lang".
        if (argument == QLatin1String("--")) break;
        qsizetype taken = 0;
        QString code;
        if (argument == option) {
            // The option came last, with no code after it.
            if (i + 1 >= arguments.size()) return false;
            code = arguments[i + 1];
            taken = 2;
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            code = argument.mid(option.size() + 1);
            taken = 1;
        } else {
            continue;
        }
        const std::optional<UiLanguage> language = UiLanguageFromCode(code);
        if (!language) return false;
        *chosen = language;
        // The code was copied out above, since this invalidates the reference to the argument. A
        // repeated option overwrites the earlier choice, so the last one wins.
        arguments.remove(i, taken);
        // The next argument has moved into this place. After "--lang en" is removed at 0, i
        // becomes -1 and the loop's increment brings it back to 0.
        --i;
    }
    return true;
}

UiLanguageSetting& UiLanguageSetting::Instance() {
    static UiLanguageSetting setting;
    return setting;
}

UiLanguage UiLanguageSetting::Remembered() {
    const QString code = QSettings()
                             .value(QLatin1String(app_settings::kLanguage),
                                    QLatin1String(app_settings::kLanguageDefault))
                             .toString();
    // An unknown code, such as one edited by hand, counts as Korean.
    return UiLanguageFromCode(code).value_or(UiLanguage::Korean);
}

bool UiLanguageSetting::LoadQtTranslation(QTranslator& translator, UiLanguage language,
                                          const QString& folder) {
    return translator.load(
        QStringLiteral("qtbase_") + UiLanguageCode(language),
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder);
}

bool UiLanguageSetting::Apply(UiLanguage language) {
    // Both translators are loaded before the old ones are removed, so a failed load returns with
    // the current language still in place.
    auto program = std::make_unique<QTranslator>();
    // Korean is the texts' own language: nothing to load.
    if (language == UiLanguage::English &&
        !program->load(QStringLiteral(":/i18n/stepwright_%1.qm").arg(UiLanguageCode(language))))
        return false;
    auto qt = std::make_unique<QTranslator>();
    // A missing Qt translation does not fail the switch; m_qt then simply stays null.
    const bool haveQt = LoadQtTranslation(*qt, language);

    Uninstall(m_program);
    Uninstall(m_qt);
    // For Korean the empty translator is dropped and m_program stays null.
    if (language != UiLanguage::Korean) {
        m_program = program.release();
        QCoreApplication::installTranslator(m_program);
    }
    if (haveQt) {
        m_qt = qt.release();
        QCoreApplication::installTranslator(m_qt);
    }
    SetTextTranslator(&TranslateCoreText);
    const bool change = language != m_current;
    m_current = language;
    // Sent once the translators and m_current are in place, so listeners see the new language.
    // Applying Korean at first start sends nothing, as m_current begins as Korean.
    if (change) emit changed(language);
    return true;
}

bool UiLanguageSetting::Choose(UiLanguage language) {
    if (!Apply(language)) return false;
    QSettings().setValue(QLatin1String(app_settings::kLanguage), UiLanguageCode(language));
    return true;
}

}  // namespace stepwright
