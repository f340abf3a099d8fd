#include "insertstatement.h"

#include "connection.h"
#include "dberror.h"

#include <sqlite3.h>

namespace nurivox::db {

namespace {
[[noreturn]] void fail(sqlite3* db, const QString& sql)
{
    throw DbError(DbError::Kind::Engine, QStringLiteral("%1 (%2)").arg(QString::fromUtf8(sqlite3_errmsg(db)), sql.left(80)));
}
} // namespace

InsertStatement::InsertStatement(Connection& connection, const QString& sql) : m_connection(connection)
{
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(connection.handle(), utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, nullptr) != SQLITE_OK)
        fail(connection.handle(), sql);
}

InsertStatement::~InsertStatement()
{
    sqlite3_finalize(m_stmt);
}

void InsertStatement::Run(std::initializer_list<Value> values)
{
    sqlite3* db = m_connection.handle();
    sqlite3_reset(m_stmt);
    int i = 1;
    for (const Value& v : values) {
        int rc = SQLITE_OK;
        switch (v.type()) {
        case Value::Type::Null:
            rc = sqlite3_bind_null(m_stmt, i);
            break;
        case Value::Type::Text: {
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case Value::Type::Integer:
        case Value::Type::Boolean:
            rc = sqlite3_bind_int64(m_stmt, i, v.type() == Value::Type::Boolean ? (v.toDouble() != 0) : static_cast<qint64>(v.toDouble()));
            break;
        case Value::Type::Real:
            rc = sqlite3_bind_double(m_stmt, i, v.toDouble());
            break;
        }
        if (rc != SQLITE_OK)
            fail(db, QStringLiteral("binding value %1").arg(i));
        ++i;
    }
    if (sqlite3_step(m_stmt) != SQLITE_DONE)
        fail(db, QStringLiteral("inserting a row"));
}

} // namespace nurivox::db
