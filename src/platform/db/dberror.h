#pragma once

#include <QString>

#include <stdexcept>

namespace nurivox::db {

// Every failure of the database layer. Callers that must react to one kind
// (a missing column, above all) test kind() rather than the message.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Engine,        // the SQL engine refused a statement or a file
        MissingColumn, // a field name the record set does not have
        BadCriteria,   // a filter or find text that does not parse or names no column
        NoCurrentRow,  // a field read or move with the cursor past the end
    };

    DbError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), m_kind(kind)
    {
    }

    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromStdString(what()); }
    // The engine's numeric code for the kinds callers tell apart.
    int code() const { return m_kind == Kind::MissingColumn ? 3265 : m_kind == Kind::NoCurrentRow ? 3021 : 0; }

private:
    Kind m_kind;
};

} // namespace nurivox::db
