// Reciters downloaded from a loopback HTTP server that this test starts (it
// never reaches the internet): the files that come whole, those that are
// missing, refused, dropped halfway, slow or failing once, a run killed in the
// middle of a file, and the voice the reciter becomes.
#include "clirun.h"
#include "programcopy.h"
#include "waituntil.h"

#include "download/downloader.h"
#include "download/reciters.h"
#include "platform/db/connection.h"
#include "platform/error/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace nurivox::download;

namespace {

// The server returns this one file for every name, and each whole download is compared with it
// byte for byte.
const QString SampleMp3 = QStringLiteral(NURIVOX_DEMO_DIR "/media/ayah/001001.mp3");

// Returns an empty array if the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The test's own server: serves the sample MP3 under every name and
// misbehaves for the names it is given; it stops with the test.
class LoopbackServer {
public:
    // Starts server.py with the sample, the request log path and the misbehaviour flags, then
    // reads the first line the server prints as its port. If no line arrives within ten seconds,
    // toInt gives 0, which the tests reject with ASSERT_GT.
    explicit LoopbackServer(const QStringList& misbehaviour)
    {
        m_process.start(QStringLiteral("python3"),
            QStringList {QStringLiteral(NURIVOX_TEST_DIR "/server.py"), SampleMp3, m_dir.filePath(QStringLiteral("requests.log"))}
                + misbehaviour);
        m_process.waitForReadyRead(10000);
        m_port = m_process.readLine().trimmed().toInt();
    }
    // Closing the server's standard input asks it to stop. It is killed only if it has not ended
    // within five seconds.
    ~LoopbackServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    int port() const { return m_port; }
    // Each request as "<name> <Range or ->".
    QStringList requests() const
    {
        // Returns an empty list if the log is empty or missing.
        return QString::fromUtf8(readAll(m_dir.filePath(QStringLiteral("requests.log")))).split(u'\n', Qt::SkipEmptyParts);
    }
    // Matches the name and a space at the start of a line. The name goes into the pattern as is,
    // so only plain digit names are passed.
    QStringList requestsFor(const QString& name) const { return requests().filter(QRegularExpression(QStringLiteral("^%1 ").arg(name))); }
    // The files held (--hold) are answered from now on.
    void release() const
    {
        // An empty file named release in the server's folder is the signal. ASSERT_TRUE returns
        // only from this function, not from the test.
        QFile f(m_dir.filePath(QStringLiteral("release")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // A catalogue with one reciter, "test", whose files this server serves.
    QString catalogue(const QString& layout = QStringLiteral("ayah")) const
    {
        // The surah layout names files by surah alone and adds an offsets address on the same
        // server; the ayah layout names a file by surah and ayah. Each call rewrites the same
        // reciters.json.
        const QString offsets = layout == QLatin1String("surah")
            ? QStringLiteral(R"(, "offsets": "http://127.0.0.1:%1/timing/{surah3}.txt")").arg(m_port)
            : QString();
        const QString path = m_dir.filePath(QStringLiteral("reciters.json"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral(R"({"reciters": [{"id": "test", "name": "Test Reciter", "nameArabic": "قارئ", "style": "murattal",
            "bitrate": 32, "layout": "%1", "url": "http://127.0.0.1:%2/audio/%3.mp3"%4,
            "source": "the test's own server", "terms": "none"}]})")
                    .arg(layout)
                    .arg(m_port)
                    .arg(layout == QLatin1String("surah") ? QStringLiteral("{surah3}") : QStringLiteral("{surah3}{ayah3}"), offsets)
                    .toUtf8());
        return path;
    }

private:
    // Holds the request log, the release flag and the catalogue, and is removed with the server.
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// Keeps only the lines that start with kind, in the order they were written.
QStringList linesOf(const QByteArray& out, const char* kind)
{
    QStringList lines;
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith(kind))
            lines << QString::fromUtf8(line);
    return lines;
}

// Lists only plain files, sorted by name, so a left-over .part file would show up in the
// comparisons.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

TEST(Download, FilesComeWholeOrNotAtAllAndEachFaultIsMet)
{
    // Surah 1 has seven ayahs. Ayahs 3 and 4 fail (a 404, and an HTML page), while 5, 6 and 7
    // arrive whole after a drop, a slow transfer and one 503.
    LoopbackServer server({QStringLiteral("--missing"), QStringLiteral("001003"), QStringLiteral("--html"), QStringLiteral("001004"),
        QStringLiteral("--drop"), QStringLiteral("001005"), QStringLiteral("--slow"), QStringLiteral("001006"), QStringLiteral("--flaky"),
        QStringLiteral("001007")});
    ASSERT_GT(server.port(), 0);
    ProgramCopy folder;
    const QByteArray out = runCli(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(), QStringLiteral("download:test:1")});
    // Every progress line counts finished files against seven, and the last line is the overall
    // result.
    const QStringList lines = linesOf(out, "download: ");
    ASSERT_FALSE(lines.isEmpty()) << out.constData();
    // 001001, 2, 5 (after its drop), 6 (slowly) and 7 (after its 503): five whole files, one line each.
    EXPECT_EQ(lines.mid(0, lines.size() - 1),
        (QStringList {QStringLiteral("download: test 1/7"), QStringLiteral("download: test 2/7"), QStringLiteral("download: test 3/7"),
            QStringLiteral("download: test 4/7"), QStringLiteral("download: test 5/7")}));
    // The HTML page was refused: the download says so.
    EXPECT_TRUE(
        lines.last().startsWith(QStringLiteral("download: test failed: 1 file(s) could not be fetched; the first: http://127.0.0.1:")))
        << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("/audio/001004.mp3: the server sent text/html, not audio")))
        << lines.last().toStdString();

