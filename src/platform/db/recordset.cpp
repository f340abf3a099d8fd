/*
 * Keeps query results as shared rows with a cursor and an optional filter over them. Every Open
 * replaces the rows and resets the cursor, while OpenWhenUsed only records a query that load()
 * runs when rows, fields or counts are first needed. Filters and finds are parsed or bound against
 * the rows' columns. With more than 64 rows, matchingRows narrows the rows it tests through column
 * indexes that ResultData builds on first request. Field reads go through the current visible row,
 * throwing NoCurrentRow past the end and MissingField for an unknown name.
 */
#include "recordset.h"

#include "connection.h"
#include "criteria.h"
#include "platform/error/error.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nurivox::db {

namespace {
// Stands in for the rows of a record set that holds none, so filters and finds still parse,
// against no columns.
const ResultData& emptyData()
{
    static const ResultData empty;
    return empty;
}
} // namespace

int ResultData::columnIndex(const QString& name) const
{
    // Looks the lower-cased name up in byLowerName; -1 when it is not there.
    return byLowerName.value(name.toLower(), -1);
}

ResultData::ResultData(ResultData&&) noexcept = default;
ResultData& ResultData::operator=(ResultData&&) noexcept = default;
ResultData::~ResultData() = default;

// Builds a column's index on first request and keeps it with the data. Integers go into numbers
// and case-folded texts into texts, each with ascending row numbers; nulls are left out because
// they meet no comparison. One real or yes/no value makes the whole index unusable, and its maps
// are cleared.
const ColumnIndex& ResultData::index(int column) const
{
    // The lock stops two holders of the same data from building one slot at once.
    const std::lock_guard<std::mutex> lock(*m_indexLock);
    if (m_indexes.size() < static_cast<size_t>(names.size()))
        m_indexes.resize(names.size());
    // column must lie in 0..names.size()-1; it is not checked here.
    auto& slot = m_indexes[column];
    if (!slot) {
        slot = std::make_unique<ColumnIndex>();
        for (int r = 0; r < static_cast<int>(rows.size()) && slot->usable; ++r) {
            const Value& v = rows[r][column];
            switch (v.type()) {
            case Value::Type::Null:
                break;
            case Value::Type::Integer:
                slot->hasNumbers = true;
                slot->numbers[v.toInteger()].push_back(r);
                break;
            case Value::Type::Text:
                slot->texts[v.toString().toCaseFolded()].push_back(r);
                break;
            case Value::Type::Real:
            case Value::Type::Boolean:
                slot->usable = false;
                break;
            }
        }
        if (!slot->usable) {
            slot->numbers.clear();
            slot->texts.clear();
        }
    }
    return *slot;
}

