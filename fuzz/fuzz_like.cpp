// The case-insensitive LIKE, with its byte-level shortcuts, against a plain
// reference: both fold the two sides and match % and _ on the folded text.
#include "platform/db/connection.h"
#include "platform/db/statement.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<nurivox::db::Connection> g_db;

// Does text match pattern? Escape (if not null) makes the next character literal.
bool reference(const QString& text, const QString& pattern, QChar escape)
{
    const QString t = text.toCaseFolded();
    QString folded = pattern.toCaseFolded();
    if (folded.size() != pattern.size())
        folded = pattern;
    struct Token {
        QChar c;
        enum { Literal, One, Any } kind;
    };
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (!escape.isNull() && pattern[i] == escape && i + 1 < pattern.size()) {
            ++i;
            tokens.push_back({folded[i], Token::Literal});
        } else if (folded[i] == u'%') {
            tokens.push_back({folded[i], Token::Any});
        } else if (folded[i] == u'_') {
            tokens.push_back({folded[i], Token::One});
        } else {
            tokens.push_back({folded[i], Token::Literal});
        }
    }
    // match[j]: the first i text characters match the first j tokens.
    std::vector<char> match(tokens.size() + 1, 0), next(tokens.size() + 1);
    match[0] = 1;
    for (size_t j = 1; j <= tokens.size(); ++j)
        match[j] = match[j - 1] && tokens[j - 1].kind == Token::Any;
    for (qsizetype i = 0; i < t.size(); ++i) {
        next[0] = 0;
        for (size_t j = 1; j <= tokens.size(); ++j) {
            const Token& k = tokens[j - 1];
            if (k.kind == Token::Any)
                next[j] = next[j - 1] || match[j];
            else
                next[j] = match[j - 1] && (k.kind == Token::One || k.c == t[i]);
        }
        match.swap(next);
    }
    return match[tokens.size()];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_db = std::make_unique<nurivox::db::Connection>(QStringLiteral(":memory:"), nurivox::db::Connection::Mode::ReadWriteCreate);
    return 0;
}

// Input: text, a NUL byte, the pattern, and optionally a NUL byte and the escape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = input.split('\0');
    if (parts.size() < 2 || parts.size() > 3)
        return 0;
    const QString text = QString::fromUtf8(parts[0]);
    const QString pattern = QString::fromUtf8(parts[1]);
    const QString escape = parts.size() == 3 ? QString::fromUtf8(parts[2]) : QString();
    // SQLite's LIKE takes an ESCAPE of exactly one character.
    if (parts.size() == 3 && escape.size() != 1)
        return 0;
    nurivox::db::Statement statement(
        g_db->handle(), parts.size() == 3 ? QStringLiteral("SELECT ?1 LIKE ?2 ESCAPE ?3") : QStringLiteral("SELECT ?1 LIKE ?2"));
    statement.bind(1, nurivox::db::Value::text(text));
    statement.bind(2, nurivox::db::Value::text(pattern));
    if (parts.size() == 3)
        statement.bind(3, nurivox::db::Value::text(escape));
    if (!statement.step())
        std::abort();
    const bool engine = statement.column(0, false).toDouble() != 0;
    const bool expected = reference(text, pattern, escape.isEmpty() ? QChar() : escape.at(0));
    if (engine != expected) {
        std::fprintf(
            stderr, "LIKE disagrees: '%s' LIKE '%s' gave %d, the reference %d\n", qPrintable(text), qPrintable(pattern), engine, expected);
        std::abort();
    }
    return 0;
}
