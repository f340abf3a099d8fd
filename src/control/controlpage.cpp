/*
 * Writes the control page as HTML text, one piece per line. The page holds a fixed head, then,
 * when the catalogue has any masters, the Arabic-text list, three translation and commentary lists
 * and the voice radio buttons. It ends with a script whose s routine navigates to
 * "_Control.htm__<class> = <value>", which is how a choice comes back as a command. While writing
 * each part it records that group's MasterIDs in ControlGroups, so the groups later checked by
 * ControlCommandRefusal and ApplyControlChoice are exactly what the page offered. Writing the
 * voices also loads the switched-on voice's rows into recitation. BuildControlPage hands the text
 * to PageFilePath under the name Control.htm.
 */
#include "controlpage.h"

#include "platform/db/criteria.h"
#include "platform/runtime/runtime.h"
#include "render/pagefile.h"
#include "startup/schema.h"
#include "voice/detailrows.h"

#include <QStringList>

namespace nurivox {

namespace {

// Every piece of the page stands on its own line, CR LF before each but the first.
class PageText {
public:
    // Pieces are counted, not the text tested, so an empty first piece still counts and the next
    // one gets its CR LF.
    void line(const QString& piece)
    {
        if (m_lines++ > 0)
            m_text += QStringLiteral("\r\n");
        m_text += piece;
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
    int m_lines = 0;
};

QString optionLine(const db::Recordset& rs)
{
    return QStringLiteral("<option  value=\"") + rs.Field(QStringLiteral("masterid")).toString() + QStringLiteral("\" >")
        + rs.Field(QStringLiteral("Master")).toString() + QStringLiteral("</option>\"");
}

// Any nonzero value counts as on, 1 as much as -1.
bool isOn(const db::Recordset& rs)
{
    return rs.Field(QStringLiteral("UserSelection")).toDouble() != 0;
}

// ",1,2" becomes "1,2". An empty group stays "", which ApplyControlChoice treats as nothing to
// switch off.
QString withoutLeadingComma(const QString& ids)
{
    return ids.isEmpty() ? ids : ids.mid(1);
}

// Row 0: the switched-on Arabic text first, then the others.
void writeArabicRow(PageText& page, db::Recordset& masters, ControlGroups& groups)
{
    db::FilterReset reset(masters);
    page.line(QStringLiteral("<p>"));
    page.line(QStringLiteral("<select  ID=\"CSS0\" size=\"1\" class=\"Row0\" Title=\"&#1614;\" onchange=\"s(this.className)\" dir=\"rtl\" "
                             "style=\" width: 185px; height: 5; font-family: Jameel Noori Nastaleeq; font-size: 17px \">\""));
    // The cursor goes to the first record before filtering and again after, so Find searches all
    // the Arabic texts from the start.
    masters.MoveFirst();
    masters.Filter(db::Condition::Equals(QStringLiteral("SysTerm_MasterTypeID"), schema::Matan));
    masters.MoveFirst();
    masters.Find(db::Condition::Equals(QStringLiteral("UserSelection"), QStringLiteral("True")));
    // With no Arabic text switched on the list simply has no first choice.
    if (!masters.Eof())
        page.line(optionLine(masters));
    QString ids;
    // Every Arabic text's id joins the group, but only the texts switched off are listed here, so
    // the one on is not listed twice. With 1 on and 2 and 3 off, the options are 1, 2, 3 and the
    // group is "1,2,3".
    for (masters.MoveFirst(); !masters.Eof(); masters.MoveNext()) {
        ids += QStringLiteral(",") + masters.Field(QStringLiteral("MasterID")).toString();
        if (!isOn(masters))
            page.line(optionLine(masters));
    }
    groups.MatanMasterIds = withoutLeadingComma(ids);
    page.line(QStringLiteral("</select>"));
    page.line(QStringLiteral("<br>"));
}

// Rows 1 to 3: the master at that position first, then every other one.
void writeTextRows(PageText& page, db::Recordset& masters, ControlGroups& groups)
{
    db::FilterReset reset(masters);
    masters.MoveFirst();
    // Commentaries and translations form one set, so any of them can be put in any of the three
    // rows.
    masters.Filter(db::Condition::Equals(QStringLiteral("SysTerm_MasterTypeID"), schema::Tafseer)
        || db::Condition::Equals(QStringLiteral("SysTerm_MasterTypeID"), schema::Translation));
    QString ids;
    // Each row reads the same filtered set again; ids are gathered only on the first pass, so each
    // id enters the group once.
    for (int i = 1; i <= 3; ++i) {
        const QString row = QString::number(i);
        masters.MoveFirst();
        // Position is looked up as text ("1", "2", "3") here, but compared as a number below.
        masters.Find(db::Condition::Equals(QStringLiteral("SortOrderUser"), row));
        page.line(QStringLiteral("<select  ID=\"CSS0\"  & \" size=\"1\" class=\"Row") + row
            + QStringLiteral("\" Title=\"&#1614;\" onchange=\"s(this.className)\" dir=\"rtl\" style=\"width: 185px; height: 5; "
                             "font-family: Jameel Noori Nastaleeq; font-size: 17px \">\""));
        if (!masters.Eof())
            page.line(optionLine(masters));
        for (masters.MoveFirst(); !masters.Eof(); masters.MoveNext()) {
            if (i == 1)
                ids += QStringLiteral(",") + masters.Field(QStringLiteral("MasterID")).toString();
            const db::Value& position = masters.Field(QStringLiteral("SortOrderUser"));
            // Every master not at position i follows the one that is, including those at other
            // positions and those with none. With A at 1, B at 2 and C unplaced, row 1 lists A, B,
            // C and row 2 lists B, A, C.
            if (position.isNull() || position.toDouble() != i)
                page.line(optionLine(masters));
        }
        page.line(QStringLiteral("</select>"));
        page.line(QStringLiteral("<br>"));
    }
    // Set once, after all three rows, from the first row's pass.
    groups.TranslationTafseerMasterIds = withoutLeadingComma(ids);
    page.line(QStringLiteral("</p>"));
}

// The voices, the one switched on checked, each with its folder link.
void writeVoices(PageText& page, Catalogue& catalogue, ControlGroups& groups, RecitationState& recitation)
{
    db::Recordset& masters = catalogue.MastersRecordset;
    db::FilterReset reset(masters);
    page.line(QStringLiteral("<p ID=\"CSS1\">"));
    masters.MoveFirst();
    masters.Filter(db::Condition::Equals(QStringLiteral("SysTerm_MasterTypeID"), schema::Voice));
    masters.MoveFirst();
    QString ids;
    for (; !masters.Eof(); masters.MoveNext()) {
        const QString id = masters.Field(QStringLiteral("MasterID")).toString();
        const QString master = masters.Field(QStringLiteral("Master")).toString();
        // Escaped, so that a folder name can never add markup or commands to the page.
        const QString folder = runtime::HtmlEscaped(masters.Field(QStringLiteral("Data")).toString());
        ids += QStringLiteral(",") + id;
        // Only the switched-on voice is checked, and only its rows are loaded into recitation as
        // the page is written.
        if (isOn(masters)) {
            page.line(QStringLiteral("<input type=\"radio\" value=\"") + id
                + QStringLiteral("\" class=\"Voice\" name=\"R\" onclick=\"s(this.className)\" checked=yes > ") + master
                + QStringLiteral(" <a title='") + folder + QStringLiteral("' href=\"_Control.htm__SetV = ") + id + QStringLiteral("\">...")
                + QStringLiteral(" </a><br> "));
            LoadDetailRecordset(*catalogue.MainConnection, recitation, id);
        } else {
            page.line(QStringLiteral("<input type=\"radio\" value=\"") + id
                + QStringLiteral("\" class=\"Voice\" name=\"R\" onclick=\"s(this.className)\" > ") + master + QStringLiteral(" <a  title='")
                + folder + QStringLiteral("' href=\"_Control.htm__SetV = ") + id + QStringLiteral("\">...") + QStringLiteral(" </a><br> "));
        }
    }
    groups.VoiceMasterIds = withoutLeadingComma(ids);
    page.line(QStringLiteral("</p>"));
}

} // namespace

QString ControlPageText(Catalogue& catalogue, ControlGroups& groups, RecitationState& recitation)
{
    PageText page;
    // The body's tag is one piece, split for width.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    for (const char* piece : {"<html dir=\"rtl\" > ", "<head>",
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">", "<title>Nurivox Control</title>", "</head>",
             "<body style=\"filter:progid:DXImageTransform.Microsoft.Gradient(endColorstr='#a6bbd6', startColorstr='#FFFFFF', "
             "gradientType='0');\" scroll =no topmargin =0 bottommargin = 0 rightmargin=7 onkeydown =\"f(event)\">",
             "<SCRIPT FOR=document EVENT=oncontextmenu DEFER>return false;</SCRIPT>",
             "<SCRIPT FOR=document EVENT=onselectstart DEFER>return false;</SCRIPT>", "<style type=text/css>",
             "a {cursor: hand; text-decoration: none; font-weight: bold;}", "BODY {background-color: white; border: 0px}",
             "#CSS0 {width: 185px; height: 5; font-family: Tahoma; font-size: 12px}",
             "#CSS1 {font-family: Jameel Noori Nastaleeq; color:DarkBlue; font-size: 17px; height: 5; width: 185px}", "</style>"})
        page.line(QString::fromUtf8(piece));
    // NOLINTEND(bugprone-suspicious-missing-comma)