// The copy starts with no column indexes; they are built again when first asked for.
ResultData ResultData::copy() const
{
    ResultData data;
    data.names = names;
    data.byLowerName = byLowerName;
    data.rows = rows;
    return data;
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// Each Open drops any deferred query, so a later use cannot replace these rows with its result.
void Recordset::Open(const QString& sql, Connection& connection)
{
    m_pending = nullptr;
    m_pendingSql.clear();
    m_data = connection.Query(sql);
    resetCursor();
}

void Recordset::Open(const QString& sql, Connection& connection, const QList<Value>& values)
{
    m_pending = nullptr;
    m_pendingSql.clear();
    m_data = connection.Query(sql, values);
    resetCursor();
}

void Recordset::Open(ResultData data)
{
    m_pending = nullptr;
    m_pendingSql.clear();
    m_data = std::make_shared<ResultData>(std::move(data));
    resetCursor();
}

// Shares the given rows with whoever else holds them; nothing is copied.
void Recordset::Open(std::shared_ptr<const ResultData> rows)
{
    m_pending = nullptr;
    m_pendingSql.clear();
    m_data = std::move(rows);
    resetCursor();
}

std::shared_ptr<const ResultData> Recordset::Rows() const
{
    load();
    return m_data;
}

// Moves the rows out when this record set is their only holder and copies them otherwise. Either
// way the record set is left empty, with its cursor and filter cleared.
ResultData Recordset::TakeRows()
{
    load();
    ResultData data;
    if (m_data) {
        if (m_data.use_count() == 1) {
            // Made as a non-const object and shared with no one.
            auto& owned = const_cast<ResultData&>(*m_data);
            data.names = std::move(owned.names);
            data.byLowerName = std::move(owned.byLowerName);
            data.rows = std::move(owned.rows);
        } else {
            data = m_data->copy();
        }
    }
    m_data.reset();
    resetCursor();
    return data;
}

// Only records the query; any Open before the first use cancels it.
void Recordset::OpenWhenUsed(const QString& sql, Connection& connection)
{
    m_data.reset();
    m_pending = &connection;
    m_pendingSql = sql;
    resetCursor();
}

// Removes the filter and returns to the first row; each change of rows goes through here.
void Recordset::resetCursor()
{
    m_filterText.clear();
    m_filterCondition.reset();
    m_filtered = false;
    m_visible.clear();
    m_position = 0;
}

// Const, so that reads such as RecordCount can run the deferred query.
void Recordset::load() const
{
    if (!m_pending)
        return;
    // Still pending when the read fails (a newer command stopped it): the
    // next use reads again rather than finding no rows.
    m_data = m_pending->Query(m_pendingSql);
    m_pending = nullptr;
    m_pendingSql.clear();
}

int Recordset::visibleCount() const
{
    load();
    if (!m_data)
        return 0;
    return m_filtered ? static_cast<int>(m_visible.size()) : static_cast<int>(m_data->rows.size());
}

// Maps a cursor position to a row of the data: through m_visible when filtered, unchanged
// otherwise. position must be below visibleCount().
int Recordset::rowIndexAt(int position) const
{
    return m_filtered ? m_visible[position] : position;
}

int Recordset::RecordCount() const
{
    return visibleCount();
}

void Recordset::MoveFirst()
{
    m_position = 0;
}

// Throws at Eof, so a loop that moves until Eof ends with the cursor on the count.
void Recordset::MoveNext()
{
    if (Eof())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("cannot move past the last row"));
    ++m_position;
}

bool Recordset::Eof() const
{
    return m_position >= visibleCount();
}

// Blank text removes the filter. Any other text that fails to parse throws before anything
// changes, so the previous filter stays.
void Recordset::Filter(const QString& criteria)
{
    load();
    const ResultData& data = m_data ? *m_data : emptyData();
    if (criteria.trimmed().isEmpty()) {
        resetCursor();
        return;
    }
    applyFilter(Criteria::parse(criteria, data));
    // Stored after applyFilter, which clears both the text and the condition.
    m_filterText = criteria;
}

void Recordset::Filter(const Condition& condition)
{
    load();
    const ResultData& data = m_data ? *m_data : emptyData();
    applyFilter(Criteria::bind(condition, data));
    m_filterCondition = condition;
}

// Tests all the rows rather than those of a previous filter, keeps the matches in row order and
// puts the cursor on the first of them.
void Recordset::applyFilter(const Criteria& criteria)
{
    const ResultData& data = m_data ? *m_data : emptyData();
    m_visible = matchingRows(data, criteria);
    m_filtered = true;
    m_filterText.clear();
    m_filterCondition.reset();
    m_position = 0;
}

QString Recordset::Filter() const
{
    if (!m_filtered)
        return {};
    return m_filterCondition ? m_filterCondition->describe() : m_filterText;
}

namespace {

// The rows a column's index holds for a literal, in row order; nullopt when the
// index cannot answer (reals or yes/no values, or a non-number against
// numbers, which the full test reports as an error).
std::optional<std::vector<int>> indexedRows(const ResultData& data, const Criteria::Equality& equality)
{
    // The literal counts as a number when its trimmed text converts to a double. A non-number
    // against a column holding numbers gets nullopt, so the full test can report the error.
    const ColumnIndex& index = data.index(equality.column);
    bool isNumber = false;
    const double number = equality.literal.trimmed().toDouble(&isNumber);
    if (!index.usable || (!isNumber && index.hasNumbers))
        return std::nullopt;
    // Texts are keyed case-folded, so this finds text rows equal to the literal in any letter
    // case.
    std::vector<int> rows = index.texts.value(equality.literal.toCaseFolded());
    // Only a whole literal can equal a stored whole number.
    if (isNumber && number == std::trunc(number) && std::abs(number) < 9.2e18) {
        const std::vector<int> numeric = index.numbers.value(static_cast<qint64>(number));
        rows.insert(rows.end(), numeric.begin(), numeric.end());
        std::sort(rows.begin(), rows.end());
    }
    return rows;
}

} // namespace

