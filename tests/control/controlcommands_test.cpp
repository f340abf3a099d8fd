/*
 * Drives the control page's commands (Row0 to Row3, Voice and SetV) over the control.sql fixture
 * and checks their effect on the UserSelection and SortOrderUser columns of AP_Master_TAB and on
 * SelectedMasterIds. The ControlCommands fixture loads a reader on a fresh folder. applyControl()
 * calls ApplyControlCommand directly, and errors thrown there reach the test. HandleCommand() goes
 * through the reader's URL handling, which reports refusals to the recording UI instead. masters()
 * renders the whole table as one string, so each case compares every row at once. Further tests
 * cover refused input, the all-or-nothing update, replaying the ayah in a new voice, rendering
 * after a row change, which lists get reset, and the command-line program.
 */
#include "recordingui.h"
#include "testfolder.h"

#include "control/controlcommands.h"
#include "control/controlpage.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "startup/startup.h"
#include "testreader.h"

#include <QProcess>

#include "errorkind.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

class ControlCommands : public ::testing::Test {
protected:
    // Loading before each test fills the catalogue and the control groups that applyControl and
    // masters() read.
    void SetUp() override { reader->LoadReader(); }
    void applyControl(const QString& name, const QString& value)
    {
        ApplyControlCommand(
            reader->catalogue(), reader->controlGroups(), reader->recitation(), reader->playback(), MakeCommand(name, value, true));
    }
    // "id:on/slot" for every master, in MasterID order.
    QString masters()
    {
        // Each master prints as "id:on/slot", for example "3:on/1" for master 3 switched on in
        // slot 1. A null SortOrderUser prints nothing after the slash, as "8:off/" in Defaults
        // shows. UserSelection counts as on only when its text is "True".
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT MasterID, UserSelection, SortOrderUser FROM AP_Master_TAB ORDER BY MasterID"),
            *reader->catalogue().MainConnection);
        QStringList all;
        for (; !rs.Eof(); rs.MoveNext())
            all << QStringLiteral("%1:%2/%3")
                       .arg(rs.Field(0).toString(), rs.Field(1).toString() == QLatin1String("True") ? "on" : "off", rs.Field(2).toString());
        return all.join(u' ');
    }
    // Members are built in declaration order. folder and ui must exist before reader, which takes
    // the folder's path and the UI.
    TestFolder folder {QStringLiteral("control.sql")};
    RecordingUi ui;
    TestReader reader {folder.path(), ui};
};

// The fixture's starting table. Masters 1, 3, 4 and 5 are switched on in slots 0 to 3, and master
// 9 is the switched-on voice.
const QString Defaults = QStringLiteral("1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20");

struct CommandCase {
    const char* name;
    const char* value;
    const char* after;
    const char* selected; // SelectedMasterIds afterwards
};

// gtest prints a failing case by its command, for example "Row0 = 2", rather than as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name << " = " << c.value;
}

class Commands : public ControlCommands, public ::testing::WithParamInterface<CommandCase> { };

TEST_P(Commands, ChangeTheMasterTableAsChosen)
{
    // Checking Defaults first shows that each case starts from an untouched fixture.
    ASSERT_EQ(masters(), Defaults);
    applyControl(QString::fromUtf8(GetParam().name), QString::fromUtf8(GetParam().value));
    EXPECT_EQ(masters(), QString::fromUtf8(GetParam().after));
    EXPECT_EQ(reader->catalogue().SelectedMasterIds, QString::fromUtf8(GetParam().selected));
}

