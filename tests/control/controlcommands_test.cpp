#include "recordingui.h"
#include "testfolder.h"

#include "control/controlcommands.h"
#include "control/controlpage.h"
#include "navigation/navigation.h"
#include "platform/runtime/runtime.h"
#include "queries/selectedmasters.h"
#include "startup/startup.h"

#include <QProcess>

#include "errorkind.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

class ControlCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main(state, folder.path());
        LoadReader(state, ui);
    }
    // "id:on/slot" for every master, in MasterID order.
    QString masters()
    {
        db::Recordset rs;
        rs.Open(
            QStringLiteral("SELECT MasterID, UserSelection, SortOrderUser FROM AP_Master_TAB ORDER BY MasterID"), *state.MainConnection);
        QStringList all;
        for (; !rs.Eof(); rs.MoveNext())
            all << QStringLiteral("%1:%2/%3")
                       .arg(rs.Field(0).toString(), rs.Field(1).toString() == QLatin1String("True") ? "on" : "off", rs.Field(2).toString());
        return all.join(u' ');
    }
    TestFolder folder {QStringLiteral("control.sql")};
    AppState state;
    RecordingUi ui;
};

const QString Defaults = QStringLiteral("1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20");

struct CommandCase {
    const char* name;
    const char* value;
    const char* after;
    const char* selected; // SelectedMasterIds afterwards
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name << " = " << c.value;
}

class Commands : public ControlCommands, public ::testing::WithParamInterface<CommandCase> { };

TEST_P(Commands, ChangeTheMasterTableAsChosen)
{
    ASSERT_EQ(masters(), Defaults);
    ApplyControlCommand(state, ui, QStringLiteral("CONTROL"), QString::fromUtf8(GetParam().name), QString::fromUtf8(GetParam().value));
    EXPECT_EQ(masters(), QString::fromUtf8(GetParam().after));
    EXPECT_EQ(state.SelectedMasterIds, QString::fromUtf8(GetParam().selected));
}

