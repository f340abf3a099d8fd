/*
 * Tests the reader's start-up and the three command-line programs against a test folder. Main is
 * run in-process to check the catalogue read and selection reset, the recordset lookup, and every
 * way the credentials or the database can be wrong. nurivox-cli, the reader and nurivox-builddb
 * are run as child processes to check exit codes, one-line error reports, help and version output,
 * and that a failed build or refresh leaves the folder's bytes unchanged. Most cases spoil one
 * file of a fresh TestFolder and expect the message to name it without showing a secret.
 */
#include "testfolder.h"

#include "platform/error/error.h"
#include "startup/schema.h"
#include "startup/startup.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace nurivox;

namespace {

// The user and passwords the cases below write into settings files. The cases expect the test
// folder to accept exactly these, and check that no failure message repeats either password.
const QByteArray DemoUser = "TPX_Byfnc";
const QByteArray DemoPassword = "Ynokggppju@hqxr";
const QByteArray DemoDatabasePassword = "TO@pjmzSiwurzxwrn";

// A file of content in folder, outside any program folder; its path.
QString writtenFile(const QTemporaryDir& folder, const char* name, const QByteArray& content)
{
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile f(path);
    // EXPECT rather than ASSERT, so a file that cannot be opened still returns its path and the
    // caller fails on what it reads.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
    f.write(content);
    return path;
}

// Zeros over `length` bytes of the file from `offset`, as a failing disk leaves them.
void overwrite(const QString& path, qint64 offset, qint64 length)
{
    QFile f(path);
    // Opened for reading and writing, so nothing is truncated: bytes outside the range stay and
    // the length is kept unless the range runs past the end.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    f.write(QByteArray(length, '\0'));
}

QByteArray settings(const QByteArray& user, const QByteArray& password, const QByteArray& dbPassword)
{
    // The workgroup file is given relative to the program folder, at the path where the other
    // tests find TestFolder's copy.
    return "[Database]\nUserID=" + user + "\nPassword=" + password + "\nDatabasePassword=" + dbPassword
        + "\nSystemDatabase=Fonts/790625.rla\n";
}

TEST(Startup, ResetsSelectionsAfterReadingTheCatalogue)
{
    TestFolder folder;
    {
        // The previous run switched master 4 on at slot 3.
        db::Connection c(folder.file(QStringLiteral("DIC.DAT")));
        // The connection lives only inside this block, so it is closed before Main opens the
        // database.
        c.Execute(QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = True, SortOrderUser = 3 WHERE MasterID = 4"));
    }
    Options options;
    Catalogue state;
    // The trailing slash is dropped: AppFolder holds the cleaned path.
    Main(options, state, folder.path() + QStringLiteral("/"));
    EXPECT_EQ(options.AppFolder, QDir::cleanPath(folder.path()));

    // The catalogue was read before the reset and still shows the old choice.
    EXPECT_EQ(
        LookupField(state.MastersRecordset, QStringLiteral("MasterID"), QStringLiteral("4"), QStringLiteral("UserSelection")).toString(),
        QStringLiteral("True"));
    // LookupField leaves the recordset on the row it found, master 4, so this field is that
    // master's type.
    EXPECT_EQ(state.MastersRecordset.Field(QStringLiteral("SysTerm_MasterTypeID")).toString(), QStringLiteral("TRANSLATION"));

    db::Recordset after;
    // Reading the masters afresh after start-up shows the reset: selection off and a user order of
    // 0.
    after.Open(schema::MastersStatement, *state.MainConnection);
    EXPECT_EQ(LookupField(after, QStringLiteral("MasterID"), QStringLiteral("4"), QStringLiteral("UserSelection")).toString(),
        QStringLiteral("False"));
    EXPECT_EQ(after.Field(QStringLiteral("SortOrderUser")).toString(), QStringLiteral("0"));
    // Statement M groups by type and orders by the user's order inside each.
    QStringList order;
    for (after.MoveFirst(); !after.Eof(); after.MoveNext())
        order << after.Field(QStringLiteral("MasterID")).toString();
    EXPECT_EQ(order, (QStringList {"1", "4", "2", "3", "5", "6"}));
}

TEST(Startup, LookupFieldFindsTheKeyWhateverRowWasCurrent)
{
    TestFolder folder;
    Options options;
    Catalogue state;
    Main(options, state, folder.path());
    db::Recordset& rs = state.MastersRecordset;
    // The recordset is moved past its last row first, so the lookup must search from the start
    // instead of from the current row.
    while (!rs.Eof())
        rs.MoveNext();
    // The key field is found whatever its case: masterid finds MasterID.
    EXPECT_EQ(
        LookupField(rs, QStringLiteral("masterid"), QStringLiteral("5"), QStringLiteral("Data")).toString(), QStringLiteral("/media/a"));
    EXPECT_EQ(rs.Field(QStringLiteral("Master")).toString(), QStringLiteral("Reciter A")) << "stays on the row found";
    EXPECT_EQ(
        LookupField(rs, QStringLiteral("MasterID"), QStringLiteral("1"), QStringLiteral("Master")).toString(), QStringLiteral("Arabic"));

    // A key no row has, even one with a quote in it, is a clear error of its own.
    for (const QString& key : {QStringLiteral("99"), QStringLiteral("Qari's")}) {
        // Both keys, including the one with a quote, must raise an Error of kind NoCurrentRow.
        // Reaching ADD_FAILURE means the lookup returned something.
        try {
            LookupField(rs, QStringLiteral("Master"), key, QStringLiteral("Data"));
            ADD_FAILURE() << "no error for " << key.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::NoCurrentRow);
        }
    }
}

// One way of spoiling a fresh folder, named, with the part of the failure message it must give.
struct CredentialCase {
    const char* name;
    std::function<void(const TestFolder&)> spoil;
    const char* expected; // part of the message
};

// Found by gtest through the argument's namespace, so a failing case is reported by its name
// instead of by its bytes.
void PrintTo(const CredentialCase& c, std::ostream* os)
{
    *os << c.name;
}

class CredentialFailure : public ::testing::TestWithParam<CredentialCase> { };

// Each case spoils the folder before start-up. No case may write to the database, and no case may
// leave a connection in the catalogue.
TEST_P(CredentialFailure, StopsWithAClearMessageAndLeavesTheDatabaseAlone)
{
    TestFolder folder;
    GetParam().spoil(folder);
    // Read after spoiling, so cases that change DIC.DAT themselves compare against their own
    // spoiled bytes.
    const QByteArray before = folder.read(QStringLiteral("DIC.DAT"));

    Options options;
    Catalogue state;
    try {
        Main(options, state, folder.path());
        FAIL() << "start-up went on";
    } catch (const nurivox::Error& e) {
        const QByteArray message = e.what();
        EXPECT_TRUE(message.contains(GetParam().expected)) << message.constData();
        // Neither demo password nor the wrong one some cases write may appear in the message.
        for (const QByteArray& secret : {DemoPassword, DemoDatabasePassword, QByteArray("wrong-secret")})
            EXPECT_FALSE(message.contains(secret)) << message.constData();
    }
    EXPECT_EQ(state.MainConnection, nullptr);
    EXPECT_EQ(folder.read(QStringLiteral("DIC.DAT")), before);
}

// The damaged-database cases treat 4096 bytes as a page. They blank the first page, zero ten pages
// from the fourth, cut the file to 40000 bytes or empty it. Each must be named as damaged with its
// own reason.
INSTANTIATE_TEST_SUITE_P(Each, CredentialFailure,
    ::testing::Values(CredentialCase {"NoFolder", [](const TestFolder& f) { QDir(f.path()).removeRecursively(); }, "does not exist"},
        CredentialCase {"FolderIsAFile",
            [](const TestFolder& f) {
                // The folder is replaced by an empty file of the same path.
                QDir(f.path()).removeRecursively();
                QFile file(f.path());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            },
            "is a file, not a folder"},
        CredentialCase {"NoDatabase", [](const TestFolder& f) { QFile::remove(f.file("DIC.DAT")); }, "DIC.DAT is missing"},
        CredentialCase {"NoSettingsFile", [](const TestFolder& f) { QFile::remove(f.file("Nurivox.ini")); }, "the settings file"},
        CredentialCase {"SettingsWithoutDatabasePassword",
            [](const TestFolder& f) { f.write("Nurivox.ini", "[Database]\nUserID=TPX_Byfnc\nPassword=Ynokggppju@hqxr\n"); },
            "has no [Database] DatabasePassword"},
        CredentialCase {"NoWorkgroupFile", [](const TestFolder& f) { QFile::remove(f.file("Fonts/790625.rla")); }, "the workgroup file"},
        CredentialCase {"UnknownUser",
            [](const TestFolder& f) { f.write("Nurivox.ini", settings("Somebody", DemoPassword, DemoDatabasePassword)); },
            "the user Somebody is not in the workgroup file"},
        CredentialCase {"WrongPassword",
            [](const TestFolder& f) { f.write("Nurivox.ini", settings(DemoUser, "wrong-secret", DemoDatabasePassword)); },
            "the password of user TPX_Byfnc is wrong"},
        CredentialCase {"WrongDatabasePassword",
            [](const TestFolder& f) { f.write("Nurivox.ini", settings(DemoUser, DemoPassword, "wrong-secret")); },
            "the database password of"},
        CredentialCase {
            "NotADatabase", [](const TestFolder& f) { f.write("DIC.DAT", QByteArray(4096, 'x')); }, "is not a Nurivox database"},
        CredentialCase {"DatabaseWithoutPasswordHash",
            [](const TestFolder& f) {
                // Dropping the table that holds the stored hash leaves a database that opens but
                // is not accepted as the reader's.
                db::Connection c(f.file("DIC.DAT"));
                c.Execute(QStringLiteral("DROP TABLE SY_Security_TAB"));
            },
            "is not a Nurivox database"},
        // A damaged database is named as damaged, with what is wrong with it.
        CredentialCase {"CutOffDatabase", [](const TestFolder& f) { QFile(f.file("DIC.DAT")).resize(40000); },
            "DIC.DAT is damaged (it is cut off: 40000 bytes of "},
        CredentialCase {"EmptyDatabase", [](const TestFolder& f) { f.write("DIC.DAT", QByteArray()); }, "DIC.DAT is damaged (it is empty)"},
        CredentialCase {"BlankFirstPage", [](const TestFolder& f) { overwrite(f.file("DIC.DAT"), 0, 4096); },
            "DIC.DAT is damaged (its first page is blank)"},
        CredentialCase {"BlankPagesInside", [](const TestFolder& f) { overwrite(f.file("DIC.DAT"), 3 * 4096, 10 * 4096); },
            "DIC.DAT is damaged (database disk image is malformed)"},
        // Files that are not regular files would be waited on for ever.
        CredentialCase {"WorkgroupFileIsAPipe",
            [](const TestFolder& f) {
                // A FIFO in place of the workgroup file. Opening it to read blocks until a writer
                // comes, so start-up has to check the file type before reading.
                QFile::remove(f.file("Fonts/790625.rla"));
                ASSERT_EQ(mkfifo(f.file("Fonts/790625.rla").toUtf8().constData(), 0600), 0);
            },
            "790625.rla is not a regular file"},
        CredentialCase {"SettingsFileIsAFolder",
            [](const TestFolder& f) {
                // A folder under the settings file's name must be refused as not a regular file
                // rather than read.
                QFile::remove(f.file("Nurivox.ini"));
                QDir(f.path()).mkdir("Nurivox.ini");
            },
            "Nurivox.ini is not a regular file"},
        // A stored hash that would take for ever to check is refused unchecked.
        CredentialCase {"WorkgroupHashOfEndlessPasses",
            [](const TestFolder& f) { f.write("Fonts/790625.rla", f.read("Fonts/790625.rla").replace(",t=2,", ",t=4294967295,")); },
            "is refused: it asks for 4294967295 passes, more than 8"},
        CredentialCase {"DatabaseHashOfEndlessMemory",
            [](const TestFolder& f) {
                // The argon2 memory cost is in KiB. Raising it from 65536 to 4294967295 makes the
                // message report 4294967295 / 1024, rounded down to 4194303 MiB, against the 1024
                // MiB limit.
                db::Connection c(f.file("DIC.DAT"));
                c.Execute(QStringLiteral("UPDATE SY_Security_TAB SET DatabasePasswordHash = "
                                         "replace(DatabasePasswordHash, 'm=65536,', 'm=4294967295,')"));
            },
            "DIC.DAT is refused: it asks for 4194303 MiB of memory, more than 1024 MiB"}));

TEST(Credentials, WorkgroupFileDefaultsToTheWindowsFolder)
{
    // With no SystemDatabase set, the path falls back to WinDir joined with Fonts/790625.rla, and
    // to the root when WinDir is unset. A relative SystemDatabase is taken against the program
    // folder instead.
    DatabaseSettings s;
    qputenv("WinDir", "/srv/windows");
    EXPECT_EQ(workgroupFilePath(s, QStringLiteral("/opt/nurivox")), QStringLiteral("/srv/windows/Fonts/790625.rla"));
    // Unset again so that later tests do not see the value.
    qunsetenv("WinDir");
    EXPECT_EQ(workgroupFilePath(s, QStringLiteral("/opt/nurivox")), QStringLiteral("/Fonts/790625.rla"));
    s.systemDatabase = QStringLiteral("Fonts/790625.rla");
    EXPECT_EQ(workgroupFilePath(s, QStringLiteral("/opt/nurivox")), QStringLiteral("/opt/nurivox/Fonts/790625.rla"));
}

TEST(Credentials, FilesHoldingSecretsAreOwnerReadableOnly)
{
    TestFolder folder;
    // Qt reports the User bits for the current user alongside the Owner ones, so they are masked
    // out before comparing. Only owner read and write may remain.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const char* name : {"Nurivox.ini", "Fonts/790625.rla"}) {
        const auto perms = QFile::permissions(folder.file(QLatin1String(name)))
            & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        EXPECT_EQ(perms, ownerOnly) << name;
    }
    const QByteArray workgroup = folder.read(QStringLiteral("Fonts/790625.rla"));
    // The workgroup file holds the user name, a tab and an argon2id hash, and never the password
    // itself.
    EXPECT_TRUE(workgroup.contains("TPX_Byfnc\t$argon2id$"));
    EXPECT_FALSE(workgroup.contains(DemoPassword));
    EXPECT_FALSE(folder.read(QStringLiteral("DIC.DAT")).contains(DemoDatabasePassword));
}

