/*
 * Filters rows already read into a ResultData with a small expression language: column = value or
 * column <> value, joined by AND, OR and parentheses. Parser tokenizes and parses the text by
 * recursive descent, with AND binding tighter than OR, into a tree of Criteria::Node whose column
 * indexes are resolved against the result while parsing. matches then walks that tree for each
 * row. Condition builds the same kind of tree in code from shared, immutable Parts; bind turns it
 * into Nodes against a given result, and describe prints it as criteria text. requiredEqualities
 * lists the Equal comparisons that every matching row satisfies.
 */
#include "criteria.h"

#include "platform/error/error.h"
#include "recordset.h"

namespace nurivox::db {

// A comparison uses column, columnName and literal, and column stays -1 until it is resolved. An
// And or Or node uses only left and right, and both are always set.
struct Criteria::Node {
    enum class Op { Equal, NotEqual, And, Or };
    Op op = Op::Equal;
    // Comparisons
    int column = -1;
    QString columnName;
    QString literal;
    // AND / OR
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
};

namespace {

struct Token {
    enum class Kind { End, LParen, RParen, Name, Quoted, Number, Equal, NotEqual };
    Kind kind = Kind::End;
    QString text;
};

class Parser {
public:
    // The first token is read here, so m_token always holds the current lookahead that every parse
    // function inspects.
    Parser(const QString& text, const ResultData& data) : m_text(text), m_data(data) { advance(); }

    std::unique_ptr<Criteria::Node> parseAll()
    {
        auto node = parseOr();
        if (m_token.kind != Token::Kind::End)
            fail(QStringLiteral("unexpected '%1'").arg(m_token.text));
        return node;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw Error(Error::Kind::BadCriteria, QStringLiteral("cannot read the criteria \"%1\": %2").arg(m_text, why));
    }

    void advance()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
        m_token = {};
        // At the end of the text, the token stays Kind::End with empty text, which parseAll and
        // parsePrimary check for.
        if (m_pos >= m_text.size())
            return;
        const QChar c = m_text[m_pos];
        if (c == u'(') {
            m_token = {Token::Kind::LParen, QStringLiteral("(")};
            ++m_pos;
        } else if (c == u')') {
            m_token = {Token::Kind::RParen, QStringLiteral(")")};
            ++m_pos;
        } else if (c == u'=') {
            m_token = {Token::Kind::Equal, QStringLiteral("=")};
            ++m_pos;
        } else if (c == u'<' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'>') {
            m_token = {Token::Kind::NotEqual, QStringLiteral("<>")};
            m_pos += 2;
        } else if (c == u'\'') {
            QString value;
            ++m_pos;
            for (;;) {
                if (m_pos >= m_text.size())
                    fail(QStringLiteral("a quoted value is not closed"));
                // A doubled quote stands for one quote, so 'it''s' reads as it's.
                if (m_text[m_pos] == u'\'') {
                    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\'') {
                        value += u'\'';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                value += m_text[m_pos++];
            }
            m_token = {Token::Kind::Quoted, value};
        } else if (c == u'[') {
            // Brackets let a name hold spaces or other characters. There is no escape: the first
            // ']' ends the name.
            const qsizetype end = m_text.indexOf(u']', m_pos);
            if (end < 0)
                fail(QStringLiteral("a bracketed name is not closed"));
            m_token = {Token::Kind::Name, m_text.mid(m_pos + 1, end - m_pos - 1)};
            m_pos = end + 1;
        } else if (c.isDigit() || c == u'-' || c == u'.') {
            const qsizetype start = m_pos++;
            while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
                ++m_pos;
            m_token = {Token::Kind::Number, m_text.mid(start, m_pos - start)};
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = m_pos++;
            while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_'))
                ++m_pos;
            m_token = {Token::Kind::Name, m_text.mid(start, m_pos - start)};
        } else {
            fail(QStringLiteral("unexpected '%1'").arg(c));
        }
    }

