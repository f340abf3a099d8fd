// The per-user program folder of an installed reader: made from the installed
// content on the first start, moved onto a newer content with everything the
// user had there, and left as it was when that move fails at any step.
#include "clirun.h"

#include "import/textimport.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "startup/folderlock.h"
#include "startup/userfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <thread>

#include <unistd.h>

using namespace nurivox;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one and a check on it fails as a content mismatch rather than stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The stamp of the content a per-user folder was made from (its first line).
QByteArray madeFrom(const QString& folder)
{
    // A missing stamp file gives an empty array, because value(0) of the split of an empty read is
    // empty. For "2.9.8 one\n", the split gives "2.9.8 one" and "", and the first is returned.
    return readAll(folder + QStringLiteral("/.installed-from")).split('\n').value(0);
}

QString voiceFolder(const QString& folder, int masterId)
{
    // Reads the Data column of the AP_Master_TAB row with the given MasterID from the folder's
    // DIC.DAT, or an empty string when no row matches. madeAndUsed sets row 17 to '/their/voice',
    // so this shows whether the user's edit to the content database survived.
    db::Connection c(QDir(folder).filePath(QStringLiteral("DIC.DAT")), db::Connection::Mode::ReadWrite);
    db::Recordset r;
    r.Open(QStringLiteral("SELECT Data FROM AP_Master_TAB WHERE MasterID = %1").arg(masterId), c);
    return r.Eof() ? QString() : r.Field(0).toString();
}

class UserFolder : public ::testing::Test {
protected:
    // Every file is copied, hidden ones and those in subfolders included, except Main.htm,
    // Control.htm and names beginning with User.db. The installed content therefore holds none of
    // the pages the reader makes and none of the user's store, so the tests can tell what came
    // from the user.
    void SetUp() override
    {
        // The installed content: the demo folder whole, as a package lays it out.
        const QDir demo(QStringLiteral(NURIVOX_DEMO_DIR));
        QDirIterator it(demo.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = demo.relativeFilePath(file);
            if (relative == QLatin1String("Main.htm") || relative == QLatin1String("Control.htm")
                || relative.startsWith(QLatin1String("User.db")))
                continue;
            const QString target = installed.filePath(relative);
            QDir().mkpath(QFileInfo(target).absolutePath());
            // On a failed copy, the relative path is streamed into the message so the failing file
            // is named.
            ASSERT_TRUE(QFile::copy(file, target)) << relative.toStdString();
        }
        // The first line of this stamp is what madeFrom later reads back from the user folder's
        // .installed-from. newerInstalled rewrites it to "2.9.9 two", and that change of stamp is
        // what makes a newer content.
        writeFile(installed.filePath(QStringLiteral(".content-stamp")), "2.9.8 one\n");
        // The user folder goes one level under home/share, and beside() lists share, so only
        // Nurivox and the making lock may be found there.
        user = home.filePath(QStringLiteral("share/Nurivox"));
    }

    // The user's folder as a first start makes it, then what a person leaves in it.
    void madeAndUsed()
    {
        // Each thing written below is later checked by expectKept, except Main.htm. The
        // newer-content test expects Main.htm to be gone after a move.
        PrepareUserFolder(installed.path(), user);
        writeFile(user + QStringLiteral("/User.db"), "the user's store");
        writeFile(user + QStringLiteral("/reciters/test/001001.mp3"), "ID3 a download");
        writeFile(user + QStringLiteral("/media/mine/001001.mp3"), "ID3 their own recording");
        writeFile(user + QStringLiteral("/Reciters.json"), R"({"reciters": []})");
        writeFile(user + QStringLiteral("/Main.htm"), "a page the reader made");
        // The user folder's own DIC.DAT is opened read-write. The MasterID 17 update is what
        // voiceFolder reads back.
        db::Connection c(user + QStringLiteral("/DIC.DAT"), db::Connection::Mode::ReadWrite);
        c.Execute(QStringLiteral("UPDATE AP_Master_TAB SET Data = '/their/voice' WHERE MasterID = 17"));
        // A commentary of their own, imported into the content's database.
        writeFile(home.filePath(QStringLiteral("own.txt")), "2|255|Their own note on the Throne verse\n");
        // The import goes through the same connection c, so the commentary lives in the user's
        // copy of DIC.DAT. expectKept checks it both by name and through the full-text index.
        TextImport own;
        own.file = home.filePath(QStringLiteral("own.txt"));
        own.name = QStringLiteral("Their Commentary");
        own.type = TextImport::Type::Commentary;
        own.language = QStringLiteral("en");
        ImportText(c, own);
    }

