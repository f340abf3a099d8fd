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

// The places of a find in texts, comparing without regard to letter case as
// QString's case-insensitive search does; a place spans as many characters
// as the find. Made once for many texts (the rows of a page): a find made of
// ASCII characters is matched by a table of every character that folds to
// each of them, which is many times quicker than the general search and
// finds the same places.
class NoCaseFinder {
public:
    explicit NoCaseFinder(const QString& find);
    // The first place at or after from, or -1 (always -1 for an empty find).
    qsizetype indexIn(QStringView text, qsizetype from) const;
    qsizetype size() const { return m_find.size(); }

    // text with every place wrapped in open and close, the text of each place
    // kept exactly as it stands; places are taken leftmost first, none inside
    // another, and wrapped text is not searched again.
    QString wrapEach(const QString& text, QStringView open, QStringView close) const;

private:
    // One character of an ASCII find: its folding, and the characters beyond
    // ASCII that fold to it.
    struct Unit {
        char16_t folded;
        const std::vector<char16_t>* others;
    };
    qsizetype asciiIndexIn(QStringView text, qsizetype from) const;

    QString m_find;
    const std::array<char16_t, 128>* m_asciiFolding;
    std::vector<Unit> m_units; // empty when the find is not all ASCII
};

// text for a quoted HTML attribute or element: & < > " and ' escaped.
QString HtmlEscaped(const QString& text);

} // namespace nurivox::runtime
