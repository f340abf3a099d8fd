#include "like.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>

namespace nurivox::db {

namespace {

// LIKE that ignores letter case in every script. SQLite's own LIKE folds ASCII
// letters only, so "МИЛОСТ" would miss "милост". Both sides are case-folded;
// % matches any run of characters and _ any one character.
struct LikePattern {
    QString folded; // the pattern, case-folded
    QString original; // the pattern as written: the escape character is found in it, not in its folded form
    QString needle; // for the common form %text%: text, case-folded
    bool isContains = false;
    QChar escape;
    bool hasEscape = false;
    // Fast paths for %text%, which every search uses, on the UTF-8 bytes:
    QByteArray bytes; // text as UTF-8, for a plain byte search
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
    p.original = pattern;
    p.folded = pattern.toCaseFolded();
    if (p.folded.size() != pattern.size())
        p.folded = pattern; // folding never changes the length; kept as written if it ever did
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
            if (p.hasEscape && p.original[i] == p.escape && i + 1 < pat.size()) {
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
    // Only unescaped % may stand after the end of the text.
    while (i < pat.size() && pat[i] == u'%' && !(p.hasEscape && p.original[i] == p.escape && i + 1 < pat.size()))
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

} // namespace

int RegisterLike(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const int rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    return sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
}

} // namespace nurivox::db