    // A newer content is installed: another stamp, and a list page that differs.
    void newerInstalled()
    {
        // Both the stamp and a file's content change. The marker appended to WebSearch.Htm lets a
        // test see, from the user folder alone, whether its files came from the newer content.
        writeFile(installed.filePath(QStringLiteral(".content-stamp")), "2.9.9 two\n");
        QFile page(installed.filePath(QStringLiteral("WebSearch.Htm")));
        ASSERT_TRUE(page.open(QIODevice::Append));
        page.write("<!-- newer -->");
    }

    // Checks every item madeAndUsed left. media/ayah/001001.mp3 is not written there, so it must
    // come from the installed content, which shows the content's own files are present beside the
    // user's.
    void expectKept()
    {
        EXPECT_EQ(readAll(user + QStringLiteral("/User.db")), "the user's store");
        EXPECT_EQ(readAll(user + QStringLiteral("/reciters/test/001001.mp3")), "ID3 a download");
        EXPECT_EQ(readAll(user + QStringLiteral("/media/mine/001001.mp3")), "ID3 their own recording");
        EXPECT_EQ(readAll(user + QStringLiteral("/Reciters.json")), R"({"reciters": []})");
        EXPECT_EQ(voiceFolder(user, 17), QStringLiteral("/their/voice"));
        db::Connection c(user + QStringLiteral("/DIC.DAT"), db::Connection::Mode::ReadWrite);
        EXPECT_EQ(ImportedTextNames(c), QStringList {QStringLiteral("Their Commentary")});
        db::Recordset found;
        // The phrase query in double quotes matches only rows holding "Throne verse" in that
        // order. Expecting exactly 1 shows the imported row is indexed once, neither lost nor
        // doubled by a move.
        found.Open(QStringLiteral("SELECT COUNT(*) FROM AP_DetailSearch_FTS WHERE AP_DetailSearch_FTS MATCH '\"Throne verse\"'"), c);
        EXPECT_EQ(found.Field(0).toDouble(), 1) << "its rows are in the search index";
        EXPECT_TRUE(QFileInfo(user + QStringLiteral("/media/ayah/001001.mp3")).isFile());
    }

    // What lies beside the folder but the lock of its making: nothing of the work may be left.
    QStringList beside() const
    {
        // QStringList::filter keeps names in which the pattern matches. Anchored at the start, the
        // negative lookahead fails only when the whole name is .Nurivox.making.lock, so every
        // other entry is kept and breaks a comparison with {"Nurivox"}.
        return QDir(home.filePath(QStringLiteral("share")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .filter(QRegularExpression(QStringLiteral("^(?!\\.Nurivox\\.making\\.lock$)")));
    }

    // Both temporary folders are removed with the fixture. user is only a path, and it exists once
    // PrepareUserFolder makes it.
    QTemporaryDir installed;
    QTemporaryDir home;
    QString user;
};

TEST_F(UserFolder, TheFirstStartMakesItFromTheInstalledContentWithTheSecretsPrivate)
{
    const ProgramFolderChoice made = PrepareUserFolder(installed.path(), user);
    EXPECT_EQ(made.folder, user);
    EXPECT_EQ(made.note, QStringLiteral("made your program folder %1").arg(user));
    EXPECT_EQ(readAll(user + QStringLiteral("/DIC.DAT")), readAll(installed.filePath(QStringLiteral("DIC.DAT"))));
    // The copied DIC.DAT must be writable by its owner, since the reader and imports write to it.
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/DIC.DAT")).permissions().testFlag(QFileDevice::WriteOwner));
    const auto privateOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const char* secret : {"/Nurivox.ini", "/Fonts/790625.rla"}) {
        const QFileDevice::Permissions p = QFileInfo(user + QLatin1String(secret)).permissions();
        // When the test runs as the file's owner, ReadUser and WriteUser repeat the owner bits, so
        // they are masked off. For a 0600 file the mask leaves ReadOwner|WriteOwner. Any group,
        // other or execute bit fails the check.
        EXPECT_EQ(p & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), privateOnly) << secret;
    }
    EXPECT_EQ(madeFrom(user), "2.9.8 one");
    EXPECT_EQ(beside(), QStringList {QStringLiteral("Nurivox")});

