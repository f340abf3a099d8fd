/*
 * Tests how the reader plays recitations. It finds a voice's media file on disk, turns a
 * recitation row into either one play or one message, splits surah files into ayah spans, and
 * reads a downloaded reciter's folder layout. The Playback fixture loads the control.sql test
 * folder and points voice 9's folder at a temporary directory. It then calls PlayVoice through a
 * TestReader wired to a RecordingUi, which records each play as "path @ start" and each message as
 * its text. Tests change database rows directly and reload the affected recordset before playing,
 * so the change is seen.
 */
#include "recordingui.h"
#include "testfolder.h"

#include "queries/selectedmasters.h"
#include "startup/schema.h"
#include "startup/startup.h"
#include "testreader.h"
#include "voice/detailrows.h"
#include "voice/playback.h"
#include "voice/recitationplan.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace nurivox;

namespace {

// Creates the file with any missing parent folders and a few bytes of content. A failing ASSERT
// here returns from touch only, so the calling test carries on and fails on its own later checks.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("audio");
}

// Each test gets a fresh temporary directory that is removed with the fixture; at() builds paths
// inside it.
class MediaSearch : public ::testing::Test {
protected:
    QString at(const QString& relative) const { return dir.filePath(relative); }
    QTemporaryDir dir;
    RecordingUi ui;
};

TEST_F(MediaSearch, FindsTheFirstFolderDepthFirst)
{
    touch(at(QStringLiteral("top.mp3")));
    touch(at(QStringLiteral("x/y/deep.mp3")));
    touch(at(QStringLiteral("a/twice.mp3")));
    touch(at(QStringLiteral("b/twice.mp3")));
    touch(at(QStringLiteral(".hidden/secret.mp3")));
    // FindMediaFile returns the folder holding the file, not the file itself, with exactly one
    // trailing separator whether or not the given folder already ended in one.
    EXPECT_EQ(FindMediaFile(dir.path(), QStringLiteral("top.mp3")), dir.path() + u'/');
    EXPECT_EQ(FindMediaFile(dir.path() + u'/', QStringLiteral("top.mp3")), dir.path() + u'/');
    EXPECT_EQ(FindMediaFile(dir.path(), QStringLiteral("deep.mp3")), at(QStringLiteral("x/y/")));
    // Sibling folders are searched in listing order, which the file system decides. The expected
    // folder for the duplicate name is therefore whichever of a and b the unsorted listing puts
    // first, not a fixed one.
    const QStringList listing = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QString firstListed
        = listing.indexOf(QStringLiteral("a")) < listing.indexOf(QStringLiteral("b")) ? QStringLiteral("a/") : QStringLiteral("b/");
    EXPECT_EQ(FindMediaFile(dir.path(), QStringLiteral("twice.mp3")), at(firstListed));
    EXPECT_EQ(FindMediaFile(dir.path(), QStringLiteral("secret.mp3")), QString()) << "hidden folders are not listed";
    EXPECT_EQ(FindMediaFile(dir.path(), QStringLiteral("none.mp3")), QString());
    EXPECT_EQ(FindMediaFile(dir.path(), QString()), QString());
    EXPECT_EQ(FindMediaFile(QStringLiteral("  "), QStringLiteral("top.mp3")), QString()) << "a blank folder is never searched";
}

TEST_F(MediaSearch, LinkLoopsAreNotFollowed)
{
    QDir().mkpath(at(QStringLiteral("a/b")));
    // The link a/b/up points back at the root, so following it would never end. The search must
    // still finish and report nothing found.
    ASSERT_EQ(symlink(dir.path().toLocal8Bit().constData(), at(QStringLiteral("a/b/up")).toLocal8Bit().constData()), 0);
    EXPECT_EQ(FindMediaFile(dir.path(), QStringLiteral("none.mp3")), QString());
}

TEST_F(MediaSearch, FileExistsOnlyForOrdinaryReadableFiles)
{
    touch(at(QStringLiteral("f.mp3")));
    EXPECT_TRUE(FileExists(at(QStringLiteral("f.mp3"))));
    // A folder exists but is not an ordinary file, so it does not count.
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(at(QStringLiteral("none.mp3"))));
}

