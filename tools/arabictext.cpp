/*
 * Turns Buckwalter transliteration into Arabic through a fixed table that maps one character to
 * one, and passes the plain and search forms through to text/arabicforms.h so the tools reach them
 * under one namespace. The table is built once and shared by every call.
 */
#include "arabictext.h"

#include "text/arabicforms.h"

#include <QHash>

namespace nurivox::tools {

namespace {

// Built on the first call as a function-local static, which C++ initializes only once even when
// threads race for it. Later calls return the same table. Each key is one transliteration
// character and each value one Arabic code point.
const QHash<QChar, QChar>& buckwalterTable()
{
    static const QHash<QChar, QChar> table = {
        {u'\'', QChar(0x0621)},
        {u'|', QChar(0x0622)},
        {u'>', QChar(0x0623)},
        {u'&', QChar(0x0624)},
        {u'<', QChar(0x0625)},
        {u'}', QChar(0x0626)},
        {u'A', QChar(0x0627)},
        {u'b', QChar(0x0628)},
        {u'p', QChar(0x0629)},
        {u't', QChar(0x062A)},
        {u'v', QChar(0x062B)},
        {u'j', QChar(0x062C)},
        {u'H', QChar(0x062D)},
        {u'x', QChar(0x062E)},
        {u'd', QChar(0x062F)},
        {u'*', QChar(0x0630)},
        {u'r', QChar(0x0631)},
        {u'z', QChar(0x0632)},
        {u's', QChar(0x0633)},
        {u'$', QChar(0x0634)},
        {u'S', QChar(0x0635)},
        {u'D', QChar(0x0636)},
        {u'T', QChar(0x0637)},
        {u'Z', QChar(0x0638)},
        {u'E', QChar(0x0639)},
        {u'g', QChar(0x063A)},
        {u'_', QChar(0x0640)},
        {u'f', QChar(0x0641)},
        {u'q', QChar(0x0642)},
        {u'k', QChar(0x0643)},
        {u'l', QChar(0x0644)},
        {u'm', QChar(0x0645)},
        {u'n', QChar(0x0646)},
        {u'h', QChar(0x0647)},
        {u'w', QChar(0x0648)},
        {u'Y', QChar(0x0649)},
        {u'y', QChar(0x064A)},
        {u'F', QChar(0x064B)},
        {u'N', QChar(0x064C)},
        {u'K', QChar(0x064D)},
        {u'a', QChar(0x064E)},
        {u'u', QChar(0x064F)},
        {u'i', QChar(0x0650)},
        {u'~', QChar(0x0651)},
        {u'o', QChar(0x0652)},
        {u'^', QChar(0x0653)},
        {u'#', QChar(0x0654)},
        {u'`', QChar(0x0670)},
        {u'{', QChar(0x0671)},
        {u':', QChar(0x06DC)},
        {u'@', QChar(0x06DF)},
        {u'"', QChar(0x06E0)},
        {u'[', QChar(0x06E2)},
        {u';', QChar(0x06E3)},
        {u',', QChar(0x06E5)},
        {u'.', QChar(0x06E6)},
        {u'!', QChar(0x06E8)},
        {u'-', QChar(0x06EA)},
        {u'+', QChar(0x06EB)},
        {u'%', QChar(0x06EC)},
        {u']', QChar(0x06ED)},
    };
    return table;
}

} // namespace

QString fromBuckwalter(const QString& transliteration)
{
    const auto& table = buckwalterTable();
    QString out;
    // Reserving the input's size is enough: each kept character yields exactly one character, and
    // dropped digits only shorten the result.
    out.reserve(transliteration.size());
    for (QChar c : transliteration) {
        // QChar::isDigit matches any Unicode decimal digit, not only the ASCII ones, so all of
        // them are dropped.
        if (c.isDigit())
            continue;
        // A character missing from the table, such as a space, is copied as it stands. Input that
        // is mixed or already Arabic therefore passes through unchanged.
        out += table.value(c, c);
    }
    return out;
}

QString simpleArabic(const QString& text)
{
    return text::SimpleArabic(text);
}

QString searchForm(const QString& text)
{
    return text::SearchForm(text);
}

} // namespace nurivox::tools