    // It opens and shows surah 1.
    const QByteArray out = runCli({QStringLiteral("--folder"), user});
    EXPECT_TRUE(out.contains("page: Main.htm\n")) << out.constData();

    // The next start finds it made: nothing is made again.
    writeFile(user + QStringLiteral("/User.db"), "kept");
    const ProgramFolderChoice again = PrepareUserFolder(installed.path(), user);
    EXPECT_EQ(again.folder, user);
    EXPECT_TRUE(again.note.isEmpty()) << again.note.toStdString();
    EXPECT_EQ(readAll(user + QStringLiteral("/User.db")), "kept");
}

TEST_F(UserFolder, ANewerContentIsTakenWithEverythingTheUserHad)
{
    madeAndUsed();
    newerInstalled();
    const ProgramFolderChoice moved = PrepareUserFolder(installed.path(), user);
    // The note names the folder, and the checks below show the content is newer (marker and stamp)
    // while the user's things stay. Main.htm is not carried over.
    EXPECT_EQ(moved.note, QStringLiteral("%1 now has the newer installed content, with what you kept there").arg(user));
    EXPECT_TRUE(readAll(user + QStringLiteral("/WebSearch.Htm")).endsWith("<!-- newer -->"));
    EXPECT_EQ(madeFrom(user), "2.9.9 two");
    expectKept();
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/Main.htm"))) << "the reader makes its pages again";
    EXPECT_EQ(beside(), QStringList {QStringLiteral("Nurivox")});
    const QByteArray out = runCli({QStringLiteral("--folder"), user});
    EXPECT_TRUE(out.contains("page: Main.htm\n")) << out.constData();
}

TEST_F(UserFolder, AMoveThatFailsAtAnyStepLeavesTheOldFolderAsItWas)
{
    madeAndUsed();
    newerInstalled();
    // Each named step makes the hook throw at that point. No reset runs between rounds: every
    // round starts from whatever the last failure left, so any change a failed move made would
    // also spoil the next round's checks.
    for (const char* failing : {"copy", "recitation folders", "imported texts", "carry", "swap", "in place"}) {
        SCOPED_TRACE(failing);
        const ProgramFolderChoice kept = PrepareUserFolder(installed.path(), user, [&](const QString& step) {
            if (step == QLatin1String(failing))
                throw Error(Error::Kind::File, QStringLiteral("the disk is full"));
        });
        EXPECT_EQ(kept.folder, user);
        EXPECT_EQ(
            kept.note, QStringLiteral("the newer installed content could not be taken (the disk is full); %1 stays as it was").arg(user));
        EXPECT_EQ(madeFrom(user), "2.9.8 one");
        EXPECT_FALSE(readAll(user + QStringLiteral("/WebSearch.Htm")).endsWith("<!-- newer -->"));
        expectKept();
        EXPECT_EQ(beside(), QStringList {QStringLiteral("Nurivox")});
    }
}