// Starts the program and waits up to 60 seconds. It returns the process whether it finished or
// not; the caller owns it and each wraps it in a unique_ptr.
QProcess* run(const char* program, const QStringList& args)
{
    auto* p = new QProcess;
    p->start(QString::fromUtf8(program), args);
    p->waitForFinished(60000);
    return p;
}

TEST(Cli, StartsUpAndExitsZeroOrReportsTheFailureOnStderr)
{
    TestFolder folder;
    std::unique_ptr<QProcess> ok(run(NURIVOX_CLI, {QStringLiteral("--folder"), folder.path()}));
    EXPECT_EQ(ok->exitCode(), 0) << ok->readAllStandardError().constData();
    // A good start ends its output with the page line for Main.htm.
    EXPECT_TRUE(ok->readAllStandardOutput().endsWith("page: Main.htm\n"));

    folder.write(QStringLiteral("Nurivox.ini"), settings(DemoUser, DemoPassword, "wrong-secret"));
    const QByteArray before = folder.read(QStringLiteral("DIC.DAT"));
    // The same folder with a wrong database password must exit with 2 and one error line, leaving
    // DIC.DAT byte for byte as before.
    std::unique_ptr<QProcess> bad(run(NURIVOX_CLI, {QStringLiteral("--folder"), folder.path()}));
    EXPECT_EQ(bad->exitCode(), 2);
    const QByteArray err = bad->readAllStandardError();
    EXPECT_TRUE(err.startsWith("error: the database password of ")) << err.constData();
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_EQ(folder.read(QStringLiteral("DIC.DAT")), before);

    // A bad --answer value is a usage error, also with exit code 2.
    std::unique_ptr<QProcess> usage(run(NURIVOX_CLI, {QStringLiteral("--answer"), QStringLiteral("maybe")}));
    EXPECT_EQ(usage->exitCode(), 2);
    EXPECT_TRUE(usage->readAllStandardError().startsWith("error: --answer takes yes or no"));
}