// Returns the indexes of the matching rows in ascending order.
std::vector<int> Recordset::matchingRows(const ResultData& data, const Criteria& criteria)
{
    std::vector<int> matching;
    // Where the criteria require column = value, only the rows that the most
    // selective such column's index holds need the full test.
    std::optional<std::vector<int>> candidates;
    // Candidates only narrow the rows tested; each one still gets the full test because other
    // conditions may apply. For example, if Book = 'x' holds 3 rows and Kind = 'y' holds 500, only
    // those 3 rows are tested.
    if (data.rows.size() > 64) {
        for (const Criteria::Equality& equality : criteria.requiredEqualities()) {
            auto rows = indexedRows(data, equality);
            if (rows && (!candidates || rows->size() < candidates->size()))
                candidates = std::move(rows);
        }
    }
    const auto test = [&](int r) {
        if (criteria.matches(data.rows[r]))
            matching.push_back(r);
    };
    if (candidates) {
        for (int r : *candidates)
            test(r);
    } else {
        for (int r = 0; r < static_cast<int>(data.rows.size()); ++r)
            test(r);
    }
    return matching;
}

void Recordset::Find(const QString& criteria, int skipRows)
{
    load();
    const ResultData& data = m_data ? *m_data : emptyData();
    findFrom(Criteria::parse(criteria, data), skipRows);
}

void Recordset::Find(const Condition& condition, int skipRows)
{
    load();
    const ResultData& data = m_data ? *m_data : emptyData();
    findFrom(Criteria::bind(condition, data), skipRows);
}

void Recordset::findFrom(const Criteria& criteria, int skipRows)
{
    const ResultData& data = m_data ? *m_data : emptyData();
    const int count = visibleCount();
    // The search starts skipRows past the cursor among visible rows: 0 can find the current row, 1
    // looks for the next match.
    for (int p = m_position + skipRows; p < count; ++p) {
        if (criteria.matches(data.rows[rowIndexAt(p)])) {
            m_position = p;
            return;
        }
    }
    // A miss leaves the cursor at the end, so Eof() reports it.
    m_position = count;
}

// The clone shares the rows but starts unfiltered at the first row.
Recordset Recordset::Clone() const
{
    load();
    Recordset copy;
    copy.m_data = m_data;
    return copy;
}

const std::vector<Value>& Recordset::currentRow() const
{
    if (Eof())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("there is no current row"));
    return m_data->rows[rowIndexAt(m_position)];
}

// Throws MissingField when no rows are open, too.
int Recordset::FieldIndex(const QString& name) const
{
    load();
    const int index = m_data ? m_data->columnIndex(name) : -1;
    if (index < 0)
        throw Error(Error::Kind::MissingField, QStringLiteral("there is no field named %1").arg(name));
    return index;
}

const Value& Recordset::Field(const QString& name) const
{
    const int index = FieldIndex(name);
    return currentRow()[index];
}

const Value& Recordset::Field(int index) const
{
    // A bad field number is reported before a missing current row.
    if (index < 0 || index >= FieldCount())
        throw Error(Error::Kind::MissingField, QStringLiteral("there is no field number %1").arg(index));
    return currentRow()[index];
}

int Recordset::FieldCount() const
{
    load();
    return m_data ? static_cast<int>(m_data->names.size()) : 0;
}

bool Recordset::HasField(const QString& name) const
{
    load();
    return m_data && m_data->columnIndex(name) >= 0;
}

std::optional<qint64> FirstNumber(const QString& sql, Connection& connection)
{
    return FirstNumber(sql, connection, {});
}

std::optional<qint64> FirstNumber(const QString& sql, Connection& connection, const QList<Value>& values)
{
    Recordset rs;
    rs.Open(sql, connection, values);
    if (rs.Eof() || rs.Field(0).isNull())
        return std::nullopt;
    return static_cast<qint64>(rs.Field(0).toDouble());
}

bool HasTable(Connection& connection, const QString& name)
{
    // Counts sqlite_master entries of type table with the given name, bound as a value rather than
    // pasted into the text.
    return FirstNumber(
               QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), connection, {Value::text(name)})
               .value_or(0)
        > 0;
}

} // namespace nurivox::db