TEST_F(UserFolder, AStartKilledAtAnyStepOfTheMoveIsMadeGoodByTheNext)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child works on this test's folders
    madeAndUsed();
    newerInstalled();
    // "carry" is killed before anything moved, "swap" with all the user's files in the new
    // folder, "in place" with the old folder set aside, "clean up" with the new one in place.
    for (const char* killed : {"copy", "carry", "swap", "in place", "clean up"}) {
        SCOPED_TRACE(killed);
        // std::_Exit(9) ends the forked child at once, without destructors or exit handlers, as a
        // kill would. ExitedWithCode(9) confirms the child died at that step.
        EXPECT_EXIT(PrepareUserFolder(installed.path(), user,
                        [&](const QString& step) {
                            if (step == QLatin1String(killed))
                                std::_Exit(9);
                        }),
            ::testing::ExitedWithCode(9), "");
        // The parent's next start must finish the move, whichever of the steps the child died at.
        const ProgramFolderChoice next = PrepareUserFolder(installed.path(), user);
        EXPECT_EQ(next.folder, user);
        EXPECT_EQ(madeFrom(user), "2.9.9 two") << next.note.toStdString();
        EXPECT_TRUE(readAll(user + QStringLiteral("/WebSearch.Htm")).endsWith("<!-- newer -->"));
        expectKept();
        EXPECT_EQ(beside(), QStringList {QStringLiteral("Nurivox")});
        // The next round starts from the older content again, with what the user had.
        writeFile(installed.filePath(QStringLiteral(".content-stamp")), "2.9.8 one\n");
        PrepareUserFolder(installed.path(), user);
        ASSERT_EQ(madeFrom(user), "2.9.8 one");
        writeFile(installed.filePath(QStringLiteral(".content-stamp")), "2.9.9 two\n");
    }
}

TEST_F(UserFolder, AFirstStartKilledHalfWayLeavesNothingTheNextTripsOver)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(PrepareUserFolder(installed.path(), user,
                    [](const QString& step) {
                        if (step == QLatin1String("swap"))
                            std::_Exit(9);
                    }),
        ::testing::ExitedWithCode(9), "");
    // A first start killed at "swap" must leave no user folder at all, so the next call counts as
    // a first start and gives the "made" note.
    EXPECT_FALSE(QFileInfo::exists(user));
    const ProgramFolderChoice made = PrepareUserFolder(installed.path(), user);
    EXPECT_EQ(made.note, QStringLiteral("made your program folder %1").arg(user));
    EXPECT_EQ(madeFrom(user), "2.9.8 one");
    EXPECT_EQ(beside(), QStringList {QStringLiteral("Nurivox")});
}

TEST_F(UserFolder, AFolderLinkedElsewhereIsMovedWhereItIsAndTheLinkStays)
{
    // The real folder lies under disk2, and share/Nurivox is made below as a link to it.
    const QString real = home.filePath(QStringLiteral("disk2/Nurivox"));
    QDir().mkpath(home.filePath(QStringLiteral("disk2")));
    PrepareUserFolder(installed.path(), real);
    QDir().mkpath(home.filePath(QStringLiteral("share")));
    ASSERT_TRUE(QFile::link(real, user));
    // Written through the link, this file lands in the real folder.
    writeFile(user + QStringLiteral("/User.db"), "the user's store");
    newerInstalled();
    const ProgramFolderChoice moved = PrepareUserFolder(installed.path(), user);
    // The result names the real folder, not the link. Its stamp, read through the link, shows the
    // move was made inside disk2.
    EXPECT_EQ(moved.folder, real);
    EXPECT_TRUE(QFileInfo(user).isSymLink());
    EXPECT_EQ(madeFrom(user), "2.9.9 two");
    EXPECT_EQ(readAll(user + QStringLiteral("/User.db")), "the user's store");
    // This is the same filter as beside(), applied to disk2, where any leftover of a move beside
    // the real folder would lie.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("disk2")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .filter(QRegularExpression(QStringLiteral("^(?!\\.Nurivox\\.making\\.lock$)"))),
        QStringList {QStringLiteral("Nurivox")});
}

