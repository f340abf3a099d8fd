// A page that cannot be written leaves the page that was there, and a page is
// never written anywhere but in the program folder.
#include "errorkind.h"
#include "filesizelimit.h"
#include "recordingui.h"
#include "render/pagefile.h"
#include "testfolder.h"
#include "testreader.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

// Every file whose name holds Main, hidden and system files included, so any extra page file left
// beside Main.htm shows up.
QStringList pageFilesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*Main*")}, QDir::Files | QDir::Hidden | QDir::System);
}

TEST(PageWrite, AFailedWriteKeepsTheOldPageWholeAndSaysWhy)
{
    TestFolder folder;
    // Writes a small page the normal way, giving known bytes that the failed writes below must
    // leave in place.
    PageFilePath(folder.path(), QStringLiteral("the good page"), QStringLiteral("Main.htm"));
    const QByteArray good = folder.read(QStringLiteral("Main.htm"));

    // Larger than the write buffer and smaller than it: the failure shows in
    // the middle of the page or only when the last piece goes out.
    for (const qsizetype length : {qsizetype(200'000), qsizetype(3'000)}) {
        SCOPED_TRACE(length);
        QString message;
        {
            // Files may grow to 4096 bytes only inside this block; at two bytes a character even
            // 3'000 characters come to 6'000 bytes, so both writes must fail.
            FileSizeLimit limit(4096);
            PageFileWriter file(folder.path(), QStringLiteral("Main.htm"));
            file.Write(QString(length, u'x'));
            try {
                // The failure must surface at Commit; if nothing is thrown the message stays empty
                // and the check below fails.
                file.Commit();
            } catch (const Error& e) {
                EXPECT_EQ(e.kind(), Error::Kind::File);
                message = e.message();
            }
        }
        // Checked only once the writer and the limit have left scope; the message names the full
        // path and the system's reason.
        EXPECT_EQ(message, QStringLiteral("cannot write the page %1/Main.htm: File too large").arg(folder.path()));
        EXPECT_EQ(folder.read(QStringLiteral("Main.htm")), good);
        EXPECT_EQ(pageFilesIn(folder.path()), QStringList {QStringLiteral("Main.htm")}) << "no temporary file is left";
    }
}

TEST(PageWrite, ACommandWhosePageCannotBeWrittenIsReportedOnceAndThePageOnShowStays)
{
    TestFolder folder;
    RecordingUi ui;
    TestReader reader(folder.path(), ui);
    reader->LoadReader();
    const QByteArray shown = folder.read(QStringLiteral("Main.htm"));
    // The search page must need more than the 1024 bytes allowed below, or the command would
    // succeed and show nothing.
    ASSERT_GT(shown.size(), 1024);
    // Forgets the start-up page so only pages from the failing command are counted.
    ui.pages.clear();
    {
        FileSizeLimit limit(1024);
        // The failure reaches the ui's failures, not the test as an exception.
        reader->HandleCommand(QStringLiteral("__Search_EN = *the"));
    }
    ASSERT_EQ(ui.failures.size(), 1);
    EXPECT_TRUE(ui.failures.first().startsWith(QStringLiteral("cannot write the page %1/Main.htm: ").arg(folder.path())))
        << ui.failures.first().toStdString();
    EXPECT_TRUE(ui.pages.isEmpty()) << "no page was shown";
    EXPECT_EQ(folder.read(QStringLiteral("Main.htm")), shown);

    // Once there is room again, the same command writes its page.
    reader->HandleCommand(QStringLiteral("__Search_EN = *the"));
    // The earlier failure is not reported again, and one page is shown now.
    EXPECT_EQ(ui.failures.size(), 1);
    EXPECT_EQ(ui.pages.size(), 1);
}

TEST(PageWrite, ALinkInThePagesPlaceIsReplacedNeverWrittenThrough)
{
    TestFolder folder;
    const QString outside = folder.file(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString program = folder.file(QStringLiteral("outside/program"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString notes = outside + QStringLiteral("/notes.txt");
    QFile note(notes);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("my notes");
    note.close();
    // Main.htm in the program folder becomes a relative link to notes.txt one level up, outside
    // the program folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("../notes.txt"), program + QStringLiteral("/Main.htm")));

    PageFilePath(program, QStringLiteral("a page"), QStringLiteral("Main.htm"));
    QFile kept(notes);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("my notes"));
    const QFileInfo page(program + QStringLiteral("/Main.htm"));
    EXPECT_FALSE(page.isSymLink());
    EXPECT_TRUE(page.isFile());
    // Two marker bytes plus the six characters of "a page" at two bytes each: 14.
    EXPECT_EQ(page.size(), 2 + 2 * 6);
}

} // namespace