INSTANTIATE_TEST_SUITE_P(Table, Commands,
    ::testing::Values(
        CommandCase {"Row0", "2", "1:off/0 2:on/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "2,3,4,5"},
        // Row 2 takes English away from row 1, which is left empty.
        CommandCase {"Row2", "3", "1:on/0 2:off/0 3:on/2 4:off/0 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "1,3,5"},
        CommandCase {"Row3", "8", "1:on/0 2:off/0 3:on/1 4:on/2 5:off/0 6:off/0 7:off/0 8:on/3 9:on/0 10:off/1 11:off/20", "1,3,4,8"},
        // The master already in place: switched off and on again, nothing changes.
        CommandCase {"Row1", "3", "1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "1,3,4,5"},
        // Only the last character of the name is the row.
        CommandCase {"Rowing2", "6", "1:on/0 2:off/0 3:on/1 4:off/0 5:on/3 6:on/2 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "1,3,5,6"},
        CommandCase {"Voice", "10", "1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:off/0 10:on/1 11:off/20", "1,3,4,5"},
        // Names in another letter case run no statement.
        CommandCase {"row0", "2", "1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "1,3,4,5"},
        CommandCase {"voice", "10", "1:on/0 2:off/0 3:on/1 4:on/2 5:on/3 6:off/0 7:off/0 8:off/ 9:on/0 10:off/1 11:off/20", "1,3,4,5"}));

TEST_F(ControlCommands, ValuesThatAreNoMasterIdChangeNothing)
{
    for (const char* bad : {"abc", "1 OR 1=1", "", "2.5"}) {
        EXPECT_EQ(
            thrownKind([&] { ApplyControlCommand(state, ui, QStringLiteral("CONTROL"), QStringLiteral("Row1"), QString::fromUtf8(bad)); }),
            nurivox::Error::Kind::BadValue)
            << bad;
        EXPECT_THROW(HandleCommand(state, ui, QStringLiteral("_Control.htm__Voice = ") + QString::fromUtf8(bad)), std::exception) << bad;
    }
    EXPECT_EQ(thrownKind([&] { ApplyControlCommand(state, ui, QStringLiteral("CONTROL"), QStringLiteral("RowX"), QStringLiteral("3")); }),
        nurivox::Error::Kind::BadValue);
    EXPECT_EQ(masters(), Defaults);
}

TEST_F(ControlCommands, AnEmptyGroupLeavesOutItsStatement)
{
    state.VoiceMasterIds.clear();
    ApplyControlCommand(state, ui, QStringLiteral("CONTROL"), QStringLiteral("Voice"), QStringLiteral("10"));
    EXPECT_TRUE(masters().contains(QStringLiteral("9:on/0 10:on/1"))) << "only the switching on ran";
}

TEST_F(ControlCommands, AVoiceCommandReplaysTheCurrentAyahInTheNewVoiceAndRendersNothing)
{
    state.CurrentAyahRef = 1;
    ui.pages.clear();
    HandleCommand(state, ui, QStringLiteral("file:///p/_Control.htm__Voice = 10"));
    EXPECT_TRUE(ui.pages.isEmpty());
    // Reciter B has no folder: the media file cannot be accessed.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.first().startsWith(QStringLiteral("16 | .:: Nurivox ::. | Cannot Access the specified Media File")));
    EXPECT_EQ(state.DetailRecordset.RecordCount(), 1) << "Reciter B's rows";
}

TEST_F(ControlCommands, ARowCommandRendersThePageOnShowAgain)
{
    HandleCommand(state, ui, QStringLiteral("__Surah = 1"));
    HandleCommand(state, ui, QStringLiteral("_Control.htm__Row1 = 7"));
    const QByteArray page = folder.read(QStringLiteral("Main.htm"));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(page.constData() + 2), (page.size() - 2) / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Lob sei Gott")));
    EXPECT_FALSE(text.contains(QStringLiteral("Praise be to God")));
}

TEST_F(ControlCommands, ListPagesSetTheirOtherListsBack)
{
    struct Case {
        View view;
        const char* url;
        const char* resets;
    };
    const auto id = [](View v) { return QString::number(int(v)); };
    for (const Case& c : {Case {View::Word, "__Word = الله", "Subject:cmbSubject Surah:cmbRoot Surah:cmbParah"},
             Case {View::Subject, "__Subject = 1", "Word:cmbWord Surah:cmbRoot Surah:cmbParah"},
             Case {View::Surah, "__Parah = 1", "Word:cmbWord Subject:cmbSubject Surah:cmbRoot"},
             Case {View::Surah, "__Root = اله", "Word:cmbWord Subject:cmbSubject Surah:cmbParah"},
             Case {View::Surah, "__Surah = 1", "Word:cmbWord Subject:cmbSubject"}, Case {View::Search, "__Search = *God", ""},
             Case {View::Control, "_Control.htm__Row0 = 1", ""}}) {
        ui.resets.clear();
        EXPECT_TRUE(BeforeNavigate(state, ui, c.view, QString::fromUtf8(c.url)));
        QString expected = QString::fromUtf8(c.resets);
        expected.replace(QStringLiteral("Subject:"), id(View::Subject) + u':')
            .replace(QStringLiteral("Surah:"), id(View::Surah) + u':')
            .replace(QStringLiteral("Word:"), id(View::Word) + u':');
        EXPECT_EQ(ui.resets.join(u' '), expected) << c.url;
    }
    EXPECT_FALSE(BeforeNavigate(state, ui, View::Word, QStringLiteral("file:///p/WebWord.Htm")));
    EXPECT_FALSE(BeforeNavigate(state, ui, View::Main, QStringLiteral("file:///p/Main.htm#__Surah = 1")));
}

TEST(CliControl, RowCommandAfterAWordPageKeepsTheAyahsAndTheMarking)
{
    TestFolder folder {QStringLiteral("control.sql")};
    QProcess p;
    p.start(QStringLiteral(NURIVOX_CLI),
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("__Word = الله"), QStringLiteral("_Control.htm__Row0 = 2")});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray page = folder.read(QStringLiteral("Main.htm"));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(page.constData() + 2), (page.size() - 2) / 2);
    // The simple text replaces the Uthmani one; ayahs 1 and 2 only; the word marked through Word_IP.
    EXPECT_FALSE(text.contains(QStringLiteral("بِسْمِ")));
    EXPECT_TRUE(text.contains(QStringLiteral("ID=\"1\"  align")));
    EXPECT_TRUE(text.contains(QStringLiteral("ID=\"2\"  align")));
    EXPECT_FALSE(text.contains(QStringLiteral("ID=\"3\"  align")));
    const QString red = QStringLiteral("<B><FONT COLOR=\"red\">");
    EXPECT_TRUE(text.contains(QStringLiteral("بسم ") + red + QStringLiteral("الله</FONT></B> {1:1}")));
    EXPECT_TRUE(text.contains(QStringLiteral("الحمد ") + red + QStringLiteral("لله</FONT></B> {1:2}")));
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_TRUE(out.endsWith("label:   Search Result(s): \\r\\n   2/2\npage: Main.htm\nlabel:  Please wait...\n"
                             "label:   Search Result(s): \\r\\n   6/2\npage: Main.htm\n"))
        << out.constData();
}

} // namespace