TEST(BuildDb, BadContentFailsWithOneLineAndKeepsTheOldDatabase)
{
    TestFolder folder;
    const QByteArray before = folder.read(QStringLiteral("DIC.DAT"));
    QTemporaryDir scratch;
    // The first statement is valid and the second names no table, so the build fails partway.
    // DIC.DAT must stay as it was, and the DIC.DAT.building file must not be left.
    const QString script
        = writtenFile(scratch, "bad.sql", "INSERT INTO MD_Ayah_TAB VALUES (1, 1, 1, 1);\nINSERT INTO NoSuchTable VALUES (1);\n");

    std::unique_ptr<QProcess> p(run(NURIVOX_BUILDDB, {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), script}));
    EXPECT_EQ(p->exitCode(), 1);
    const QByteArray err = p->readAllStandardError();
    EXPECT_TRUE(err.contains("fails on line 2: no such table: NoSuchTable")) << err.constData();
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_EQ(folder.read(QStringLiteral("DIC.DAT")), before);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("DIC.DAT.building"))));

    // A script path that does not exist also fails with exit code 1.
    std::unique_ptr<QProcess> missing(run(NURIVOX_BUILDDB,
        {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), scratch.filePath(QStringLiteral("none.sql"))}));
    EXPECT_EQ(missing->exitCode(), 1);
    EXPECT_TRUE(missing->readAllStandardError().contains("cannot read the content script"));
}

