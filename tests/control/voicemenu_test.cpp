/*
 * Tests the voice submenu. Voices sit on menu items by their order, and choosing a folder stores
 * it and reloads the menu and rows. Items and commands that name no voice are refused. A full
 * command-line run works on a copy of the demo folder. RecordingUi records menu lines as "item |
 * name [folder] | id", and the folder chooser takes its answers one by one from folderAnswers.
 */
#include "clirun.h"
#include "recordingui.h"
#include "testfolder.h"

#include "startup/startup.h"
#include "testreader.h"
#include "voice/voicemenu.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

class VoiceMenuTest : public ::testing::Test {
protected:
    void SetUp() override { reader->LoadReader(); }
    // Reads a master's stored folder straight from the table, showing SQL NULL as "<null>" so it
    // differs from an empty string.
    QString folderOf(int masterId)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Data FROM AP_Master_TAB WHERE MasterID = %1").arg(masterId), *reader->catalogue().MainConnection);
        return rs.Field(0).isNull() ? QStringLiteral("<null>") : rs.Field(0).toString();
    }
    TestFolder folder {QStringLiteral("control.sql")};
    RecordingUi ui;
    TestReader reader {folder.path(), ui};
};

TEST_F(VoiceMenuTest, ShowsEachVoiceOnTheItemOfItsOrder)
{
    // Building the reader and LoadReader fill the menu exactly once: Reciter A with a folder on
    // item 0, Reciter B with none on item 1.
    ASSERT_EQ(ui.menus.size(), 1);
    EXPECT_EQ(ui.menus.first(), (QStringList {QStringLiteral("0 | Reciter A [/media/a] | 9"), QStringLiteral("1 | Reciter B [] | 10")}))
        << "Reciter C stands at 20, beyond the menu";
    EXPECT_TRUE(reader->recitation().VoiceMenuItems.visible);
    EXPECT_FALSE(reader->recitation().VoiceMenuItems.items[2].visible);
    EXPECT_TRUE(reader->catalogue().MastersRecordset.Filter().isEmpty());
}

TEST_F(VoiceMenuTest, ChoosingAFolderStoresItAndFillsTheMenuAgain)
{
    ui.folderAnswers = {QStringLiteral("/srv/Qari's recitations")};
    reader->HandleCommand(QStringLiteral("file:///p/_Control.htm__SetV = 10"));
    EXPECT_EQ(ui.chooserShown, QStringList {QStringLiteral("10")});
    EXPECT_EQ(folderOf(10), QStringLiteral("/srv/Qari's recitations")) << "stored as chosen, quote and all";
    ASSERT_EQ(ui.menus.size(), 2);
    EXPECT_EQ(ui.menus.last().value(1), QStringLiteral("1 | Reciter B [/srv/Qari's recitations] | 10"));
    EXPECT_EQ(reader->recitation().DetailRecordset.RecordCount(), 1) << "Reciter B's rows are the ones playback uses now";
    EXPECT_TRUE(ui.pages.size() == 1) << "SetV renders nothing";
}

TEST_F(VoiceMenuTest, CancelStoresNothingButReloadsTheVoicesRows)
{
    reader->VoiceMenuClicked(1); // no answers left: the chooser is cancelled
    EXPECT_EQ(ui.chooserShown, QStringList {QStringLiteral("10")});
    EXPECT_EQ(folderOf(10), QStringLiteral("<null>"));
    EXPECT_EQ(ui.menus.size(), 1) << "the menu is not filled again";
    EXPECT_EQ(reader->recitation().DetailRecordset.RecordCount(), 1);

    // An earlier answer is never stored for another voice.
    ui.folderAnswers = {QStringLiteral("/first")};
    // Item 0 uses up the only answer, for voice 9. Item 1 then finds none left and cancels, so
    // voice 10 stays NULL.
    reader->VoiceMenuClicked(0);
    reader->VoiceMenuClicked(1);
    EXPECT_EQ(folderOf(9), QStringLiteral("/first"));
    EXPECT_EQ(folderOf(10), QStringLiteral("<null>"));
}

TEST_F(VoiceMenuTest, ItemsThatStandForNoVoiceDoNothing)
{
    // Item 7 stands for no voice and does nothing; item 20 throws.
    reader->VoiceMenuClicked(7);
    EXPECT_TRUE(ui.chooserShown.isEmpty());
    EXPECT_THROW(reader->VoiceMenuClicked(20), std::exception);
    // A command with text after the id and one naming an unknown voice each give one refusal
    // message, and neither opens the chooser.
    reader->HandleCommand(QStringLiteral("_Control.htm__SetV = 10; DROP TABLE x"));
    reader->HandleCommand(QStringLiteral("_Control.htm__SetV = 99")); // no such voice
    EXPECT_TRUE(ui.chooserShown.isEmpty());
    ASSERT_EQ(ui.messages.size(), 2);
    for (const QString& m : ui.messages)
        EXPECT_TRUE(m.startsWith(QStringLiteral("16 | .:: Nurivox ::. Control command refused | "))) << m.toStdString();
}

