/*
 * Wraps one SQLite handle: it opens the file with the case-ignoring LIKE registered, runs
 * statements and scripts, reads query results into shared row data, and interrupts long statements
 * through a progress callback. Transaction brackets work between BEGIN and either COMMIT or a
 * rollback on destruction. Query binds values, then reads rows through TextReader, which reuses
 * strings that repeat within a row or a column. Placeholders and WholeNumbers build the text and
 * the values of IN lists that Execute and Query bind.
 */
#include "connection.h"

#include "engineerror.h"
#include "like.h"
#include "recordset.h"
#include "statement.h"

#include "platform/error/error.h"

#include <sqlite3.h>

#include <QByteArray>

#include <algorithm>
#include <array>

namespace nurivox::db {

Connection::Connection(const QString& path, Mode mode) : m_path(path)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::ReadWriteCreate)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray file = path.toUtf8();
    // A failed sqlite3_open_v2 still returns a handle unless memory ran out, so the message is
    // read from that handle before it is closed. A null handle can only mean allocation failed.
    if (sqlite3_open_v2(file.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Error(Error::Kind::Database, QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    // Another program's lock is waited out for a moment before it counts as a failure.
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    // The handle is closed before throwing because a constructor that throws never reaches its
    // destructor.
    if (RegisterLike(m_db) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Error(Error::Kind::Database, QStringLiteral("cannot prepare %1: %2").arg(path, message));
    }
}

Connection::~Connection()
{
    // sqlite3_close_v2 does nothing on a null handle. If statements are still unfinalized, it
    // defers the close until they are finalized.
    sqlite3_close_v2(m_db);
}

void Connection::SetAbortCheck(std::function<bool()> check)
{
    m_abortCheck = std::move(check);
    // A few thousand steps of the engine take well under a millisecond.
    sqlite3_progress_handler(m_db, m_abortCheck ? 4000 : 0, m_abortCheck ? &Connection::progress : nullptr, this);
}

int Connection::progress(void* self)
{
    const auto* connection = static_cast<const Connection*>(self);
    // An empty function, or a false answer, lets the statement go on.
    return connection->m_abortCheck && connection->m_abortCheck() ? 1 : 0;
}

void Connection::Execute(const QString& sql)
{
    char* error = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // sqlite3_exec runs every statement in the text in turn. Its error text is allocated by SQLite
    // and must be released with sqlite3_free, which accepts null.
    if (sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_free(error);
        const Error failure = EngineError(m_db, message);
        // EngineError classifies the failure from the handle. Only when that result is an engine
        // failure is it thrown as it is; otherwise the message is thrown as a plain Database
        // error.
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
        // SQLITE_OK with a null statement means the rest of the text was blanks or comments, so
        // nothing is stepped. Any rows a statement yields are stepped past and dropped.
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) { }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        const QString message = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK)
            throw Error(Error::Kind::Database, QStringLiteral("line %1: %2").arg(line).arg(message));
        // A tail that has not moved past next means nothing was consumed, so the loop ends instead
        // of spinning.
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
    // The result is ignored and Execute is not used, so this destructor cannot throw.
    if (!m_done)
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    m_connection.Execute(QStringLiteral("COMMIT"));
    // m_done is set only after COMMIT succeeds, so a failed COMMIT still leads to a rollback in
    // the destructor.
    m_done = true;
}

namespace {

// Texts that recur are read once and shared: a master's name, type and terms
// repeat on every row of a page, and a row's searchable text is often its
// text itself. A long page holds tens of thousands of rows.
class TextReader {
public:
    explicit TextReader(int columns) : m_recent(columns) { }

    void startRow() { m_rowText = {}; }

    // Non-text values go through column(). A text that repeats the row's last long text reuses
    // that string. A short text goes through the column's Recent cache while the cache is in use.
    // Any other text is decoded anew.
    Value read(const Statement& statement, int column, bool yesNo)
    {
        const std::optional<QByteArrayView> bytes = statement.textBytes(column);
        if (!bytes)
            return statement.column(column, yesNo);
        QString text;
        if (!m_rowText.bytes.isNull() && m_rowText.bytes == *bytes) {
            text = m_rowText.text;
        } else if (bytes->size() <= Recent::MaxSize && m_recent[column].inUse()) {
            text = m_recent[column].get(*bytes);
        } else {
            text = QString::fromUtf8(*bytes);
        }
        // Only texts longer than 64 bytes are remembered for the row. The remembered view points
        // into the statement's current row, which is why startRow clears it before each row.
        if (bytes->size() > Recent::MaxSize)
            m_rowText = {*bytes, text};
        return Value::text(text);
    }

private:
    // The last few short texts of one column; a column whose texts seldom
    // recur is no longer looked at after a few rows.
    class Recent {
    public:
        static constexpr qsizetype MaxSize = 64; // bytes
        // The first 64 lookups always pass. After that, the cache stays in use only while at least
        // half the lookups were hits: 100 lookups with 40 hits gives 80 < 100, so the cache goes
        // out of use. Because get is then no longer called, m_looks stops growing and the cache
        // stays out of use for the rest of the query.
        bool inUse() const { return m_looks < 64 || m_hits * 2 >= m_looks; }
        QString get(QByteArrayView bytes)
        {
            ++m_looks;
            for (const Entry& entry : m_entries) {
                // Unfilled slots have a null text and are skipped, so they never match.
                if (!entry.text.isNull() && entry.utf8 == bytes) {
                    ++m_hits;
                    return entry.text;
                }
            }
            // On a miss, the slots are overwritten in turn, so the eighth-to-last text added is
            // the one replaced.
            Entry& entry = m_entries[m_next];
            m_next = (m_next + 1) % static_cast<int>(m_entries.size());
            entry = {bytes.toByteArray(), QString::fromUtf8(bytes)};
            return entry.text;
        }

    private:
        struct Entry {
            QByteArray utf8;
            QString text;
        };
        std::array<Entry, 8> m_entries;
        int m_next = 0;
        int m_looks = 0;
        int m_hits = 0;
    };
    struct RowText {
        QByteArrayView bytes; // valid until the next step
        QString text;
    };

    std::vector<Recent> m_recent;
    RowText m_rowText;
};

} // namespace

std::shared_ptr<const ResultData> Connection::Query(const QString& sql)
{
    return Query(sql, {});
}

void Connection::Execute(const QString& sql, const QList<Value>& values)
{
    // Values are bound from index 1 in list order, and the statement is stepped once.
    Statement statement(m_db, sql);
    int index = 1;
    for (const Value& value : values)
        statement.bind(index++, value);
    statement.step();
}

std::shared_ptr<const ResultData> Connection::Query(const QString& sql, const QList<Value>& values)
{
    Statement statement(m_db, sql);
    int index = 1;
    for (const Value& value : values)
        statement.bind(index++, value);
    auto data = std::make_shared<ResultData>();
    // A statement that is only blanks or comments gives a result with no names and no rows.
    if (statement.isEmpty()) // only blanks or comments
        return data;
    const int columns = statement.columnCount();
    std::vector<bool> yesNo(columns);
    TextReader texts(columns);
    for (int i = 0; i < columns; ++i) {
        const QString name = statement.columnName(i);
        data->names << name;
        const QString lower = name.toLower();
        // When two columns share a lowercased name, such as "ID" and "id", lookups by name resolve
        // to the first of them.
        if (!data->byLowerName.contains(lower))
            data->byLowerName.insert(lower, i);
        yesNo[i] = statement.isYesNoColumn(i);
    }
    while (statement.step()) {
        std::vector<Value> row;
        row.reserve(columns);
        // Clearing here keeps a view from the previous step from being compared against the new
        // row.
        texts.startRow();
        for (int i = 0; i < columns; ++i)
            row.push_back(texts.read(statement, i, yesNo[i]));
        data->rows.push_back(std::move(row));
    }
    return data;
}

QString Placeholders(qsizetype count)
{
    // A count of 3 gives "?, ?, ?", and a count of 0 gives an empty string.
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1String(", "));
}

QList<Value> WholeNumbers(const QString& commaList)
{
    QList<Value> numbers;
    for (const QString& entry : commaList.split(u',', Qt::SkipEmptyParts)) {
        bool whole = false;
        // " 3, 5,12" gives 3, 5 and 12, and the empty entry in "3,,5" is skipped. An entry made
        // only of blanks is not empty, though: it trims to "" and fails.
        const qint64 number = entry.trimmed().toLongLong(&whole);
        if (!whole)
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 is no whole number").arg(entry.trimmed()));
        numbers << Value::integer(number);
    }
    return numbers;
}

} // namespace nurivox::db
