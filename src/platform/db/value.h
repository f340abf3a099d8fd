#pragma once

#include <QString>
#include <QtGlobal>

#include <variant>

namespace nurivox::db {

// One field value as the reader sees it: Null, text, a whole number, a real
// number or yes/no. Null is its own state and never the empty text, because the
// pages treat "no text for this ayah" and "an empty text" differently.
class Value {
public:
    enum class Type { Null, Text, Integer, Real, Boolean };

    Value() = default;
    static Value text(QString s) { return Value(std::move(s)); }
    static Value integer(qint64 n) { return Value(n); }
    static Value real(double d) { return Value(d); }
    static Value boolean(bool b) { return Value(b); }

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }

    // The text form: "True"/"False" for yes/no, plain decimal for numbers, and
    // the empty text for Null (what concatenating a Null gives).
    QString toString() const;
    // Numeric view of a number or yes/no (True is -1, as the stored engine
    // reports it); text is read as a number when it is one, else 0.
    double toDouble() const;
    // The stored whole number itself, exact over the full 64 bits; only for
    // a value of type Integer.
    qint64 toInteger() const { return std::get<qint64>(m_v); }

    bool operator==(const Value& o) const { return m_v == o.m_v; }

private:
    explicit Value(QString s) : m_v(std::move(s)) { }
    explicit Value(qint64 n) : m_v(n) { }
    explicit Value(double d) : m_v(d) { }
    explicit Value(bool b) : m_v(b) { }

    // Order matches Type.
    std::variant<std::monostate, QString, qint64, double, bool> m_v;
};

// Shortest plain decimal form of a number: 12, 1.5, 0.
QString formatNumber(double d);

} // namespace nurivox::db
