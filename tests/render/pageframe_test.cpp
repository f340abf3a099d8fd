/*
 * Checks the pieces that build a result page: the style sheet and page head made from the masters
 * recordset, the HTML for one ayah row, text markup, the page footer, and how page files are
 * written. The fixture copies a test folder, starts the program on it, can change master rows in
 * the database, and then loads the selected masters. Only after that do the tests read the masters
 * recordset. The page file tests check the written bytes: a UTF-16 little-endian byte order mark,
 * then the text. They also check that a file is replaced whole, and that a writer only changes the
 * file when it commits.
 */
#include "testfolder.h"

#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "render/ayahrow.h"
#include "render/pagefile.h"
#include "render/pageframe.h"
#include "startup/startup.h"

#include "errorkind.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

class PageFrame : public ::testing::Test {
protected:
    // Main has to run first so that MainConnection exists for the update. The update has to run
    // before LoadSelectedMasters so that the loaded masters carry the changed display settings. An
    // empty update runs no SQL at all.
    void open(const QString& update = QString())
    {
        Main(options, state, folder.path());
        if (!update.isEmpty())
            state.MainConnection->Execute(update);
        LoadSelectedMasters(state);
    }
    TestFolder folder;
    Options options;
    Catalogue state;
};

TEST_F(PageFrame, MergesASlotsDisplaySettingsIntoBothItsRules)
{
    // Master 1 sits in slot 0, so its four display settings are added after the background colour
    // in both .CSS0 and .CSS0_Sel.
    open(QStringLiteral("UPDATE AP_Master_TAB SET TextDirection = 'rtl', FontName = 'Tahoma', FontSize = '20px', FontBold = 'bold' "
                        "WHERE MasterID = 1"));
    const QString sheet = BuildStyleSheet(state.MastersRecordset);
    EXPECT_TRUE(sheet.contains(QStringLiteral(
        "\r\n.CSS0 {color=#2f4f4f; cursor:default; border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #dcf3dc;  direction: rtl; font-family: Tahoma; font-size: 20px; font-weight: bold; "
        "}\r\n")));
    EXPECT_TRUE(sheet.contains(QStringLiteral(
        "\r\n.CSS0_Sel {color=#437db0; cursor:hand; border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #dcf3dc;  direction: rtl; font-family: Tahoma; font-size: 20px; font-weight: bold; "
        "}\r\n")));
    // Slot 3 holds no master and keeps its base rules.
    EXPECT_TRUE(sheet.contains(QStringLiteral(
        "\r\n.CSS3 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #ededed; }\r\n.CSS3_Sel {")));
    // Building the sheet filters the recordset by slot, and it leaves no filter behind.
    EXPECT_TRUE(state.MastersRecordset.Filter().isEmpty());
}

TEST_F(PageFrame, TwoMastersInOneSlotBothMergeAndNullInsertsNothing)
{
    // Russian joins slot 2 after Notes (catalogue order: type, then slot); the voice in slot 2 changes nothing.
    open(QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = True, SortOrderUser = 2, FontName = NULL WHERE MasterID = 4; "
                        "UPDATE AP_Master_TAB SET SortOrderUser = 2 WHERE MasterID = 5"));
    // The settings of both masters are added, one after the other, to the same .CSS2 rule. The
    // master whose FontName is NULL gives "font-family: ;", with nothing after the colon.
    const QString sheet = BuildStyleSheet(state.MastersRecordset);
    EXPECT_TRUE(sheet.contains(QStringLiteral(
        ".CSS2 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #f0f8ff;  direction: ltr; font-family: ; font-size: 16px; font-weight: normal;  "
        "direction: ltr; font-family: Georgia; font-size: 14px; font-weight: bold; }")))
        << sheet.toStdString();
}

TEST_F(PageFrame, ASlotOutsideTheFourIsAnErrorAndTheFilterIsCleared)
{
    // Slot 4 is outside slots 0 to 3, so BuildPageHead throws BadValue. Even so, the filter is
    // cleared and all six records can be seen again.
    open(QStringLiteral("UPDATE AP_Master_TAB SET SortOrderUser = 4 WHERE MasterID = 3"));
    EXPECT_EQ(thrownKind([&] { BuildPageHead(state.MastersRecordset); }), nurivox::Error::Kind::BadValue);
    EXPECT_TRUE(state.MastersRecordset.Filter().isEmpty());
    EXPECT_EQ(state.MastersRecordset.RecordCount(), 6);
}

