/*
 * Runs one prepared statement again and again, binding a new row of values each time.
 */
#include "insertstatement.h"

#include "connection.h"

namespace nurivox::db {

InsertStatement::InsertStatement(Connection& connection, const QString& sql) : m_statement(connection.handle(), sql)
{
}

void InsertStatement::Run(std::initializer_list<Value> values)
{
    // Reset before binding so the statement can run again; placeholders count from 1 in the order
    // the values are given.
    m_statement.reset();
    int i = 1;
    for (const Value& v : values)
        m_statement.bind(i++, v);
    m_statement.step();
}

} // namespace nurivox::db
