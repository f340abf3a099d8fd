// What the user keeps between runs: kept across runs and content rebuilds,
// never half taken from a bad file, and never mistaken for another file.
#include "clirun.h"
#include "filesizelimit.h"
#include "recordingui.h"
#include "testfolder.h"
#include "testreader.h"

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/error/error.h"
#include "user/userstore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using nurivox::Error;
using nurivox::UserStore;

namespace {

// A file of few bookmarks is never asked about.
bool neverMany(int read)
{
    // Handed to ImportBookmarks as the question about many bookmarks; any call fails the test, and
    // answering false would decline the import rather than let it go on.
    ADD_FAILURE() << read << " bookmarks are not many";
    return false;
}

// Each bookmark becomes "surah:ayah note" in the order Bookmarks() returns, so an empty note
// leaves a trailing space, as in "1:1 ".
QStringList listed(UserStore& store)
{
    QStringList out;
    for (const UserStore::Bookmark& b : store.Bookmarks())
        out << QStringLiteral("%1:%2 %3").arg(b.surah).arg(b.ayah).arg(b.note);
    return out;
}

// A new store has no position, option or bookmark; what one store object writes is read back by a
// second one opened on the same folder.
TEST(UserStore, AFreshFolderKeepsNothingAndWhatIsSetIsKeptAcrossRuns)
{
    QTemporaryDir folder;
    {
        // The first store is in its own scope, so it is gone before `again` opens the same folder.
        UserStore store(folder.path());
        EXPECT_EQ(store.LastPosition(), std::nullopt);
        EXPECT_EQ(store.Option(QStringLiteral("resume")), std::nullopt);
        EXPECT_TRUE(store.Bookmarks().isEmpty());
        // A position is the command that showed the page plus its surah and ayah.
        store.SavePosition({QStringLiteral("__Surah = 18"), 18, 10});
        store.SetOption(QStringLiteral("zoom"), QStringLiteral("1.25"));
        // Added out of Quran order, 2:255 before 1:1, so the reopened list shows that it is
        // sorted.
        store.AddBookmark({2, 255, QStringLiteral("Ayat al-Kursi")});
        store.AddBookmark({1, 1, QString()});
    }
    UserStore again(folder.path());
    const std::optional<UserStore::Position> position = again.LastPosition();
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(position->command, QStringLiteral("__Surah = 18"));
    EXPECT_EQ(position->surah, 18);
    EXPECT_EQ(position->ayah, 10);
    EXPECT_EQ(again.Option(QStringLiteral("zoom")), QStringLiteral("1.25"));
    EXPECT_EQ(listed(again), (QStringList {QStringLiteral("1:1 "), QStringLiteral("2:255 Ayat al-Kursi")})) << "in Quran order";

    // Adding an ayah that already has a bookmark replaces its note; the list still holds one
    // 2:255.
    again.AddBookmark({2, 255, QStringLiteral("throne")});
    EXPECT_EQ(listed(again).last(), QStringLiteral("2:255 throne")) << "a second add replaces the note";
    // RemoveBookmark returns true only when a row was there, so the second call on 1:1 gives
    // false.
    EXPECT_TRUE(again.RemoveBookmark(1, 1));
    EXPECT_FALSE(again.RemoveBookmark(1, 1));
    EXPECT_EQ(listed(again), QStringList {QStringLiteral("2:255 throne")});
    // Surah 115 is past the last surah, and ayah 0 below is before the first ayah; both are
    // refused with an Error.
    EXPECT_THROW(again.AddBookmark({115, 1, QString()}), Error);
    EXPECT_THROW(again.SavePosition({QStringLiteral("__Surah = 1"), 1, 0}), Error);
}

TEST(UserStore, BookmarksSurviveAContentRebuild)
{
    TestFolder folder;
    // The bookmark is written before the content is built again into the same folder and must
    // still be there afterwards.
    UserStore(folder.path()).AddBookmark({18, 10, QStringLiteral("the cave")});
    nurivox::tools::BuildOptions options;
    options.outDir = folder.path();
    options.contentSql = QStringLiteral(NURIVOX_FIXTURES "/mini.sql");
    nurivox::tools::buildProgramFolder(options);
    UserStore after(folder.path());
    EXPECT_EQ(listed(after), QStringList {QStringLiteral("18:10 the cave")});
}

TEST(UserStore, ExportedBookmarksImportIntoAnotherStoreAndABadFileAddsNothing)
{
    QTemporaryDir first;
    QTemporaryDir second;
    UserStore from(first.path());
    // Quotes, a comma and Arabic text check that the note survives the export's quoting and
    // encoding unchanged.
    from.AddBookmark({2, 255, QStringLiteral("a \"quoted\" note, ٱللَّهُ")});
    from.AddBookmark({36, 1, QString()});
    UserStore to(second.path());
    to.AddBookmark({1, 1, QStringLiteral("kept")});
    // `to` holds only 1:1, which the exported file lacks, so no note can differ and this must
    // never be called.
    const auto neverAsked = [](int) -> UserStore::NoteChoice {
        ADD_FAILURE() << "no note of ours differs";
        return UserStore::NoteChoice::KeepMine;
    };
    // `read` counts the file's entries and `added` the ayahs that had no bookmark; here both are
    // 2, with 1:1 kept.
    const UserStore::BookmarkImport done = to.ImportBookmarks(from.ExportBookmarks(), neverAsked, neverMany);
    EXPECT_EQ(done.read, 2);
    EXPECT_EQ(done.added, 2);
    EXPECT_EQ(
        listed(to), (QStringList {QStringLiteral("1:1 kept"), QStringLiteral("2:255 a \"quoted\" note, ٱللَّهُ"), QStringLiteral("36:1 ")}));

    // Each document is refused whole: not JSON, a bare array, no "bookmarks" key, a good entry
    // beside surah 115, ayah 0, a fractional ayah, a surah given as text, a numeric note and an
    // entry that is no object.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"marks": []})",
        R"({"bookmarks": [{"surah": 3, "ayah": 7}, {"surah": 115, "ayah": 1}]})",
        R"({"bookmarks": [{"surah": 3, "ayah": 0}]})",
        R"({"bookmarks": [{"surah": 3, "ayah": 2.5}]})",
        R"({"bookmarks": [{"surah": "3", "ayah": 7}]})",
        R"({"bookmarks": [{"surah": 3, "ayah": 7, "note": 9}]})",
        R"({"bookmarks": [7]})",
    };
    for (const char* document : bad) {
        SCOPED_TRACE(document);
        // Each bad document must throw BadValue, and the count staying at 3 shows that no entry
        // was taken, not even 3:7 beside 115:1.
        try {
            to.ImportBookmarks(QByteArray(document), neverAsked, neverMany);
            ADD_FAILURE() << "taken";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue);
        }
        EXPECT_EQ(to.Bookmarks().size(), 3) << "nothing was added";
    }
}