TEST(AyahRow, OpensTheAyahsTableAtSlotZero)
{
    // Slot 0 on a row that is not the page's first closes the previous table. It then writes a
    // bookmark and opens a table, both named by the third argument. Last comes the row, with its
    // ID taken from the first argument and its class from the fourth.
    EXPECT_EQ(BuildAyahRow(QStringLiteral("5121"), QStringLiteral("T"), QStringLiteral("262"), QStringLiteral("CSS0"), 0, false),
        QStringLiteral("\r\n</table>"
                       "\r\n<a name=\"Bookmark_262\"></a>"
                       "\r\n <table Class=\"sura\" ID=\"262\"  align=\"center\">"
                       "\r\n<TR><TD  ID=\"5121\" class='CSS0'; onfocus=\"this.className='CSS0_Sel'\" ; "
                       "onblur=\"this.className='CSS0'\" >T</TD></TR>"));
    // The page's first row closes nothing; an empty text still opens the table.
    EXPECT_EQ(BuildAyahRow(QStringLiteral("1"), QString(), QStringLiteral("7"), QStringLiteral("CSS0"), 0, true),
        QStringLiteral("\r\n<a name=\"Bookmark_7\"></a>\r\n <table Class=\"sura\" ID=\"7\"  align=\"center\">"));
    // Other slots never open or close a table; markup in the text passes unchanged.
    EXPECT_EQ(BuildAyahRow(QStringLiteral("9"), QStringLiteral("a<BR>b"), QStringLiteral("7"), QStringLiteral("CSS2"), 2, false),
        QStringLiteral("\r\n<TR><TD  ID=\"9\" class='CSS2'; onfocus=\"this.className='CSS2_Sel'\" ; onblur=\"this.className='CSS2'\" >"
                       "a<BR>b</TD></TR>"));
    // A slot other than 0 with empty text gives no row at all.
    EXPECT_EQ(BuildAyahRow(QStringLiteral("9"), QString(), QStringLiteral("7"), QStringLiteral("CSS2"), 2, false), QString());
}

TEST(MarkupText, WrapsInTheCodesTagsUnlessBlank)
{
    // A string of only spaces gives nothing. Otherwise the second argument picks the wrapping
    // tags, for example 5 gives bold red, 1 gives bold, 4 gives H1 and 9 gives none. The third
    // argument is the number of <BR> tags added after the text, with -1 adding none.
    EXPECT_EQ(MarkupText(QStringLiteral("   "), 5, 2), QString());
    EXPECT_EQ(MarkupText(QStringLiteral("abc"), 5, 0), QStringLiteral("<B><FONT COLOR=\"red\">abc</FONT></B>"));
    EXPECT_EQ(MarkupText(QStringLiteral("abc"), 9, 2), QStringLiteral("abc<BR><BR>"));
    EXPECT_EQ(MarkupText(QStringLiteral(" abc "), 1, 1), QStringLiteral("<B> abc </B><BR>"));
    EXPECT_EQ(MarkupText(QStringLiteral("x"), 4, -1), QStringLiteral("<H1>x</H1>"));
}

TEST(PageFooter, FourteenLinesEachAfterCrLf)
{
    const QString footer = BuildPageFooter();
    ASSERT_TRUE(footer.startsWith(QStringLiteral("\r\n"))) << "every line is preceded by CR LF";
    EXPECT_FALSE(footer.endsWith(QStringLiteral("\r\n"))) << "and never followed by it";
    // mid(2) drops the leading CR LF, so splitting gives exactly the footer's lines and no empty
    // first line.
    const QStringList lines = footer.mid(2).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 14);
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n') || line.isEmpty()) << line.toStdString();
    // The F5 key (code 116) is swallowed, so a refresh cannot lose the page on show.
    const qsizetype rule = lines.indexOf(QStringLiteral("If keyascii2 = 116 Then"));
    ASSERT_GE(rule, 0);
    EXPECT_EQ(lines.mid(rule + 1, 3),
        (QStringList {QStringLiteral("window.event.returnValue = False"), QStringLiteral("window.event.cancelBubble = True"),
            QStringLiteral("window.event.keyCode = 0")}));
    EXPECT_EQ(lines.last(), QStringLiteral("</BODY></HTML>"));
    QString body = QStringLiteral("x");
    // The closing tag is added in upper case, with no CR LF before it.
    AppendTableEnd(body);
    EXPECT_EQ(body, QStringLiteral("x</TABLE>"));
}