// Expected message texts, compared whole against what the recording UI stores.
const QString CannotAccess = QStringLiteral("16 | .:: Nurivox ::. | Cannot Access the specified Media File\r\n"
                                            "Make sure that the Media Files folder exists in the same application folder !");
const QString NoData = QStringLiteral("16 | .:: Nurivox ::.  ProgramID :  | No Data found in the Database for selected record...\r\n\r\n"
                                      "Invalid Programs / Speakers added to database without related Data !");

// Builds the not-present message for a file name and folder. With an empty folder the Current Path
// line ends blank, as the test for a voice without a folder expects.
QString notPresent(const QString& name, const QString& folder)
{
    return QStringLiteral("64 | .:: Nurivox ::. Media Files not found | Media File %1 is not present at the specified path...\r\n"
                          "Current Path : %2\r\n\r\nPlease Specify a valid path for Media Files (using the Controls Menu) and retry !")
        .arg(name, folder);
}

// Members are built in declaration order. The test folder and recording UI exist before the reader
// that takes them, and the media directory exists before SetUp stores its path.
class Playback : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Voice 9's stored folder becomes the temporary media directory, then LoadReader reloads
        // the voices so that folder is the one in use.
        reader->catalogue().MainConnection->Execute(
            QStringLiteral("UPDATE AP_Master_TAB SET Data = '%1' WHERE MasterID = 9").arg(media.path()));
        reader->LoadReader();
    }
    // Sets the file name and start of ayah 1 for Reciter A and reloads its rows.
    void row(const char* data, const char* position)
    {
        // A null pointer writes SQL NULL and any other text is quoted as given. Only detail row
        // 20, ayah 1 of voice 9, changes.
        reader->catalogue().MainConnection->Execute(
            QStringLiteral("UPDATE AP_Detail_TAB SET Data = %1, DataPos = %2 WHERE DetailID = 20")
                .arg(data ? QStringLiteral("'%1'").arg(QLatin1String(data)) : QStringLiteral("NULL"),
                    position ? QStringLiteral("'%1'").arg(QLatin1String(position)) : QStringLiteral("NULL")));
        LoadDetailRecordset(*reader->catalogue().MainConnection, reader->recitation(), QStringLiteral("9"));
    }
    // Clears earlier recordings so each check sees this call alone. After playing, it checks that
    // no filter was left on the shared masters recordset, whatever the outcome.
    void play(qint16 ayah = 1)
    {
        ui.played.clear();
        ui.messages.clear();
        reader->playback().PlayVoice(reader->catalogue(), reader->recitation(), ayah);
        EXPECT_TRUE(reader->catalogue().MastersRecordset.Filter().isEmpty());
    }
    QString file(const QString& relative) const { return media.filePath(relative); }

    TestFolder folder {QStringLiteral("control.sql")};
    QTemporaryDir media;
    RecordingUi ui;
    TestReader reader {folder.path(), ui};
};

// Ayah 1's row gives start 0. Ayah 2's row stores 12.5 with blanks around it, and the play line
// must show it bare.
TEST_F(Playback, FindsTheFileAndPlaysFromItsStart)
{
    touch(file(QStringLiteral("001001.mp3")));
    play();
    EXPECT_EQ(ui.played, QStringList {media.path() + QStringLiteral("/001001.mp3 @ 0")});
    EXPECT_TRUE(ui.messages.isEmpty());

    touch(file(QStringLiteral("001002.mp3")));
    play(2);
    EXPECT_EQ(ui.played, QStringList {media.path() + QStringLiteral("/001002.mp3 @ 12.5")}) << "blanks around the start are ignored";
}