// A note the reader wrote changes only as they decide, asked once for all
// such notes before anything is written; a blank note in the file, or one
// already there, changes nothing and asks nothing.
TEST(UserStore, AnImportAsksBeforeChangingANoteOfOursAndCountsWhatItDid)
{
    // Traced against the store built below: 1:1 "mine" and 1:6 "six" differ from the file; 1:2
    // matches; 1:3 meets a blank note and is unchanged; 1:4 has no note and is filled; 1:5 is new.
    // So differing is 2, unchanged 2, notesFilled 1, added 1.
    const QByteArray file = R"({"bookmarks": [{"surah": 1, "ayah": 1, "note": "theirs"}, {"surah": 1, "ayah": 2, "note": "same"},
        {"surah": 1, "ayah": 3, "note": ""}, {"surah": 1, "ayah": 4, "note": "filled"}, {"surah": 1, "ayah": 5, "note": "new"},
        {"surah": 1, "ayah": 6, "note": "other"}]})";
    // Pairs an answer to the question with the notes of 1:1 to 1:6 expected after it.
    struct Case {
        UserStore::NoteChoice choice;
        QStringList notes; // of 1:1 to 1:6 afterwards
    };
    const Case cases[] = {
        {UserStore::NoteChoice::KeepMine,
            {QStringLiteral("mine"), QStringLiteral("same"), QStringLiteral("kept"), QStringLiteral("filled"), QStringLiteral("new"),
                QStringLiteral("six")}},
        {UserStore::NoteChoice::TakeTheirs,
            {QStringLiteral("theirs"), QStringLiteral("same"), QStringLiteral("kept"), QStringLiteral("filled"), QStringLiteral("new"),
                QStringLiteral("other")}},
        {UserStore::NoteChoice::Join,
            {QStringLiteral("mine / theirs"), QStringLiteral("same"), QStringLiteral("kept"), QStringLiteral("filled"),
                QStringLiteral("new"), QStringLiteral("six / other")}},
    };
    // Each answer gets its own folder, so no case sees what another one wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        QTemporaryDir dir;
        UserStore store(dir.path());
        store.AddBookmark({1, 1, QStringLiteral("mine")});
        store.AddBookmark({1, 2, QStringLiteral("same")});
        store.AddBookmark({1, 3, QStringLiteral("kept")});
        store.AddBookmark({1, 4, QString()});
        store.AddBookmark({1, 6, QStringLiteral("six")});
        QList<int> asked;
        // The callback is given the number of differing notes and checks that the store still
        // holds its five rows and 1:1 still says "mine" when it is called.
        const UserStore::BookmarkImport done = store.ImportBookmarks(
            file,
            [&](int differing) {
                asked << differing;
                // Nothing is written before the answer.
                EXPECT_EQ(store.Bookmarks().size(), 5);
                EXPECT_EQ(store.Bookmarks().first().note, QStringLiteral("mine"));
                return c.choice;
            },
            neverMany);
        // One question covers both differing notes, 1:1 and 1:6, and carries their count.
        EXPECT_EQ(asked, QList<int> {2}) << "asked once, for both notes";
        EXPECT_EQ(done.read, 6);
        EXPECT_EQ(done.added, 1);
        EXPECT_EQ(done.unchanged, 2);
        EXPECT_EQ(done.notesFilled, 1);
        EXPECT_EQ(done.differing, 2);
        EXPECT_EQ(done.choice, c.choice);
        QStringList notes;
        for (const UserStore::Bookmark& b : store.Bookmarks())
            notes << b.note;
        EXPECT_EQ(notes, c.notes);

        // The same file again: whatever was chosen, nothing of the file's is missing any more, unless it was refused.
        asked.clear();
        // A second import of the same file: after KeepMine 1:1 and 1:6 still differ, so the
        // question comes again with 2; after TakeTheirs the notes equal the file's, and after Join
        // each ends in the file's note, which counts as the same, so nothing is asked.
        store.ImportBookmarks(
            file,
            [&](int differing) {
                asked << differing;
                return UserStore::NoteChoice::KeepMine;
            },
            neverMany);
        // An empty list is tested as such: Qt compares two empty lists' null data with memcmp, which the
        // undefined-behaviour sanitizer refuses.
        if (c.choice == UserStore::NoteChoice::KeepMine)
            EXPECT_EQ(asked, QList<int> {2});
        else
            EXPECT_TRUE(asked.isEmpty()) << asked.size() << " questions";
    }
}

