#include "connection.h"

#include "engineerror.h"
#include "like.h"
#include "recordset.h"
#include "statement.h"

#include "platform/error/error.h"

#include <sqlite3.h>

#include <QByteArray>

#include <algorithm>

namespace nurivox::db {

Connection::Connection(const QString& path, Mode mode) : m_path(path)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::ReadWriteCreate)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Error(Error::Kind::Database, QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    // Another program's lock is waited out for a moment before it counts as a failure.
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    if (RegisterLike(m_db) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Error(Error::Kind::Database, QStringLiteral("cannot prepare %1: %2").arg(path, message));
    }
}

Connection::~Connection()
{
    sqlite3_close_v2(m_db);
}

void Connection::Execute(const QString& sql)
{
    char* error = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_free(error);
        const Error failure = EngineError(m_db, message);
        throw failure.isEngineFailure() ? failure : Error(Error::Kind::Database, message);
    }
}

void Connection::ExecuteScript(const QString& script)
{
    const QByteArray utf8 = script.toUtf8();
    const char* begin = utf8.constData();
    const char* end = begin + utf8.size();
    const char* next = begin;
    while (next < end) {
        const char* statementStart = next;
        while (statementStart < end
            && (*statementStart == ' ' || *statementStart == '\n' || *statementStart == '\r' || *statementStart == '\t'))
            ++statementStart;
        const int line = 1 + static_cast<int>(std::count(begin, statementStart, '\n'));
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(m_db, next, static_cast<int>(end - next), &stmt, &tail);
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) { }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        const QString message = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK)
            throw Error(Error::Kind::Database, QStringLiteral("line %1: %2").arg(line).arg(message));
        if (!tail || tail == next)
            break;
        next = tail;
    }
}

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    m_connection.Execute(QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!m_done)
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    m_connection.Execute(QStringLiteral("COMMIT"));
    m_done = true;
}

std::shared_ptr<const ResultData> Connection::Query(const QString& sql)
{
    Statement statement(m_db, sql);
    auto data = std::make_shared<ResultData>();
    if (statement.isEmpty()) // only blanks or comments
        return data;
    const int columns = statement.columnCount();
    std::vector<bool> yesNo(columns);
    for (int i = 0; i < columns; ++i) {
        const QString name = statement.columnName(i);
        data->names << name;
        const QString lower = name.toLower();
        if (!data->byLowerName.contains(lower))
            data->byLowerName.insert(lower, i);
        yesNo[i] = statement.isYesNoColumn(i);
    }
    while (statement.step()) {
        std::vector<Value> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.push_back(statement.column(i, yesNo[i]));
        data->rows.push_back(std::move(row));
    }
    return data;
}

} // namespace nurivox::db