TEST_F(Playback, SearchesBelowTheFolderAndSwitchesFormat)
{
    touch(file(QStringLiteral("x/y/001001.mp3")));
    play();
    // The found folder already ends in a separator and another is added before the name, hence the
    // doubled slash in the expected path.
    EXPECT_EQ(ui.played, QStringList {media.path() + QStringLiteral("/x/y//001001.mp3 @ 0")}) << "the found folder ends in a separator";

    touch(file(QStringLiteral("001001.wma")));
    // With this stored name (blanks, capitals and a trailing suffix included), the expected play
    // is the .wma now in the top folder, at the row's start of 3.
    row(" 001001.MP3.old ", "3");
    play();
    EXPECT_EQ(ui.played, QStringList {media.path() + QStringLiteral("/001001.wma @ 3")});

    // Naming the .WMA file instead, the expected play is the .mp3 found earlier under x/y, so the
    // extension stored in the row is not the one that plays here.
    row("001001.WMA", "0");
    play();
    EXPECT_EQ(ui.played, QStringList {media.path() + QStringLiteral("/x/y//001001.mp3 @ 0")});
}

TEST_F(Playback, AFileFoundOnceIsLookedUpWithoutASecondWalk)
{
    // Thirty sibling folders make the first walk list many folders before it reaches tree/29.
    // FoldersListed grows with each walk, and the later checks compare against it.
    for (int i = 0; i < 30; ++i)
        QDir().mkpath(file(QStringLiteral("tree/%1").arg(i)));
    touch(file(QStringLiteral("tree/29/001001.mp3")));
    play();
    ASSERT_EQ(ui.played.size(), 1);
    const QString first = ui.played.first();
    const int walked = reader->playback().FoldersListed();
    EXPECT_GT(walked, 0);

    play();
    EXPECT_EQ(ui.played, QStringList {first});
    EXPECT_EQ(reader->playback().FoldersListed(), walked) << "the remembered folder was used";

    // Moved: the remembered folder no longer holds it, and the walk finds it anew.
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("tree/29/001001.mp3")), file(QStringLiteral("tree/3/001001.mp3"))));
    play();
    ASSERT_EQ(ui.played.size(), 1);
    EXPECT_TRUE(ui.played.first().contains(QStringLiteral("/tree/3/"))) << ui.played.first().toStdString();
    EXPECT_GT(reader->playback().FoldersListed(), walked);
}

// The media directory stays empty, so nothing plays. Each row() call reloads the rows, so every
// play looks up the newly stored name, capitals and extension kept.
TEST_F(Playback, NotPresentNamesTheFileAsTheRecitationNamesItAndTheStoredFolder)
{
    // Both formats were looked for; the message names the recitation's own.
    row("001001.mp3", "0");
    play();
    EXPECT_EQ(ui.messages, QStringList {notPresent(QStringLiteral("001001.mp3"), media.path())});
    row("001001.WMA", "0");
    play();
    EXPECT_EQ(ui.messages, QStringList {notPresent(QStringLiteral("001001.WMA"), media.path())});
    row("001001.ogg", "0");
    play();
    EXPECT_EQ(ui.messages, QStringList {notPresent(QStringLiteral("001001.ogg"), media.path())});
    EXPECT_TRUE(ui.played.isEmpty());
}

