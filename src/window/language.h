#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace nurivox::window {

// The languages the window speaks: English (its own), Arabic and Urdu.
QStringList InterfaceLanguages();

// The language of a start: the one asked for on the command line, else the
// one the user chose in the menu (kept; "system" follows the desktop), else
// the desktop's when the window speaks it, else English.
QString ChooseLanguage(const QString& asked, const QString& kept, const QLocale& desktop);

// The window's texts in language from now on (its own translations and Qt's
// for the standard buttons), and, for Arabic and Urdu, laid out right to left;
// Urdu in a face that shapes it (UrduFamily).
// English takes the translations away again.
void UseLanguage(const QString& language);

// The face the widgets draw Urdu in (before the desktop's own): one that
// holds all of Urdu's letters, so that they join.
QString UrduFamily();

// The language UseLanguage gave the window last ("en" before).
QString CurrentLanguage();

// text (a source text of the window's, of the tr() context context) as the
// window says it in language, whether or not that is the language in use;
// English where the language has no translation of it.
QString TranslatedInto(const QString& language, const char* context, const char* text);

// The name of a language in that language: "English", "العربية", "اردو".
QString LanguageName(const QString& language);

} // namespace nurivox::window
