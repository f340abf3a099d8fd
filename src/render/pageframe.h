#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace nurivox {

// Every line of a page begins with CR LF; no page ends with one.
inline const QString CrLf = QStringLiteral("\r\n");

// Everything before the first ayah table: html and head, the script that
// suppresses the context menu, and the style sheet.
QString BuildPageHead(db::Recordset& masters);

// Two fixed rules, then a normal and a focused rule for each display slot
// 0..3, with the display settings of the switched-on text masters of the
// catalogue merged in. A switched-on text master outside slots 0..3 is a
// Error(BadValue).
QString BuildStyleSheet(db::Recordset& masters);

// Everything after the last ayah table; always the same text.
QString BuildPageFooter();

// Closes the last ayah table.
void AppendTableEnd(QString& body);

} // namespace nurivox