// A sample recitation is missing most surahs by design: its message says which
// surahs it holds (as its folder shows them) and where whole ones come from,
// and the folder is not blamed. A user's own folder keeps the message above.
TEST_F(Playback, AMissingFileOfASampleSaysWhichSurahsItCoversAndWhereWholeOnesComeFrom)
{
    // Builds the sample message around its first sentence, which varies with the files the folder
    // holds.
    const auto sampleSays = [](const QString& covers) {
        return QStringLiteral("64 | .:: Nurivox ::. Sample recitation | %1\r\n\r\n"
                              "For a whole recitation, download a reciter with Controls > Download Reciters.")
            .arg(covers);
    };
    // Marking voice 9 with the sample term switches its missing-file message to the sample one;
    // LoadReader reloads the voice with the new term.
    reader->catalogue().MainConnection->Execute(
        QStringLiteral("UPDATE AP_Master_TAB SET SysTerm = '%1' WHERE MasterID = 9").arg(schema::SampleVoice));
    reader->LoadReader();
    // File 018001 belongs to surah 18, which none of the cases below provide, so every play fails
    // until the row is changed back.
    row("018001.mp3", "0");
    play();
    EXPECT_EQ(ui.messages, QStringList {sampleSays(QStringLiteral("The sample recitation has no files here."))});

    struct Case {
        QStringList files;
        QString covers;
    };
    // Files are never removed, so the second case adds to the first. Surahs come from the leading
    // three digits of each media name, and a run of consecutive surahs joins with an en dash. Case
    // one: 001, 112, 113 and 114 give "1, 112–114". Case two adds 002, 003 and 005 from .wma
    // names, while notes.txt counts for nothing, giving "1–3, 5, 112–114".
    const Case cases[] = {
        {{QStringLiteral("001001.mp3"), QStringLiteral("001007.mp3"), QStringLiteral("112001.mp3"), QStringLiteral("113005.mp3"),
             QStringLiteral("114006.mp3")},
            QStringLiteral("1, 112\u2013114")},
        {{QStringLiteral("002.wma"), QStringLiteral("003.wma"), QStringLiteral("005.wma"), QStringLiteral("notes.txt")},
            QStringLiteral("1\u20133, 5, 112\u2013114")},
    };
    for (const Case& c : cases) {
        for (const QString& name : c.files)
            touch(file(name));
        play();
        EXPECT_EQ(ui.messages, QStringList {sampleSays(QStringLiteral("The sample recitation covers surahs %1 only.").arg(c.covers))});
        EXPECT_TRUE(ui.played.isEmpty());
    }

    // A file the sample has plays as any other.
    row("001001.mp3", "0");
    play();
    EXPECT_EQ(ui.played, QStringList {media.path() + QStringLiteral("/001001.mp3 @ 0")});
    EXPECT_TRUE(ui.messages.isEmpty());

    // The same folder as a user's own voice: the message names the file and the folder.
    reader->catalogue().MainConnection->Execute(QStringLiteral("UPDATE AP_Master_TAB SET SysTerm = NULL WHERE MasterID = 9"));
    reader->LoadReader();
    row("018001.mp3", "0");
    play();
    EXPECT_EQ(ui.messages, QStringList {notPresent(QStringLiteral("018001.mp3"), media.path())});
}

// An empty stored folder is not treated as the current or root directory: no search happens, and
// the message shows an empty path.
TEST_F(Playback, AVoiceWithoutAFolderIsNeverSearchedFromTheRoot)
{
    reader->catalogue().MainConnection->Execute(QStringLiteral("UPDATE AP_Master_TAB SET Data = '' WHERE MasterID = 9"));
    reader->LoadReader();
    play();
    EXPECT_EQ(ui.messages, QStringList {notPresent(QStringLiteral("001001.mp3"), QString())});
}

