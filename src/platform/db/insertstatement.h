#pragma once

#include "value.h"

#include <QString>

#include <initializer_list>

struct sqlite3_stmt;

namespace nurivox::db {

class Connection;

// One prepared statement with ? placeholders, run once per row of values.
// For loading many rows quickly (the content builder); the reader itself
// writes only through Connection::Execute.
class InsertStatement {
public:
    InsertStatement(Connection& connection, const QString& sql);
    ~InsertStatement();
    InsertStatement(const InsertStatement&) = delete;
    InsertStatement& operator=(const InsertStatement&) = delete;

    void Run(std::initializer_list<Value> values);

private:
    Connection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace nurivox::db
