#pragma once

#include "platform/error/error.h"

#include <QString>

#include <QtGlobal>
#include <vector>

namespace nurivox::runtime {

// Values that a statement or a conversion cannot take (a surah number that is
// not a whole number, a slot too large for 16 bits) are Error(BadValue).

// The number at the start of text, the way a leading-number parse reads it:
// blanks and tabs are skipped (also between digits), then an optional sign,
// digits, a decimal point and an exponent; reading stops at the first other
// character; 0 when the text does not start with a number. "7x" gives 7.
double LeadingNumber(const QString& text);

// text without leading and trailing space characters; tabs and line breaks stay.
QString TrimBlanks(const QString& text);
// text holds nothing but space characters: TrimBlanks(text) is empty.
bool IsBlank(QStringView text);

// A number rounded to a 16-bit whole number, halves to even; BadValue when
// it lies outside -32768..32767. Text must be a number.
qint16 ToInt16(double value);
qint16 ToInt16(const QString& text);

// text as a whole number, BadValue naming what when it is not one.
qint64 WholeNumber(const QString& text, const char* what);

// The text to write unquoted into a statement for a value that must be a whole
// number: text exactly as given, once WholeNumber accepted it. Checking and
// splicing through this one call keeps the two from drifting apart.
QString WholeNumberText(const QString& text, const char* what);

// Every occurrence of find in text replaced by replacement, comparing without
// regard to letter case; replaced text is not searched again; an empty find
// changes nothing.
QString ReplaceNoCase(const QString& text, const QString& find, const QString& replacement);

// ReplaceNoCase for one find and replacement over many texts (the rows of a
// page). A find made of ASCII characters is matched by a table of every
// character that folds to each of them, which is many times quicker than the
// general search and finds the same places.
class NoCaseReplacer {
public:
    NoCaseReplacer(const QString& find, const QString& replacement);
    QString apply(const QString& text) const;

private:
    bool matchesAt(const QString& text, qsizetype at) const;

    QString m_find;
    QString m_replacement;
    bool m_ascii = false;
    std::vector<char16_t> m_folded; // the find, case-folded, when it is ASCII
};

// text for a quoted HTML attribute or element: & < > " and ' escaped.
QString HtmlEscaped(const QString& text);

} // namespace nurivox::runtime
