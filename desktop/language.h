// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace ui {

// The language the arcade speaks. Its texts are written in Japanese; the others are translations.
enum class Language {
    Original, // the C or POSIX locale: the texts as written, no translator at all
    Japanese, // the texts as written, Qt's own texts and what a screen reader reads in Japanese
    English,  // English, also for every language the arcade has no translation of
    ChineseSimplified,
    ChineseTraditional, // also for Hong Kong and Macao
    Korean,
    German,
    French,
    Spanish,
    Portuguese, // Brazilian, also for Portugal's
    Russian,
};

// Every language with a translation, Japanese and English first.
std::span<const Language> translatedLanguages();

// The code of a translated language's files: "ja", "en", "zh_CN", "pt_BR" … ("" for Original).
QString languageCode(Language language);
// The translated language of a code, or Original.
Language languageOfCode(const QString &code);

// The choice from the locale that messages follow (LC_ALL, else LC_MESSAGES, else LANG: as the C
// library reads them) and the user's languages in order of preference (as QLocale::uiLanguages()
// reads them from LANGUAGE or that locale). As with gettext, the C locale ignores the list.
Language chooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages);

// The choice for this process's environment.
Language languageFromEnvironment();

// Installs the arcade's translator and Qt's own for the language, owned by the application, in
// place of those of a language installed before, and the fonts that draw its letters (Original:
// none). Returns false when a translation the language needs could not be loaded.
bool installTranslation(Language language);

// The resource path of a picture in the language: "about/title" becomes "about/title_en" in
// English where that twin exists (and "about/title_de" in German).
QString localPicture(const QString &name);

// The language installed by installTranslation (Original until then).
Language installedLanguage();

} // namespace ui