// An entry naming an ayah the Quran does not have refuses the whole file,
// named by its place in the file; the last ayah of a surah is taken.
TEST(UserStore, AnImportRefusesAnEntryNamingNoAyahByItsNumberAndAddsNothing)
{
    QTemporaryDir dir;
    UserStore store(dir.path());
    store.AddBookmark({18, 10, QStringLiteral("kept")});
    // No entry in these documents meets a note of the store, so any call fails the test.
    const auto never = [](int) -> UserStore::NoteChoice {
        ADD_FAILURE() << "no note is asked about";
        return UserStore::NoteChoice::KeepMine;
    };
    // `document` is only the array; it is wrapped into {"bookmarks": ...} when imported, and `bad`
    // is the one-based place of the first refused entry.
    struct Case {
        const char* document;
        int bad; // the entry refused, from 1
    };
    // Each case has an entry past its surah's end or outside 1 to 114, such as 1:8, 9:130, 2:287,
    // 0:0, 999:999 or a surah of 1e300; in 108:4 then 3:1 the first entry is refused although the
    // second is good.
    for (const Case& c : {Case {R"([{"surah": 1, "ayah": 7}, {"surah": 1, "ayah": 8}])", 2}, // Al-Fatiha has 7
             Case {R"([{"surah": 2, "ayah": 286}, {"surah": 9, "ayah": 129}, {"surah": 9, "ayah": 130}])", 3},
             Case {R"([{"surah": 112, "ayah": 5}])", 1}, Case {R"([{"surah": 114, "ayah": 6}, {"surah": 114, "ayah": 7}])", 2},
             Case {R"([{"surah": 2, "ayah": 287}])", 1}, Case {R"([{"surah": 0, "ayah": 0}])", 1},
             Case {R"([{"surah": 999, "ayah": 999}])", 1}, Case {R"([{"surah": 108, "ayah": 4}, {"surah": 3, "ayah": 1}])", 1},
             Case {R"([{"surah": 1, "ayah": 1}, {"surah": 1e300, "ayah": 1}])", 2}}) {
        SCOPED_TRACE(c.document);
        try {
            // The import is expected to throw before anything is written, whatever good entries
            // come before the bad one.
            store.ImportBookmarks(QByteArray(R"({"bookmarks": )") + c.document + "}", never, neverMany);
            ADD_FAILURE() << "taken";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue);
            // The message names the entry by its place in the file, so the second entry gives
            // "bookmark 2 of the file names no ayah".
            EXPECT_EQ(e.message(), QStringLiteral("bookmark %1 of the file names no ayah").arg(c.bad));
        }
        EXPECT_EQ(listed(store), QStringList {QStringLiteral("18:10 kept")}) << "nothing was added";
    }
    // The last ayahs 1:7, 2:286, 26:227 and 114:6 are all taken, so each surah's end is inside the
    // range while the ayah after it is not.
    const UserStore::BookmarkImport done = store.ImportBookmarks(
        R"({"bookmarks": [{"surah": 1, "ayah": 7}, {"surah": 2, "ayah": 286}, {"surah": 26, "ayah": 227}, {"surah": 114, "ayah": 6}]})",
        never, neverMany);
    EXPECT_EQ(done.added, 4);
    EXPECT_EQ(listed(store),
        (QStringList {QStringLiteral("1:7 "), QStringLiteral("2:286 "), QStringLiteral("18:10 kept"), QStringLiteral("26:227 "),
            QStringLiteral("114:6 ")}));
    // AddBookmark applies the same range as the import and refuses 1:8.
    EXPECT_THROW(store.AddBookmark({1, 8, QString()}), Error);
}

