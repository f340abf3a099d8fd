#pragma once

#include "platform/error/error.h"

#include <QString>

#include <QtGlobal>
#include <array>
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

// Every occurrence of a find in a text replaced by a replacement, comparing
// without regard to letter case; replaced text is not searched again; an
// empty find changes nothing. Made once for many texts (the rows of a page):
// a find made of ASCII characters is matched by a table of every
// character that folds to each of them, which is many times quicker than the
// general search and finds the same places.
class NoCaseReplacer {
public:
    NoCaseReplacer(const QString& find, const QString& replacement);
    QString apply(const QString& text) const;

private:
    // One character of an ASCII find: its folding, and the characters beyond
    // ASCII that fold to it.
    struct Unit {
        char16_t folded;
        const std::vector<char16_t>* others;
    };
    qsizetype indexIn(QStringView text, qsizetype from) const;

    QString m_find;
    QString m_replacement;
    const std::array<char16_t, 128>* m_asciiFolding;
    std::vector<Unit> m_units; // empty when the find is not all ASCII
};

// text for a quoted HTML attribute or element: & < > " and ' escaped.
QString HtmlEscaped(const QString& text);

} // namespace nurivox::runtime
