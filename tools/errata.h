#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace nurivox::tools {

// Letters the pinned sources lost on their way into the packages, mended as
// the demo content is built. Two kinds of damage are known:
//  - a character reference that lost its "&#" (or "&#2") to a "?": "?2480;"
//    or, in Bengali, "?480;" for U+09B0. These are decoded wherever they are.
//  - letters a "?" stands in for, which no rule can bring back. These are
//    mended by a table, row by row, each entry with its reason.
// A table entry whose broken text its row no longer holds fails the build:
// the pinned source changed, and the table must be looked at again.

// Decodes the character references that lost their "&#" in text; a "?NNN;"
// whose "&#2" was lost is decoded only where it names a Bengali letter.
QString DecodeLostReferences(const QString& text);

// Mends the verse texts of the source file fileName (e.g. "quran_bn.json"),
// in reading order over chapters: references decoded, then the table's
// entries for that file applied.
void MendErrata(const QString& fileName, const QJsonArray& chapters, QStringList& texts);

} // namespace nurivox::tools
