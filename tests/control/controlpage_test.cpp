/*
 * Checks the control page built from the master catalogue: the exact bytes of Control.htm, the
 * order of choices in each row, a row whose master is switched off, and an empty catalogue.
 * option(), rowSelect(), Head and Script rebuild the expected HTML one line at a time. The lines
 * are joined with CRLF and compared as UTF-16 preceded by the bytes FF FE. start() opens the
 * reader on the folder and only then loads the selected masters, which BuildControlPage and
 * ControlPageText read. EmptyControlPage swaps in the empty.sql fixture.
 */
#include "recordingui.h"
#include "testfolder.h"
#include "testreader.h"

#include "control/controlpage.h"
#include "queries/selectedmasters.h"
#include "startup/startup.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

QString option(int id, const char* name)
{
    // The stray quote after </option> and the double space are part of the page as written. The
    // byte-for-byte comparison depends on them.
    return QStringLiteral("<option  value=\"%1\" >%2</option>\"").arg(id).arg(QLatin1String(name));
}

QString rowSelect(int row)
{
    // Rows 1 to 3 share this markup. Row 0 has no stray `& "` and has a space after style=", so
    // the test writes it out in full.
    return QStringLiteral(
        "<select  ID=\"CSS0\"  & \" size=\"1\" class=\"Row%1\" Title=\"&#1614;\" onchange=\"s(this.className)\" dir=\"rtl\" "
        "style=\"width: 185px; height: 5; font-family: Jameel Noori Nastaleeq; font-size: 17px \">\"")
        .arg(row);
}

// Head and Script are kept apart because an empty catalogue yields exactly the two of them joined.
const QStringList Head = {QStringLiteral("<html dir=\"rtl\" > "), QStringLiteral("<head>"),
    QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
    QStringLiteral("<title>Nurivox Control</title>"), QStringLiteral("</head>"),
    QStringLiteral("<body style=\"filter:progid:DXImageTransform.Microsoft.Gradient(endColorstr='#a6bbd6', startColorstr='#FFFFFF', "
                   "gradientType='0');\" "
                   "scroll =no topmargin =0 bottommargin = 0 rightmargin=7 onkeydown =\"f(event)\">"),
    QStringLiteral("<SCRIPT FOR=document EVENT=oncontextmenu DEFER>return false;</SCRIPT>"),
    QStringLiteral("<SCRIPT FOR=document EVENT=onselectstart DEFER>return false;</SCRIPT>"), QStringLiteral("<style type=text/css>"),
    QStringLiteral("a {cursor: hand; text-decoration: none; font-weight: bold;}"),
    QStringLiteral("BODY {background-color: white; border: 0px}"),
    QStringLiteral("#CSS0 {width: 185px; height: 5; font-family: Tahoma; font-size: 12px}"),
    QStringLiteral("#CSS1 {font-family: Jameel Noori Nastaleeq; color:DarkBlue; font-size: 17px; height: 5; width: 185px}"),
    QStringLiteral("</style>")};

const QStringList Script = {QStringLiteral("<SCRIPT LANGUAGE=VBScript>"), QStringLiteral("<!--"), QStringLiteral("Sub f(n)"),
    QStringLiteral("keyascii2 = n.keyCode"), QStringLiteral("If keyascii2 = 116 Then"), QStringLiteral("window.event.returnValue = False"),
    QStringLiteral("window.event.cancelBubble = True"), QStringLiteral("window.event.keyCode = 0"), QStringLiteral("Else"),
    QStringLiteral("End If"), QStringLiteral("End Sub"), QStringLiteral("Sub s(n)"), QStringLiteral("dim xxx"),
    QStringLiteral("set xxx=document.activeElement"), QStringLiteral("a= xxx.value "),
    QStringLiteral("window.navigate (\"_Control.htm__\" & n & \" = \"& a)"), QStringLiteral("End Sub"), QStringLiteral("-->"),
    QStringLiteral("</SCRIPT>"), QStringLiteral("</body>"), QStringLiteral("</html>")};

class ControlPage : public ::testing::Test {
protected:
    // The fixture name is a parameter so that a subclass can load another database.
    explicit ControlPage(const QString& fixture = QStringLiteral("control.sql")) : folder(fixture) { }
    void start()
    {
        reader.start(folder.path());
        LoadSelectedMasters(reader->catalogue());
    }
    TestFolder folder;
    RecordingUi ui;
    TestReader reader {ui};
};