    const QString reciterFolder = folder.path() + QStringLiteral("/reciters/test");
    EXPECT_EQ(filesIn(reciterFolder),
        (QStringList {QStringLiteral("001001.mp3"), QStringLiteral("001002.mp3"), QStringLiteral("001005.mp3"),
            QStringLiteral("001006.mp3"), QStringLiteral("001007.mp3")}))
        << "no file under a final name but whole ones, and no partial file left";
    for (const QString& file : filesIn(reciterFolder))
        EXPECT_EQ(readAll(reciterFolder + u'/' + file), readAll(SampleMp3)) << file.toStdString();
    // The 404 was requested once only.
    EXPECT_EQ(server.requestsFor(QStringLiteral("001003")).size(), 1) << "a 404 is missing, not tried again";
    const QStringList dropped = server.requestsFor(QStringLiteral("001005"));
    ASSERT_EQ(dropped.size(), 2);
    // The second request for the dropped file carries a Range header, so the transfer goes on from
    // the bytes already kept.
    EXPECT_TRUE(dropped[1].contains(QStringLiteral(" bytes=")))
        << "fetched on from where the dropped file ended: " << dropped[1].toStdString();
    EXPECT_EQ(server.requestsFor(QStringLiteral("001007")).size(), 2) << "the 503 was tried again";

    // The reciter is a voice at once: the Voice menu has it, and a right-click plays its file.
    EXPECT_TRUE(out.contains("menu: 3 | Test Reciter (murattal, 32 kbit/s) [reciters/test] | ")) << out.constData();
    // The run ends on the control page, after the voice is added.
    EXPECT_TRUE(out.endsWith("page: Control.htm\n")) << out.constData();
}

TEST(Download, AKilledRunLeavesNoHalfFileAndTheNextCompletesOnlyWhatIsMissing)
{
    LoopbackServer server({QStringLiteral("--slow"), QStringLiteral("001003")});
    ProgramCopy folder;
    const QString reciterFolder = folder.path() + QStringLiteral("/reciters/test");
    QProcess first;
    // Run directly, not through runCli, so it can be killed while it works.
    first.start(QStringLiteral(NURIVOX_CLI),
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(), QStringLiteral("download:test:1")});
    // Killed while the slow file comes in.
    const QString part = reciterFolder + QStringLiteral("/001003.mp3.part");
    // Waits at most 200 × 20 ms, four seconds, for the slow file's .part file to hold some bytes.
    for (int i = 0; i < 200 && QFileInfo(part).size() == 0; ++i)
        QThread::msleep(20);
    ASSERT_GT(QFileInfo(part).size(), 0) << "the slow file was on its way";
    first.kill();
    first.waitForFinished(5000);
    EXPECT_FALSE(QFileInfo::exists(reciterFolder + QStringLiteral("/001003.mp3"))) << "no half file under its final name";
    // Taken after the kill; it may include the .part file, which is skipped below.
    const QStringList before = filesIn(reciterFolder);

    const QByteArray out = runCli(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(), QStringLiteral("download:test:1")});
    EXPECT_TRUE(out.contains("download: test finished 7 files, 0 missing\n")) << out.constData();
    for (const QString& done : before) {
        if (done.endsWith(QLatin1String(".mp3"))) {
            // Counted across both runs, so a second request would mean a whole file was downloaded
            // again.
            EXPECT_EQ(server.requestsFor(done.left(6)).size(), 1) << done.toStdString() << " was whole and not fetched again";
        }
    }
    const QStringList slow = server.requestsFor(QStringLiteral("001003"));
    // One request from the killed run, and one from the second run going on from the partial file.
    ASSERT_EQ(slow.size(), 2);
    EXPECT_TRUE(slow[1].contains(QStringLiteral(" bytes="))) << "the partial file was fetched on: " << slow[1].toStdString();
    EXPECT_EQ(readAll(reciterFolder + QStringLiteral("/001003.mp3")), readAll(SampleMp3));
    EXPECT_EQ(filesIn(reciterFolder).size(), 7);
}

