#pragma once

#include <QString>

#include <stdexcept>

namespace nurivox {

// Every failure the reader raises. Callers that react to one kind (a missing
// field, a row without a start position) test kind(), never the message.
class Error : public std::runtime_error {
public:
    enum class Kind {
        Database, // the SQL engine refused a statement
        Damaged, // the database file is damaged, unreadable, full or read-only: never an empty result
        Busy, // another program holds the database locked
        BadCriteria, // a filter or find text that does not parse or names no column
        NoCurrentRow, // a field read or move with the cursor past the end, a key no row has
        MissingField, // a field name or number the record set does not have
        NoData, // a row holds Null where a value is needed (an ayah without a start position)
        BadValue, // a value a statement or a conversion cannot take
        BadCommand, // an address or step that cannot be read as a command
        Credentials, // a user, password or settings entry that does not check out
        File, // a file that is missing or cannot be read or written
        Interrupted, // the work was stopped from outside: a newer command took its place
    };

    // what() ends at a NUL the message quotes; message() keeps every character.
    Error(Kind kind, const QString& message) : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message) { }

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    // Failures of the file or the engine rather than of one statement.
    bool isEngineFailure() const { return m_kind == Kind::Damaged || m_kind == Kind::Busy; }
    // The code the stored engine gave the two kinds that callers once told apart by number.
    int code() const { return m_kind == Kind::MissingField ? 3265 : m_kind == Kind::NoCurrentRow ? 3021 : 0; }

private:
    Kind m_kind;
    QString m_message;
};

} // namespace nurivox
