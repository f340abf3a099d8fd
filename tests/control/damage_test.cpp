// A damaged or locked database is reported, never shown as an empty result.
#include "programcopy.h"
#include "recordingui.h"

#include "errorkind.h"
#include "startup/startup.h"
#include "testreader.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace nurivox;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, so a missing Main.htm fails the comparisons rather
    // than crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 1 MiB of zeros in the middle of the file: the catalogue and surah 1 are
// still readable, the rows a whole-Quran search scans are not.
void damage(const QString& database)
{
    QFile f(database);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(f.size() / 2));
    // The 1 << 20 zero bytes overwrite the file from its middle onward and grow it if less than 1
    // MiB remains.
    f.write(QByteArray(1 << 20, '\0'));
}

TEST(Damage, ASearchOverDamagedRowsIsReportedAndThePageOnShowStays)
{
    ProgramCopy folder;
    const QString database = folder.path() + QStringLiteral("/DIC.DAT");
    damage(database);
    RecordingUi ui;
    TestReader reader(folder.path(), ui);
    reader->LoadReader();
    // Main.htm is read before the search so the test can prove the search leaves it as it was.
    const QByteArray shown = readFile(folder.path() + QStringLiteral("/Main.htm"));
    ASSERT_FALSE(shown.isEmpty());
    ui.pages.clear();

    reader->HandleCommand(QStringLiteral("__Search_EN = *mercy"));
    // A single failure names the database path and SQLite's "malformed" text.
    ASSERT_EQ(ui.failures.size(), 1) << "the damage is reported";
    EXPECT_TRUE(ui.failures.first().contains(database)) << ui.failures.first().toStdString();
    EXPECT_TRUE(ui.failures.first().contains(QStringLiteral("malformed"))) << ui.failures.first().toStdString();
    EXPECT_TRUE(ui.pages.isEmpty()) << "no page was shown";
    EXPECT_EQ(readFile(folder.path() + QStringLiteral("/Main.htm")), shown);

    // nurivox-cli prints it as the step's error.
    QProcess cli;
    cli.start(QStringLiteral(NURIVOX_CLI), {QStringLiteral("--folder"), folder.path(), QStringLiteral("__Search_EN = *mercy")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    // The program still exits with 0. The error is printed as the step's outcome, and no "0/0" hit
    // count is printed in its place.
    EXPECT_EQ(cli.exitCode(), 0);
    const QByteArray out = cli.readAllStandardOutput();
    EXPECT_TRUE(out.contains("\nerror: the database " + database.toUtf8() + " cannot be used: database disk image is malformed\n"))
        << out.constData();
    EXPECT_FALSE(out.contains("0/0"));
}

TEST(Damage, AnotherProgramsLockIsWaitedForThenNamed)
{
    ProgramCopy folder;
    const QString database = folder.path() + QStringLiteral("/DIC.DAT");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database.toUtf8().constData(), &other), SQLITE_OK);
    // The second connection holds an exclusive transaction, which keeps the database locked until
    // the rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Options options;
    Catalogue state;
    try {
        Main(options, state, folder.path());
        FAIL() << "started on a locked database";
    } catch (const Error& e) {
        // Main reports Busy only after waiting, and the message names the file.
        EXPECT_EQ(e.kind(), Error::Kind::Busy);
        EXPECT_EQ(e.message(), QStringLiteral("the database %1 is in use by another program (database is locked)").arg(database));
    }
    // Releasing the lock lets the second Main open the same database.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Once the other program lets go, the reader opens it.
    Catalogue again;
    EXPECT_NO_THROW(Main(options, again, folder.path()));
}

} // namespace