TEST(Download, ACatalogueOrRangeThatIsWrongIsOneLineAndFetchesNothing)
{
    LoopbackServer server({});
    ProgramCopy folder;
    QTemporaryDir scratch;
    const QString bad = scratch.filePath(QStringLiteral("bad.json"));
    QFile f(bad);
    f.open(QIODevice::WriteOnly);
    // A file: address is refused while the catalogue is read, before anything is fetched.
    f.write(R"({"reciters": [{"id": "x", "name": "X", "layout": "ayah", "url": "file:///etc/{surah3}{ayah3}"}]})");
    f.close();
    // Three wrong steps in one run give three error lines, in the order the steps were given:
    // surah 115 is past 114, and page 0 is below 1.
    const QByteArray out = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(),
        QStringLiteral("download:test:115"), QStringLiteral("download:nobody:1"), QStringLiteral("download:test:page:0-2")});
    EXPECT_EQ(linesOf(out, "error: "),
        (QStringList {QStringLiteral("error: the range \"115\" goes outside 1 to 114"),
            QStringLiteral("error: the reciter catalogue has no reciter nobody"),
            QStringLiteral("error: the range \"page:0-2\" goes outside 1 to 604")}));
    const QByteArray refused
        = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), bad, QStringLiteral("download:x:1")});
    EXPECT_EQ(linesOf(refused, "error: ").value(0),
        QStringLiteral("error: the reciter catalogue %1 has in entry 1 (x) a url that is no http or https address").arg(bad));
    // No wrong step reached the server, and no reciters folder was made.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/reciters")));

    // A name that would be markup on the control page is refused.
    const QString marked = scratch.filePath(QStringLiteral("marked.json"));
    QFile m(marked);
    m.open(QIODevice::WriteOnly);
    m.write(
        R"({"reciters": [{"id": "m", "name": "<img src=x onerror=alert(1)>", "layout": "ayah", "url": "http://127.0.0.1/{surah3}{ayah3}.mp3"}]})");
    m.close();
    try {
        // Reading the catalogue alone is enough to refuse it.
        ReadReciterCatalogue(marked);
        ADD_FAILURE() << "the catalogue was read";
    } catch (const nurivox::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("the reciter catalogue %1 has in entry 1 (m) a name or style with < > & or \"").arg(marked));
    }
}

// A catalogue's id is matched whole: a line break at its end makes it no plain
// name (and no folder), and a refusal quotes the id whole, escaped on its one line.
TEST(Download, AnIdIsMatchedWholeAndQuotedWhole)
{
    LoopbackServer server({});
    ProgramCopy folder;
    QTemporaryDir scratch;
    struct Case {
        const char* json; // the id as the catalogue writes it
        QString step;
        const char* printed; // the id as the error line quotes it
    };
    // The JSON escapes put a line break, and then a NUL, into the id. The error line prints them
    // escaped again, so the message stays on one line.
    const Case cases[] = {
        {R"(t\n)", QStringLiteral("download:t\n:1"), R"(t\n)"},
        {R"(a\u0000b)", QStringLiteral("download:a:1"), R"(a\u0000b)"},
    };
    for (const Case& c : cases) {
        const QString path = scratch.filePath(QStringLiteral("reciters.json"));
        QFile f(path);
        // Truncate, so the second case does not inherit the end of the first file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral(
            R"({"reciters": [{"id": "%1", "name": "T", "layout": "ayah", "url": "http://127.0.0.1:%2/{surah3}{ayah3}.mp3"}]})")
                    .arg(QString::fromUtf8(c.json))
                    .arg(server.port())
                    .toUtf8());
        f.close();
        const QByteArray out = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), path, c.step});
        EXPECT_EQ(linesOf(out, "error: "),
            QStringList {QStringLiteral("error: the reciter catalogue %1 has in entry 1 (%2) an id that is not a plain lower-case name")
                             .arg(path, QString::fromUtf8(c.printed))})
            << out.constData();
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/reciters")));
    // Nor is such an id taken as a downloaded reciter's.
    EXPECT_EQ(linesOf(runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("remove-reciter:t\n")}), "error: "),
        QStringList {QStringLiteral("error: t\\n is no reciter's id")});
}