TEST(EmptyVoiceMenu, KeepsItsFirstItemAndHidesTheSubmenu)
{
    // With empty.sql there are no voices: the first item keeps a placeholder text and no id, the
    // submenu is hidden, and clicking the item opens no chooser.
    TestFolder folder {QStringLiteral("empty.sql")};
    RecordingUi ui;
    TestReader reader(folder.path(), ui);
    SetupMenu(reader->catalogue(), reader->recitation().VoiceMenuItems, ui);
    EXPECT_FALSE(reader->recitation().VoiceMenuItems.visible);
    EXPECT_EQ(ui.menus.first(), QStringList {QStringLiteral("0 | Voice 1 | ")});
    reader->VoiceMenuClicked(0);
    EXPECT_TRUE(ui.chooserShown.isEmpty());
}

TEST(CliVoices, DemoFolderRecitesAndStoresFolders)
{
    QTemporaryDir copy;
    // NURIVOX_DEMO_DIR is a string-literal macro fixed at build time; files are copied from it so
    // the run never writes to the demo folder.
    const QString demo = QStringLiteral(NURIVOX_DEMO_DIR);
    for (const QString& name : {QStringLiteral("DIC.DAT"), QStringLiteral("Nurivox.ini")})
        ASSERT_TRUE(QFile::copy(QDir(demo).filePath(name), copy.filePath(name)));
    QDir().mkpath(copy.filePath(QStringLiteral("Fonts")));
    ASSERT_TRUE(QFile::copy(QDir(demo).filePath(QStringLiteral("Fonts/790625.rla")), copy.filePath(QStringLiteral("Fonts/790625.rla"))));
    // The sample voices travel with the folder: the copy plays its own files.
    for (const QString& file :
        {QStringLiteral("media/ayah/001001.mp3"), QStringLiteral("media/ayah/001002.mp3"), QStringLiteral("media/surah/001.wma")}) {
        QDir().mkpath(QFileInfo(copy.filePath(file)).absolutePath());
        ASSERT_TRUE(QFile::copy(QDir(demo).filePath(file), copy.filePath(file)));
    }

    // Arguments run in order. After the Voice = 16 command, plays come from the surah folder.
    // --choose gives the chooser its answer, which SetV stores for voice 17, and dblclick asks to
    // select text.
    const QByteArray out = runCli({QStringLiteral("--folder"), copy.path(), QStringLiteral("right-click:1"),
        QStringLiteral("_Control.htm__Voice = 16"), QStringLiteral("right-click:2"), QStringLiteral("--choose"), copy.path(),
        QStringLiteral("_Control.htm__SetV = 17"), QStringLiteral("dblclick:a\\b")});
    // The expected folders are cleaned paths, so the program must report them without doubled or
    // trailing separators.
    const QString ayahFolder = QDir::cleanPath(copy.path() + QStringLiteral("/media/ayah"));
    const QString surahFolder = QDir::cleanPath(copy.path() + QStringLiteral("/media/surah"));
    EXPECT_TRUE(out.contains(("play: " + ayahFolder + "/001001.mp3 @ 0\n").toUtf8())) << out.constData();
    // Two plays come from the surah file: the first at 0, the second at a start the next check
    // proves is not 0.
    EXPECT_TRUE(out.contains(("play: " + surahFolder + "/001.wma @ 0\nplay: " + surahFolder + "/001.wma @ ").toUtf8())) << out.constData();
    EXPECT_FALSE(out.contains(("001.wma @ 0\nplay: " + surahFolder + "/001.wma @ 0\n").toUtf8())) << "the second ayah starts later";
    EXPECT_TRUE(out.contains(("chooser: 17 -> " + copy.path() + "\n").toUtf8()));
    EXPECT_TRUE(out.contains(("menu: 2 | Your recitation folder (one file per ayah) [" + copy.path() + "] | 17\n").toUtf8()));
    // Text the page does not show cannot be selected; the line names it escaped.
    EXPECT_TRUE(out.endsWith("error: the page on show has no text \"a\\\\b\" to select\n")) << out.constData();
}

} // namespace
