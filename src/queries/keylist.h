#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace nurivox {

// "_DEF" stands for "no value" in the arguments of the query helpers.
inline const QString NoValue = QStringLiteral("_DEF");

// The keys of rs's rows joined by single commas, "0" when there is none, so the
// list always fits inside "IN (...)". With keyword _DEF and fieldName _DEF:
// column 0 of every row, repeats kept. With a fieldName: that column, each key
// once. With a keyword: the AyahRef of every row whose Data, a comma and
// DataSearchable contain the keyword (letter case counts), each once. Leaves rs
// past its last row.
QString BuildKeyList(db::Recordset& rs, const QString& keyword = NoValue, const QString& fieldName = NoValue);

} // namespace nurivox