// A downloaded reciter outlives a content that no longer has its voice, and
// is taken away, voice and files, only when the user says yes.
TEST(Download, AReciterComesBackAfterARebuildAndIsRemovedOnlyWhenTheUserSaysYes)
{
    LoopbackServer server({});
    ProgramCopy folder;
    const QString catalogue = server.catalogue();
    const auto cli = [&](const QStringList& args) { return runCli(QStringList {QStringLiteral("--folder"), folder.path()} + args); };
    const QByteArray voiceLine = "menu: 3 | Test Reciter (murattal, 32 kbit/s) [reciters/test] | ";
    // Surah 112 has four ayahs, which gives the four files counted below.
    ASSERT_TRUE(cli({QStringLiteral("--reciters"), catalogue, QStringLiteral("download:test:112")}).contains(voiceLine));

    // A rebuilt content lacks the voice: the next start gives it back.
    nurivox::db::Connection(folder.path() + QStringLiteral("/DIC.DAT"))
        .Execute(QStringLiteral("DELETE FROM AP_Detail_TAB WHERE MasterID = 18; DELETE FROM AP_Master_TAB WHERE MasterID = 18"));
    EXPECT_TRUE(cli({}).contains(voiceLine)) << "the voice is back";

    const QByteArray question
        = "message: 4 | .:: Nurivox ::. Remove a reciter | Remove the reciter Test Reciter (murattal, 32 kbit/s) and its 4 files? -> ";
    const QByteArray kept = cli({QStringLiteral("remove-reciter:test")});
    // Without --answer the question is answered no, and all four files stay.
    EXPECT_TRUE(kept.contains(question + "no\n")) << kept.constData();
    EXPECT_EQ(filesIn(folder.path() + QStringLiteral("/reciters/test")).size(), 4);
    const QByteArray removed = cli({QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("remove-reciter:test"),
        QStringLiteral("remove-reciter:test"), QStringLiteral("remove-reciter:../../etc")});
    EXPECT_TRUE(removed.contains(question + "yes\n")) << removed.constData();
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/reciters/test")));
    EXPECT_EQ(linesOf(removed, "error: "),
        (QStringList {QStringLiteral("error: no reciter test was downloaded"), QStringLiteral("error: ../../etc is no reciter's id")}));
    EXPECT_FALSE(cli({}).contains("reciters/test")) << "nor does it come back";
}

// The same steps in the real window: the same lines, and the new voice plays in the real player.
TEST(Download, TheWindowDownloadsAsTheCliDoesAndTheNewVoicePlays)
{
    LoopbackServer server({QStringLiteral("--missing"), QStringLiteral("001003")});
    // Each run gets its own program copy, and the folder path is replaced by FOLDER in the output,
    // so the two outputs can be compared. The environment variables turn off WebEngine's sandbox,
    // GPU use and background network use for the window.
    const auto runIn = [&](const char* program, const QStringList& extra) {
        ProgramCopy folder;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --disable-background-networking"));
        p.setProcessEnvironment(env);
        p.start(QString::fromUtf8(program),
            extra
                + QStringList {QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(),
                    QStringLiteral("download:test:1"), QStringLiteral("_Control.htm__Voice = 18"), QStringLiteral("right-click:2")});
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return QString::fromUtf8(p.readAllStandardOutput()).replace(folder.path(), QStringLiteral("FOLDER"));
    };
    const QString cli = runIn(NURIVOX_CLI, {});
    QString window = runIn(NURIVOX_READER, {QStringLiteral("--steps")});
    QStringList windowLines = window.split(u'\n');
    // Only the window reports the real player. With those lines taken out, its output must equal
    // the CLI's line for line.
    const QStringList players = windowLines.filter(QRegularExpression(QStringLiteral("^player: ")));
    windowLines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("player: ")); });
    EXPECT_EQ(windowLines.join(u'\n').toStdString(), cli.toStdString());
    // Six files arrived; 001003 was the 404.
    EXPECT_TRUE(cli.contains(QStringLiteral("download: test finished 6 files, 1 missing\n"))) << cli.toStdString();
    EXPECT_TRUE(cli.contains(QStringLiteral("play: FOLDER/reciters/test/001002.mp3 @ 0\n"))) << cli.toStdString();
    ASSERT_EQ(players.size(), 1) << window.toStdString();
    EXPECT_TRUE(players[0].endsWith(QStringLiteral(" playing"))) << players[0].toStdString();
}