TEST_F(Playback, FailuresEndInTheirMessages)
{
    touch(file(QStringLiteral("001001.mp3")));
    // Every case starts from the same playable ayah 1, so none depends on
    // what the case before it left behind.
    const auto baseline = [&] {
        // Resets everything any case touches: the player's rejection flag, the current ayah, voice
        // 9's folder, the voice selection and ayah 1's row.
        ui.rejectPlay = false;
        reader->recitation().CurrentAyahRef = 1;
        reader->catalogue().MainConnection->Execute(
            QStringLiteral("UPDATE AP_Master_TAB SET Data = '%1' WHERE MasterID = 9").arg(media.path()));
        reader->catalogue().MainConnection->Execute(schema::ResetSelectionStatement);
        LoadSelectedMasters(reader->catalogue());
        row("001001.mp3", "0");
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString message; // empty: nothing shown
    };
    // A blank or null start gives the no-data message. A start that is not a number, or a null
    // file name, gives cannot-access. A missing row names the ayah as surah:ayah, here 1:3.
    const QList<Case> cases = {
        {"blank start", [&] { row("001001.mp3", "  "); }, NoData},
        {"null start", [&] { row("001001.mp3", nullptr); }, NoData},
        {"start not a number", [&] { row("001001.mp3", "abc"); }, CannotAccess},
        {"null file name", [&] { row(nullptr, "0"); }, CannotAccess},
        {"player rejects", [&] { ui.rejectPlay = true; }, CannotAccess},
        {"no row for the ayah", [&] { reader->recitation().CurrentAyahRef = 3; },
            QStringLiteral("64 | .:: Nurivox ::. | This recitation has no file for 1:3.")},
        {"no ayah recited yet", [&] { reader->recitation().CurrentAyahRef = 0; }, QString()},
        {"a recitation without rows",
            [&] {
                reader->recitation().DetailRecordset.Open(
                    QStringLiteral("SELECT * FROM AP_Detail_TAB WHERE MasterID = -1"), *reader->catalogue().MainConnection);
            },
            QStringLiteral("64 | .:: Nurivox ::. | This recitation has no file for 1:1.")},
        {"detail rows not loaded", [&] { reader->recitation().DetailRecordset = db::Recordset(); }, CannotAccess},
        {"folder null",
            [&] {
                reader->catalogue().MainConnection->Execute(QStringLiteral("UPDATE AP_Master_TAB SET Data = NULL WHERE MasterID = 9"));
                LoadSelectedMasters(reader->catalogue());
            },
            CannotAccess},
        {"no voice chosen",
            [&] {
                reader->catalogue().MainConnection->Execute(
                    QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = False WHERE MasterTypeID = 4"));
                LoadSelectedMasters(reader->catalogue());
            },
            CannotAccess},
    };
    // Each case runs in both orders, so a leftover from either neighbour would show up in one of
    // the two runs.
    const QList<Case> reversed(cases.rbegin(), cases.rend());
    for (const QList<Case>* order : std::initializer_list<const QList<Case>*> {&cases, &reversed}) {
        for (const Case& c : *order) {
            baseline();
            c.prepare();
            // The ayah passed is whatever the case left as current, so the cases that set 0 and 3
            // reach PlayVoice with those values.
            play(reader->recitation().CurrentAyahRef);
            EXPECT_EQ(ui.messages, c.message.isEmpty() ? QStringList() : QStringList {c.message}) << c.name;
            EXPECT_TRUE(ui.played.isEmpty()) << c.name;
        }
    }
    // Without this final run, every case could pass only because the baseline itself never plays.
    baseline();
    play(reader->recitation().CurrentAyahRef);
    EXPECT_EQ(ui.played.size(), 1) << "the baseline itself plays";
}

TEST_F(Playback, AFailureThePlayerFindsLaterEndsInTheCannotAccessMessage)
{
    // The player's reason text is never shown: any later failure ends in the same cannot-access
    // message.
    PlaybackFailed(ui, QStringLiteral("the file does not decode"));
    EXPECT_EQ(ui.messages, QStringList {CannotAccess});
}

TEST_F(Playback, RightClickAndDoubleClick)
{
    touch(file(QStringLiteral("001002.mp3")));
    // A right-click on the text "2" makes ayah 2 current and plays it once.
    reader->ResultPageContextMenu(QStringLiteral("2"));
    EXPECT_EQ(reader->recitation().CurrentAyahRef, 2);
    EXPECT_EQ(ui.played.size(), 1);
    // Empty, non-numeric and word texts are ignored: the current ayah stays 2 and nothing more
    // plays.
    for (const char* bad : {"", "abc", "sura"}) {
        reader->ResultPageContextMenu(QString::fromUtf8(bad));
        EXPECT_EQ(reader->recitation().CurrentAyahRef, 2) << bad;
    }
    EXPECT_EQ(ui.played.size(), 1);

    // A double-click puts the word, with its Arabic marks, into the search box and onto the
    // clipboard.
    ResultPageDoubleClick(ui, QStringLiteral("ٱللَّهِ"));
    EXPECT_EQ(ui.searchBox, QStringLiteral("ٱللَّهِ"));
    EXPECT_EQ(ui.clipboard, QStringLiteral("ٱللَّهِ"));
    ui.hasSearchBox = false;
    ResultPageDoubleClick(ui, QStringLiteral("other"));
    EXPECT_EQ(ui.clipboard, QStringLiteral("ٱللَّهِ")) << "no search box: the clipboard is left alone";
}

} // namespace

