// A file replaced whole: the new bytes or the old file, never half of one, and
// never written through a link.
#include "filesizelimit.h"
#include "platform/error/error.h"
#include "platform/file/replacingfile.h"
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace nurivox;
using namespace nurivox::file;

namespace {

// Reads the whole file at path; a file that cannot be opened reads as "(none)", so a test can
// compare a missing file's content before and after without a separate check that it exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// Writes bytes straight to path, not through ReplacingFile, to set up an old file; as ASSERT_TRUE
// sits in a void helper, a failed open ends only this helper and the test goes on without the
// file.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What a folder holds, hidden files included: a temporary file left behind shows here.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs write and returns the message of the nurivox::Error it throws, checking on the way that its
// kind is File; a write that throws nothing gives "(no failure)", which matches no expected
// message, and any other exception passes out of here.
QString failureOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::File);
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

TEST(ReplacingFile, WritesAWholeFileAndReplacesTheOldOneLeavingNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    WriteWhole(path, "first");
    EXPECT_EQ(readAll(path), QByteArray("first"));

    // One ReplacingFile takes the content in several writes, and only commit makes them the file.
    ReplacingFile file(path);
    file.write("sec");
    file.write("ond, in pieces");
    // The pieces written so far go somewhere other than the target, which still reads "first".
    EXPECT_EQ(readAll(path), QByteArray("first")) << "the old file stands until the commit";
    file.commit();
    EXPECT_EQ(readAll(path), QByteArray("second, in pieces"));
    // The listing after commit holds page.htm alone, so nothing written on the way stays beside
    // it.
    EXPECT_EQ(entries(dir.path()), QStringList {QStringLiteral("page.htm")});
}

TEST(ReplacingFile, APrivateFileIsReadableByItsOwnerAloneAndASharedOneByAll)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret"));
    const QString shared = dir.filePath(QStringLiteral("shared"));
    WriteWhole(secret, "password", Access::Private);
    WriteWhole(shared, "page");
    // The group and other bits; masking with these and the owner's read and write bits keeps
    // execute and any other bits out of the comparison.
    const QFileDevice::Permissions others
        = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFileInfo(secret).permissions() & (others | QFileDevice::ReadOwner | QFileDevice::WriteOwner),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A shared file is read and write for its owner and read only for group and others.
    EXPECT_EQ(QFileInfo(shared).permissions() & (others | QFileDevice::ReadOwner | QFileDevice::WriteOwner),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

TEST(ReplacingFile, AFileDroppedWithoutCommitLeavesTheOldOneAndNoTrace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.htm"));
    put(path, "old");
    {
        // Ending this scope destroys the ReplacingFile without a commit, which must leave "old"
        // and no other entry in the folder.
        ReplacingFile file(path);
        file.write("new");
    }
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_EQ(entries(dir.path()), QStringList {QStringLiteral("list.htm")});
}

// Each failure keeps what was at the target and says the system's reason.
TEST(ReplacingFile, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString path;
        const char* reason;
        std::function<void()> prepare;
        rlim_t sizeLimit; // 0: none
    };
    const QString kept = dir.filePath(QStringLiteral("kept.htm"));
    const QString folder = dir.filePath(QStringLiteral("a folder"));
    // Only the first case sets a limit: 4096 bytes is below the 10,000 written, so it fails on
    // size, while the other two fail on their path.
    const Case cases[] = {
        {"a file too large", kept, "File too large", [&] { put(kept, "the good page"); }, 4096},
        {"a folder that is not there", dir.filePath(QStringLiteral("missing/page.htm")), "No such file or directory", [] {}, 0},
        {"a folder in the file's place", folder, "Is a directory", [&] { QDir().mkdir(folder); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // prepare runs before the snapshot, so the entries and content recorded as "before"
        // include what it made, such as the folder in the third case.
        c.prepare();
        const QStringList before = entries(dir.path());
        const QByteArray old = readAll(c.path);
        const QString message = failureOf([&] {
            // The limit is made inside the lambda, so it holds only while WriteWhole runs; its
            // destructor restores the old limit and SIGXFSZ handler before the checks below read
            // any file.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit > 0)
                limit.emplace(c.sizeLimit);
            WriteWhole(c.path, QByteArray(10'000, 'x'));
        });
        // For example the third case must say "cannot write <dir>/a folder: Is a directory".
        EXPECT_EQ(message, QStringLiteral("cannot write %1: %2").arg(c.path, QLatin1String(c.reason)));
        EXPECT_EQ(readAll(c.path), old);
        EXPECT_EQ(entries(dir.path()), before) << "no temporary file is left";
    }
    // The failed write left the folder in the file's place standing as a folder.
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(ReplacingFile, ALinkAtTheTargetIsReplacedAndWhatItPointsToStaysAsItWas)
{
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    const QString path = dir.filePath(QStringLiteral("Nurivox.ini"));
    put(notes, "my notes");
    // path becomes a symbolic link to notes, the case in which a write must not go through the
    // link.
    ASSERT_TRUE(QFile::link(notes, path));

    WriteWhole(path, "settings", Access::Private);
    EXPECT_EQ(readAll(notes), QByteArray("my notes"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readAll(path), QByteArray("settings"));
}

TEST(PutInPlace, AFinishedFileTakesThePlaceOfTheOldOneOrOfALinkAndAMissingOneSaysWhy)
{
    QTemporaryDir dir;
    const QString part = dir.filePath(QStringLiteral("001001.mp3.part"));
    const QString path = dir.filePath(QStringLiteral("001001.mp3"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.mp3"));
    put(elsewhere, "someone else's");
    ASSERT_TRUE(QFile::link(elsewhere, path));
    put(part, "recitation");

    // PutInPlace returns an empty string on success and the system's reason otherwise.
    EXPECT_EQ(PutInPlace(part, path), QString());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readAll(path), QByteArray("recitation"));
    EXPECT_EQ(readAll(elsewhere), QByteArray("someone else's"));
    // The part file is gone after the move.
    EXPECT_FALSE(QFileInfo::exists(part));

    // A second call finds no part file, says why, and leaves the content placed by the first call.
    EXPECT_EQ(PutInPlace(part, path), QStringLiteral("No such file or directory"));
    EXPECT_EQ(readAll(path), QByteArray("recitation"));
}

} // namespace

TEST(ReplacingFile, AFileSystemIsSyncedThroughAFolderOnItAndAMissingFolderSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty string says the sync of the folder's file system succeeded.
    EXPECT_EQ(nurivox::file::SyncFileSystemOf(dir.path()), QString());
    const QString missing = nurivox::file::SyncFileSystemOf(dir.filePath(QStringLiteral("gone")));
    // Either wording is taken as the reason for a missing folder.
    EXPECT_TRUE(missing.contains(QStringLiteral("No such file")) || missing.contains(QStringLiteral("not found"))) << missing.toStdString();
}