// The files of a folder's top (its database, settings and pages), by name.
QMap<QString, QByteArray> topFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : filesIn(folder))
        files.insert(name, readAll(QDir(folder).filePath(name)));
    return files;
}

// Two downloads into one folder wrote into each other's partial files. While
// nurivox-cli downloads, every other program that would write the folder waits
// a moment, then is refused and writes nothing; one that waits long enough goes
// on once the first has ended, and each lets the folder go when it ends.
TEST(Download, OneProgramAtATimeWritesAFolder)
{
    // The server holds back 001004 until release, which keeps the first download running while the
    // other programs are tried.
    LoopbackServer server({QStringLiteral("--hold"), QStringLiteral("001004")});
    ProgramCopy folder;
    // A text file of the user's own, beside the folder, for the builddb import.
    const QString own = folder.path() + QStringLiteral(".csv");
    {
        QFile text(own);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("1|1|A text of my own\n");
    }
    const auto started = [&](const char* program, const QStringList& args, const QString& wait) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --disable-background-networking"));
        // NURIVOX_LOCK_WAIT sets how long each program waits for the folder: 5 for the first, 1
        // for those meant to be refused and 60 for the one meant to outlast the download.
        env.insert(QStringLiteral("NURIVOX_LOCK_WAIT"), wait);
        p->setProcessEnvironment(env);
        p->start(QString::fromUtf8(program), args);
        return p;
    };
    const std::unique_ptr<QProcess> first = started(NURIVOX_CLI,
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(), QStringLiteral("download:test:1")},
        QStringLiteral("5"));
    // The first run has reached the held file, so it holds the folder from here on.
    ASSERT_TRUE(waitUntil([&] { return !server.requestsFor(QStringLiteral("001004")).isEmpty(); }, 30000)) << "the download is under way";
    const QMap<QString, QByteArray> before = topFiles(folder.path());

    const QByteArray inUse = "another Nurivox is using the program folder " + folder.path().toUtf8() + "; try again when it has finished\n";
    struct Refused {
        const char* program;
        QStringList args;
        int exitCode;
        QByteArray line;
    };
    // The CLI and the reader exit with 2 and builddb with 1. The reader reports that Nurivox is
    // already running rather than the in-use message.
    const Refused refusals[] = {
        {NURIVOX_CLI, {QStringLiteral("--folder"), folder.path(), QStringLiteral("__Surah = 2")}, 2, "error: " + inUse},
        {NURIVOX_BUILDDB,
            {QStringLiteral("--out"), folder.path(), QStringLiteral("--import"), own, QStringLiteral("--name"), QStringLiteral("Mine"),
                QStringLiteral("--type"), QStringLiteral("translation"), QStringLiteral("--language"), QStringLiteral("en")},
            1, "nurivox-builddb: " + inUse},
        {NURIVOX_BUILDDB, {QStringLiteral("--out"), folder.path(), QStringLiteral("--remove-text"), QStringLiteral("Mine")}, 1,
            "nurivox-builddb: " + inUse},
        {NURIVOX_BUILDDB,
            {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), QStringLiteral(NURIVOX_FIXTURES "/mini.sql")}, 1,
            "nurivox-builddb: " + inUse},
        {NURIVOX_READER, {QStringLiteral("--folder"), folder.path(), QStringLiteral("--steps"), QStringLiteral("__Surah = 2")}, 2,
            "error: Nurivox is already running on the program folder " + folder.path().toUtf8() + "\n"},
    };
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.args.join(u' ').toStdString());
        const std::unique_ptr<QProcess> p = started(r.program, r.args, QStringLiteral("1"));
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), r.exitCode);
        const QByteArray err = p->readAllStandardError();
        EXPECT_TRUE(err.contains(r.line)) << err.constData();
        EXPECT_TRUE(p->readAllStandardOutput().isEmpty());
        // The refusal must not disturb the running download.
        EXPECT_EQ(first->state(), QProcess::Running);
    }
    // Compared after all the refusals, so none of them wrote the folder's top files.
    EXPECT_TRUE(topFiles(folder.path()) == before) << "nothing was written by those refused";

    // One that waits long enough runs once the first has ended.
    const std::unique_ptr<QProcess> next
        = started(NURIVOX_CLI, {QStringLiteral("--folder"), folder.path(), QStringLiteral("__Surah = 2")}, QStringLiteral("60"));
    ASSERT_TRUE(next->waitForStarted());
    // Still waiting after 1.5 s, because the download holds the folder.
    EXPECT_FALSE(next->waitForFinished(1500)) << "it waits while the download runs";
    // Serving the held file lets the first run finish.
    server.release();
    ASSERT_TRUE(first->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(first->readAllStandardOutput().contains("download: test finished 7 files, 0 missing\n"));
    ASSERT_TRUE(next->waitForFinished(60000));
    const QByteArray nextErr = next->readAllStandardError();
    EXPECT_EQ(next->exitCode(), 0) << nextErr.constData();
    EXPECT_TRUE(nextErr.isEmpty()) << "the first let the folder go; no lock was left to take over: " << nextErr.constData();
    EXPECT_TRUE(next->readAllStandardOutput().contains("page: Main.htm\n"));

    // Each let the folder go as it ended: the next run finds no lock left behind.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/Nurivox.lock")));
    QProcess after;
    // A builddb run with no wait set now succeeds and prints nothing to standard error.
    after.start(QStringLiteral(NURIVOX_BUILDDB),
        {QStringLiteral("--out"), folder.path(), QStringLiteral("--import"), own, QStringLiteral("--name"), QStringLiteral("Mine"),
            QStringLiteral("--type"), QStringLiteral("translation"), QStringLiteral("--language"), QStringLiteral("en")});
    ASSERT_TRUE(after.waitForFinished(60000));
    EXPECT_EQ(after.exitCode(), 0);
    EXPECT_TRUE(after.readAllStandardError().isEmpty());
}

