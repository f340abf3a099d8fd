#include "connection.h"

#include "dberror.h"
#include "recordset.h"

#include <sqlite3.h>

#include <QByteArray>

#include <memory>

namespace nurivox::db {

namespace {

[[noreturn]] void engineError(sqlite3* db, const QString& what)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    throw DbError(DbError::Kind::Engine, QStringLiteral("%1: %2").arg(what, message));
}

// LIKE that ignores letter case in every script. SQLite's own LIKE folds ASCII
// letters only, so "МИЛОСТ" would miss "милост". Both sides are case-folded;
// % matches any run of characters and _ any one character.
struct LikePattern {
    QString folded;      // the pattern, case-folded
    QString needle;      // for the common form %text%: text, case-folded
    bool isContains = false;
    QChar escape;
    bool hasEscape = false;
};

QStringView textOf(sqlite3_value* v)
{
    const auto* utf16 = static_cast<const char16_t*>(sqlite3_value_text16(v));
    return QStringView(utf16, sqlite3_value_bytes16(v) / 2);
}

LikePattern compilePattern(const QString& pattern, const QString& escape)
{
    LikePattern p;
    p.folded = pattern.toCaseFolded();
    if (!escape.isEmpty()) {
        p.escape = escape.at(0);
        p.hasEscape = true;
    }
    const qsizetype n = p.folded.size();
    if (!p.hasEscape && n >= 2 && p.folded.front() == u'%' && p.folded.back() == u'%') {
        const QString inner = p.folded.mid(1, n - 2);
        if (!inner.contains(u'%') && !inner.contains(u'_')) {
            p.isContains = true;
            p.needle = inner;
        }
    }
    return p;
}

// Wildcard match of a folded text against a folded pattern, iterative with one
// backtrack point per %, so it stays linear for the patterns in use.
bool wildcardMatch(QStringView text, const LikePattern& p)
{
    const QString& pat = p.folded;
    qsizetype t = 0, i = 0;
    qsizetype starPat = -1, starText = 0;
    while (t < text.size()) {
        if (i < pat.size()) {
            QChar pc = pat[i];
            bool literal = false;
            if (p.hasEscape && pc == p.escape && i + 1 < pat.size()) {
                pc = pat[++i];
                literal = true;
            }
            if (!literal && pc == u'%') {
                starPat = ++i;
                starText = t;
                continue;
            }
            if ((!literal && pc == u'_') || pc == text[t]) {
                ++i;
                ++t;
                continue;
            }
        }
        if (starPat < 0)
            return false;
        i = starPat;
        t = ++starText;
    }
    while (i < pat.size() && pat[i] == u'%')
        ++i;
    return i == pat.size();
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    // The pattern is the same for every row of a statement: compile it once and
    // keep it with the statement for as long as SQLite lets us.
    const auto* pattern = static_cast<const LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<LikePattern> fresh;
    if (!pattern) {
        QString escape;
        if (argc == 3)
            escape = textOf(argv[2]).toString();
        fresh = std::make_unique<LikePattern>(compilePattern(textOf(argv[0]).toString(), escape));
        pattern = fresh.get();
    }
    const QStringView text = textOf(argv[1]);
    const bool hit = pattern->isContains ? text.contains(pattern->needle, Qt::CaseInsensitive)
                                         : wildcardMatch(text.toString().toCaseFolded(), *pattern);
    if (fresh)
        sqlite3_set_auxdata(ctx, 0, fresh.release(), [](void* p) { delete static_cast<LikePattern*>(p); });
    sqlite3_result_int(ctx, hit ? 1 : 0);
}

Value readColumn(sqlite3_stmt* stmt, int i, bool yesNo)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(stmt, i);
        return yesNo ? Value::boolean(n != 0) : Value::integer(n);
    }
    case SQLITE_FLOAT:
        return Value::real(sqlite3_column_double(stmt, i));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return Value::text(QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)));
    }
    }
}

} // namespace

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
        throw DbError(DbError::Kind::Engine, QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    const int likeFlags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    if (sqlite3_create_function_v2(m_db, "like", 2, likeFlags, nullptr, likeFunction, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(m_db, "like", 3, likeFlags, nullptr, likeFunction, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError(DbError::Kind::Engine, QStringLiteral("cannot prepare %1: %2").arg(path, message));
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
        throw DbError(DbError::Kind::Engine, message);
    }
}

std::shared_ptr<const ResultData> Connection::Query(const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        engineError(m_db, QStringLiteral("cannot run the statement"));
    auto data = std::make_shared<ResultData>();
    if (!stmt) // only blanks or comments
        return data;
    const int columns = sqlite3_column_count(stmt);
    std::vector<bool> yesNo(columns);
    for (int i = 0; i < columns; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        data->names << name;
        const QString lower = name.toLower();
        if (!data->byLowerName.contains(lower))
            data->byLowerName.insert(lower, i);
        const char* declared = sqlite3_column_decltype(stmt, i);
        yesNo[i] = declared && qstricmp(declared, "YESNO") == 0;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.push_back(readColumn(stmt, i, yesNo[i]));
        data->rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        throw DbError(DbError::Kind::Engine, QStringLiteral("cannot run the statement: %1").arg(message));
    }
    sqlite3_finalize(stmt);
    return data;
}

} // namespace nurivox::db