    bool atKeyword(const char* word) const
    {
        return m_token.kind == Token::Kind::Name && m_token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    std::unique_ptr<Criteria::Node> joined(Criteria::Node::Op op, std::unique_ptr<Criteria::Node> l, std::unique_ptr<Criteria::Node> r)
    {
        auto node = std::make_unique<Criteria::Node>();
        node->op = op;
        node->left = std::move(l);
        node->right = std::move(r);
        return node;
    }

    std::unique_ptr<Criteria::Node> parseOr()
    {
        auto node = parseAnd();
        while (atKeyword("OR")) {
            advance();
            // Joining is left-associative, and each AND group is parsed whole before OR sees it.
            // So "a=1 AND b=2 OR c=3" becomes (a AND b) OR c.
            node = joined(Criteria::Node::Op::Or, std::move(node), parseAnd());
        }
        return node;
    }

    std::unique_ptr<Criteria::Node> parseAnd()
    {
        auto node = parsePrimary();
        while (atKeyword("AND")) {
            advance();
            node = joined(Criteria::Node::Op::And, std::move(node), parsePrimary());
        }
        return node;
    }

    std::unique_ptr<Criteria::Node> parsePrimary()
    {
        if (m_token.kind == Token::Kind::LParen) {
            // Each parenthesis is a level of recursion: a text of thousands
            // of them must be refused, not run the stack out.
            if (++m_depth > MaxDepth)
                fail(QStringLiteral("parentheses nest deeper than %1").arg(MaxDepth));
            advance();
            auto node = parseOr();
            --m_depth;
            if (m_token.kind != Token::Kind::RParen)
                fail(QStringLiteral("a parenthesis is not closed"));
            advance();
            return node;
        }
        // A keyword where a column name belongs is refused. Without that check, "AND = 1" would be
        // read as a comparison on a column named AND.
        if (m_token.kind != Token::Kind::Name || atKeyword("AND") || atKeyword("OR"))
            fail(m_token.kind == Token::Kind::End ? QStringLiteral("a comparison is missing")
                                                  : QStringLiteral("expected a column name at '%1'").arg(m_token.text));
        auto node = std::make_unique<Criteria::Node>();
        node->columnName = m_token.text;
        // The name is resolved against this result while parsing, so an unknown column fails the
        // parse at once, before any row is looked at.
        node->column = m_data.columnIndex(m_token.text);
        if (node->column < 0)
            fail(QStringLiteral("there is no column %1").arg(m_token.text));
        advance();
        if (m_token.kind == Token::Kind::Equal)
            node->op = Criteria::Node::Op::Equal;
        else if (m_token.kind == Token::Kind::NotEqual)
            node->op = Criteria::Node::Op::NotEqual;
        else
            fail(QStringLiteral("expected = after %1").arg(node->columnName));
        advance();
        // The value may be quoted, a number, or a bare word taken as its own text. So x = abc
        // compares with "abc", but a bare AND or OR is refused as a value.
        if (m_token.kind != Token::Kind::Quoted && m_token.kind != Token::Kind::Number && m_token.kind != Token::Kind::Name)
            fail(QStringLiteral("expected a value after %1 =").arg(node->columnName));
        if (m_token.kind == Token::Kind::Name && (atKeyword("AND") || atKeyword("OR")))
            fail(QStringLiteral("expected a value after %1 =").arg(node->columnName));
        node->literal = m_token.text;
        advance();
        return node;
    }

    const QString& m_text;
    const ResultData& m_data;
    qsizetype m_pos = 0;
    static constexpr int MaxDepth = 64;
    int m_depth = 0;
    Token m_token;
};

[[noreturn]] void typeMismatch(const Criteria::Node& n, const char* what)
{
    throw Error(Error::Kind::BadCriteria, QStringLiteral("'%1' is not %2 for column %3").arg(n.literal, QLatin1String(what), n.columnName));
}

bool equals(const Value& v, const Criteria::Node& n)
{
    switch (v.type()) {
    case Value::Type::Null:
        return false;
    case Value::Type::Text:
        // Text compares case-insensitively with the literal exactly as written, with no trimming,
        // while numeric and yes/no columns trim the literal first.
        return v.toString().compare(n.literal, Qt::CaseInsensitive) == 0;
    case Value::Type::Integer:
    case Value::Type::Real: {
        bool ok = false;
        const double d = n.literal.trimmed().toDouble(&ok);
        // A literal that cannot be read as a number throws at match time, from the first row whose
        // value in that column is not null.
        if (!ok)
            typeMismatch(n, "a number");
        return v.toDouble() == d;
    }
    case Value::Type::Boolean: {
        const QString t = n.literal.trimmed();
        bool b;
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            b = true;
        } else if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            b = false;
        } else {
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (!ok)
                typeMismatch(n, "a yes/no value");
            b = d != 0;
        }
        // The literal may be True, False or any number, where nonzero means true. The stored value
        // counts as true when nonzero, so the literal "2" matches a stored true.
        return (v.toDouble() != 0) == b;
    }
    }
    return false;
}

bool evaluate(const Criteria::Node& n, const std::vector<Value>& row)
{
    using Op = Criteria::Node::Op;
    switch (n.op) {
    case Op::And:
        return evaluate(*n.left, row) && evaluate(*n.right, row);
    case Op::Or:
        return evaluate(*n.left, row) || evaluate(*n.right, row);
    case Op::Equal:
        return equals(row[n.column], n);
    case Op::NotEqual:
        // A null value makes both = and <> false, so neither comparison ever selects it.
        return !row[n.column].isNull() && !equals(row[n.column], n);
    }
    return false;
}

} // namespace