// The catalogue the program folder gets: a dozen reciters, one file per ayah,
// each with where its recordings come from and on what terms; a catalogue the
// user edited stays when the folder is made again.
TEST(Catalogue, TheDemoFolderHasTheCuratedRecitersAndARefreshKeepsTheUsersOwn)
{
    const QList<Reciter> reciters = ReadReciterCatalogue(QStringLiteral(NURIVOX_DEMO_DIR "/Reciters.json"));
    ASSERT_GE(reciters.size(), 12);
    for (const Reciter& r : reciters) {
        SCOPED_TRACE(r.id.toStdString());
        EXPECT_EQ(r.layout, Reciter::Layout::PerAyah);
        // The surah and ayah are padded to three digits: 2 and 255 give 002255.
        EXPECT_EQ(r.url(2, 255).scheme(), QStringLiteral("https"));
        EXPECT_TRUE(r.url(2, 255).path().endsWith(QStringLiteral("/002255.mp3")));
        EXPECT_FALSE(r.nameAr.isEmpty());
        EXPECT_FALSE(r.source.isEmpty());
        EXPECT_FALSE(r.terms.isEmpty());
        // What is known of the collection, said to the reader; nothing of how the catalogue was made.
        EXPECT_TRUE(r.terms.contains(QStringLiteral("The folder names are those of the collection as public Quran players use them.")))
            << r.terms.toStdString();
        EXPECT_FALSE(r.terms.contains(QStringLiteral("machine"))) << r.terms.toStdString();
        EXPECT_GT(r.bitrate, 0);
    }
    // The demo folder's catalogue is the source catalogue, byte for byte.
    EXPECT_EQ(
        readAll(QStringLiteral(NURIVOX_DEMO_DIR "/Reciters.json")), readAll(QStringLiteral(NURIVOX_SOURCE_DIR "/data/reciters.json")));

    QTemporaryDir folder;
    const QByteArray mine
        = R"({"reciters": [{"id": "mine", "name": "Mine", "layout": "ayah", "url": "https://example.org/{surah3}{ayah3}.mp3"}]})";
    QFile own(folder.filePath(QStringLiteral("Reciters.json")));
    own.open(QIODevice::WriteOnly);
    own.write(mine);
    own.close();
    QProcess build;
    // The build is given the source catalogue, yet the user's Reciters.json in the output folder
    // stays as it was.
    build.start(QStringLiteral(NURIVOX_BUILDDB),
        {QStringLiteral("--out"), folder.path(), QStringLiteral("--content"), QStringLiteral(NURIVOX_FIXTURES "/mini.sql"),
            QStringLiteral("--reciters"), QStringLiteral(NURIVOX_SOURCE_DIR "/data/reciters.json")});
    ASSERT_TRUE(build.waitForFinished(60000));
    ASSERT_EQ(build.exitCode(), 0) << build.readAllStandardError().constData();
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("Reciters.json"))), mine);
}

