#pragma once

#include <QString>
#include <QtGlobal>

namespace nurivox {

// The HTML of one result row. A slot-0 row opens the ayah's table (closing the
// previous ayah's first, unless it is the page's first row); a non-empty text
// becomes one cell whose class switches to the focused rule while it has the
// focus. Nothing in text is escaped: it is the finished cell content.
QString BuildAyahRow(const QString& detailId, const QString& text, const QString& ayahRef, const QString& cls, qint16 slot, bool isFirst);
// The same row appended to out: a long page has tens of thousands of rows.
void AppendAyahRow(
    QString& out, const QString& detailId, const QString& text, const QString& ayahRef, const QString& cls, qint16 slot, bool isFirst);

// Markup codes of MarkupText.
enum MarkupCode { Bold = 1, Italic = 2, Underline = 3, Heading = 4, BoldRed = 5 };

// text wrapped in the tag pair of code (any other code wraps nothing),
// followed by breaks "<BR>"s; the empty text when text is only blanks.
QString MarkupText(const QString& text, int code, int breaks);

} // namespace nurivox
