#pragma once

#include <QString>

namespace nurivox::db {

// Text that goes between single quotes in a statement or a criteria text, with
// each quote doubled, so that outside text stays a value and cannot end it.
inline QString escapeQuotes(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return doubled;
}

} // namespace nurivox::db