// One file per surah with its ayahs' offsets: an ayah plays from its offset in the surah's file.
TEST(Download, AReciterWithOneFilePerSurahPlaysEachAyahFromItsOffset)
{
    LoopbackServer server({});
    ProgramCopy folder;
    const QByteArray out
        = runCli({QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(QStringLiteral("surah")),
            QStringLiteral("download:test:1-2"), QStringLiteral("_Control.htm__Voice = 18"), QStringLiteral("right-click:3")});
    // Four files: one audio file and one offsets file per surah.
    EXPECT_TRUE(out.contains("download: test finished 4 files, 0 missing\n")) << out.constData();
    EXPECT_EQ(filesIn(folder.path() + QStringLiteral("/reciters/test")),
        (QStringList {QStringLiteral("001.mp3"), QStringLiteral("001.offsets"), QStringLiteral("002.mp3"), QStringLiteral("002.offsets")}));
    // The ayah plays from the surah's file at an offset other than 0, not from a file of its own.
    const QString played = QStringLiteral("play: %1/reciters/test/001.mp3 @ 1\n").arg(folder.path());
    EXPECT_TRUE(out.contains(played.toUtf8())) << out.constData();
}

// An empty body and a body of another type are refused like an HTML page.
TEST(Download, AnEmptyBodyOrAnotherTypeIsRefused)
{
    LoopbackServer server({QStringLiteral("--empty"), QStringLiteral("001002"), QStringLiteral("--text"), QStringLiteral("001003")});
    QTemporaryDir target;
    // Each FileJob pairs a source address with its final path; .part is added to that path while
    // the file arrives.
    QList<FileJob> jobs;
    for (int ayah = 1; ayah <= 3; ++ayah)
        jobs.append({QUrl(QStringLiteral("http://127.0.0.1:%1/a/00100%2.mp3").arg(server.port()).arg(ayah)),
            target.filePath(QStringLiteral("00100%1.mp3").arg(ayah))});
    Downloader downloader(jobs, {});
    QString failure;
    QEventLoop loop;
    QObject::connect(&downloader, &Downloader::failed, [&](const QString& why) {
        failure = why;
        loop.quit();
    });
    // The loop ends on either signal, whichever comes.
    QObject::connect(&downloader, &Downloader::finished, &loop, &QEventLoop::quit);
    downloader.start();
    loop.exec();
    // Files run in parallel by default, so the first failure named may be either one.
    EXPECT_TRUE(failure.startsWith(QStringLiteral("2 file(s) could not be fetched; the first: "))) << failure.toStdString();
    EXPECT_TRUE(failure.endsWith(QStringLiteral("/a/001002.mp3: the server sent an empty file"))
        || failure.endsWith(QStringLiteral("/a/001003.mp3: the server sent text/plain, not audio")))
        << failure.toStdString();
    EXPECT_EQ(server.requestsFor(QStringLiteral("001002")).size(), 1) << "refused at once, not tried again";
    // done counts only whole files, here 001001.
    EXPECT_EQ(downloader.done(), 1);
    EXPECT_EQ(filesIn(target.path()), QStringList {QStringLiteral("001001.mp3")}) << "nothing refused is kept, not even in part";
}

// Each file that does not come says why: not on the server, or refused for what came.
TEST(Download, EachFileThatFailsSaysWhy)
{
    LoopbackServer server({QStringLiteral("--missing"), QStringLiteral("001001"), QStringLiteral("--html"), QStringLiteral("001002"),
        QStringLiteral("--empty"), QStringLiteral("001003")});
    QTemporaryDir target;
    QList<FileJob> jobs;
    for (int ayah = 1; ayah <= 4; ++ayah)
        jobs.append({QUrl(QStringLiteral("http://127.0.0.1:%1/a/00100%2.mp3").arg(server.port()).arg(ayah)),
            target.filePath(QStringLiteral("00100%1.mp3").arg(ayah))});
    DownloadOptions options;
    // (empty)
    options.parallel = 1; // one after the other, so that they are told in order
    Downloader downloader(jobs, options);
    QStringList told;
    // fileFailed reports each failed file with its path and reason, separately from the overall
    // failed signal.
    QObject::connect(&downloader, &Downloader::fileFailed,
        [&](const QString& path, const QString& why) { told << QFileInfo(path).fileName() + QStringLiteral(": ") + why; });
    QEventLoop loop;
    QObject::connect(&downloader, &Downloader::failed, &loop, &QEventLoop::quit);
    QObject::connect(&downloader, &Downloader::finished, &loop, &QEventLoop::quit);
    downloader.start();
    loop.exec();
    EXPECT_EQ(told,
        (QStringList {QStringLiteral("001001.mp3: not on the server (HTTP 404)"),
            QStringLiteral("001002.mp3: the server sent text/html, not audio"),
            QStringLiteral("001003.mp3: the server sent an empty file")}));
}

