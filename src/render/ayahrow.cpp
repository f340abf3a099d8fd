#include "ayahrow.h"

#include "pageframe.h"

#include "platform/runtime/runtime.h"

namespace nurivox {

QString BuildAyahRow(const QString& detailId, const QString& text, const QString& ayahRef, const QString& cls, qint16 slot,
                     bool isFirst)
{
    QString row;
    if (slot == 0) {
        if (!isFirst)
            row += CrLf + QStringLiteral("</table>");
        row += CrLf + QStringLiteral("<a name=\"") + QStringLiteral("Bookmark_") + ayahRef + QStringLiteral("\"></a>");
        row += CrLf + QStringLiteral(" <table Class=\"sura\" ID=\"") + ayahRef + QStringLiteral("\"  align=\"center\">");
    }
    if (!text.isEmpty()) {
        row += CrLf + QStringLiteral("<TR><TD ") + QStringLiteral(" ID=\"") + detailId + QStringLiteral("\"") + QStringLiteral(" class='")
            + cls + QStringLiteral("'; onfocus=\"this.className='") + cls + QStringLiteral("_Sel'\" ; onblur=\"this.className='") + cls
            + QStringLiteral("'\" >") + text + QStringLiteral("</TD></TR>");
    }
    return row;
}

QString MarkupText(const QString& text, int code, int breaks)
{
    if (runtime::TrimBlanks(text).isEmpty())
        return {};
    static const char* const Tags[][2] = {
        {"<B>", "</B>"}, {"<I>", "</I>"}, {"<U>", "</U>"}, {"<H1>", "</H1>"}, {"<B><FONT COLOR=\"red\">", "</FONT></B>"},
    };
    QString result = text;
    if (code >= Bold && code <= BoldRed)
        result = QLatin1String(Tags[code - 1][0]) + text + QLatin1String(Tags[code - 1][1]);
    for (int i = 0; i < breaks; ++i)
        result += QStringLiteral("<BR>");
    return result;
}

} // namespace nurivox