// Rows another program wrote into User.db that name no ayah are never
// listed, by the store or by the bookmarks step, and break nothing else.
TEST(UserStore, RowsNamingNoAyahAreLeftOutOfTheList)
{
    TestFolder folder;
    UserStore(folder.path()).AddBookmark({2, 2, QStringLiteral("kept")});
    {
        // Rows written straight into User.db's tables, past the store's checks, as another program
        // could.
        nurivox::db::Connection raw(folder.file(QStringLiteral("User.db")), nurivox::db::Connection::Mode::ReadWriteCreate);
        // Out of range, zero, past a surah's end, fractional, text, a huge real and negative
        // values, plus a position whose surah is 1e300.
        raw.Execute(QStringLiteral("INSERT INTO Bookmark (SurahNo, AyahNo, Note) VALUES (999, 999, 'a'), (0, 0, 'b'), (1, 8, 'c'), "
                                   "(2, 2.5, 'd'), ('two', 1, 'e'), (1e300, 1, 'f'), (-5, 3, 'g'), (3, 'x', 'h'), (114, 7, 'i');"
                                   "INSERT INTO Position (Id, Command, SurahNo, AyahNo) VALUES (1, '__Surah = 1', 1e300, 1);"));
    }
    UserStore store(folder.path());
    // Only the row the store wrote itself is listed.
    EXPECT_EQ(listed(store), QStringList {QStringLiteral("2:2 kept")});
    // The position row names no ayah, so it reads as no position at all.
    EXPECT_EQ(store.LastPosition(), std::nullopt);
    QList<QByteArray> said;
    // bookmark:3 prints no bookmark line of its own; the first listing gives 2:2 and the second
    // gives 1:3 before 2:2, and no error line appears for the bad rows.
    for (const QByteArray& line : runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("bookmarks"),
                                             QStringLiteral("bookmark:3"), QStringLiteral("bookmarks")})
                                      .split('\n'))
        if (line.startsWith("bookmark: ") || line.startsWith("error: "))
            said << line;
    EXPECT_EQ(said, (QList<QByteArray> {"bookmark: 2:2 | kept", "bookmark: 1:3 | ", "bookmark: 2:2 | kept"}));
}

// A document of the bookmarks of many ayahs (an ayah named twice counts twice).
QByteArray manyBookmarks(int count)
{
    // The ayah cycles through 1 to 286 of surah 2, so entry 287 names 2:1 again: 10001 entries
    // name only 286 different ayahs.
    QByteArray json = R"({"bookmarks": [)";
    for (int i = 0; i < count; ++i)
        json += (i > 0 ? "," : "") + QStringLiteral(R"({"surah": 2, "ayah": %1})").arg(1 + i % 286).toUtf8();
    return json + "]}";
}

