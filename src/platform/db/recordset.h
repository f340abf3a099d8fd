#pragma once

#include "criteria.h"
#include "value.h"

#include "platform/error/log.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace nurivox::db {

class Connection;

// Rows by value of one column, so that an equality filter over many rows
// (the word rows of each ayah of a long page) need not scan them all.
struct ColumnIndex {
    bool usable = true; // false when the column holds reals or yes/no values
    bool hasNumbers = false;
    QHash<qint64, std::vector<int>> numbers; // rows by whole number
    QHash<QString, std::vector<int>> texts; // rows by case-folded text
};

// The rows of one statement, read once and shared by a record set and its clones.
struct ResultData {
    QStringList names; // as the statement names its columns
    QHash<QString, int> byLowerName; // first column of each name, case-folded
    std::vector<std::vector<Value>> rows;

    ResultData() = default;
    ResultData(ResultData&&) noexcept;
    ResultData& operator=(ResultData&&) noexcept;
    ~ResultData();
    // Names and rows; the column indexes are built anew when used.
    ResultData copy() const;

    int columnIndex(const QString& name) const; // -1 when there is none
    // Built on first use; the rows never change after the statement ran.
    // Rows shared between threads may build their indexes from either.
    const ColumnIndex& index(int column) const;

private:
    mutable std::unique_ptr<std::mutex> m_indexLock = std::make_unique<std::mutex>();
    mutable std::vector<std::unique_ptr<ColumnIndex>> m_indexes;
};

// A client-side cursor over all rows of a statement, held in memory, with an
// optional filter. Unopened record sets have no rows and no columns.
//
// Its members keep the record-set names the rest of the reader is written
// against (MoveFirst, MoveNext, Eof, RecordCount, Filter, Find, Clone, Field),
// so the procedures above read as their rules are stated; code of our own
// elsewhere (the window) uses Qt's camelCase.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Reads every row of sql, in the statement's order, and stands on the first.
    void Open(const QString& sql, Connection& connection);
    // The same with the statement's ? placeholders bound to values, in order.
    void Open(const QString& sql, Connection& connection, const QList<Value>& values);
    // The same, with the rows read when the record set is first used. Only for
    // statements over tables that do not change while the connection is open,
    // since the rows are those of that moment; connection must outlive this.
    void OpenWhenUsed(const QString& sql, Connection& connection);
    // Opens on rows already read, such as rows put together from other record sets.
    void Open(ResultData data);
    // Opens on rows another record set holds, without copying them.
    void Open(std::shared_ptr<const ResultData> rows);
    // The rows, read now if they were not yet; nullptr when unopened.
    std::shared_ptr<const ResultData> Rows() const;
    // The rows when they have been read, nullptr while they wait to be used.
    std::shared_ptr<const ResultData> RowsIfRead() const { return m_pending ? nullptr : m_data; }
    // Closes the record set and hands back its rows: moved out when no clone
    // shares them, else copied.
    ResultData TakeRows();
    bool IsOpen() const { return m_data != nullptr || m_pending != nullptr; }

    // Rows the current filter lets through.
    int RecordCount() const;
    void MoveFirst();
    void MoveNext();
    // End of the rows. (EOF itself is a macro of the C library.)
    bool Eof() const;

    // Narrows the visible rows to those meeting criteria and moves to the first
    // of them; the empty text removes the filter. Throws BadCriteria for a text
    // that does not parse or names an unknown column.
    void Filter(const QString& criteria);
    // The same for a condition of bound values.
    void Filter(const Condition& condition);
    // The filter as a criteria text; "" when there is none.
    QString Filter() const;
    bool IsFiltered() const { return m_filtered; }

    // Moves to the first row, from the current one forwards (after skipping
    // skipRows), that meets criteria; past the end when none does.
    void Find(const QString& criteria, int skipRows = 0);
    void Find(const Condition& condition, int skipRows = 0);

    // A second cursor over the same rows, with its own position and no filter.
    Recordset Clone() const;

    // Field of the current row by name (any letter case) or by index.
    const Value& Field(const QString& name) const;
    const Value& Field(int index) const;
    // The index of a field for Field(int); throws MissingColumn.
    int FieldIndex(const QString& name) const;
    int FieldCount() const;
    bool HasField(const QString& name) const;

private:
    static std::vector<int> matchingRows(const ResultData& data, const Criteria& criteria);
    const std::vector<Value>& currentRow() const;
    void applyFilter(const Criteria& criteria);
    void findFrom(const Criteria& criteria, int skipRows);
    int rowIndexAt(int position) const;
    int visibleCount() const;

    void load() const;
    void resetCursor(); // no filter, on the first row

    mutable std::shared_ptr<const ResultData> m_data;
    mutable Connection* m_pending = nullptr; // the connection of a statement not read yet
    mutable QString m_pendingSql;
    QString m_filterText;
    // A condition's text is only made when asked for: filters run per row.
    std::optional<Condition> m_filterCondition;
    bool m_filtered = false;
    std::vector<int> m_visible; // row indexes the filter lets through
    int m_position = 0; // index into the visible rows
};

// Removes a shared record set's filter when the scope ends, however it ends,
// so that no other reader finds the record set narrowed.
class FilterReset {
public:
    explicit FilterReset(Recordset& rs) : m_rs(rs) { }
    ~FilterReset()
    {
        try {
            m_rs.Filter(QString());
        } catch (const std::exception& e) {
            nurivox::logSwallowed(lcDatabase(), "FilterReset", e); // a destructor must not throw
        }
    }
    FilterReset(const FilterReset&) = delete;
    FilterReset& operator=(const FilterReset&) = delete;

private:
    Recordset& m_rs;
};

// The first column of the first row of a query as a whole number (a count,
// a MAX, an id); none when there is no row or the value is Null.
std::optional<qint64> FirstNumber(const QString& sql, Connection& connection);
// The same with the statement's ? placeholders bound to values, in order.
std::optional<qint64> FirstNumber(const QString& sql, Connection& connection, const QList<Value>& values);

// The database has a table (a virtual one included) of that name: a folder
// made by an older builder may lack one that a newer adds.
bool HasTable(Connection& connection, const QString& name);

} // namespace nurivox::db