TEST(CommandLine, HelpVersionAndUsageErrorsOfEveryProgram)
{
    // A program, its arguments, the exit code, and texts that stdout and stderr must contain. An
    // empty text always matches.
    struct Case {
        const char* program;
        QStringList args;
        int exitCode;
        QByteArray out; // in stdout
        QByteArray err; // in stderr
    };
    const QString missing = QStringLiteral("/nonexistent-folder");
    for (const Case& c : {
             Case {NURIVOX_CLI, {QStringLiteral("--help")}, 0, "--answer <yes|no>", ""},
             Case {NURIVOX_CLI, {QStringLiteral("--help")}, 0, "dblclick:TEXT", ""},
             Case {NURIVOX_CLI, {QStringLiteral("--version")}, 0, "nurivox-cli 2.09.08A\n", ""},
             Case {NURIVOX_CLI, {QStringLiteral("--bogus")}, 2, "", "error: unknown option --bogus; Usage: "},
             Case {NURIVOX_CLI, {QStringLiteral("--folder")}, 2, "", "error: Missing value after '--folder'."},
             Case {NURIVOX_READER, {QStringLiteral("--help")}, 0, "--steps", ""},
             Case {NURIVOX_READER, {QStringLiteral("--version")}, 0, "nurivox 2.09.08A\n", ""},
             Case {NURIVOX_READER, {QStringLiteral("__Surah = 2")}, 2, "", "error: steps need --steps: __Surah = 2; Usage: "},
             Case {NURIVOX_BUILDDB, {QStringLiteral("--help")}, 0, "--content <FILE.sql>", ""},
             Case {NURIVOX_BUILDDB, {QStringLiteral("--version")}, 0, "nurivox-builddb 2.09.08A\n", ""},
             Case {NURIVOX_BUILDDB, {QStringLiteral("--bogus")}, 2, "", "nurivox-builddb: unknown argument --bogus; Usage: "},
             Case {NURIVOX_BUILDDB, {}, 2, "", "nurivox-builddb: --out is required; Usage: "},
             Case {NURIVOX_BUILDDB,
                 {QStringLiteral("--out"), missing, QStringLiteral("--content"), QStringLiteral("a.sql"), QStringLiteral("--npm"),
                     QStringLiteral("data")},
                 2, "", "--content and --npm exclude each other"},
             // Values from the command line are escaped: none can forge a line of its own.
             Case {NURIVOX_CLI, {QStringLiteral("--answer"), QStringLiteral("yes\nlabel: forged")}, 2, "",
                 "error: --answer takes yes or no, not yes\\nlabel: forged; Usage: "},
             Case {NURIVOX_READER, {QStringLiteral("--answer"), QStringLiteral("no\r\nmessage: forged")}, 2, "",
                 "error: --answer takes yes or no, not no\\r\\nmessage: forged; Usage: "},
             Case {NURIVOX_BUILDDB, {QStringLiteral("--out"), missing, QStringLiteral("--bo\ngus")}, 2, "",
                 "nurivox-builddb: unknown argument --bo\\ngus; Usage: "},
         }) {
        std::unique_ptr<QProcess> p(run(c.program, c.args));
        const QByteArray out = p->readAllStandardOutput();
        const QByteArray err = p->readAllStandardError();
        // Program and arguments, printed with each failed expectation to tell the cases apart.
        const std::string what = std::string(c.program) + " " + c.args.join(u' ').toStdString();
        EXPECT_EQ(p->exitCode(), c.exitCode) << what << err.constData();
        EXPECT_TRUE(out.contains(c.out)) << what << out.constData();
        EXPECT_TRUE(err.contains(c.err)) << what << err.constData();
        // Every failing run reports on exactly one line. That is why the escaped newlines in the
        // cases below must show as backslash sequences.
        if (c.exitCode != 0)
            EXPECT_EQ(err.count('\n'), 1) << what;
    }
}