TEST_F(UserFolder, LinksInTheFolderAreKeptOrTheNewerContentWaits)
{
    madeAndUsed();
    newerInstalled();
    // A link to a drive that is not there goes back with the rest when the move fails.
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("unmounted/drive")), user + QStringLiteral("/more")));
    PrepareUserFolder(installed.path(), user, [](const QString& step) {
        if (step == QLatin1String("swap"))
            throw Error(Error::Kind::File, QStringLiteral("the disk is full"));
    });
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/more")).isSymLink());
    expectKept();

    // Their recordings on another disk, linked where the content has a folder: nothing moves.
    writeFile(home.filePath(QStringLiteral("big/ayah/001001.mp3")), "ID3 on the big disk");
    // The media folder, with media/mine and media/ayah, is removed so that a link to big can take
    // its place. From here on the media files are the ones on big, so expectKept is not used.
    ASSERT_TRUE(QDir(user + QStringLiteral("/media")).removeRecursively());
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("big")), user + QStringLiteral("/media")));
    const ProgramFolderChoice waits = PrepareUserFolder(installed.path(), user);
    // With media a link where the newer content has a folder, no move is tried. The note names the
    // link and what to do about it, and the stamp stays old.
    EXPECT_EQ(waits.note,
        QStringLiteral("the newer installed content could not be taken (%1/media is a link where the newer content has a folder; move "
                       "what it holds into a folder there); %1 stays as it was")
            .arg(user));
    EXPECT_EQ(madeFrom(user), "2.9.8 one");
    EXPECT_EQ(readAll(user + QStringLiteral("/media/ayah/001001.mp3")), "ID3 on the big disk");
    EXPECT_EQ(readAll(user + QStringLiteral("/User.db")), "the user's store");
    EXPECT_EQ(beside(), QStringList {QStringLiteral("Nurivox")});
}

TEST_F(UserFolder, AFolderARunningReaderHoldsTakesTheNewerContentLater)
{
    madeAndUsed();
    newerInstalled();
    {
        // While running holds the folder's lock, a start defers the newer content with its own
        // note. When the block ends and running is destroyed, the start below takes the content.
        FolderLock running(user);
        ASSERT_EQ(running.Take(), FolderLock::Outcome::Taken);
        const ProgramFolderChoice later = PrepareUserFolder(installed.path(), user);
        EXPECT_EQ(later.note, QStringLiteral("a newer content is installed; %1 is in use and takes it at a later start").arg(user));
        EXPECT_EQ(madeFrom(user), "2.9.8 one");
    }
    PrepareUserFolder(installed.path(), user);
    EXPECT_EQ(madeFrom(user), "2.9.9 two");
}

// Reciters.json is left as the first start made it here, so the newer installed copy replaces it.
// In madeAndUsed the user writes their own copy, and expectKept requires that copy to stay.
TEST_F(UserFolder, AnUneditedCatalogueOfRecitersTakesTheNewOne)
{
    PrepareUserFolder(installed.path(), user);
    writeFile(installed.filePath(QStringLiteral(".content-stamp")), "2.9.9 two\n");
    writeFile(installed.filePath(QStringLiteral("Reciters.json")), R"({"reciters": [], "about": "newer"})");
    PrepareUserFolder(installed.path(), user);
    EXPECT_EQ(readAll(user + QStringLiteral("/Reciters.json")), R"({"reciters": [], "about": "newer"})");
}

TEST_F(UserFolder, AStartWaitsForAnotherThatIsMakingTheFolder)
{
    madeAndUsed();
    newerInstalled();
    // The making lock lies in share, beside the folder. tryLock(0) takes it at once or fails, and
    // it does not wait.
    QLockFile other(home.filePath(QStringLiteral("share/.Nurivox.making.lock")));
    ASSERT_TRUE(other.tryLock(0));
    ProgramFolderChoice choice;
    std::thread start([&] { choice = PrepareUserFolder(installed.path(), user); });
    // The check after 400 ms shows only that nothing moved during that time. Once the lock is
    // released, join waits for the start to finish the move.
    QThread::msleep(400);
    EXPECT_EQ(madeFrom(user), "2.9.8 one") << "nothing moves while the other start holds the folder";
    other.unlock();
    start.join();
    EXPECT_EQ(madeFrom(user), "2.9.9 two");
    expectKept();
}

