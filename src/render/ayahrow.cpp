/*
 * Writes the HTML of a result page's ayah rows, one table per ayah, and wraps loose text in simple
 * markup tags.
 */
#include "ayahrow.h"

#include "pageframe.h"

#include "platform/runtime/runtime.h"

namespace nurivox {

void AppendAyahRow(
    QString& out, const QString& detailId, const QString& text, const QString& ayahRef, const QString& cls, qint16 slot, bool isFirst)
{
    // Slot 0 starts a new ayah: the table of the one before is closed unless this is the first
    // row, then a bookmark anchor and a table keyed by AyahRef open; nothing here closes the last
    // table.
    if (slot == 0) {
        if (!isFirst)
            out.append(CrLf).append(u"</table>");
        out.append(CrLf).append(u"<a name=\"").append(u"Bookmark_").append(ayahRef).append(u"\"></a>");
        out.append(CrLf).append(u" <table Class=\"sura\" ID=\"").append(ayahRef).append(u"\"  align=\"center\">");
    }
    // Empty text still opens the ayah's table but adds no row.
    if (!text.isEmpty()) {
        // Focus swaps the cell's class to cls plus "_Sel" and blur swaps it back, e.g. "x" becomes
        // "x_Sel".
        out.append(CrLf)
            .append(u"<TR><TD ")
            .append(u" ID=\"")
            .append(detailId)
            .append(u"\"")
            .append(u" class='")
            .append(cls)
            .append(u"'; onfocus=\"this.className='")
            .append(cls)
            .append(u"_Sel'\" ; onblur=\"this.className='")
            .append(cls)
            .append(u"'\" >")
            .append(text)
            .append(u"</TD></TR>");
    }
}

QString BuildAyahRow(const QString& detailId, const QString& text, const QString& ayahRef, const QString& cls, qint16 slot, bool isFirst)
{
    QString row;
    AppendAyahRow(row, detailId, text, ayahRef, cls, slot, isFirst);
    return row;
}

QString MarkupText(const QString& text, int code, int breaks)
{
    // Blank text yields an empty string, with no breaks added.
    if (runtime::IsBlank(text))
        return {};
    static const char* const Tags[][2] = {
        {"<B>", "</B>"},
        {"<I>", "</I>"},
        {"<U>", "</U>"},
        {"<H1>", "</H1>"},
        {"<B><FONT COLOR=\"red\">", "</FONT></B>"},
    };
    QString result = text;
    // Codes from Bold to BoldRed pick Tags[code - 1]; any other code leaves the text unwrapped.
    if (code >= Bold && code <= BoldRed)
        result = QLatin1String(Tags[code - 1][0]) + text + QLatin1String(Tags[code - 1][1]);
    // The breaks come after the closing tag; zero or a negative count adds none.
    for (int i = 0; i < breaks; ++i)
        result += QStringLiteral("<BR>");
    return result;
}

} // namespace nurivox