// A reciter none of whose files came is no voice, and leaves no folder to remove.
TEST(Download, AReciterWhoseFilesAllFailedIsNoVoice)
{
    QStringList missing;
    for (int ayah = 1; ayah <= 4; ++ayah)
        missing << QStringLiteral("--missing") << QStringLiteral("112%1").arg(ayah, 3, 10, QLatin1Char('0'));
    LoopbackServer server(missing);
    ProgramCopy folder;
    const QByteArray out = runCli(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--reciters"), server.catalogue(), QStringLiteral("download:test:112")});
    EXPECT_TRUE(out.contains("download: test finished 0 files, 4 missing")) << out.constData();
    EXPECT_FALSE(out.contains("Test Reciter")) << "no voice: " << out.constData();
    // No folder is left for a reciter with no files.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/reciters/test")));
    const QByteArray later = runCli({QStringLiteral("--folder"), folder.path()});
    EXPECT_FALSE(later.contains("reciters/test")) << later.constData();
}

// Paused, nothing more comes; resumed, the file is fetched on from where it stopped.
TEST(Download, APausedDownloadGoesOnFromWhereItStopped)
{
    LoopbackServer server({QStringLiteral("--slow"), QStringLiteral("001001")});
    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("001001.mp3"));
    Downloader downloader({{QUrl(QStringLiteral("http://127.0.0.1:%1/a/001001.mp3").arg(server.port())), path}}, {});
    bool finished = false;
    QObject::connect(&downloader, &Downloader::finished, [&] { finished = true; });
    downloader.start();
    // Waits until some bytes have arrived before pausing.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(path + QStringLiteral(".part")).size() > 0; }, 10000));
    downloader.pause();
    EXPECT_TRUE(downloader.isPaused());
    const qint64 kept = QFileInfo(path + QStringLiteral(".part")).size();
    QEventLoop idle;
    // Runs the event loop for 600 ms, so any data still on its way would reach the file.
    QTimer::singleShot(600, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(QFileInfo(path + QStringLiteral(".part")).size(), kept) << "nothing comes while paused";
    downloader.resume();
    ASSERT_TRUE(waitUntil([&] { return finished; }, 20000));
    EXPECT_EQ(readAll(path), readAll(SampleMp3));
    const QStringList requests = server.requestsFor(QStringLiteral("001001"));
    // The resume is a second request, with a Range header for the rest of the file.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[1].contains(QStringLiteral(" bytes="))) << requests[1].toStdString();
}

// The free space is checked before anything is fetched (the one seam: the
// measure of the free space).
TEST(Download, TooLittleFreeSpaceFetchesNothing)
{
    LoopbackServer server({});
    QTemporaryDir target;
    QList<FileJob> jobs;
    for (int ayah = 1; ayah <= 7; ++ayah)
        jobs.append({QUrl(QStringLiteral("http://127.0.0.1:%1/a/00100%2.mp3").arg(server.port()).arg(ayah)),
            target.filePath(QStringLiteral("00100%1.mp3").arg(ayah))});
    DownloadOptions options;
    // Seven jobs at an expected 1,000,000 bytes each need about 7 MB, against the 3,000,000 bytes
    // that freeSpace reports.
    options.expectedFileSize = 1000000;
    options.freeSpace = [](const QString&) { return qint64(3000000); };
    Downloader downloader(jobs, options);
    QString failure;
    QObject::connect(&downloader, &Downloader::failed, [&](const QString& why) { failure = why; });
    // The failure is checked right after start with no event loop, so the space check and the
    // failed signal run within start.
    downloader.start();
    EXPECT_EQ(failure, QStringLiteral("not enough free disk space: the files need about 7 MB, 3 MB are free"));
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    // QProcess, the network and the timers used by these tests need a Qt application object.
    // InitGoogleTest then removes gtest's own arguments.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