// More than ManyBookmarks bookmarks in one file are added only when the
// reader says so, asked before anything is written.
TEST(UserStore, AnImportOfManyBookmarksAsksFirstAndNoAddsNothing)
{
    // No entry meets a note of the store, so only the question about many bookmarks may be asked.
    const auto never = [](int) -> UserStore::NoteChoice {
        ADD_FAILURE() << "no note is asked about";
        return UserStore::NoteChoice::KeepMine;
    };
    QTemporaryDir dir;
    UserStore store(dir.path());
    store.AddBookmark({1, 1, QStringLiteral("kept")});
    QList<int> asked;
    // 10001 entries are more than the limit, so the callback is asked with the count read;
    // answering false declines.
    const UserStore::BookmarkImport declined = store.ImportBookmarks(manyBookmarks(10001), never, [&](int read) {
        asked << read;
        EXPECT_EQ(store.Bookmarks().size(), 1) << "nothing is written before the answer";
        return false;
    });
    EXPECT_EQ(asked, QList<int> {10001});
    // A declined import is reported as such, not thrown, and adds nothing.
    EXPECT_TRUE(declined.declined);
    EXPECT_EQ(declined.added, 0);
    EXPECT_EQ(listed(store), QStringList {QStringLiteral("1:1 kept")});

    // Taken, the 10001 entries add 286 new ayahs; with 1:1 the store then holds 287.
    const UserStore::BookmarkImport taken = store.ImportBookmarks(manyBookmarks(10001), never, [](int) { return true; });
    EXPECT_FALSE(taken.declined);
    EXPECT_EQ(taken.added, 286);
    EXPECT_EQ(store.Bookmarks().size(), 287);
    // 10000 entries do not reach the question; all are already there, and each repeat of an ayah
    // counts again, so unchanged is 10000. Below, replacing every `"ayah": 1}` with ayah 0 must
    // throw from the entry check before the question is asked.
    EXPECT_EQ(store.ImportBookmarks(manyBookmarks(10000), never, neverMany).unchanged, 10000) << "ten thousand are not many";
    // A bad entry is refused before anyone is asked.
    EXPECT_THROW(store.ImportBookmarks(manyBookmarks(10001).replace(R"("ayah": 1})", R"("ayah": 0})"), never, neverMany), Error);
}

// nurivox-cli has no one to ask: a file of many bookmarks is refused unless the step says :many.
TEST(UserStore, TheImportStepTakesManyBookmarksOnlyWhenToldTo)
{
    TestFolder folder;
    QTemporaryDir files;
    // A file of 10001 bookmarks to import from the command line, where no one can be asked.
    const QString many = files.filePath(QStringLiteral("many.json"));
    QFile file(many);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(manyBookmarks(10001));
    file.close();
    QList<QByteArray> said;
    // Without :many the step prints an error and adds nothing, so the listing that follows prints
    // no bookmark line; with :theirs:many it reads 10001 and adds 286, and the other 9715 (10001
    // minus 286) count as already there.
    for (const QByteArray& line :
        runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("import-bookmarks:") + many, QStringLiteral("bookmarks"),
                   QStringLiteral("import-bookmarks:") + many + QStringLiteral(":theirs:many")})
            .split('\n'))
        if (line.startsWith("message: ") || line.startsWith("error: ") || line.startsWith("bookmark: "))
            said << line;
    EXPECT_EQ(said,
        (QList<QByteArray> {"error: the file " + many.toUtf8() + " holds 10001 bookmarks, more than 10000: add :many to import them all",
            "message: 64 | .:: Nurivox ::. Bookmarks | 10001 bookmark(s) read from " + many.toUtf8()
                + ": 286 new, 9715 already there. -> ok"}));
}