TEST_F(UserFolder, AnInstalledContentWithoutItsSettingsMakesNoFolder)
{
    // Without Nurivox.ini the start throws, and beside() must be empty, so nothing but the making
    // lock is left in share.
    QFile::remove(installed.filePath(QStringLiteral("Nurivox.ini")));
    try {
        PrepareUserFolder(installed.path(), user);
        FAIL() << "a folder was made";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("cannot make your program folder %1: the installed content %2 has no Nurivox.ini").arg(user, installed.path()));
    }
    EXPECT_TRUE(beside().isEmpty()) << beside().join(u' ').toStdString();
}

// Where no lock can be made, the start names what is in the way, at once; it
// says another start is making the folder only when one holds its lock.
TEST_F(UserFolder, AFolderWhereNoLockCanBeMadeIsNamedWithItsCause)
{
    const QString share = home.filePath(QStringLiteral("share"));
    const QString lock = share + QStringLiteral("/.Nurivox.making.lock");
    struct Case {
        const char* name;
        std::function<void()> make;
        QString message;
    };
    // In each case make() puts one obstacle in place. The second case also moves user under
    // home/file, which is why the loop resets it from planned.
    const Case cases[] = {
        {"the folder it goes in is a plain file", [&] { writeFile(share, "a file, not a folder"); },
            QStringLiteral("cannot make the folder %1: %1 is not a folder").arg(share)},
        {"a folder above it is a plain file",
            [&] {
                writeFile(home.filePath(QStringLiteral("file")), "a file, not a folder");
                user = home.filePath(QStringLiteral("file/share/Nurivox"));
            },
            QStringLiteral("cannot make the folder %1: %2 is not a folder")
                .arg(home.filePath(QStringLiteral("file/share")), home.filePath(QStringLiteral("file")))},
        {"a folder in the lock's place", [&] { QDir().mkpath(lock + QStringLiteral("/inside")); },
            QStringLiteral("cannot make your program folder %1: the lock file %2 cannot be made: it is a folder").arg(user, lock)},
    };
    const QString planned = user;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user = planned;
        c.make();
        try {
            PrepareUserFolder(installed.path(), user);
            ADD_FAILURE() << "a folder was made";
        } catch (const Error& e) {
            EXPECT_EQ(e.message().toStdString(), c.message.toStdString());
            // These obstacles must never be reported as another start making the folder.
            EXPECT_FALSE(e.message().contains(QLatin1String("another start"))) << e.message().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(user));
        // share may have been made as a file or as a folder, so both removals are tried, along
        // with home/file, so that each case starts with none of them.
        QFile::remove(share);
        QDir(share).removeRecursively();
        QFile::remove(home.filePath(QStringLiteral("file")));
    }
}

TEST_F(UserFolder, AReadOnlyFolderForItIsNamedAsSuch)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write a folder whatever its permissions";
    const QString share = home.filePath(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkpath(share));
    // share is left readable and enterable but not writable by its owner, so the lock file cannot
    // be created in it.
    ASSERT_TRUE(QFile::setPermissions(share, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    try {
        PrepareUserFolder(installed.path(), user);
        ADD_FAILURE() << "a folder was made";
    } catch (const Error& e) {
        EXPECT_EQ(e.message().toStdString(),
            QStringLiteral(
                "cannot make your program folder %1: the lock file %2/.Nurivox.making.lock cannot be made: permission denied in %2")
                .arg(user, share)
                .toStdString());
    }
    // Write permission is given back so that anything in share can be removed when home is cleaned
    // up.
    QFile::setPermissions(share, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(user));
}

} // namespace
