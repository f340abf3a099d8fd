/*
 * Exercises Voices and Preferences against a freshly started mini program folder, with RecordingUi
 * standing in for the window. RecordingUi gives a set answer to yes-or-no questions and records
 * the zooms, rates and messages it is sent. Voices are added from a folder under the program
 * folder and checked in both the content database and the kept user store. They are then removed,
 * or restored after the content loses them. The last test drives the zoom, speed and option
 * preferences and reads back what reached the ui.
 */
#include "recordingui.h"
#include "testfolder.h"

#include "content/contentstore.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "queries/selectedmasters.h"
#include "startup/options.h"
#include "startup/startup.h"
#include "user/keptstore.h"
#include "user/preferences.h"
#include "voices/voices.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

// The voices and preferences of the mini program folder, without a reader.
class VoicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Main starts up the folder and fills options and catalogue. The on-changed callback
        // counts each change notice, so the tests can expect one per Add or Remove.
        Main(options, catalogue, folder.path());
        voices.Attach(&ui);
        voices.SetOnChanged([this] { ++changes; });
        preferences.Attach(&ui);
    }
    // A reciter's folder under the program folder with a file for the first ayah.
    QString reciterFolder(const QString& id)
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("reciters/") + id);
        QDir().mkpath(path);
        // One empty file named for the first ayah, so the removal question later counts 1 file.
        QFile file(QDir(path).filePath(QStringLiteral("001001.mp3")));
        file.open(QIODevice::WriteOnly);
        return path;
    }

    TestFolder folder;
    Options options;
    Catalogue catalogue;
    RecordingUi ui;
    ContentStore content {catalogue};
    KeptStore kept {options.AppFolder};
    Voices voices {kept, content, catalogue};
    Preferences preferences {kept};
    // Incremented by the callback set in SetUp, once per change notice from Voices.
    int changes = 0;
};

} // namespace

TEST_F(VoicesTest, AVoiceKeepsItsFolderRelativeToTheProgramFolderAndIsKeptInTheUserStore)
{
    const qint64 id = voices.Add(QStringLiteral("Reciter C"), reciterFolder(QStringLiteral("c")));
    EXPECT_EQ(changes, 1);
    // The master keeps the path relative to the program folder, not the absolute path passed to
    // Add, and the user store keys its entry as voice: plus that same relative path.
    EXPECT_EQ(content.VoiceMasterOf(QStringLiteral("reciters/c")), id);
    EXPECT_EQ(kept.Store().Option(QStringLiteral("voice:reciters/c")), QStringLiteral("Reciter C"));
    LoadSelectedMasters(catalogue);
    EXPECT_EQ(voices.StoredFolderOf(QString::number(id)), QStringLiteral("reciters/c"));
    // Master 6 of the mini content has no folder, so no stored folder is returned for it.
    EXPECT_EQ(voices.StoredFolderOf(QStringLiteral("6")), std::nullopt) << "a voice without a folder";

    // Remove takes the absolute folder and returns the relative one it was stored under. A second
    // Remove of a folder no longer known throws.
    EXPECT_EQ(voices.Remove(QDir(folder.path()).filePath(QStringLiteral("reciters/c"))), QStringLiteral("reciters/c"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(content.VoiceMasterOf(QStringLiteral("reciters/c")), std::nullopt);
    EXPECT_EQ(kept.Store().Option(QStringLiteral("voice:reciters/c")), std::nullopt);
    EXPECT_THROW(voices.Remove(QStringLiteral("reciters/c")), Error);
}

TEST_F(VoicesTest, AKeptVoiceARebuiltContentLacksComesBack)
{
    voices.Add(QStringLiteral("Reciter C"), reciterFolder(QStringLiteral("c")));
    // The master is taken straight out of content, as a rebuilt database would lack it, while the
    // user store still holds the entry that RestoreDownloaded adds it back from.
    content.RemoveMaster(*content.VoiceMasterOf(QStringLiteral("reciters/c")));
    voices.RestoreDownloaded();
    EXPECT_TRUE(content.VoiceMasterOf(QStringLiteral("reciters/c")).has_value());
}

TEST_F(VoicesTest, ADownloadedReciterIsRemovedOnlyOnYesAndOnlyByAPlainId)
{
    const QString path = reciterFolder(QStringLiteral("c"));
    voices.Add(QStringLiteral("Reciter C"), path);
    // Ids with a parent step, capitals, nothing or a slash are refused with an Error, and so is a
    // plain id with no downloaded voice.
    for (const char* id : {"../c", "C", "", "a/b"})
        EXPECT_THROW(voices.RemoveDownloadedReciter(QLatin1String(id)), Error) << id;
    EXPECT_THROW(voices.RemoveDownloadedReciter(QStringLiteral("none")), Error);
    // The ui's answer is not yet set to Yes, so the question is declined and the folder is left in
    // place.
    voices.RemoveDownloadedReciter(QStringLiteral("c"));
    EXPECT_TRUE(QDir(path).exists()) << "No leaves it";
    ui.yesNoAnswer = Ui::Answer::Yes;
    voices.RemoveDownloadedReciter(QStringLiteral("c"));
    EXPECT_FALSE(QDir(path).exists());
    EXPECT_EQ(content.VoiceMasterOf(QStringLiteral("reciters/c")), std::nullopt);
    EXPECT_TRUE(ui.messages.last().endsWith(QStringLiteral("Remove the reciter Reciter C and its 1 files?")));
}

TEST_F(VoicesTest, PreferencesKeepTheZoomSpeedAndThemeWithinTheirBounds)
{
    EXPECT_TRUE(preferences.OptionOn(Preferences::ResumeOption)) << "a fresh folder has every option on";
    EXPECT_EQ(preferences.KeptValue(QStringLiteral("language")), std::nullopt);
    // Zoom and SetSpeed take text as a command would give it. An unknown direction or a speed of 2
    // is refused with an Error, and 0.754 reaches the ui as 0.75.
    preferences.Zoom(QStringLiteral("in"));
    preferences.Zoom(QStringLiteral("in"));
    EXPECT_EQ(ui.zooms.last(), 1.2);
    EXPECT_THROW(preferences.Zoom(QStringLiteral("sideways")), Error);
    EXPECT_THROW(preferences.SetSpeed(QStringLiteral("2")), Error);
    preferences.SetSpeed(QStringLiteral("0.754"));
    EXPECT_EQ(ui.rates.last(), 0.75);
    preferences.SetOptionOn(Preferences::ResumeOption, false);
    EXPECT_FALSE(preferences.OptionOn(Preferences::ResumeOption));
    ui.zooms.clear();
    // ShowKeptLooks sends the kept zoom, 1.2 from the steps above, once again to the ui.
    preferences.ShowKeptLooks();
    EXPECT_EQ(ui.zooms, QList<double> {1.2});
}
