#pragma once

#include "value.h"

#include <QString>

#include <memory>
#include <vector>

namespace nurivox::db {

struct ResultData;

// A filter or find condition made of bound values, for the reader's own
// filters: nothing is written as text and parsed back, so a value holding
// quotes or parentheses is compared exactly as it is. Values compare as a
// quoted literal of a criteria text does: by the type of the row's value.
class Condition {
public:
    static Condition Equals(const QString& column, const QString& value);
    static Condition Equals(const QString& column, qint64 value);

    friend Condition operator&&(const Condition& a, const Condition& b);
    friend Condition operator||(const Condition& a, const Condition& b);

    // The condition as a criteria text would state it, for logs.
    QString describe() const;

    struct Part;
    const Part& root() const { return *m_root; }

private:
    explicit Condition(std::shared_ptr<const Part> root) : m_root(std::move(root)) { }
    std::shared_ptr<const Part> m_root;
};

// A record-set filter or find text, parsed once against a record set's columns.
// The forms in use are comparisons `Column = 'value'`, `Column = 12` or
// `Column <> 'value'`, joined with AND and OR (AND binds tighter) inside
// optional parentheses; column names ignore letter case and '' inside a quoted
// value stands for one quote. A quoted value is compared by the type of the
// row's value: as a number against numbers, as True/False against yes/no,
// as text (ignoring letter case) against text. Null meets no comparison.
class Criteria {
public:
    // Throws Error(BadCriteria) for text that does not parse or names a
    // column the rows do not have.
    static Criteria parse(const QString& text, const ResultData& data);
    // The same from bound values; Error(BadCriteria) for a column the rows do not have.
    static Criteria bind(const Condition& condition, const ResultData& data);

    Criteria(Criteria&&) noexcept;
    Criteria& operator=(Criteria&&) noexcept;
    ~Criteria();

    // Throws Error(BadCriteria) when a value cannot be compared with the
    // column's type (a non-number against a number column).
    bool matches(const std::vector<Value>& row) const;

    // The comparisons column = literal that every matching row must meet
    // (those that stand alone or in a chain of ANDs).
    struct Equality {
        int column;
        QString literal;
    };
    std::vector<Equality> requiredEqualities() const;

    struct Node;

private:
    explicit Criteria(std::unique_ptr<Node> root);
    std::unique_ptr<Node> m_root;
};

} // namespace nurivox::db