// Row0 = 2 swaps master 1 off and master 2 on, both in slot 0, giving "2,3,4,5". Row2 = 3 moves
// English from slot 1 to slot 2 and switches off Urdu, which held slot 2, giving "1,3,5". Row3 = 8
// switches Tafsir off and puts master 8 in slot 3.
INSTANTIATE_TEST_SUITE_P(Table, Commands,
    ::testing::Values(
        CommandCase {"Row0", "2", "1:off/0 2:on/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "2,3,4,5"},
        // Row 2 takes English away from row 1, which is left empty.
        CommandCase {"Row2", "3", "1:on/0 2:off/0 3:on/2 4:off/0 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "1,3,5"},
        CommandCase {"Row3", "8", "1:on/0 2:off/0 3:on/1 4:on/2 5:off/0 6:off/0 7:off/0 8:on/3 9:on/0 10:off/1 11:off/20", "1,3,4,8"},
        // The master already in place: switched off and on again, nothing changes.
        CommandCase {"Row1", "3", "1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "1,3,4,5"},
        CommandCase {"Voice", "10", "1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:off/0 10:on/1 11:off/20", "1,3,4,5"},
        // Blanks around the number are read as the number.
        CommandCase {"Row0", " 2\t", "1:off/0 2:on/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "2,3,4,5"}));

struct Refused {
    const char* name;
    // value is a QString so that it can hold non-Latin-1 spaces and a null string.
    QString value;
    const char* why; // in the message
};

void PrintTo(const Refused& c, std::ostream* os)
{
    *os << c.name << " = " << c.value.toStdString();
}

class RefusedCommands : public ControlCommands, public ::testing::WithParamInterface<Refused> { };

// What the control page cannot have sent changes nothing, renders nothing and
// says so once.
TEST_P(RefusedCommands, ChangeNothingAndSaySo)
{
    // Clearing the pages and recording the menu count lets the test prove that the refused command
    // rendered nothing and added no menu.
    ui.pages.clear();
    const int menusBefore = ui.menus.size();
    // The command arrives as the URL the control page's script navigates to, so it passes through
    // the reader's own parsing and reporting.
    reader->HandleCommand(QStringLiteral("file:///p/_Control.htm__%1 = %2").arg(QLatin1String(GetParam().name), GetParam().value));
    EXPECT_EQ(masters(), Defaults);
    EXPECT_TRUE(ui.pages.isEmpty()) << "nothing rendered";
    EXPECT_TRUE(ui.chooserShown.isEmpty());
    EXPECT_EQ(ui.menus.size(), menusBefore);
    // The refusal is reported exactly once. It names the cause and ends with "Nothing was
    // changed."
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.first().startsWith(QStringLiteral("16 | .:: Nurivox ::. Control command refused | ")));
    EXPECT_TRUE(ui.messages.first().contains(QString::fromUtf8(GetParam().why))) << ui.messages.first().toStdString();
    EXPECT_TRUE(ui.messages.first().endsWith(QStringLiteral("\r\n\r\nNothing was changed.")));
    // The same input given straight to ApplyControlCommand is thrown as BadCommand and also leaves
    // the table as it was.
    EXPECT_EQ(thrownKind([&] { applyControl(QLatin1String(GetParam().name), GetParam().value); }), nurivox::Error::Kind::BadCommand);
    EXPECT_EQ(masters(), Defaults);
}

// Cases are named by index because their values hold characters that gtest does not allow in test
// names.
INSTANTIATE_TEST_SUITE_P(Table, RefusedCommands,
    ::testing::Values(
        // Row names are exactly Row0 to Row3, Voice and SetV.
        Refused {"Rowing2", QStringLiteral("6"), "no choice named \"Rowing2\""},
        Refused {"Row9", QStringLiteral("5"), "no choice named \"Row9\""},
        Refused {"row0", QStringLiteral("2"), "no choice named \"row0\""},
        Refused {"voice", QStringLiteral("10"), "no choice named \"voice\""},
        // Each list and button offers masters of its own group only.
        Refused {"Row1", QStringLiteral("11"), "\"11\" is not one of the choices the control page offers for Row1"},
        Refused {"Row0", QStringLiteral("3"), "\"3\" is not one of the choices the control page offers for Row0"},
        Refused {"Voice", QStringLiteral("5"), "\"5\" is not one of the choices the control page offers for Voice"},
        Refused {"SetV", QStringLiteral("3"), "\"3\" is not one of the choices the control page offers for SetV"},
        Refused {"Row1", QStringLiteral("99"), "\"99\" is not one of the choices"},
        // A number padded with other spaces than blanks and tabs is no number.
        Refused {"Row0", QStringLiteral("\u00A01"), "is not a whole number"},
        Refused {"Row1", QStringLiteral("3\u2003"), "is not a whole number"},
        Refused {"Voice", QStringLiteral("\u300010"), "is not a whole number"},
        Refused {"Row1", QStringLiteral("1 OR 1=1"), "is not a whole number"}, Refused {"Row1", QString(), "is not a whole number"},
        Refused {"Row1", QStringLiteral("2.5"), "is not a whole number"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::to_string(info.index); });

TEST_F(ControlCommands, AGroupWithoutMembersOffersNoChoice)
{
    // Voice = 10 is accepted in the table above, so emptying the group is the only reason it is
    // refused here.
    reader->controlGroups().VoiceMasterIds.clear();
    EXPECT_EQ(thrownKind([&] { applyControl(QStringLiteral("Voice"), QStringLiteral("10")); }), nurivox::Error::Kind::BadCommand);
    EXPECT_EQ(masters(), Defaults);
}

// Row0 = 2 runs two updates: master 1 off, then master 2 on. The trigger aborts the second one.
TEST_F(ControlCommands, TheTwoStatementsOfAChoiceRunTogetherOrNotAtAll)
{
    // A trigger makes the second statement (switching Simple on) fail after the first switched Uthmani off.
    reader->catalogue().MainConnection->Execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF UserSelection ON AP_Master_TAB "
                       "WHEN NEW.MasterID = 2 AND NEW.UserSelection = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The failure surfaces as a Database error, and the table still reads Defaults. That shows the
    // first update was undone along with the second.
    EXPECT_EQ(thrownKind([&] { applyControl(QStringLiteral("Row0"), QStringLiteral("2")); }), nurivox::Error::Kind::Database);
    EXPECT_EQ(masters(), Defaults) << "the Arabic text stays switched on";
}

TEST_F(ControlCommands, AVoiceCommandReplaysTheCurrentAyahInTheNewVoiceAndRendersNothing)
{
    // Setting a current ayah gives the voice change something to replay.
    reader->recitation().CurrentAyahRef = 1;
    ui.pages.clear();
    reader->HandleCommand(QStringLiteral("file:///p/_Control.htm__Voice = 10"));
    EXPECT_TRUE(ui.pages.isEmpty());
    // Reciter B has no folder: the media file cannot be accessed.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.first().startsWith(QStringLiteral("16 | .:: Nurivox ::. | Cannot Access the specified Media File")));
    // After the switch, DetailRecordset holds the new voice's single row.
    EXPECT_EQ(reader->recitation().DetailRecordset.RecordCount(), 1) << "Reciter B's rows";
}

TEST_F(ControlCommands, ARowCommandRendersThePageOnShowAgain)
{
    // Showing surah 1 first gives Row1 = 7 (German) a page to render again.
    reader->HandleCommand(QStringLiteral("__Surah = 1"));
    reader->HandleCommand(QStringLiteral("_Control.htm__Row1 = 7"));
    const QByteArray page = folder.read(QStringLiteral("Main.htm"));
    // Main.htm is UTF-16 with a two-byte byte-order mark. Skipping the mark and halving the
    // remaining bytes gives the count of code units.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(page.constData() + 2), (page.size() - 2) / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Lob sei Gott")));
    EXPECT_FALSE(text.contains(QStringLiteral("Praise be to God")));
}

// Every list that no longer describes the page on show is set back: the
// others after a choice in one, all after a search of the whole Quran.
TEST_F(ControlCommands, ListPagesSetBackTheListsThatNoLongerDescribeThePage)
{
    // resets lists "View:list" pairs. The view names are replaced by their numeric values further
    // down, because the UI records View numbers.
    struct Case {
        View view;
        const char* url;
        const char* resets;
    };
    const auto id = [](View v) { return QString::number(int(v)); };
    // The fixture's ayahs on one page of the mushaf, so that its lists have something to choose.
    reader->catalogue().MainConnection->Execute(QStringLiteral("INSERT INTO MD_AyahPlace_TAB SELECT AyahRef, 1, 3, 1 FROM MD_Ayah_TAB"));
    // A choice in one list resets every list except itself. A search with a leading * resets all
    // lists. A plain search and a control command reset none.
    for (const Case& c : {Case {View::Word, "__Word = الله",
                              "Subject:cmbSubject Surah:cmbRoot Surah:cmbParah Surah:cmbSurah Page:cmbPage Page:cmbHizb Page:cmbRuku"},
             Case {View::Subject, "__Subject = 1",
                 "Word:cmbWord Surah:cmbRoot Surah:cmbParah Surah:cmbSurah Page:cmbPage Page:cmbHizb Page:cmbRuku"},
             Case {View::Surah, "__Parah = 1",
                 "Word:cmbWord Subject:cmbSubject Surah:cmbRoot Surah:cmbSurah Page:cmbPage Page:cmbHizb Page:cmbRuku"},
             Case {View::Surah, "__Root = اله",
                 "Word:cmbWord Subject:cmbSubject Surah:cmbParah Surah:cmbSurah Page:cmbPage Page:cmbHizb Page:cmbRuku"},
             Case {View::Surah, "__Surah = 1",
                 "Word:cmbWord Subject:cmbSubject Surah:cmbParah Surah:cmbRoot Page:cmbPage Page:cmbHizb Page:cmbRuku"},
             Case {View::Search, "__Search = *God",
                 "Word:cmbWord Subject:cmbSubject Surah:cmbSurah Surah:cmbParah Surah:cmbRoot Page:cmbPage Page:cmbHizb Page:cmbRuku"},
             Case {View::Page, "__Hizb = 3",
                 "Word:cmbWord Subject:cmbSubject Surah:cmbRoot Surah:cmbParah Surah:cmbSurah Page:cmbPage Page:cmbRuku"},
             Case {View::Search, "__Search = God", ""}, Case {View::Control, "_Control.htm__Row0 = 1", ""}}) {
        // Cleared for each case so that only this URL's resets are compared.
        ui.resets.clear();
        EXPECT_TRUE(reader->BeforeNavigate(c.view, QString::fromUtf8(c.url)));
        QString expected = QString::fromUtf8(c.resets);
        expected.replace(QStringLiteral("Subject:"), id(View::Subject) + u':')
            .replace(QStringLiteral("Surah:"), id(View::Surah) + u':')
            .replace(QStringLiteral("Word:"), id(View::Word) + u':')
            .replace(QStringLiteral("Page:"), id(View::Page) + u':');
        EXPECT_EQ(ui.resets.join(u' '), expected) << c.url;
    }
    // A plain page URL and an anchor on Main.htm are not taken as commands, so BeforeNavigate
    // returns false.
    EXPECT_FALSE(reader->BeforeNavigate(View::Word, QStringLiteral("file:///p/WebWord.Htm")));
    EXPECT_FALSE(reader->BeforeNavigate(View::Main, QStringLiteral("file:///p/Main.htm#__Surah = 1")));
}

TEST(CliControl, RowCommandAfterAWordPageKeepsTheAyahsAndTheMarking)
{
    TestFolder folder {QStringLiteral("control.sql")};
    QProcess p;
    p.start(QStringLiteral(NURIVOX_CLI),
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("__Word = الله"), QStringLiteral("_Control.htm__Row0 = 2")});
    // Waits at most 60 seconds. The checks after it then read whatever the program wrote by that
    // time.
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray page = folder.read(QStringLiteral("Main.htm"));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(page.constData() + 2), (page.size() - 2) / 2);
    // The simple text replaces the Uthmani one; ayahs 1 and 2 only; the word marked through Word_IP.
    EXPECT_FALSE(text.contains(QStringLiteral("بِسْمِ")));
    // The double space before align is how the renderer writes an ayah's row. The match depends on
    // it.
    EXPECT_TRUE(text.contains(QStringLiteral("ID=\"1\"  align")));
    EXPECT_TRUE(text.contains(QStringLiteral("ID=\"2\"  align")));
    EXPECT_FALSE(text.contains(QStringLiteral("ID=\"3\"  align")));
    const QString red = QStringLiteral("<B><FONT COLOR=\"red\">");
    EXPECT_TRUE(text.contains(QStringLiteral("بسم ") + red + QStringLiteral("الله</FONT></B> {1:1}")));
    EXPECT_TRUE(text.contains(QStringLiteral("الحمد ") + red + QStringLiteral("لله</FONT></B> {1:2}")));
    const QByteArray out = p.readAllStandardOutput();
    // The row command shows the page's own hit count again, not its number of rows.
    EXPECT_TRUE(out.endsWith("label:   Search Result(s): \\r\\n   2/2\npage: Main.htm\nlabel:  Please wait...\n"
                             "label:   Search Result(s): \\r\\n   2/2\npage: Main.htm\n"))
        << out.constData();
}

} // namespace