TEST_F(ControlPage, IsWrittenExactlyWithTheCurrentChoicesFirst)
{
    start();
    // BuildControlPage writes Control.htm into AppFolder and returns its full path.
    const QString path = BuildControlPage(reader->options().AppFolder, reader->catalogue(), reader->controlGroups(), reader->recitation());
    EXPECT_EQ(path, folder.path() + QStringLiteral("/Control.htm"));

    // Catalogue order inside a type: SortOrderUser ascending, Null first.
    const QStringList lines = Head
        + QStringList {QStringLiteral("<p>"),
            QStringLiteral("<select  ID=\"CSS0\" size=\"1\" class=\"Row0\" Title=\"&#1614;\" onchange=\"s(this.className)\" dir=\"rtl\" "
                           "style=\" width: 185px; height: 5; font-family: Jameel Noori Nastaleeq; font-size: 17px \">\""),
            option(1, "Uthmani"), option(2, "Simple"), QStringLiteral("</select>"), QStringLiteral("<br>"), rowSelect(1),
            option(3, "English"), option(8, "Unplaced"), option(6, "French"), option(7, "German"), option(4, "Urdu"), option(5, "Tafsir"),
            QStringLiteral("</select>"), QStringLiteral("<br>"), rowSelect(2), option(4, "Urdu"), option(8, "Unplaced"),
            option(6, "French"), option(7, "German"), option(3, "English"), option(5, "Tafsir"), QStringLiteral("</select>"),
            QStringLiteral("<br>"), rowSelect(3), option(5, "Tafsir"), option(8, "Unplaced"), option(6, "French"), option(7, "German"),
            option(3, "English"), option(4, "Urdu"), QStringLiteral("</select>"), QStringLiteral("<br>"), QStringLiteral("</p>"),
            QStringLiteral("<p ID=\"CSS1\">"),
            QStringLiteral(
                "<input type=\"radio\" value=\"9\" class=\"Voice\" name=\"R\" onclick=\"s(this.className)\" checked=yes > Reciter A "
                "<a title='/media/a' href=\"_Control.htm__SetV = 9\">... </a><br> "),
            QStringLiteral("<input type=\"radio\" value=\"10\" class=\"Voice\" name=\"R\" onclick=\"s(this.className)\" > Reciter B "
                           "<a  title='' href=\"_Control.htm__SetV = 10\">... </a><br> "),
            QStringLiteral("<input type=\"radio\" value=\"11\" class=\"Voice\" name=\"R\" onclick=\"s(this.className)\" > Reciter C "
                           "<a  title='/m/Qari&#39;s &quot;best&quot; &lt;x&gt; &amp; y' href=\"_Control.htm__SetV = 11\">... </a><br> "),
            QStringLiteral("</p>")}
        + Script;
    // Each row lists its current master first and then the rest of its group. In row 1 that is
    // English, then 8 (null slot), 6 and 7 (slot 0), 4 (slot 2) and 5 (slot 3). The switched-on
    // reciter, 9, is the one marked checked. Reciter C's title shows an apostrophe, quotes, angle
    // brackets and an ampersand each written as an HTML reference.
    const QString page = lines.join(QStringLiteral("\r\n"));
    // The page's UTF-16 code units follow these two mark bytes.
    QByteArray expected("\xFF\xFE", 2);
    expected.append(reinterpret_cast<const char*>(page.utf16()), page.size() * 2);
    EXPECT_EQ(folder.read(QStringLiteral("Control.htm")), expected);

    EXPECT_EQ(reader->controlGroups().MatanMasterIds, QStringLiteral("1,2"));
    // Building the page fills the groups as a side effect, in the same catalogue order the rows
    // use.
    EXPECT_EQ(reader->controlGroups().TranslationTafseerMasterIds, QStringLiteral("8,6,7,3,4,5"));
    EXPECT_EQ(reader->controlGroups().VoiceMasterIds, QStringLiteral("9,10,11"));
    EXPECT_EQ(reader->recitation().DetailRecordset.RecordCount(), 2) << "the switched-on voice's rows";
    EXPECT_TRUE(reader->catalogue().MastersRecordset.Filter().isEmpty());
}

// Switching off masters 1 and 4 leaves rows 0 and 2 without a current choice. Row 0 then lists
// Uthmani and Simple in catalogue order, and row 2 starts with 8, whose slot is null, followed by
// Urdu.
TEST_F(ControlPage, ARowWithoutItsMasterListsTheRestWithoutAFirstChoice)
{
    reader.start(folder.path());
    reader->catalogue().MainConnection->Execute(
        QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = False, SortOrderUser = 0 WHERE MasterID IN (1, 4)"));
    LoadSelectedMasters(reader->catalogue());
    const QString page = ControlPageText(reader->catalogue(), reader->controlGroups(), reader->recitation());
    EXPECT_TRUE(page.contains(QStringLiteral("font-size: 17px \">\"\r\n") + option(1, "Uthmani") + QStringLiteral("\r\n")
        + option(2, "Simple") + QStringLiteral("\r\n</select>")));
    EXPECT_TRUE(page.contains(rowSelect(2) + QStringLiteral("\r\n") + option(8, "Unplaced") + QStringLiteral("\r\n") + option(4, "Urdu")));
}

class EmptyControlPage : public ControlPage {
protected:
    EmptyControlPage() : ControlPage(QStringLiteral("empty.sql")) { }
};

TEST_F(EmptyControlPage, IsTheHeadAndTheScriptAlone)
{
    start();
    // Because MatanMasterIds keeps its value, building the empty page leaves the groups untouched.
    reader->controlGroups().MatanMasterIds = QStringLiteral("kept");
    EXPECT_EQ(
        ControlPageText(reader->catalogue(), reader->controlGroups(), reader->recitation()), (Head + Script).join(QStringLiteral("\r\n")));
    EXPECT_EQ(reader->controlGroups().MatanMasterIds, QStringLiteral("kept"));
}

} // namespace
