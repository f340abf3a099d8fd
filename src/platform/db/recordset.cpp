#include "recordset.h"

#include "connection.h"
#include "criteria.h"
#include "dberror.h"

namespace nurivox::db {

namespace {
const ResultData& emptyData()
{
    static const ResultData empty;
    return empty;
}
} // namespace

int ResultData::columnIndex(const QString& name) const
{
    return byLowerName.value(name.toLower(), -1);
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

void Recordset::Open(const QString& sql, Connection& connection)
{
    m_data = connection.Query(sql);
    m_filterText.clear();
    m_filtered = false;
    m_visible.clear();
    m_position = 0;
}

int Recordset::visibleCount() const
{
    if (!m_data)
        return 0;
    return m_filtered ? static_cast<int>(m_visible.size()) : static_cast<int>(m_data->rows.size());
}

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

void Recordset::MoveNext()
{
    if (Eof())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("cannot move past the last row"));
    ++m_position;
}

bool Recordset::Eof() const
{
    return m_position >= visibleCount();
}

void Recordset::Filter(const QString& criteria)
{
    const ResultData& data = m_data ? *m_data : emptyData();
    if (criteria.trimmed().isEmpty()) {
        m_filterText.clear();
        m_filtered = false;
        m_visible.clear();
        m_position = 0;
        return;
    }
    const Criteria parsed = Criteria::parse(criteria, data);
    std::vector<int> visible;
    for (int i = 0; i < static_cast<int>(data.rows.size()); ++i) {
        if (parsed.matches(data.rows[i]))
            visible.push_back(i);
    }
    m_visible = std::move(visible);
    m_filtered = true;
    m_filterText = criteria;
    m_position = 0;
}

void Recordset::Find(const QString& criteria, int skipRows)
{
    const ResultData& data = m_data ? *m_data : emptyData();
    const Criteria parsed = Criteria::parse(criteria, data);
    const int count = visibleCount();
    for (int p = m_position + skipRows; p < count; ++p) {
        if (parsed.matches(data.rows[rowIndexAt(p)])) {
            m_position = p;
            return;
        }
    }
    m_position = count;
}

Recordset Recordset::Clone() const
{
    Recordset copy;
    copy.m_data = m_data;
    return copy;
}

const std::vector<Value>& Recordset::currentRow() const
{
    if (Eof())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("there is no current row"));
    return m_data->rows[rowIndexAt(m_position)];
}

const Value& Recordset::Field(const QString& name) const
{
    const int index = m_data ? m_data->columnIndex(name) : -1;
    if (index < 0)
        throw DbError(DbError::Kind::MissingColumn, QStringLiteral("there is no field named %1").arg(name));
    return currentRow()[index];
}

const Value& Recordset::Field(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw DbError(DbError::Kind::MissingColumn, QStringLiteral("there is no field number %1").arg(index));
    return currentRow()[index];
}

int Recordset::FieldCount() const
{
    return m_data ? static_cast<int>(m_data->names.size()) : 0;
}

QString Recordset::FieldName(int index) const
{
    return m_data ? m_data->names.value(index) : QString();
}

bool Recordset::HasField(const QString& name) const
{
    return m_data && m_data->columnIndex(name) >= 0;
}

} // namespace nurivox::db