// Every file of a folder with its bytes, for comparing a folder before and after.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Paths are kept relative to the folder, so two snapshots of it compare. A file that cannot be
    // read gets the bytes "unreadable" and still takes part in the comparison.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        files.insert(QDir(folder).relativeFilePath(file), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable"));
    }
    return files;
}

TEST(BuildDb, ScriptsThatAreNotUtf8TextAreRefusedWithTheirLine)
{
    TestFolder folder;
    const auto before = snapshot(folder.path());
    QTemporaryDir scratch;
    struct Case {
        QByteArray script;
        QByteArray message;
    };
    for (const Case& c : {Case {QByteArray("INSERT INTO MD_Ayah_TAB VALUES (1, 1, 1, 1);\n-- \0\n", 49), "holds a NUL byte on line 2"},
             Case {"INSERT INTO MD_Ayah_TAB VALUES (1, 1, 1, 1);\n\nSELECT '\xC3\x28';\n", "is not UTF-8 text on line 3"},
             Case {"\n\n  INSERT INTO MD_Ayah_TAB VALUES (1, 1, 1, 1);\nINSERT INTO MD_Ayah_TAB VALUES (1, 1, 1, 1);\n",
                 "fails on line 4: UNIQUE constraint failed"}}) {
        const QString script = writtenFile(scratch, "content.sql", c.script);
        std::unique_ptr<QProcess> p(run(NURIVOX_BUILDDB, {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), script}));
        EXPECT_EQ(p->exitCode(), 1);
        const QByteArray err = p->readAllStandardError();
        EXPECT_TRUE(err.contains("the content script " + script.toUtf8())) << err.constData();
        EXPECT_TRUE(err.contains(c.message)) << err.constData();
        // Each refused script must leave every file of the folder as it was, byte for byte.
        EXPECT_EQ(snapshot(folder.path()), before) << c.message.constData();
    }
}

