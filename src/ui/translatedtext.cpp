/*
 * Builds texts in two forms at once, the source words and their QCoreApplication translation, and
 * applies each arg to both so the placeholders fill alike.
 */
#include "translatedtext.h"

#include <QCoreApplication>

namespace nurivox {

TranslatedText TranslatedText::translate(const char* context, const char* source)
{
    // The source is read as UTF-8 for the core's own words.
    return TranslatedText(QString::fromUtf8(source), QCoreApplication::translate(context, source));
}

TranslatedText TranslatedText::arg(const QString& value) const
{
    return TranslatedText(m_text.arg(value), m_translated.arg(value));
}

TranslatedText TranslatedText::arg(const QString& first, const QString& second) const
{
    return TranslatedText(m_text.arg(first, second), m_translated.arg(first, second));
}

TranslatedText TranslatedText::arg(qint64 value) const
{
    return TranslatedText(m_text.arg(value), m_translated.arg(value));
}

} // namespace nurivox
