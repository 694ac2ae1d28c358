// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "ui/form.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <array>

namespace ui {

namespace {

// A translated language: its files' code and the fonts that draw its letters. IPA's Gothic is
// made to the metrics of the font the windows were drawn for and has the Latin and Japanese
// letters; its Cyrillic is as wide as a Japanese letter, so Russian is drawn from Noto Sans CJK
// (proportional Cyrillic, digits as tall); Chinese and Korean from a font of their own script
// (Chinese in a Japanese font shows Japanese glyph shapes).
struct Translated
{
    Language language;
    const char *code;
    const char *gothic; // the proportional family
    const char *mono;   // the monospaced family's letters beyond Latin
};
constexpr const char *Ipa = "IPAPGothic";
constexpr const char *IpaMono = "IPAGothic";
constexpr std::array<Translated, 10> Translations{{
    {Language::Japanese, "ja", Ipa, IpaMono},
    {Language::English, "en", Ipa, IpaMono},
    {Language::ChineseSimplified, "zh_CN", "Noto Sans CJK SC", "Noto Sans Mono CJK SC"},
    {Language::ChineseTraditional, "zh_TW", "Noto Sans CJK TC", "Noto Sans Mono CJK TC"},
    {Language::Korean, "ko", "Noto Sans CJK KR", "Noto Sans Mono CJK KR"},
    {Language::German, "de", Ipa, IpaMono},
    {Language::French, "fr", Ipa, IpaMono},
    {Language::Spanish, "es", Ipa, IpaMono},
    {Language::Portuguese, "pt_BR", Ipa, IpaMono},
    {Language::Russian, "ru", "Noto Sans CJK JP", "DejaVu Sans Mono"},
}};
constexpr auto Languages = [] {
    std::array<Language, Translations.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = Translations[i].language;
    return all;
}();

const Translated *find(Language language)
{
    const auto *t =
        std::find_if(Translations.begin(), Translations.end(),
                     [language](const Translated &t) { return t.language == language; });
    return t == Translations.end() ? nullptr : t;
}

Language installed = Language::Original;
QPointer<QTranslator> qtTexts, arcadeTexts; // owned by the application

// "C", "POSIX", "C.UTF-8", "POSIX@euro": the locale of no language.
bool isCLocale(const QString &locale)
{
    const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The translated language of a locale name ("de-AT", "zh-Hant", "pt_PT"), or Original.
Language translatedLanguage(const QString &entry)
{
    const QLocale locale(entry);
    switch (locale.language()) {
    case QLocale::Japanese:
        return Language::Japanese;
    case QLocale::English:
        return Language::English;
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? Language::ChineseTraditional
                                                                : Language::ChineseSimplified;
    case QLocale::Korean:
        return Language::Korean;
    case QLocale::German:
        return Language::German;
    case QLocale::French:
        return Language::French;
    case QLocale::Spanish:
        return Language::Spanish;
    case QLocale::Portuguese:
        return Language::Portuguese;
    case QLocale::Russian:
        return Language::Russian;
    default:
        return Language::Original;
    }
}

// Replaces the translator in `slot` by one loaded from `file` in `folder`; false when it cannot
// be loaded (then the slot is left empty).
bool replaceTranslator(QPointer<QTranslator> &slot, const QString &file, const QString &folder)
{
    delete slot; // removes itself from the application
    slot = new QTranslator(QCoreApplication::instance());
    if (slot->load(file, folder)) return QCoreApplication::installTranslator(slot);
    delete slot;
    return false;
}

} // namespace

std::span<const Language> translatedLanguages()
{
    return Languages;
}

QString languageCode(Language language)
{
    const Translated *t = find(language);
    return t ? QLatin1String(t->code) : QString();
}

Language languageOfCode(const QString &code)
{
    for (const Translated &t : Translations)
        if (code == QLatin1String(t.code)) return t.language;
    return Language::Original;
}

Language chooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages)
{
    if (messagesLocale.isEmpty() || isCLocale(messagesLocale)) return Language::Original;
    for (const QString &entry : uiLanguages) {
        if (entry.isEmpty() || isCLocale(entry)) continue;
        if (const Language l = translatedLanguage(entry); l != Language::Original) return l;
    }
    return Language::English;
}

Language languageFromEnvironment()
{
    QString messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty()) break;
    }
    return chooseLanguage(messages, QLocale::system().uiLanguages());
}

bool installTranslation(Language language)
{
    if (language == installed) return true;
    installed = language;
    const Translated *t = find(language);
    if (!t) { // back to the texts as written
        delete qtTexts;
        delete arcadeTexts;
        useLettersFrom(QLatin1String(Ipa), QLatin1String(IpaMono));
        return true;
    }
    useLettersFrom(QLatin1String(t->gothic), QLatin1String(t->mono));
    const QString code = QLatin1String(t->code);
    // Qt's own texts (a message box's buttons) from the system's Qt translations: English needs
    // none, and without them Qt's texts stay English.
    replaceTranslator(qtTexts, QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The arcade's own; in Japanese the names and words a screen reader reads that are written
    // in English in the code.
    return replaceTranslator(arcadeTexts, QStringLiteral("ZelkGame_") + code,
                             QStringLiteral(":/i18n"));
}

Language installedLanguage()
{
    return installed;
}

QString localPicture(const QString &name)
{
    if (installed == Language::Original || installed == Language::Japanese) return name;
    const QString twin = name + u'_' + languageCode(installed);
    if (QFile::exists(QStringLiteral(":/assets/%1.svg").arg(twin))) return twin;
    // A language without its own picture shows the English one rather than the Japanese.
    const QString english = name + QStringLiteral("_en");
    return QFile::exists(QStringLiteral(":/assets/%1.svg").arg(english)) ? english : name;
}

} // namespace ui
