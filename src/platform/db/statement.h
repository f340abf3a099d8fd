#pragma once

#include "value.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace nurivox::db {

// One prepared SQLite statement, finalized when it goes out of scope, on every
// path: a row that throws while it is read leaves nothing behind.
class Statement {
public:
    // Prepares the first statement of sql; throws Error(Database).
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // sql held only blanks or comments: there is nothing to run.
    bool isEmpty() const { return m_stmt == nullptr; }
    // Runs to the next row: true on a row, false when done; throws Error(Database).
    bool step();
    // Back to before the first row, keeping the bound values.
    void reset();
    // Binds value to the placeholder number index (from 1); whole numbers and
    // yes/no as 64-bit integers.
    void bind(int index, const Value& value);

    int columnCount() const;
    QString columnName(int column) const;
    // The column's declared type is YESNO: 1 and 0 read as yes and no.
    bool isYesNoColumn(int column) const;
    Value column(int column, bool yesNo) const;
    // The stored bytes of a text value (UTF-8), valid until the next step;
    // nullopt for a value of another type.
    std::optional<QByteArrayView> textBytes(int column) const;

private:
    [[noreturn]] void fail(const QString& what) const;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace nurivox::db
