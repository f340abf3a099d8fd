/*
 * Tests how the result page is made, mostly through render, which builds a SelectionContext from
 * the reader's catalogue, options and shown page and calls RenderResultPage without writing a
 * file. SetUp starts a TestReader over the fixture database and loads the switched-on masters.
 * TestEvents forwards captions to the RecordingUi and asks the stop question only when a test has
 * set stopRequested. The shown page lives in the reader, so successive render calls in one test
 * see what earlier ones left, which the row-command tests rely on. Marking swaps in another
 * fixture and reads single cells out of the page text.
 */
#include "recordingui.h"
#include "testfolder.h"
#include "testreader.h"

#include "queries/selectedmasters.h"
#include "render/resultpage.h"
#include "startup/startup.h"

#include <optional>

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

// Opening markup put before each marked place; EndRed closes it, so nested marks show as repeated
// pairs.
const QString Red = QStringLiteral("<B><FONT COLOR=\"red\">");
const QString EndRed = QStringLiteral("</FONT></B>");

// Builds one detail row as the page spells it, including the two spaces after TD; the focus
// handlers switch the cell between the class and its _Sel variant.
QString row(const char* id, const char* cls, const QString& text)
{
    return QStringLiteral("\r\n<TR><TD  ID=\"%1\" class='%2'; onfocus=\"this.className='%2_Sel'\" ; onblur=\"this.className='%2'\" >")
               .arg(QLatin1String(id), QLatin1String(cls))
        + text + QStringLiteral("</TD></TR>");
}

// Opens an ayah's table; the ayah reference serves as both the bookmark anchor's suffix and the
// table ID.
QString tableStart(const char* ayahRef)
{
    return QStringLiteral("\r\n<a name=\"Bookmark_%1\"></a>\r\n <table Class=\"sura\" ID=\"%1\"  align=\"center\">")
        .arg(QLatin1String(ayahRef));
}

// A page's events as the page maker passes them on, with Esc pressed when
// the test says so.
class TestEvents : public PageEvents {
public:
    // Both are held by reference, so the ui and the flag must outlive this object; the fixture's
    // members do.
    TestEvents(Ui& ui, bool& stopRequested) : m_ui(ui), m_stopRequested(stopRequested) { }
    void Caption(const TranslatedText& caption) override { m_ui.SetLabelCaption(caption.text()); }
    bool StopHere() override
    {
        // std::exchange clears the flag as it reads it, so one Esc leads to at most one question,
        // and without Esc the ui is never touched.
        if (!std::exchange(m_stopRequested, false))
            return false;
        // Only a Yes answer stops the page; No lets it run on.
        return m_ui.ShowMessage(QStringLiteral("Application is processing the request, do you want to cancel?"),
                   QStringLiteral(".:: Nurivox ::. Program intruptted..."), MessageStyle::YesNo)
            == Ui::Answer::Yes;
    }
    // Never reports the page as superseded, so a page ends early only through StopHere.
    bool Superseded() const override { return false; }

private:
    Ui& m_ui;
    bool& m_stopRequested;
};

class ResultPage : public ::testing::Test {
protected:
    // mini.sql unless a subclass such as Marking passes another fixture.
    explicit ResultPage(const QString& fixture = QStringLiteral("mini.sql")) : folder(fixture) { }
    void SetUp() override
    {
        // The optional reader is built here, once folder and ui exist, from the folder path and
        // the recording ui.
        reader.emplace(folder.path(), ui);
        // Reads which masters are switched on into the catalogue; a test that changes
        // UserSelection must call this again to see it.
        LoadSelectedMasters(catalogue());
    }
    // The page the page maker would make, without its file.
    QString render(const QString& kind, const QString& value)
    {
        Reader& r = reader->reader;
        const auto masters = r.catalogue().Snapshot();
        // The shown page is the reader's own, so its LastFilterKind, LastFilterValue and result
        // rows carry over between render calls.
        SelectionContext context {*r.catalogue().MainConnection, r.catalogue().SelectedMasterIds, *masters, r.options(), shown()};
        TestEvents events(ui, stopRequested);
        QString v = value;
        return RenderResultPage(context, events, MakeCommand(kind, v), v).text;
    }
    Catalogue& catalogue() { return reader->reader.catalogue(); }
    ShownPage& shown() { return reader->reader.pages().Shown(); }

