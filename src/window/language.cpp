#include "language.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace nurivox::window {

QStringList InterfaceLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("ur")};
}

QString ChooseLanguage(const QString& asked, const QString& kept, const QLocale& desktop)
{
    if (InterfaceLanguages().contains(asked))
        return asked;
    if (InterfaceLanguages().contains(kept))
        return kept;
    const QString own = QLocale::languageToCode(desktop.language());
    return InterfaceLanguages().contains(own) ? own : QStringLiteral("en");
}

namespace {
QString& current()
{
    static QString language = QStringLiteral("en");
    return language;
}
} // namespace

QString CurrentLanguage()
{
    return current();
}

namespace {
// The desktop's own sans-serif faces lack Urdu's own letters (ہ ھ ی ک ے):
// each such letter was drawn from another face, apart from its neighbours, so
// words fell apart ("نہیں" in pieces). In Urdu the widgets take a Naskh face
// that holds every letter of the language first; the desktop's faces stay
// behind it for what the Naskh face lacks (Latin). The desktop may give
// menus, tooltips and message boxes faces of their own: those too.
void useFontsFor(const QString& language)
{
    static const std::array<const char*, 5> classes {nullptr, "QMenu", "QMenuBar", "QToolTip", "QMessageBox"};
    static const auto desktop = [] {
        std::array<QFont, classes.size()> fonts;
        for (std::size_t i = 0; i < classes.size(); ++i)
            fonts.at(i) = classes.at(i) ? QApplication::font(classes.at(i)) : QApplication::font();
        return fonts;
    }();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        QFont font = desktop.at(i);
        if (language == QLatin1String("ur"))
            font.setFamilies(QStringList {UrduFamily()} + desktop.at(i).families());
        QApplication::setFont(font, classes.at(i));
    }
}
} // namespace

QString UrduFamily()
{
    return QStringLiteral("Noto Naskh Arabic");
}

void UseLanguage(const QString& language)
{
    // Kept for as long as they are installed.
    static std::unique_ptr<QTranslator> own;
    static std::unique_ptr<QTranslator> qt;
    for (auto* translator : {own.get(), qt.get()}) {
        if (translator)
            QApplication::removeTranslator(translator);
    }
    own.reset();
    qt.reset();
    const bool english = language == QLatin1String("en") || !InterfaceLanguages().contains(language);
    current() = english ? QStringLiteral("en") : language;
    if (!english) {
        own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral(":/i18n/nurivox_%1.qm").arg(language)))
            QApplication::installTranslator(own.get());
        // Qt's own words (the standard buttons): Qt's translation, else ours where Qt has none (Urdu).
        qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || qt->load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(language)))
            QApplication::installTranslator(qt.get());
    }
    useFontsFor(current());
    QGuiApplication::setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
}

QString TranslatedInto(const QString& language, const char* context, const char* text)
{
    const QString english = QString::fromUtf8(text);
    if (language == QLatin1String("en") || !InterfaceLanguages().contains(language))
        return english;
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/i18n/nurivox_%1.qm").arg(language)))
        return english;
    const QString translated = translator.translate(context, text);
    return translated.isEmpty() ? english : translated;
}

QString LanguageName(const QString& language)
{
    if (language == QLatin1String("ar"))
        return QStringLiteral("العربية");
    if (language == QLatin1String("ur"))
        return QStringLiteral("اردو");
    return QStringLiteral("English");
}

} // namespace nurivox::window