Criteria::Criteria(std::unique_ptr<Node> root) : m_root(std::move(root))
{
}
Criteria::Criteria(Criteria&&) noexcept = default;
Criteria& Criteria::operator=(Criteria&&) noexcept = default;
Criteria::~Criteria() = default;

Criteria Criteria::parse(const QString& text, const ResultData& data)
{
    // The Parser and its token live only for this full expression, which matches the reference it
    // keeps to text.
    return Criteria(Parser(text, data).parseAll());
}

// Parts are shared and const, so && and || reuse both operands' trees without copying them, and a
// Condition stays valid after being joined.
struct Condition::Part {
    enum class Op { Equal, And, Or };
    Op op = Op::Equal;
    QString column;
    QString value;
    std::shared_ptr<const Part> left;
    std::shared_ptr<const Part> right;
};

Condition Condition::Equals(const QString& column, const QString& value)
{
    auto part = std::make_shared<Part>();
    part->column = column;
    part->value = value;
    return Condition(std::move(part));
}

Condition Condition::Equals(const QString& column, qint64 value)
{
    // The number becomes its decimal text and is then compared like any typed literal: as a number
    // for numeric columns and as text for text columns.
    return Equals(column, QString::number(value));
}

namespace {
std::shared_ptr<const Condition::Part> joinedParts(
    Condition::Part::Op op, std::shared_ptr<const Condition::Part> l, std::shared_ptr<const Condition::Part> r)
{
    auto part = std::make_shared<Condition::Part>();
    part->op = op;
    part->left = std::move(l);
    part->right = std::move(r);
    return part;
}

QString describePart(const Condition::Part& p)
{
    switch (p.op) {
    case Condition::Part::Op::Equal: {
        QString quoted = p.value;
        // Quotes are doubled as the parser's quoted token expects. Every join is parenthesized, so
        // the grouping is explicit: (a = '1' AND (b = '2' OR c = '3')).
        quoted.replace(u'\'', QStringLiteral("''"));
        return p.column + QStringLiteral(" = '") + quoted + u'\'';
    }
    case Condition::Part::Op::And:
        return u'(' + describePart(*p.left) + QStringLiteral(" AND ") + describePart(*p.right) + u')';
    case Condition::Part::Op::Or:
        return u'(' + describePart(*p.left) + QStringLiteral(" OR ") + describePart(*p.right) + u')';
    }
    return {};
}

std::unique_ptr<Criteria::Node> boundNode(const Condition::Part& p, const ResultData& data)
{
    auto node = std::make_unique<Criteria::Node>();
    switch (p.op) {
    case Condition::Part::Op::Equal:
        node->op = Criteria::Node::Op::Equal;
        node->columnName = p.column;
        // An unknown column throws the same BadCriteria message as the parser. Binding the same
        // Condition to another result can therefore succeed or fail depending on that result's
        // columns.
        node->column = data.columnIndex(p.column);
        if (node->column < 0)
            throw Error(Error::Kind::BadCriteria, QStringLiteral("there is no column %1").arg(p.column));
        node->literal = p.value;
        break;
    case Condition::Part::Op::And:
    case Condition::Part::Op::Or:
        node->op = p.op == Condition::Part::Op::And ? Criteria::Node::Op::And : Criteria::Node::Op::Or;
        node->left = boundNode(*p.left, data);
        node->right = boundNode(*p.right, data);
        break;
    }
    return node;
}
} // namespace

Condition operator&&(const Condition& a, const Condition& b)
{
    return Condition(joinedParts(Condition::Part::Op::And, a.m_root, b.m_root));
}

Condition operator||(const Condition& a, const Condition& b)
{
    return Condition(joinedParts(Condition::Part::Op::Or, a.m_root, b.m_root));
}

QString Condition::describe() const
{
    return describePart(*m_root);
}

Criteria Criteria::bind(const Condition& condition, const ResultData& data)
{
    return Criteria(boundNode(condition.root(), data));
}

bool Criteria::matches(const std::vector<Value>& row) const
{
    // row is indexed by the columns resolved against the data used at parse or bind time, so it
    // must come from a result with the same columns.
    return evaluate(*m_root, row);
}

namespace {
void collectEqualities(const Criteria::Node& n, std::vector<Criteria::Equality>& found)
{
    using Op = Criteria::Node::Op;
    // Only Equal leaves reached through And nodes are collected. Or subtrees and <> comparisons
    // add nothing, so a='1' AND (b='2' OR c='3') yields only a, and a root Or yields an empty
    // list.
    if (n.op == Op::Equal) {
        found.push_back({n.column, n.literal});
    } else if (n.op == Op::And) {
        collectEqualities(*n.left, found);
        collectEqualities(*n.right, found);
    }
}
} // namespace

std::vector<Criteria::Equality> Criteria::requiredEqualities() const
{
    std::vector<Criteria::Equality> found;
    collectEqualities(*m_root, found);
    return found;
}

} // namespace nurivox::db
