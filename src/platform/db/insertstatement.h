#pragma once

#include "statement.h"
#include "value.h"

#include <QString>

#include <initializer_list>

namespace nurivox::db {

class Connection;

// One prepared statement with ? placeholders, run once per row of values.
// For loading many rows quickly (the content builder); the reader itself
// writes only through Connection::Execute.
class InsertStatement {
public:
    InsertStatement(Connection& connection, const QString& sql);

    void Run(std::initializer_list<Value> values);

private:
    Statement m_statement;
};

} // namespace nurivox::db
