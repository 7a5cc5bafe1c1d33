#pragma once
// The language the editor speaks: Korean, in which its texts are written, or
// English, from the translation built into the program. Qt's own texts
// (standard buttons, file and print dialogs) follow, from Qt's translations
// (Debian's qt6-translations-l10n). The choice is remembered in the settings
// file; --lang on the command line sets one for a single run.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QTranslator;

namespace stepwright {

enum class UiLanguage { Korean, English };

// "ko" and "en", as the settings file and --lang spell them.
QString UiLanguageCode(UiLanguage language);
std::optional<UiLanguage> UiLanguageFromCode(const QString& code);

// Takes "--lang CODE" or "--lang=CODE" out of the arguments (up to a "--").
// Returns false, with the arguments left as they were, when the code is
// missing or unknown.
bool TakeLanguageOption(QStringList& arguments, std::optional<UiLanguage>* chosen);
// What the standard error says when it does.
inline constexpr const char* kLanguageOptionFault = "stepwright: --lang takes en or ko\n";

class UiLanguageSetting : public QObject {
    Q_OBJECT
public:
    static UiLanguageSetting& Instance();

    // The remembered choice; Korean while the file has none it knows.
    static UiLanguage Remembered();

    // Shows the editor in the language from now on: installs its
    // translations in place of the ones before, so that every widget is told
    // (QEvent::LanguageChange) and every text made afterwards is in it. False
    // when the program's own translation cannot be loaded; then Korean stays.
    bool Apply(UiLanguage language);
    // Applies the language and remembers it: the menu's choice.
    bool Choose(UiLanguage language);
    UiLanguage Current() const { return m_current; }

    // Loads Qt's own translation of the language from the folder (Qt's own
    // when none is given) into the translator; false when it is not there,
    // and Qt's English is kept.
    static bool LoadQtTranslation(QTranslator& translator, UiLanguage language,
                                  const QString& folder = {});

signals:
    void changed(UiLanguage language);

private:
    UiLanguageSetting() = default;

    QTranslator* m_program = nullptr;
    QTranslator* m_qt = nullptr;
    UiLanguage m_current = UiLanguage::Korean;
};

}  // namespace stepwright