TEST(BuildDb, ARefreshKeepsTheFoldersTheUserGaveTheRecitationsAndNothingElse)
{
    TestFolder folder;
    {
        db::Connection c(folder.file(QStringLiteral("DIC.DAT")));
        // Master 5 gets an absolute folder with a quote, 6 a relative one, 2 a Data that is not a
        // voice and a new name, and 99 is a master the content lacks. The refresh keeps the Data
        // of 5 and 6 only, restores 2 to the content's name with no Data, and drops 99.
        c.Execute(QStringLiteral("UPDATE AP_Master_TAB SET Data = '/home/reader/My Voices/it''s here' WHERE MasterID = 5"));
        c.Execute(QStringLiteral("UPDATE AP_Master_TAB SET Data = 'voices/b' WHERE MasterID = 6"));
        c.Execute(QStringLiteral("UPDATE AP_Master_TAB SET Data = 'not a voice', Master = 'Renamed' WHERE MasterID = 2"));
        c.Execute(QStringLiteral("INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, Data) VALUES (99, 4, 'Gone', '/gone')"));
    }
    std::unique_ptr<QProcess> refresh(run(NURIVOX_BUILDDB,
        {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), QStringLiteral(NURIVOX_FIXTURES "/mini.sql")}));
    ASSERT_EQ(refresh->exitCode(), 0) << refresh->readAllStandardError().constData();

    db::Connection c(folder.file(QStringLiteral("DIC.DAT")));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT MasterID, Master, COALESCE(Data, 'NULL') FROM AP_Master_TAB WHERE MasterID IN (2, 5, 6, 99) "
                           "ORDER BY MasterID"),
        c);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Field(0).toString() + u'|' + rs.Field(1).toString() + u'|' + rs.Field(2).toString();
    EXPECT_EQ(rows,
        (QStringList {QStringLiteral("2|English|NULL"), QStringLiteral("5|Reciter A|/home/reader/My Voices/it's here"),
            QStringLiteral("6|Reciter B|voices/b")}));
}

