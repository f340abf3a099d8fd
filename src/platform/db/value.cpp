/*
 * Formats and converts the values of Value: the text form of each type and a numeric view that
 * treats Null and non-numeric text as 0.
 */
#include "value.h"

#include <QLocale>

#include <cmath>

namespace nurivox::db {

QString formatNumber(double d)
{
    // Whole numbers below 1e15 print without a decimal point (12.0 gives "12"); that bound keeps
    // them exact and inside qint64.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
    // 'f' with the shortest round-trip precision never switches to an exponent.
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Text:
        return std::get<QString>(m_v);
    case Type::Integer:
        return QString::number(std::get<qint64>(m_v));
    case Type::Real:
        return formatNumber(std::get<double>(m_v));
    case Type::Boolean:
        return std::get<bool>(m_v) ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Text: {
        bool ok = false;
        // Trimming first lets " 3.5 " read as 3.5; text like "abc" fails to parse and gives 0.
        const double d = std::get<QString>(m_v).trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    case Type::Integer:
        return static_cast<double>(std::get<qint64>(m_v));
    case Type::Real:
        return std::get<double>(m_v);
    case Type::Boolean:
        return std::get<bool>(m_v) ? -1 : 0;
    }
    return 0;
}

} // namespace nurivox::db
