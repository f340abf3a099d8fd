#include "language.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
    QGuiApplication::setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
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
