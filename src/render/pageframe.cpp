/*
 * Builds the fixed HTML that surrounds the ayah tables: the head with its context-menu script and
 * style sheet, the closing script and tags, and the table end. The style sheet starts from four
 * normal and four focused class rules, one pair per display slot. For each switched-on text master
 * in the recordset, that master's direction and font settings are appended to both rules of its
 * slot. Text is joined with CrLf placed before each line, so the pieces begin with a line break
 * and end without one.
 */
#include "pageframe.h"

#include "platform/db/criteria.h"
#include "platform/runtime/runtime.h"
#include "startup/schema.h"

#include <array>

namespace nurivox {

namespace {

// The base rules. Their doubled blanks are part of the page text.
const std::array<QString, 4> NormalRules = {
    QStringLiteral(".CSS0 {color=#2f4f4f; cursor:default; border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
                   "text-align: center;  background-color: #dcf3dc; }"),
    QStringLiteral(".CSS1 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
                   "text-align: center;  background-color: #faf0e6; }"),
    QStringLiteral(".CSS2 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
                   "text-align: center;  background-color: #f0f8ff; }"),
    QStringLiteral(".CSS3 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
                   "text-align: center;  background-color: #ededed; }"),
};
// Index n of these focused rules pairs with index n of NormalRules; both are the classes of
// display slot n.
const std::array<QString, 4> SelectedRules = {
    QStringLiteral(".CSS0_Sel {color=#437db0; cursor:hand; border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
                   "text-align: center;  background-color: #dcf3dc; }"),
    QStringLiteral(".CSS1_Sel {color=#437db0; cursor:hand;  border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
                   "text-align: center;  background-color: #faf0e6; }"),
    QStringLiteral(".CSS2_Sel {color=#437db0; cursor:hand; border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
                   "text-align: center; background-color: #f0f8ff; }"),
    QStringLiteral(".CSS3_Sel {color=#437db0; cursor:hand;  border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
                   "text-align: center;  background-color: #ededed; }"),
};

QString merged(QString rule, const QString& direction, const QString& font, const QString& size, const QString& weight)
{
    rule.remove(u'}');
    return rule + QStringLiteral(" direction: ") + direction + QStringLiteral("; font-family: ") + font + QStringLiteral("; font-size: ")
        + size + QStringLiteral("; font-weight: ") + weight + QStringLiteral("; }");
}

} // namespace

QString BuildPageHead(db::Recordset& masters)
{
    return QStringLiteral("<html dir=\"rtl\" > ") + CrLf + QStringLiteral("<head>") + CrLf
        + QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">") + CrLf
        + QStringLiteral("<title>Nurivox</title>") + CrLf + QStringLiteral("</head>") + CrLf
        + QStringLiteral("<SCRIPT FOR=document EVENT=oncontextmenu DEFER>return false;</SCRIPT>") + BuildStyleSheet(masters);
}

QString BuildStyleSheet(db::Recordset& masters)
{
    // Working copies, so the constants stay the same from one call to the next.
    std::array<QString, 4> normal = NormalRules;
    std::array<QString, 4> selected = SelectedRules;
    // An empty catalogue gives the plain rules with nothing merged in.
    if (masters.RecordCount() >= 1) {
        db::FilterReset reset(masters);
        masters.MoveFirst();
        // The filter compares UserSelection with the string "True"; the filter is set after the
        // reset object is created.
        masters.Filter(db::Condition::Equals(QStringLiteral("UserSelection"), QStringLiteral("True")));
        for (; !masters.Eof(); masters.MoveNext()) {
            const QString type = masters.Field(QStringLiteral("SysTerm_MasterTypeID")).toString();
            // Only the three text master types change the rules; any other switched-on master is
            // skipped.
            if (type != schema::Matan && type != schema::Tafseer && type != schema::Translation)
                continue;
            // The order is read as a number and narrowed: 2.0 gives slot 2. A value such as 4
            // throws before any rule of that row is changed.
            const int slot = runtime::ToInt16(masters.Field(QStringLiteral("SortOrderUser")).toDouble());
            if (slot < 0 || slot > 3)
                throw Error(Error::Kind::BadValue, QStringLiteral("display slot %1 lies outside 0 to 3").arg(slot));
            const QString direction = masters.Field(QStringLiteral("TextDirection")).toString();
            const QString font = masters.Field(QStringLiteral("FontName")).toString();
            const QString size = masters.Field(QStringLiteral("FontSize")).toString();
            const QString weight = masters.Field(QStringLiteral("FontBold")).toString();
            // Both rules of the slot get the same settings, so a row looks the same with and
            // without the focus.
            normal[slot] = merged(normal[slot], direction, font, size, weight);
            selected[slot] = merged(selected[slot], direction, font, size, weight);
        }
    }
    // The two fixed rules come before the slot rules; the sheet begins with a line break, straight
    // after the SCRIPT tag of the head.
    QString sheet = CrLf + QStringLiteral("<style type=text/css>") + CrLf
        + QStringLiteral(
            "BODY {background-color: white; border: 0px; topmargin: 0px; leftmargin: 0px; rightmargin: 0px; onkeydown =\"f(event)\"}")
        + CrLf
        + QStringLiteral(".Sura {border: 1px groove; dir: rtl; cellspacing: 0px; align: center; width: 100%; topmargin: 0px; leftmargin: "
                         "0px; rightmargin: 0px;}");
    // The order is normal rule then focused rule, for slots 0 to 3.
    for (int n = 0; n < 4; ++n)
        sheet += CrLf + normal[n] + CrLf + selected[n];
    return sheet + CrLf + QStringLiteral("</style>");
}

QString BuildPageFooter()
{
    // The script cancels a key press whose code is 116 by clearing the event's return value,
    // bubbling and key code; the page then closes its body and html.
    static const char* const Lines[] = {
        "<SCRIPT LANGUAGE=VBScript>",
        "<!--",
        "Sub f(n)",
        "keyascii2 = n.keyCode",
        "If keyascii2 = 116 Then",
        "window.event.returnValue = False",
        "window.event.cancelBubble = True",
        "window.event.keyCode = 0",
        "Else",
        "End If",
        "End Sub",
        "-->",
        "</SCRIPT>",
        "</BODY></HTML>",
    };
    QString footer;
    // Each line is prefixed by CrLf, so the footer starts with a line break and ends on
    // "</BODY></HTML>".
    for (const char* line : Lines)
        footer += CrLf + QLatin1String(line);
    return footer;
}

void AppendTableEnd(QString& body)
{
    body += QStringLiteral("</TABLE>");
}

} // namespace nurivox