    TestFolder folder;
    RecordingUi ui;
    std::optional<TestReader> reader;
    bool stopRequested = false;
};

TEST_F(ResultPage, SurahPageFileIsExactlyTheAssembledPage)
{
    // Unlike render, HandleCommand goes the whole way: it writes Main.htm and asks the ui to show
    // it.
    reader->reader.HandleCommand(QStringLiteral("file:///x/WebSurah.Htm__Surah = 1"));

    const QString head = QStringLiteral(
        "<html dir=\"rtl\" > \r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "\r\n<title>Nurivox</title>\r\n</head>\r\n<SCRIPT FOR=document EVENT=oncontextmenu DEFER>return false;</SCRIPT>"
        "\r\n<style type=text/css>"
        "\r\nBODY {background-color: white; border: 0px; topmargin: 0px; leftmargin: 0px; rightmargin: 0px; onkeydown =\"f(event)\"}"
        "\r\n.Sura {border: 1px groove; dir: rtl; cellspacing: 0px; align: center; width: 100%; topmargin: 0px; leftmargin: 0px; "
        "rightmargin: 0px;}"
        "\r\n.CSS0 {color=#2f4f4f; cursor:default; border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #dcf3dc;  direction: rtl; font-family: Amiri Quran; font-size: 26px; font-weight: normal; }"
        "\r\n.CSS0_Sel {color=#437db0; cursor:hand; border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #dcf3dc;  direction: rtl; font-family: Amiri Quran; font-size: 26px; font-weight: normal; }"
        "\r\n.CSS1 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #faf0e6;  direction: ltr; font-family: Tahoma; font-size: 16px; font-weight: normal; }"
        "\r\n.CSS1_Sel {color=#437db0; cursor:hand;  border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #faf0e6;  direction: ltr; font-family: Tahoma; font-size: 16px; font-weight: normal; }"
        "\r\n.CSS2 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #f0f8ff;  direction: ltr; font-family: Georgia; font-size: 14px; font-weight: bold; }"
        "\r\n.CSS2_Sel {color=#437db0; cursor:hand; border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
        "text-align: center; background-color: #f0f8ff;  direction: ltr; font-family: Georgia; font-size: 14px; font-weight: bold; }"
        "\r\n.CSS3 {color=#2f4f4f; cursor:default;  border: -1px solid; border-color: white; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #ededed; }"
        "\r\n.CSS3_Sel {color=#437db0; cursor:hand;  border: 1px solid; border-color: #437db0; height: 15; vertical-align: middle; "
        "text-align: center;  background-color: #ededed; }"
        "\r\n</style>");
    // Ayah 3 has no Arabic row: its English row lands in ayah 2's table.
    const QString body = tableStart("1") + row("101", "CSS0", QStringLiteral("بِسْمِ ٱللَّهِ {1:1}"))
        + row("102", "CSS1", QStringLiteral("In the name of God")) + row("103", "CSS2", QStringLiteral("The opening words"))
        + QStringLiteral("\r\n</table>") + tableStart("2") + row("105", "CSS0", QStringLiteral("ٱلْحَمْدُ لِلَّهِ {1:2}"))
        + row("106", "CSS1", QStringLiteral("Praise be to God")) + row("107", "CSS1", QStringLiteral("The Merciful"))
        + QStringLiteral("</TABLE>");
    const QString footer
        = QStringLiteral("\r\n<SCRIPT LANGUAGE=VBScript>\r\n<!--\r\nSub f(n)\r\nkeyascii2 = n.keyCode\r\nIf keyascii2 = 116 Then"
                         "\r\nwindow.event.returnValue = False\r\nwindow.event.cancelBubble = True\r\nwindow.event.keyCode = 0"
                         "\r\nElse\r\nEnd If\r\nEnd Sub\r\n-->\r\n</SCRIPT>\r\n</BODY></HTML>");
    // The file holds head, body and footer back to back, with no separator between them.
    const QString page = head + body + footer;
    QByteArray expected("\xFF\xFE", 2);
    // After two marker bytes come the page's raw UTF-16 units, two bytes per character.
    expected.append(reinterpret_cast<const char*>(page.utf16()), page.size() * 2);
    EXPECT_EQ(folder.read(QStringLiteral("Main.htm")), expected);

    // "0/2": no keyword to count, and two ayah tables on the page.
    EXPECT_EQ(ui.captions, (QStringList {QStringLiteral(" Please wait..."), QStringLiteral("  Search Result(s): \r\n   0/2")}));
    EXPECT_EQ(ui.pages, QStringList {folder.path() + QStringLiteral("/Main.htm")});
    // The ui is set busy for the command and cleared once the page is shown.
    EXPECT_EQ(ui.busyChanges, (QList<bool> {true, false}));
}

