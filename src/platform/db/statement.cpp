/*
 * Wraps one SQLite prepared statement and turns its results into Value objects. The constructor
 * prepares the statement; callers then bind placeholders, call step() until it returns false, read
 * columns after each row, and call reset() to run it again. Every SQLite failure is thrown as an
 * EngineError built from the connection handle, so the engine's own message goes with it.
 */
#include "statement.h"

#include "engineerror.h"

#include "platform/error/error.h"

#include <sqlite3.h>

#include <QByteArray>

namespace nurivox::db {

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // The explicit byte length saves SQLite from looking for a NUL; the null tail pointer means
    // only the first statement of sql is prepared and any text after it is ignored.
    if (sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, nullptr) != SQLITE_OK) {
        // Clearing m_stmt keeps isEmpty() and the destructor from seeing a half-made statement.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        fail(QStringLiteral("cannot run the statement"));
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::fail(const QString& what) const
{
    throw EngineError(m_db, what);
}

bool Statement::step()
{
    // Blank or comment-only sql prepared to no statement, which has no rows.
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other code, such as a busy or damaged database, throws; fail() never returns, so nothing
    // is returned here.
    fail(QStringLiteral("cannot run the statement"));
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

void Statement::bind(int index, const Value& value)
{
    int rc = SQLITE_OK;
    switch (value.type()) {
    case Value::Type::Null:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case Value::Type::Text: {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when this case
        // ends.
        rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case Value::Type::Integer:
        rc = sqlite3_bind_int64(m_stmt, index, value.toInteger());
        break;
    case Value::Type::Boolean: // stored as 1 and 0 in YESNO columns
        rc = sqlite3_bind_int64(m_stmt, index, value.toDouble() != 0 ? 1 : 0);
        break;
    case Value::Type::Real:
        rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
        break;
    }
    if (rc != SQLITE_OK)
        fail(QStringLiteral("cannot bind value %1").arg(index));
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

bool Statement::isYesNoColumn(int column) const
{
    // The declared type is null for an expression column, which is then never yes/no; the match
    // ignores letter case.
    const char* declared = sqlite3_column_decltype(m_stmt, column);
    return declared && qstricmp(declared, "YESNO") == 0;
}

Value Statement::column(int column, bool yesNo) const
{
    // Goes by the type of the stored value, not the declared one, so a YESNO column holding text
    // still reads as text.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(m_stmt, column);
        return yesNo ? Value::boolean(n != 0) : Value::integer(n);
    }
    case SQLITE_FLOAT:
        return Value::real(sqlite3_column_double(m_stmt, column));
    // Text, and any other storage class, is read as UTF-8 of the reported byte length, so embedded
    // NULs are kept.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return Value::text(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    }
}

} // namespace nurivox::db

namespace nurivox::db {

std::optional<QByteArrayView> Statement::textBytes(int column) const
{
    // Returns a view of SQLite's buffer without copying; nothing is converted for other types.
    if (sqlite3_column_type(m_stmt, column) != SQLITE_TEXT)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, column));
}

} // namespace nurivox::db