// A full disk keeps nothing new and loses nothing: User.db is either not
// there or a whole store with what it held, and the next start works.
TEST(UserStore, AFullDiskLeavesNoEmptyOrHalfWrittenStoreAndTheNextStartWorks)
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("User.db"));
    {
        RecordingUi ui;
        TestReader reader(folder.path(), ui);
        reader->LoadReader();
        // While `full` exists neither the bookmark nor the zoom can be kept, and each step throws.
        const FileSizeLimit full(0);
        EXPECT_THROW(reader->bookmarks().Add(QStringLiteral("2")), Error);
        EXPECT_THROW(reader->preferences().Zoom(QStringLiteral("in")), Error);
    }
    // The store that could not be made must leave no User.db, not even an empty file.
    EXPECT_FALSE(QFileInfo::exists(path)) << "a store that could not be made leaves no file; it has " << QFileInfo(path).size() << " bytes";
    {
        RecordingUi ui;
        TestReader reader(folder.path(), ui);
        // With the limit gone the next start loads, and the bookmark and zoom below are written
        // into a new store.
        ASSERT_NO_THROW(reader->LoadReader());
        reader->bookmarks().Add(QStringLiteral("2"));
        reader->preferences().Zoom(QStringLiteral("in"));
        // The store cannot grow: what is written fits in its pages or is not kept.
        const FileSizeLimit full(QFileInfo(path).size());
        for (int i = 1; i <= 5; ++i) {
            try {
                // Five bookmarks with 5000-character notes, each followed by a zoom in; any that
                // throws must name the store's path.
                reader->bookmarks().Add(QString::number(i), QString(5000, u'n'));
                reader->preferences().Zoom(QStringLiteral("in"));
            } catch (const Error& e) {
                EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            }
        }
    }
    {
        // SQLite's integrity_check answers "ok" in its first row when the database file is whole.
        nurivox::db::Connection check(path);
        nurivox::db::Statement integrity(check.handle(), QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(integrity.step());
        EXPECT_EQ(integrity.column(0, false).toString(), QStringLiteral("ok"));
    }
    RecordingUi ui;
    TestReader reader(folder.path(), ui);
    ASSERT_NO_THROW(reader->LoadReader());
    // Exactly one zoom is given at the start, at least 1.1, which is the zoom kept before the
    // limit.
    ASSERT_EQ(ui.zooms.size(), 1);
    EXPECT_GE(ui.zooms.first(), 1.1) << "the zoom kept before the disk filled";
    QStringList places;
    for (const auto& [surah, ayah] : reader->bookmarks().Places())
        places << QStringLiteral("%1:%2").arg(surah).arg(ayah);
    // AyahRef 2 is 1:2, the bookmark added before the limit was set, and it must still be listed.
    EXPECT_TRUE(places.contains(QStringLiteral("1:2"))) << places.join(u' ').toStdString();
}

// What the log says of User.db.
QStringList saidOfTheStore;
// Installed as Qt's message handler around one start; keeps each logged message that mentions
// User.db.
void keepWhatIsSaidOfTheStore(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("User.db")))
        saidOfTheStore << message;
}

// A User.db left empty (as a failed making did) or damaged does not stop the
// start: an empty one is made a store again, a damaged one is left as it is,
// said once in the log, and says why it cannot be used when something is to be kept.
TEST(UserStore, AnEmptyOrDamagedStoreDoesNotStopTheStart)
{
    // An empty User.db and one of 4096 bytes that are no database.
    for (const QByteArray& content : {QByteArray(), QByteArray(4096, 'x')}) {
        SCOPED_TRACE(content.size());
        TestFolder folder;
        folder.write(QStringLiteral("User.db"), content);
        RecordingUi ui;
        TestReader reader(folder.path(), ui);
        saidOfTheStore.clear();
        // The handler is set only around LoadReader and then put back, so only that start's
        // messages are collected.
        const QtMessageHandler before = qInstallMessageHandler(keepWhatIsSaidOfTheStore);
        EXPECT_NO_THROW(reader->LoadReader());
        qInstallMessageHandler(before);
        // An empty file is made a store without a word in the log; the damaged one is logged once.
        EXPECT_EQ(saidOfTheStore.size(), content.isEmpty() ? 0 : 1) << saidOfTheStore.join(u'\n').toStdString();
        EXPECT_FALSE(ui.pages.isEmpty()) << "the first page is shown";
        if (content.isEmpty()) {
            // The remade store takes a bookmark, listed at 1:2.
            reader->bookmarks().Add(QStringLiteral("2"));
            EXPECT_EQ(reader->bookmarks().Places(), (QList<std::pair<int, int>> {{1, 2}}));
        } else {
            try {
                // Adding to the damaged store throws with its path in the message, and the file's
                // bytes are left exactly as written.
                reader->bookmarks().Add(QStringLiteral("2"));
                ADD_FAILURE() << "kept in a damaged store";
            } catch (const Error& e) {
                EXPECT_TRUE(e.message().contains(folder.file(QStringLiteral("User.db")))) << e.message().toStdString();
            }
            EXPECT_EQ(folder.read(QStringLiteral("User.db")), content) << "left as it is";
        }
    }
}