TEST_F(ResultPage, NoRowsGiveTheEmptyPage)
{
    // No rows gives an empty string, not an empty head and footer, yet the caption is still
    // updated to 0/0.
    EXPECT_EQ(render(QStringLiteral("Word"), QStringLiteral("none")), QString());
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   0/0"));
    // A statement that cannot run is no error either: an empty page.
    EXPECT_EQ(render(QStringLiteral("Surah"), QStringLiteral("1; DROP TABLE x")), QString());
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   0/0"));
    // The failed statement brings up no message box.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ResultPage, AKeywordIsMarkedInTheTextsOwnLetters)
{
    // The leading star is not part of the keyword: LastFilterValue keeps just GOD, and the mark
    // wraps the text's own "God".
    const QString page = render(QStringLiteral("Search_EN"), QStringLiteral("*GOD"));
    EXPECT_TRUE(page.contains(QStringLiteral("In the name of ") + Red + QStringLiteral("God") + EndRed + QStringLiteral("</TD>")));
    EXPECT_EQ(shown().LastFilterValue, QStringLiteral("GOD"));
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   2/2"));
}

// A row command draws the page on show again with its hit count, which the
// masters switched on do not change; the count is not the number of rows.
TEST_F(ResultPage, ARowCommandShowsTheHitCountOfThePageItDrawsAgain)
{
    render(QStringLiteral("Surah"), QStringLiteral("1"));
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   0/2"));
    // Row1 redraws the surah page and keeps its 0/2 rather than counting anew.
    render(QStringLiteral("Row1"), QStringLiteral("2"));
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   0/2"));
    render(QStringLiteral("Search_EN"), QStringLiteral("*god"));
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   2/2"));
    // After the search, the row commands keep its 2/2.
    render(QStringLiteral("Row2"), QStringLiteral("3"));
    render(QStringLiteral("Row3"), QStringLiteral("4"));
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   2/2"));
}

TEST_F(ResultPage, EscWhileAPageIsMadeAsksOnceAndYesStopsIt)
{
    // No: the page is finished whole, and the question is not asked again.
    stopRequested = true;
    ui.yesNoAnswer = Ui::Answer::No;
    // With the answer No the whole page is returned; ID 107 is the last row of ayah 2.
    const QString all = render(QStringLiteral("Surah"), QStringLiteral("1"));
    EXPECT_EQ(ui.messages,
        QStringList {QStringLiteral("4 | .:: Nurivox ::. Program intruptted... | "
                                    "Application is processing the request, do you want to cancel?")});
    EXPECT_TRUE(all.contains(QStringLiteral("ID=\"107\"")));
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   0/2"));

    // Yes: the page holds the rows so far, properly closed, and the label says it was stopped.
    ui.messages.clear();
    stopRequested = true;
    ui.yesNoAnswer = Ui::Answer::Yes;
    const QString cut = render(QStringLiteral("Surah"), QStringLiteral("1"));
    EXPECT_EQ(ui.messages.size(), 1);
    // After Yes, row 101 is the last row, and the table is closed with </TABLE> directly before
    // the footer script.
    EXPECT_TRUE(cut.contains(row("101", "CSS0", QStringLiteral("بِسْمِ ٱللَّهِ {1:1}")) + QStringLiteral("</TABLE>\r\n<SCRIPT")));
    EXPECT_FALSE(cut.contains(QStringLiteral("ID=\"102\"")));
    // The caption switches to "Page stopped" and counts only the one ayah drawn.
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Page stopped: \r\n   0/1"));

    // Without Esc nothing is asked.
    ui.messages.clear();
    // stopRequested was cleared by the previous StopHere, so this render runs without Esc.
    render(QStringLiteral("Surah"), QStringLiteral("1"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

class Marking : public ResultPage {
protected:
    Marking() : ResultPage(QStringLiteral("marking.sql")) { }
    // The text of one cell.
    static QString cell(const QString& page, const char* detailId)
    {
        // Finds the first " ID=" with that number, the first '>' after the onblur attribute that
        // follows it, and takes the text up to the row's end.
        const qsizetype start = page.indexOf(QStringLiteral(" ID=\"%1\"").arg(QLatin1String(detailId)));
        const qsizetype open = page.indexOf(u'>', page.indexOf(QStringLiteral("onblur"), start)) + 1;
        return page.mid(open, page.indexOf(QStringLiteral("</TD></TR>"), open) - open);
    }
};

TEST_F(Marking, WordPagesMarkTheArabicMastersThroughTheWordIndex)
{
    const QString page = render(QStringLiteral("Word"), QStringLiteral("الله"));
    // The Uthmani master: each word row's own spelling. The simple master (its
    // SysTerm in any letter case): each row's simple spelling; لله also occurs
    // inside the already marked الله, which is marked again there.
    EXPECT_EQ(cell(page, "1"),
        QStringLiteral("قُلْ هُوَ ") + Red + QStringLiteral("ٱللَّهُ") + EndRed + QStringLiteral(" أَحَدٌ ") + Red + QStringLiteral("لِلَّهِ") + EndRed
            + QStringLiteral(" {112:1}"));
    // Marking runs once per word row, so the form marked in the first pass is wrapped again inside
    // its own mark.
    EXPECT_EQ(cell(page, "2"),
        QStringLiteral("قل هو ") + Red + QStringLiteral("ا") + Red + QStringLiteral("لله") + EndRed + EndRed + QStringLiteral(" أحد ") + Red
            + QStringLiteral("لله") + EndRed);
    // Any other master: the filter value, once per word row, so two rows nest the tags.
    const QString twice = Red + Red + QStringLiteral("الله") + EndRed + EndRed;
    EXPECT_EQ(cell(page, "3"), twice + QStringLiteral(" هو ") + twice);
    // Ayah 2 has one word row for the word.
    EXPECT_EQ(cell(page, "5"), Red + QStringLiteral("ٱللَّهُ") + EndRed + QStringLiteral(" ٱلصَّمَدُ {112:2}"));
    // Three marked places over two ayahs: the two numbers count different things.
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   3/2"));
}

TEST_F(Marking, RowCommandsKeepTheMarkingOfTheFilterBehindThePage)
{
    // Root leaves its kind and value in the shown page for the row command below to mark with.
    render(QStringLiteral("Root"), QStringLiteral("صمد"));
    // Switches master 2 off in the database, then reloads the selection so the next render leaves
    // it out.
    catalogue().MainConnection->Execute(QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = False WHERE MasterID = 2"));
    LoadSelectedMasters(catalogue());
    const QString page = render(QStringLiteral("Row1"), QStringLiteral("9"));
    // The row command does not overwrite the filter kind left by the Root page.
    EXPECT_EQ(shown().LastFilterKind, CommandKind::Root);
    EXPECT_EQ(cell(page, "5"), QStringLiteral("ٱللَّهُ ") + Red + QStringLiteral("ٱلصَّمَدُ") + EndRed + QStringLiteral(" {112:2}"));
    EXPECT_FALSE(page.contains(QStringLiteral("<TD  ID=\"2\""))) << "the master switched off is gone";
    EXPECT_FALSE(page.contains(QStringLiteral("<TD  ID=\"1\""))) << "only the ayahs of the page on show";
}

TEST_F(Marking, SearchMarksInsideMarkupToo)
{
    const QString page = render(QStringLiteral("Search"), QStringLiteral("*mercy"));
    EXPECT_EQ(cell(page, "4"), QStringLiteral("Say: He is Allah, the One; His ") + Red + QStringLiteral("Mercy") + EndRed);
    // The keyword is marked even inside a title attribute, so the mark's markup ends up within the
    // attribute value.
    EXPECT_TRUE(page.contains(QStringLiteral("<span title=\"") + Red + QStringLiteral("mercy") + EndRed + QStringLiteral("\">")));
}

// An Arabic keyword is found in a text with diacritics through the search
// form; its letters are marked in the text as it stands, with their marks.
TEST_F(Marking, AnArabicKeywordIsMarkedOnTheLettersOfTheTextWithDiacritics)
{
    const QString page = render(QStringLiteral("Search_AR"), QStringLiteral("*الصمد"));
    EXPECT_EQ(cell(page, "5"), QStringLiteral("ٱللَّهُ ") + Red + QStringLiteral("ٱلصَّمَدُ") + EndRed + QStringLiteral(" {112:2}"));
    const QString god = render(QStringLiteral("Search_AR"), QStringLiteral("*الله"));
    // The other form in the same cell is left unmarked.
    EXPECT_EQ(cell(god, "1"), QStringLiteral("قُلْ هُوَ ") + Red + QStringLiteral("ٱللَّهُ") + EndRed + QStringLiteral(" أَحَدٌ لِلَّهِ {112:1}"))
        << "only the places that hold the keyword's letters";
    EXPECT_EQ(cell(god, "2"), QStringLiteral("قل هو ") + Red + QStringLiteral("الله") + EndRed + QStringLiteral(" أحد لله"));
    // A keyword typed with its marks is found the same way.
    const QString marked = render(QStringLiteral("Search_AR"), QStringLiteral("*ٱلصَّمَدُ"));
    EXPECT_EQ(cell(marked, "5"), QStringLiteral("ٱللَّهُ ") + Red + QStringLiteral("ٱلصَّمَدُ") + EndRed + QStringLiteral(" {112:2}"));
}

TEST_F(Marking, AWordWithAQuoteGivesItsOwnPage)
{
    // The word value carries a quote, doubled for SQL; the Word command must still find its row.
    catalogue().MainConnection->Execute(QStringLiteral("INSERT INTO RF_Word_TAB VALUES (2, 'Qari''s', 'ٱلصَّمَدُ', 'الصمد', NULL)"));
    const QString page = render(QStringLiteral("Word"), QStringLiteral("Qari's"));
    EXPECT_EQ(cell(page, "5"), QStringLiteral("ٱللَّهُ ") + Red + QStringLiteral("ٱلصَّمَدُ") + EndRed + QStringLiteral(" {112:2}"));
    // One marked place in one ayah.
    EXPECT_EQ(ui.captions.last(), QStringLiteral("  Search Result(s): \r\n   1/1"));
}

} // namespace

namespace {

// The handler is a plain function, so the lines it records go to this namespace-level list.
QStringList g_logged;

void recordMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // Each line is "category: text", so the test can check the category as well as the message.
    g_logged << QStringLiteral("%1: %2").arg(QLatin1String(context.category), message);
}

// A step the renderer skips stays quiet for the user but is written down
// under nurivox.render once that category is switched on.
TEST_F(ResultPage, SkippedStepsAreLoggedOnlyWhenAsked)
{
    // A selected-masters value that is not a list of ids makes the result statement fail.
    catalogue().SelectedMasterIds = QStringLiteral("no such column"); // the result statement cannot run
    g_logged.clear();
    // The previous handler is kept and put back after the second render.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    EXPECT_TRUE(render(QStringLiteral("Surah"), QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(g_logged.isEmpty()) << "silent by default: " << g_logged.join(u'\n').toStdString();

    // Switches on every nurivox category; the empty rules reset right after restore the defaults.
    QLoggingCategory::setFilterRules(QStringLiteral("nurivox.*=true"));
    EXPECT_TRUE(render(QStringLiteral("Surah"), QStringLiteral("1")).isEmpty());
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    ASSERT_FALSE(g_logged.isEmpty());
    // The first logged line comes from the nurivox.render category and says the statement was
    // ignored.
    EXPECT_TRUE(g_logged.first().startsWith(QStringLiteral("nurivox.render: open result rows: ignored: cannot run the statement")))
        << g_logged.first().toStdString();
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