    db::Recordset& masters = catalogue.MastersRecordset;
    // The lists and the voices only when the catalogue has masters at all.
    if (masters.RecordCount() > 0) {
        // Only when there are masters; with none, groups keep whatever they held before this call.
        writeArabicRow(page, masters, groups);
        writeTextRows(page, masters, groups);
        writeVoices(page, catalogue, groups, recitation);
    }

    // s takes the class name of the element it is called for (Row0..Row3 or Voice) and the value
    // of the element that has focus.
    for (const char* piece : {"<SCRIPT LANGUAGE=VBScript>", "<!--", "Sub f(n)", "keyascii2 = n.keyCode", "If keyascii2 = 116 Then",
             "window.event.returnValue = False", "window.event.cancelBubble = True", "window.event.keyCode = 0", "Else", "End If",
             "End Sub", "Sub s(n)", "dim xxx", "set xxx=document.activeElement", "a= xxx.value "})
        page.line(QString::fromUtf8(piece));
    // For class Row2 and value 7 the page goes to "_Control.htm__Row2 = 7", giving the name and
    // value the command then carries.
    page.line(QStringLiteral("window.navigate (\"") + QStringLiteral("_Control.htm") + QStringLiteral("__\" & n & \" = \"& a)"));
    for (const char* piece : {"End Sub", "-->", "</SCRIPT>", "</body>", "</html>"})
        page.line(QString::fromUtf8(piece));
    return page.text();
}

QString BuildControlPage(const QString& folder, Catalogue& catalogue, ControlGroups& groups, RecitationState& recitation)
{
    return PageFilePath(folder, ControlPageText(catalogue, groups, recitation), QStringLiteral("Control.htm"));
}

} // namespace nurivox