TEST(UserStore, AFileThatIsNotOursIsNeverTakenForIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("User.db"));
    {
        nurivox::db::Connection other(path, nurivox::db::Connection::Mode::ReadWriteCreate);
        // A real SQLite database, but with a table of another layout; opening must fail as
        // Damaged, naming the path.
        other.Execute(QStringLiteral("CREATE TABLE Store (Mark TEXT, Version INTEGER); INSERT INTO Store VALUES ('another program', 1);"));
    }
    try {
        UserStore store(folder.path());
        ADD_FAILURE() << "another program's database was taken";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::Damaged);
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }

    QFile text(path);
    // The same file overwritten with bytes that are no database, which gives a File error with its
    // own message prefix.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write(QByteArray(4096, 'x'));
    text.close();
    try {
        UserStore store(folder.path());
        ADD_FAILURE() << "a text file was taken";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::File);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("the user store %1 cannot be used: ").arg(path))) << e.message().toStdString();
    }
}

TEST(UserStore, BookmarkStepsKeepTheirAyahsAcrossRunsAndSayWhatCannotBeDone)
{
    TestFolder folder;
    // Keeps only the bookmark and error lines of a run's output.
    const auto bookmarkLines = [](const QByteArray& out) {
        QList<QByteArray> lines;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("bookmark: ") || line.startsWith("error: "))
                lines << line;
        return lines;
    };
    EXPECT_EQ(bookmarkLines(runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("bookmarks")})), QList<QByteArray>())
        << "a fresh folder has none";
    // Steps go on after a failing one: removing 1:3, which has no bookmark, an ayah the content
    // does not have and a reference that is no number each print an error, while the two bookmarks
    // are added silently.
    EXPECT_EQ(bookmarkLines(runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("bookmark:5"), QStringLiteral("bookmark:2"),
                  QStringLiteral("unbookmark:3"), QStringLiteral("bookmark:6"), QStringLiteral("bookmark:two")})),
        (QList<QByteArray> {
            "error: 1:3 has no bookmark", "error: the Quran has no ayah 6", "error: the AyahRef 'two' is not a whole number"}));
    // The next run finds them, in Quran order.
    EXPECT_EQ(bookmarkLines(runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("bookmarks"), QStringLiteral("unbookmark:2"),
                  QStringLiteral("bookmarks")})),
        (QList<QByteArray> {"bookmark: 1:2 | ", "bookmark: 2:2 | ", "bookmark: 2:2 | "}));
}

// nurivox-cli's import: the notes' word as the step gives it (ours kept unless it says otherwise), and one line saying what it did.
TEST(UserStore, TheImportStepKeepsOurNotesUnlessToldAndSaysWhatItDid)
{
    TestFolder folder;
    QTemporaryDir files;
    const QString theirs = files.filePath(QStringLiteral("theirs.json"));
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2:2 with another note than ours, and 36:58 that the folder does not have.
    file.write(R"({"bookmarks": [{"surah": 2, "ayah": 2, "note": "theirs"}, {"surah": 36, "ayah": 58, "note": "peace"}]})");
    file.close();
    UserStore(folder.path()).AddBookmark({2, 2, QStringLiteral("mine")});
    const auto lines = [](const QByteArray& out) {
        QList<QByteArray> said;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("message: ") || line.startsWith("error: ") || line.startsWith("bookmark: "))
                said << line;
        return said;
    };
    // Every import line starts with the number of entries read and the file's path.
    const QByteArray prefix = "message: 64 | .:: Nurivox ::. Bookmarks | 2 bookmark(s) read from " + theirs.toUtf8();
    // By default our 2:2 note is kept; a differing note is counted neither as new nor as already
    // there, but in a sentence of its own.
    EXPECT_EQ(lines(runCli(
                  {QStringLiteral("--folder"), folder.path(), QStringLiteral("import-bookmarks:") + theirs, QStringLiteral("bookmarks")})),
        (QList<QByteArray> {prefix + ": 1 new, 0 already there. 1 note(s) of yours kept as they were. -> ok", "bookmark: 2:2 | mine",
            "bookmark: 36:58 | peace"}));
    // :join makes "mine / theirs"; the following :theirs finds that note already ending in the
    // file's, so both entries count as already there and the note stays joined.
    EXPECT_EQ(
        lines(runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("import-bookmarks:") + theirs + QStringLiteral(":join"),
            QStringLiteral("import-bookmarks:") + theirs + QStringLiteral(":theirs"), QStringLiteral("bookmarks")})),
        (QList<QByteArray> {prefix + ": 0 new, 1 already there. 1 note(s) of yours joined with the file's. -> ok",
            prefix + ": 0 new, 2 already there. -> ok", "bookmark: 2:2 | mine / theirs", "bookmark: 36:58 | peace"}))
        << "a note that already ends in the file's is the same";
    // Another word after the colon is part of the file's name.
    EXPECT_EQ(
        lines(runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("import-bookmarks:") + theirs + QStringLiteral(":all")})),
        (QList<QByteArray> {"error: the file " + theirs.toUtf8() + ":all cannot be read: No such file or directory"}));
}