TEST(PageFile, WritesUtf16WithByteOrderMarkAndReplacesTheFileWhole)
{
    TestFolder folder;
    QString appFolder = folder.path();
    const QString path = PageFilePath(appFolder, QStringLiteral("a long first page ٱ"), QStringLiteral("Main.htm"));
    // The path depends only on the folder and the name, never on the text.
    EXPECT_EQ(path, folder.path() + QStringLiteral("/Main.htm"));
    PageFilePath(appFolder, QStringLiteral("ab\r\nٱ"), QStringLiteral("Main.htm"));
    // Two bytes of byte order mark, then each UTF-16 code unit with its low byte first: U+0671 is
    // written as 71 06. Five units give 2 + 5 × 2 = 12 bytes.
    EXPECT_EQ(folder.read(QStringLiteral("Main.htm")),
        QByteArray("\xFF\xFE"
                   "a\0b\0\r\0\n\0\x71\x06",
            12));
    // Even empty text still writes the two-byte mark.
    PageFilePath(appFolder, QString(), QStringLiteral("Main.htm"));
    EXPECT_EQ(folder.read(QStringLiteral("Main.htm")), QByteArray("\xFF\xFE", 2));
    // QDir::Hidden is listed too, so a hidden temporary file left next to Main.htm would also show
    // up here.
    EXPECT_EQ(
        QDir(folder.path()).entryList({QStringLiteral("*Main*")}, QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Main.htm")})
        << "no temporary file is left";

    appFolder = folder.file(QStringLiteral("no-such-folder"));
    // When the folder does not exist, PageFilePath throws straight away.
    EXPECT_THROW(PageFilePath(appFolder, QStringLiteral("x"), QStringLiteral("Main.htm")), std::runtime_error);
}

TEST(PageFile, AWriterWritesItsPiecesAsOneFileOnlyWhenCommitted)
{
    TestFolder folder;
    QString appFolder = folder.path();
    // A known old file is written first, so the test can tell whether an uncommitted writer
    // touched it.
    PageFilePath(appFolder, QStringLiteral("old"), QStringLiteral("Main.htm"));
    const QByteArray old = folder.read(QStringLiteral("Main.htm"));
    {
        PageFileWriter file(appFolder, QStringLiteral("Main.htm"));
        file.Write(u"ab");
        EXPECT_EQ(folder.read(QStringLiteral("Main.htm")), old) << "nothing shows before the commit";
    } // dropped without a commit
    EXPECT_EQ(folder.read(QStringLiteral("Main.htm")), old);

    PageFileWriter file(appFolder, QStringLiteral("Main.htm"));
    file.Write(u"ab");
    // An empty piece adds nothing. The three pieces together give the same 12 bytes as the single
    // write above.
    file.Write(u"");
    file.Write(u"\r\n\u0671");
    // Commit returns the final path of the file it has just replaced.
    EXPECT_EQ(file.Commit(), folder.path() + QStringLiteral("/Main.htm"));
    EXPECT_EQ(folder.read(QStringLiteral("Main.htm")),
        QByteArray("\xFF\xFE"
                   "a\0b\0\r\0\n\0\x71\x06",
            12));
    EXPECT_EQ(
        QDir(folder.path()).entryList({QStringLiteral("*Main*")}, QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Main.htm")});

    appFolder = folder.file(QStringLiteral("no-such-folder"));
    // Building the writer and writing to it in a missing folder throw nothing. Only Commit reports
    // the File error.
    PageFileWriter failing(appFolder, QStringLiteral("Main.htm"));
    failing.Write(u"x"); // the failure waits for the commit
    EXPECT_EQ(thrownKind([&] { failing.Commit(); }), nurivox::Error::Kind::File);
}

} // namespace