TEST(BuildDb, ARefreshOverADamagedDatabaseSaysWhatItCouldNotKeep)
{
    TestFolder folder;
    // DIC.DAT is not a database, so the old recitation folders cannot be read. The refresh still
    // succeeds, says so on stderr, and leaves a database that opens.
    folder.write(QStringLiteral("DIC.DAT"), "not a database at all");
    std::unique_ptr<QProcess> refresh(run(NURIVOX_BUILDDB,
        {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), QStringLiteral(NURIVOX_FIXTURES "/mini.sql")}));
    EXPECT_EQ(refresh->exitCode(), 0);
    EXPECT_TRUE(refresh->readAllStandardError().contains("the recitation folders of the old "));
    std::unique_ptr<QProcess> cli(run(NURIVOX_CLI, {QStringLiteral("--folder"), folder.path()}));
    EXPECT_EQ(cli->exitCode(), 0) << "the new database opens";
}

TEST(BuildDb, AFailedRefreshLeavesTheFolderAsItWasAndANewFolderUnmade)
{
    // The workgroup file cannot be written where these settings put it.
    QTemporaryDir scratch;
    // A file cannot be created under /proc, so writing the workgroup file fails after the content
    // has been built.
    const QString settingsFile = writtenFile(
        scratch, "Nurivox.ini", "[Database]\nUserID=u\nPassword=p\nDatabasePassword=d\nSystemDatabase=/proc/nurivox/790625.rla\n");

    TestFolder folder;
    const auto before = snapshot(folder.path());
    std::unique_ptr<QProcess> refresh(run(NURIVOX_BUILDDB,
        {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), QStringLiteral(NURIVOX_FIXTURES "/mini.sql"),
            QStringLiteral("--settings"), settingsFile}));
    EXPECT_EQ(refresh->exitCode(), 1);
    EXPECT_TRUE(refresh->readAllStandardError().contains("790625.rla"));
    EXPECT_EQ(snapshot(folder.path()), before) << "DIC.DAT and Nurivox.ini are the old ones";
    std::unique_ptr<QProcess> cli(run(NURIVOX_CLI, {QStringLiteral("--folder"), folder.path()}));
    EXPECT_EQ(cli->exitCode(), 0) << "the folder still opens";

    // A program folder that does not yet exist must not be made by a failed build, and its parent
    // must not be left with a staging folder.
    const QString fresh = scratch.filePath(QStringLiteral("new/program"));
    std::unique_ptr<QProcess> make(run(NURIVOX_BUILDDB,
        {QStringLiteral("--out"), fresh, QStringLiteral("--content"), QStringLiteral(NURIVOX_FIXTURES "/mini.sql"),
            QStringLiteral("--settings"), settingsFile}));
    EXPECT_EQ(make->exitCode(), 1);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_TRUE(QDir(scratch.filePath(QStringLiteral("new"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "no staging folder is left behind";
}

} // namespace

namespace {

// Runs nurivox-cli on folder as a user who owns the folder but may not write
// where the case forbids it. Root may write anything, so as root the run is
// made as the user nobody, who then owns the folder.
struct ReadOnlyRun {
    int exitCode = -1;
    QByteArray err;
};

// The folder's owner may write, while group and others may only read and enter. As root the whole
// folder is then given to nobody, so the run is made as its owner.
ReadOnlyRun runWithoutWriting(TestFolder& folder, const QString& readOnly)
{
    const bool root = geteuid() == 0;
    QFile::setPermissions(folder.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    QProcess chown;
    if (root) {
        chown.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody"), folder.path()});
        chown.waitForFinished();
    }
    const QString target = folder.file(readOnly);
    // A folder target loses write but keeps enter, so the files inside stay reachable. A file
    // target becomes readable only.
    QFile::setPermissions(target,
        QFileInfo(target).isDir() ? QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther
                                  : QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QProcess p;
    // setpriv drops root for nobody and nogroup with no extra groups, so the permission bits set
    // above apply to the run.
    if (root)
        p.start(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                QStringLiteral(NURIVOX_CLI), QStringLiteral("--folder"), folder.path()});
    else
        p.start(QStringLiteral(NURIVOX_CLI), {QStringLiteral("--folder"), folder.path()});
    p.waitForFinished(60000);
    // Give the folder back, so that it can be removed.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (root) {
        chown.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("root"), folder.path()});
        chown.waitForFinished();
    }
    return {p.exitCode(), p.readAllStandardError()};
}

// First DIC.DAT alone is made read-only, then the program folder itself. Each must stop with exit
// code 2 and name the path, and the database message is matched in full.
TEST(Startup, AReadOnlyDatabaseOrFolderStopsWithAMessageThatNamesIt)
{
    {
        TestFolder folder;
        const ReadOnlyRun run = runWithoutWriting(folder, QStringLiteral("DIC.DAT"));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.trimmed(),
            "error: the reader needs to write to the database " + folder.file(QStringLiteral("DIC.DAT")).toUtf8() + ", which is read-only");
    }
    {
        TestFolder folder;
        // "." makes the target the program folder itself.
        const ReadOnlyRun run = runWithoutWriting(folder, QStringLiteral("."));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith("error: the reader needs to write into its program folder ")) << run.err.constData();
        EXPECT_TRUE(run.err.trimmed().endsWith(", which is read-only")) << run.err.constData();
    }
}

} // namespace