TEST(UserStore, TheZoomIsKeptAndGivenAgainAtTheNextStartAndAFreshFolderGetsNoStore)
{
    TestFolder folder;
    {
        RecordingUi ui;
        TestReader reader(folder.path(), ui);
        reader->LoadReader();
        // Loading alone gives no zoom and makes no User.db; the store is made only when something
        // is kept.
        EXPECT_TRUE(ui.zooms.isEmpty()) << "a fresh folder starts as it always did";
        EXPECT_FALSE(UserStore::ExistsIn(folder.path())) << "and gets no store of its own";
        reader->preferences().Zoom(QStringLiteral("in"));
        reader->preferences().Zoom(QStringLiteral("in"));
        reader->preferences().Zoom(QStringLiteral("out"));
        // A direction other than in, out or reset is refused.
        EXPECT_THROW(reader->preferences().Zoom(QStringLiteral("sideways")), Error);
        for (int i = 0; i < 30; ++i)
            reader->preferences().Zoom(QStringLiteral("in"));
        // In, in, out gives 1.1, 1.2, 1.1; then the 30 ins rise by 0.1 up to 1.5 and by larger
        // steps above it, reaching 3.0 at the eleventh, and each later call reports 3.0 again: 3
        // plus 30 values.
        EXPECT_EQ(ui.zooms,
            (QList<double> {1.1, 1.2, 1.1, 1.2, 1.3, 1.4, 1.5, 1.7, 1.9, 2.1, 2.3, 2.5, 2.8, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0,
                3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0}));
        // Reset and then out leaves 0.9, the only zoom given at the next start.
        reader->preferences().Zoom(QStringLiteral("reset"));
        reader->preferences().Zoom(QStringLiteral("out"));
    }
    RecordingUi ui;
    TestReader reader(folder.path(), ui);
    reader->LoadReader();
    EXPECT_EQ(ui.zooms, QList<double> {0.9}) << "the zoom comes back at the start";
    EXPECT_TRUE(ui.themes.isEmpty()) << "no theme was chosen";
}

TEST(UserStore, TheThemeAndTheSpeedAreKeptAndGivenAgainAtTheNextStart)
{
    TestFolder folder;
    {
        RecordingUi ui;
        TestReader reader(folder.path(), ui);
        reader->LoadReader();
        reader->preferences().SetTheme(QStringLiteral("dark"));
        EXPECT_THROW(reader->preferences().SetTheme(QStringLiteral("blue")), Error);
        // Speeds below 0.5 or above 1.5 are refused, as are words, an empty text and "nan"; none
        // of them reaches the ui.
        for (const char* wrong : {"0.4", "1.6", "fast", "", "nan"})
            EXPECT_THROW(reader->preferences().SetSpeed(QLatin1String(wrong)), Error) << wrong;
        // 1.25 is the one rate the ui is given, and dark the one theme, since the refused calls
        // reported nothing.
        reader->preferences().SetSpeed(QStringLiteral("1.25"));
        EXPECT_EQ(ui.rates, QList<double> {1.25});
        EXPECT_EQ(ui.themes, QList<nurivox::Ui::Theme> {nurivox::Ui::Theme::Dark});
    }
    RecordingUi ui;
    TestReader reader(folder.path(), ui);
    reader->LoadReader();
    // The next start gives back the kept theme and speed once each.
    EXPECT_EQ(ui.themes, QList<nurivox::Ui::Theme> {nurivox::Ui::Theme::Dark}) << "the theme comes back at the start";
    EXPECT_EQ(ui.rates, QList<double> {1.25}) << "and the speed";
}

} // namespace