namespace {

TEST_F(Playback, AnAyahInASurahFileEndsWhereTheNextBegins)
{
    // Ayahs 1 and 2 of Reciter A in one file, at 0 and 12.5 seconds.
    reader->catalogue().MainConnection->Execute(QStringLiteral("UPDATE AP_Detail_TAB SET Data = ' 001.mp3 ' WHERE DetailID IN (20, 21)"));
    LoadDetailRecordset(*reader->catalogue().MainConnection, reader->recitation(), QStringLiteral("9"));
    // AyahSpanOf trims the stored name and takes each end from the next row's start in the same
    // file. Ayah 1 spans 0 to 12.5, and ayah 2, with no later row in 001.mp3, gets an end of -1.
    const std::optional<AyahSpan> first = AyahSpanOf(reader->recitation().DetailRecordset, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->file, QStringLiteral("001.mp3"));
    EXPECT_EQ(first->start, 0);
    EXPECT_EQ(first->end, 12.5);
    const std::optional<AyahSpan> second = AyahSpanOf(reader->recitation().DetailRecordset, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->start, 12.5);
    EXPECT_EQ(second->end, -1) << "the last ayah of the file runs to its end";
    EXPECT_FALSE(AyahSpanOf(reader->recitation().DetailRecordset, 3)) << "no row for the ayah";

    // In separate files each ayah runs to the end of its own.
    row("001001.mp3", "0");
    EXPECT_EQ(AyahSpanOf(reader->recitation().DetailRecordset, 1)->end, -1);
    // A null start drops the span altogether instead of defaulting to 0.
    row("001001.mp3", nullptr);
    EXPECT_FALSE(AyahSpanOf(reader->recitation().DetailRecordset, 1)) << "no start position";
}

TEST_F(Playback, TheNextAyahIsTheNextOnThePageOnShow)
{
    // Showing surah 1 fills AyahsOnPage with the ayahs on that page, here 1 to 3.
    reader->HandleCommand(QStringLiteral("__Surah = 1"));
    const QList<qint16> ayahs = reader->recitation().AyahsOnPage;
    EXPECT_EQ(ayahs, (QList<qint16> {1, 2, 3}));
    // The next ayah is the following list entry. The last entry and an ayah not in the list both
    // give none.
    EXPECT_EQ(NextAyahOnPage(ayahs, 1), std::optional<qint16>(2));
    EXPECT_EQ(NextAyahOnPage(ayahs, 3), std::nullopt);
    EXPECT_EQ(NextAyahOnPage(ayahs, 9), std::nullopt);
}

// A downloaded reciter's folder says how its files are laid out: one per
// ayah, or one per surah, with its offsets or (all of them missing) without.
TEST(DownloadedVoice, TheFilesInTheFolderSayWhichFileAndWhereEachAyahIs)
{
    // Every case asks for ayah 3 of surah 1. Per-ayah names are built as six digits and start at 0
    // even though 001003.mp3 is absent. With a .offsets file, the line for ayah 3 gives 1.5. With
    // surah files but no offsets, the position is empty.
    struct Case {
        const char* name;
        QStringList files;
        QString file;
        QString position;
    };
    const QList<Case> cases {
        {"one file per ayah", {QStringLiteral("001001.mp3"), QStringLiteral("001002.mp3")}, QStringLiteral("001003.mp3"),
            QStringLiteral("0")},
        {"one file per surah with offsets", {QStringLiteral("001.mp3"), QStringLiteral("001.offsets")}, QStringLiteral("001.mp3"),
            QStringLiteral("1.5")},
        {"one file per surah whose offsets are missing", {QStringLiteral("001.mp3"), QStringLiteral("002.mp3")}, QStringLiteral("001.mp3"),
            QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        for (const QString& name : c.files) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Only the offsets file gets content, one line per ayah with its number and seconds;
            // the media files stay empty.
            if (name.endsWith(QLatin1String(".offsets")))
                f.write("1 0\n2 0.8\n3 1.5\n");
        }
        DownloadedVoiceLayout layout(dir.path());
        const DownloadedVoiceLayout::File file = layout.of(1, 3);
        EXPECT_EQ(file.name, c.file);
        EXPECT_EQ(file.position, c.position);
    }
}

} // namespace
