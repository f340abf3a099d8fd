#include "connection.h"

#include "dberror.h"
#include "recordset.h"

#include <sqlite3.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>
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
    // Fast paths for %text%, which every search uses, on the UTF-8 bytes:
    QByteArray bytes;        // text as UTF-8, for a plain byte search
    bool bytesExact = false; // text has no character that letter case could change (Arabic script, digits, marks)
    bool asciiNeedle = false; // text is ASCII: rows can be searched byte by byte
};

QByteArrayView bytesOf(sqlite3_value* v)
{
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArrayView(utf8, sqlite3_value_bytes(v));
}

QString textOf(sqlite3_value* v)
{
    return QString::fromUtf8(bytesOf(v));
}

// Letter case cannot change this character, nor can folding another character
// give it: so an exact search finds it just as a case-insensitive one would.
bool caseless(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return !((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'));
    return u >= 0x0600 && u <= 0x06FF;
}

bool isAsciiOnly(QByteArrayView bytes)
{
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    }
    return true;
}

// In UTF-8 no byte of a non-ASCII character equals an ASCII one, and only two
// characters fold to ASCII letters: the Kelvin sign (k) and the long s (s).
// Without them an ASCII needle can be searched in the bytes.
bool holdsSequence(QByteArrayView bytes, unsigned char lead, QByteArrayView rest)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, lead, static_cast<size_t>(end - p))))) {
        ++p;
        if (end - p >= rest.size() && std::memcmp(p, rest.data(), static_cast<size_t>(rest.size())) == 0)
            return true;
    }
    return false;
}

bool foldsIntoAscii(QByteArrayView bytes)
{
    return holdsSequence(bytes, 0xE2, QByteArrayView("\x84\xAA")) || holdsSequence(bytes, 0xC5, QByteArrayView("\xBF"));
}

bool isAsciiLetter(unsigned char c)
{
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

// Case-insensitive search of an ASCII needle in UTF-8 bytes. For a letter,
// (byte | 0x20) equals its lower case only for that letter's two cases.
bool asciiContainsNoCase(QByteArrayView text, QByteArrayView needle)
{
    if (needle.isEmpty())
        return true;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* n = reinterpret_cast<const unsigned char*>(needle.data());
    const qsizetype m = needle.size();
    const bool firstIsLetter = isAsciiLetter(n[0]);
    const unsigned char first = firstIsLetter ? (n[0] | 0x20) : n[0];
    for (qsizetype i = 0, last = text.size() - m; i <= last; ++i) {
        if ((firstIsLetter ? (t[i] | 0x20) : t[i]) != first)
            continue;
        qsizetype k = 1;
        for (; k < m; ++k) {
            const unsigned char a = t[i + k];
            const unsigned char b = n[k];
            if (isAsciiLetter(b) ? (a | 0x20) != (b | 0x20) : a != b)
                break;
        }
        if (k == m)
            return true;
    }
    return false;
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
            const QString original = pattern.mid(1, pattern.size() - 2);
            p.bytes = original.toUtf8();
            p.bytesExact = std::all_of(original.begin(), original.end(), caseless);
            p.asciiNeedle = isAsciiOnly(p.bytes);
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
            escape = textOf(argv[2]);
        fresh = std::make_unique<LikePattern>(compilePattern(textOf(argv[0]), escape));
        pattern = fresh.get();
    }
    const QByteArrayView bytes = bytesOf(argv[1]);
    bool hit;
    if (pattern->isContains && pattern->bytesExact)
        hit = bytes.indexOf(pattern->bytes) >= 0;
    else if (pattern->isContains && pattern->asciiNeedle && !foldsIntoAscii(bytes))
        hit = asciiContainsNoCase(bytes, pattern->bytes);
    else if (pattern->isContains)
        hit = QString::fromUtf8(bytes).contains(pattern->needle, Qt::CaseInsensitive);
    else
        hit = wildcardMatch(QString::fromUtf8(bytes).toCaseFolded(), *pattern);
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
    const int likeFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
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
