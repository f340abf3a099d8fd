// The downloader's own HTTP/1.1: answers read from any split of their bytes,
// and connections kept from file to file against a loopback server whose
// every move the test makes (a kept connection the server drops, chunks).
#include "waituntil.h"

#include "download/downloader.h"
#include "download/httpanswer.h"
#include "download/reciters.h"
#include "platform/error/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include <functional>

using namespace nurivox::download;

namespace {

struct Read {
    HttpAnswerReader::State state;
    int status = 0;
    QByteArray body;
    bool keepAlive = false;
    QString error;
};

// The answer fed in pieces of the given size (0: all at once), then the connection closed if asked.
Read readAnswer(const QByteArray& bytes, qsizetype piece, bool close)
{
    HttpAnswerReader reader;
    Read r;
    // A step of 0 stands for one piece holding the whole answer, kept at 1 or more so the loop
    // always moves on. For example, 10 bytes in pieces of 7 are fed as 7 and then min(7, 3) = 3.
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(1, bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += step)
        r.state = reader.feed(bytes.constData() + at, std::min(step, bytes.size() - at), r.body);
    // With no bytes, feed is never called, so the state comes straight from the reader before any
    // close.
    if (bytes.isEmpty())
        r.state = reader.state();
    // closed() tells the reader the connection ended. An answer whose body runs to the
    // connection's end needs it to be Done, and an answer cut short turns Bad through it.
    if (close)
        r.state = reader.closed();
    // The head is read even when the answer went Bad, but the test compares it only for answers
    // that are Done.
    r.status = reader.head().status;
    r.keepAlive = reader.head().keepAlive;
    r.error = reader.error();
    return r;
}

// Each case is fed whole, one byte at a time, and in pieces of 7. All three must give the same
// state, error and body, so no split of a line, a CRLF or a chunk size may change the result.
TEST(HttpAnswer, EveryAnswerReadsTheSameInAnyPieces)
{
    using S = HttpAnswerReader::State;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool close;
        S state;
        int status;
        QByteArray body;
        bool keepAlive;
        QString error;
    };
    const QList<Case> cases {
        {"by length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Type: audio/mpeg\r\n\r\nID3ab", false, S::Done, 200, "ID3ab", true,
            {}},
        {"bare line feeds", "HTTP/1.1 200 OK\nContent-Length: 3\n\nabc", false, S::Done, 200, "abc", true, {}},
        {"no reason", "HTTP/1.1 404\r\nContent-Length: 0\r\n\r\n", false, S::Done, 404, "", true, {}},
        {"chunked with extensions and a trailer",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nID3\r\nA\r\n0123456789\r\n0\r\nX-Sum: 1\r\n\r\n", false, S::Done,
            200, "ID30123456789", true, {}},
        {"to the connection's end", "HTTP/1.1 200 OK\r\n\r\nwhole", true, S::Done, 200, "whole", false, {}},
        {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 206 Partial\r\nContent-Length: 2\r\n\r\nok", false, S::Done, 206,
            "ok", true, {}},
        {"the server closes", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok", false, S::Done, 200, "ok", false, {}},
        {"HTTP/1.0", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", false, S::Done, 200, "ok", false, {}},
        {"no body for 204", "HTTP/1.1 204 No Content\r\n\r\n", false, S::Done, 204, "", true, {}},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", true, S::Bad, 200, "half", true,
            QStringLiteral("the connection ended early")},
        {"closed before an answer", "", true, S::Bad, 0, "", true, QStringLiteral("the connection closed before the server answered")},
        {"not HTTP", "<html>hello</html>\r\n", false, S::Bad, 0, "", true, QStringLiteral("the server's answer is not HTTP/1.x")},
        {"no status", "HTTP/1.1 2x0 OK\r\n\r\n", false, S::Bad, 0, "", true, QStringLiteral("the server's answer has no valid status")},
        {"a length that is not one", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n", false, S::Bad, 200, "", true,
            QStringLiteral("the server's answer has no valid length")},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", false, S::Bad, 200, "", true,
            QStringLiteral("the server's answer has no valid length")},
        {"a header without a name", "HTTP/1.1 200 OK\r\n: x\r\n\r\n", false, S::Bad, 200, "", true,
            QStringLiteral("the server's answer has a header that is not one")},
        {"a folded header", "HTTP/1.1 200 OK\r\nX: a\r\n b\r\n\r\n", false, S::Bad, 200, "", true,
            QStringLiteral("the server's answer folds a header line")},
        {"an unknown coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", false, S::Bad, 200, "", true,
            QStringLiteral("the server's answer uses a transfer coding the reader does not know")},
        {"a chunk size that is not one", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, S::Bad, 200, "", true,
            QStringLiteral("the server's answer has a chunk without a valid size")},
        {"a chunk longer than it said", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", false, S::Bad, 200,
            "ab", true, QStringLiteral("the server's answer has a chunk longer than it said")},
        {"switching protocols", "HTTP/1.1 101 Switching\r\n\r\n", false, S::Bad, 101, "", true,
            QStringLiteral("the server switched protocols")},
    };
    for (const Case& c : cases) {
        // Pieces of 1 split every CRLF in two. Pieces of 7 fall across header, chunk and body
        // borders at unaligned places.
        for (const qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(7)}) {
            const Read r = readAnswer(c.bytes, piece, c.close);
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(r.state, c.state);
            EXPECT_EQ(r.error, c.error);
            EXPECT_EQ(r.body, c.body);
            // A Bad answer may stop before or inside the head, so its status and keep-alive are
            // not held to the case.
            if (c.state == S::Done) {
                EXPECT_EQ(r.status, c.status);
                EXPECT_EQ(r.keepAlive, c.keepAlive);
            }
        }
    }
}

// A server's Retry-After as seconds or as a date, counted from a fixed now.
TEST(HttpAnswer, RetryAfterIsReadAsSecondsOrADate)
{
    // A fixed now lets the time values give exact counts. For example, 07:30:00 GMT is two minutes
    // after it, so 120000 ms. 09:30:00 +0200 is the same moment, so also 120000.
    const QDateTime now(QDate(2026, 10, 21), QTime(7, 28), Qt::UTC);
    // -1 is expected for any value that is neither a count of seconds nor a time. A time already
    // past gives 0, and a count too large is held to 2^32 seconds, given in ms.
    const struct {
        QByteArray value;
        qint64 ms;
    } cases[] = {
        {"120", 120000},
        {" 7 ", 7000},
        {"0", 0},
        {"-5", -1},
        {"", -1},
        {"soon", -1},
        {"12abc", -1},
        {"99999999999999", (qint64(1) << 32) * 1000},
        {"Wed, 21 Oct 2026 07:30:00 GMT", 120000},
        {"Wed, 21 Oct 2026 07:00:00 GMT", 0},
        {"Wed, 21 Oct 2026 09:30:00 +0200", 120000},
    };
    // The value is printed with a failure, since the cases have no names.
    for (const auto& c : cases)
        EXPECT_EQ(RetryAfterMs(c.value, now), c.ms) << c.value.constData();
}

// Each of the three readers is fresh, so one refusal does not carry into the next.
TEST(HttpAnswer, AHeadOrLineWithoutEndIsRefusedAndBytesAfterTheAnswerAreNoticed)
{
    QByteArray body;
    HttpAnswerReader endless;
    // 10000 bytes with no line end are more than the reader takes for one line, so it refuses them
    // before any head.
    const QByteArray line(10000, 'x');
    EXPECT_EQ(endless.feed(line.constData(), line.size(), body), HttpAnswerReader::State::Bad);
    EXPECT_EQ(endless.error(), QStringLiteral("the server's answer has a line that never ends"));

    HttpAnswerReader many;
    QByteArray head = "HTTP/1.1 200 OK\r\n";
    // 200 headers of a few bytes each: no line is long, yet their count alone makes the head Bad.
    for (int i = 0; i < 200; ++i)
        head += "X-" + QByteArray::number(i) + ": 1\r\n";
    EXPECT_EQ(many.feed(head.constData(), head.size(), body), HttpAnswerReader::State::Bad);
    EXPECT_EQ(many.error(), QStringLiteral("the server's answer has too many headers"));

    HttpAnswerReader over;
    // Two bytes after the 2-byte body begin another answer. The reader stops at the length it was
    // told, keeps only "ok", and records the rest through overran().
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokHTTP/1.1";
    EXPECT_EQ(over.feed(answer.constData(), answer.size(), body), HttpAnswerReader::State::Done);
    EXPECT_EQ(body, "ok");
    EXPECT_TRUE(over.overran()) << "a connection that sends more than the answer is not used again";
}

// A loopback server on the test's own event loop; answer decides what each request gets.
class ScriptedServer {
public:
    // (connection number from 1, request on that connection from 1, the socket)
    using Answer = std::function<void(int connection, int request, QTcpSocket* socket)>;
    // Each connection gets its own request count and byte buffer. The answer callback runs once
    // for each complete request head, in the order the heads arrive.
    explicit ScriptedServer(Answer answer) : m_answer(std::move(answer))
    {
        // Listening on port 0 of loopback takes any free port; port() reports the one taken.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several sockets, so all pending ones are
            // taken in a loop.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Connections are numbered from 1 in the order they are taken.
                const int number = ++m_connections;
                // The counter and buffer are held by shared pointers so that the readyRead lambda,
                // copied per connection, owns them for as long as it lives.
                auto requests = std::make_shared<int>(0);
                auto buffer = std::make_shared<QByteArray>();
                // The socket is the context, so the handler goes away with the socket.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, number, requests, buffer] {
                    *buffer += socket->readAll();
                    qsizetype end = 0;
                    // A request ends at its blank line; request bodies are not looked for. Several
                    // heads in one read are each answered in turn: "GET …\r\n\r\nGET" records the
                    // first, and "GET" waits for more bytes.
                    while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                        // The head is recorded before the answer is called, so an answer can look
                        // at requests().constLast() to decide by path.
                        m_requests << buffer->left(end);
                        // end + 4 also drops the blank line's CRLF CRLF.
                        buffer->remove(0, end + 4);
                        m_answer(number, ++*requests, socket);
                    }
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    QTcpServer m_server;
    Answer m_answer;
    int m_connections = 0;
    QList<QByteArray> m_requests;
};

// 2003 bytes, which each served file must match byte for byte when read back.
const QByteArray Audio = QByteArray("ID3") + QByteArray(2000, '\x01');

// finished and failure tell which of the downloader's two end signals came. done is the first
// count finished gave.
struct Outcome {
    bool finished = false;
    QString failure;
    int done = 0;
};

// A first backoff of 10 ms keeps retries quick enough for the tests.
DownloadOptions optionsFor(int parallel, int maxAttempts)
{
    DownloadOptions options;
    options.parallel = parallel;
    options.maxAttempts = maxAttempts;
    options.firstBackoffMs = 10;
    return options;
}

// The downloader runs on this thread's event loop while waitUntil spins it, for at most 20 s. The
// lambdas hold locals by reference and are dropped with the downloader at return.
Outcome download(const QList<FileJob>& jobs, const DownloadOptions& options)
{
    Downloader downloader(jobs, options);
    Outcome outcome;
    bool ended = false;
    QObject::connect(&downloader, &Downloader::finished, [&](int done, int) {
        outcome.finished = true;
        outcome.done = done;
        ended = true;
    });
    QObject::connect(&downloader, &Downloader::failed, [&](const QString& why) {
        outcome.failure = why;
        ended = true;
    });
    downloader.start();
    // If neither signal comes in time the test fails here, and the outcome is returned as it
    // stands: not finished, no failure.
    EXPECT_TRUE(waitUntil([&] { return ended; }, 20000));
    return outcome;
}

Outcome download(const QList<FileJob>& jobs, int parallel, int maxAttempts = 5)
{
    return download(jobs, optionsFor(parallel, maxAttempts));
}

// Job N fetches /a/N.mp3 from the given loopback port into N.mp3 in the folder, with N from 1 to
// count.
QList<FileJob> jobsFor(quint16 port, const QTemporaryDir& dir, int count)
{
    QList<FileJob> jobs;
    for (int i = 1; i <= count; ++i)
        jobs.append({QUrl(QStringLiteral("http://127.0.0.1:%1/a/%2.mp3").arg(port).arg(i)), dir.filePath(QStringLiteral("%1.mp3").arg(i))});
    return jobs;
}

// An empty array stands for a file that cannot be opened, so a missing file never equals Audio.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One download at a time over one kept connection, with length and chunked answers taking turns.
TEST(HttpConnection, OneConnectionCarriesFileAfterFileAndChunksComeWhole)
{
    // Every other file comes in chunks.
    ScriptedServer server([](int, int request, QTcpSocket* socket) {
        // Requests 2, 4 and 6 get chunked answers. The sizes are in hex: 1000 is 3e8, and the
        // remaining 2003 − 1000 = 1003 is 3eb, before the last chunk of size 0.
        if (request % 2 == 0) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nTransfer-Encoding: chunked\r\n\r\n");
            socket->write(QByteArray::number(1000, 16) + "\r\n" + Audio.left(1000) + "\r\n");
            socket->write(QByteArray::number(Audio.size() - 1000, 16) + "\r\n" + Audio.mid(1000) + "\r\n0\r\n\r\n");
        } else {
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(Audio.size()) + "\r\n\r\n" + Audio);
        }
    });
    QTemporaryDir dir;
    // With one download at a time, all six files must pass over the same connection in turn.
    const Outcome outcome = download(jobsFor(server.port(), dir, 6), 1);
    EXPECT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.done, 6);
    EXPECT_EQ(server.connections(), 1) << "the connection is kept from file to file";
    ASSERT_EQ(server.requests().size(), 6);
    // The first request must start with the request line and a Host header carrying the port.
    EXPECT_TRUE(
        server.requests()[0].startsWith(QByteArray("GET /a/1.mp3 HTTP/1.1\r\nHost: 127.0.0.1:") + QByteArray::number(server.port())))
        << server.requests()[0].constData();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("%1.mp3").arg(i))), Audio) << i;
}

TEST(HttpConnection, AKeptConnectionTheServerDropsIsOpenedAgainWithoutCostingATry)
{
    // The first connection answers once and is dropped unanswered at its second request.
    ScriptedServer server([](int connection, int request, QTcpSocket* socket) {
        // The second request on the first connection is met with an abort, so the drop comes
        // before any byte of an answer.
        if (connection == 1 && request == 2) {
            socket->abort();
            return;
        }
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(Audio.size()) + "\r\n\r\n" + Audio);
    });
    QTemporaryDir dir;
    // One try per file: the drop must not count as one.
    const Outcome outcome = download(jobsFor(server.port(), dir, 3), 1, 1);
    EXPECT_TRUE(outcome.finished) << outcome.failure.toStdString();
    // The dropped connection and the one opened again for files 2 and 3.
    EXPECT_EQ(server.connections(), 2);
    // 1, 2 (dropped), 2 again and 3: four requests.
    EXPECT_EQ(server.requests().size(), 4) << "the unanswered request was sent once more, at once";
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("2.mp3"))), Audio);
}

TEST(HttpConnection, AnAnswerThatIsNotHttpIsRefusedWithWhatIsWrong)
{
    // Every request gets one line that is not an HTTP status line, then a blank line.
    ScriptedServer server([](int, int, QTcpSocket* socket) { socket->write("SSH-2.0-OpenSSH\r\n\r\n"); });
    QTemporaryDir dir;
    const Outcome outcome = download(jobsFor(server.port(), dir, 1), 1);
    EXPECT_FALSE(outcome.finished);
    // The failure names the file's path before the reader's own reason.
    EXPECT_TRUE(outcome.failure.endsWith(QStringLiteral("/a/1.mp3: the server's answer is not HTTP/1.x"))) << outcome.failure.toStdString();
    // Five tries are allowed, yet a single request is all the server may see.
    EXPECT_EQ(server.requests().size(), 1) << "a server that does not speak HTTP is not asked again";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("1.mp3"))));
}

TEST(HttpConnection, AMovedFileIsFollowedByTheNetworkManager)
{
    // The answer depends on the path: /a/N.mp3 moves to /b/N.mp3, which is served.
    ScriptedServer moving([&moving](int, int, QTcpSocket* socket) {
        const QByteArray last = moving.requests().constLast();
        if (last.startsWith("GET /a/"))
            socket->write("HTTP/1.1 302 Found\r\nLocation: /b/1.mp3\r\nContent-Length: 0\r\n\r\n");
        else
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(Audio.size()) + "\r\n\r\n" + Audio);
    });
    QTemporaryDir dir;
    const Outcome outcome = download(jobsFor(moving.port(), dir, 1), 1);
    EXPECT_TRUE(outcome.finished) << outcome.failure.toStdString();
    // The manager may send a request once more on its connection (it did about once in thirty runs):
    // how often it asks is its own; what it asks and in which order is the downloader's.
    const QList<QByteArray>& asked = moving.requests();
    // At least three requests: the downloader's own, the manager's at /a/, and the manager's at
    // /b/. The manager may add more.
    ASSERT_GE(asked.size(), 3);
    // Only the downloader's own connection sends its User-Agent header.
    EXPECT_TRUE(asked.first().contains("User-Agent: Nurivox")) << "first over the downloader's own connection";
    EXPECT_TRUE(asked[1].startsWith("GET /a/1.mp3")) << "asked again through the manager";
    EXPECT_TRUE(asked.last().startsWith("GET /b/1.mp3"));
    // However often the manager asks, the moved path is fetched only once.
    EXPECT_EQ(std::count_if(asked.cbegin(), asked.cend(), [](const QByteArray& r) { return r.startsWith("GET /b/"); }), 1);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("1.mp3"))), Audio);
}

// The names in a folder, a link to a device among them.
QStringList filesIn(const QTemporaryDir& dir)
{
    // System and Hidden are listed too, so a link to a device or a dot file left behind still
    // shows.
    return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
}

// An answer without a length that goes on for as long as the connection takes it.
void answerEndlessly(QTcpSocket* socket)
{
    // No length and Connection: close: the body lasts until the connection ends, so only the
    // downloader's own bounds can stop it.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nConnection: close\r\n\r\nID3");
    // Up to 64 KiB are written only while less than that waits to be sent, which keeps the
    // server's buffer bounded. Each bytesWritten signal tops it up again.
    const auto more = [socket] {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 65536)
            socket->write(QByteArray(65536, '\x01'));
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    // The first push; from here on, bytesWritten keeps it going.
    more();
}

// Three ways the same endless answer must stop, each in a fresh folder. The failure ends with the
// reason, and no file or part is left behind.
TEST(Download, AFileThatWouldFillTheDiskIsStoppedItsPieceRemovedAndTheReasonNamed)
{
    ScriptedServer endless([](int, int, QTcpSocket* socket) { answerEndlessly(socket); });
    struct Case {
        const char* name;
        std::function<void(DownloadOptions&, const QTemporaryDir&)> set;
        QString why;
    };
    const QList<Case> cases {
        {"past the bound of a file", [](DownloadOptions& o, const QTemporaryDir&) { o.maxFileSize = 300000; },
            QStringLiteral("1.mp3: the file grew past 0.3 MB, more than a recording of it takes")},
        {"into the disk's reserve",
            [](DownloadOptions& o, const QTemporaryDir& dir) {
                // A disk of 10 MB free before the download, less what the folder holds now.
                o.freeSpace = [&dir](const QString&) {
                    qint64 used = 0;
                    for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files))
                        used += f.size();
                    return 10000000 - used;
                };
                // Writes of more than 300000 bytes bring free space under the 9700000 bytes kept
                // free. The reason gives both figures in whole MB.
                o.diskReserve = 9700000;
            },
            QStringLiteral("the disk is nearly full: 9 MB are free, and 10 MB are kept free")},
        {"a write the disk refuses",
            [](DownloadOptions&, const QTemporaryDir& dir) {
                // The part file the download writes to is a link to /dev/full, which refuses every
                // write with no space left. The reason carries that system error text.
                ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("1.mp3.part"))));
            },
            QStringLiteral("1.mp3.part cannot be written: No space left on device")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        DownloadOptions options = optionsFor(1, 5);
        c.set(options, dir);
        const Outcome outcome = download(jobsFor(endless.port(), dir, 1), options);
        EXPECT_FALSE(outcome.finished);
        EXPECT_TRUE(outcome.failure.endsWith(c.why)) << outcome.failure.toStdString();
        // The link in place of the part must be gone too.
        EXPECT_EQ(filesIn(dir), QStringList()) << "no piece of the file stays";
    }
}

// Two servers, each one a way to hang a download. With one attempt and bounds of 1 s, the failure
// names which bound was hit.
TEST(Download, AServerThatDripsOrNeverAnswersIsLeftInBoundedTime)
{
    // The head at once, then one byte of the body every 50 ms: 20 bytes a second.
    ScriptedServer drip([](int, int, QTcpSocket* socket) {
        // The length promises 100000 bytes, so the body is never complete at this pace.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: 100000\r\n\r\nID3");
        // The timer is a child of the socket, so it stops when the connection goes.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("\x01"); });
        timer->start(50);
    });
    // Takes the connection and never writes, so no head comes.
    ScriptedServer silent([](int, int, QTcpSocket*) {});
    struct Case {
        const char* name;
        quint16 port;
        QString why;
    };
    const QList<Case> cases {
        {"a byte now and then", drip.port(), QStringLiteral("gave up after 1 attempts: the server sent less than 1 kB in 1 s")},
        {"no head", silent.port(), QStringLiteral("gave up after 1 attempts: the server did not answer within 1 s")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        DownloadOptions options = optionsFor(1, 1);
        options.headTimeoutMs = 1000;
        options.progressWindowMs = 1000;
        options.minProgressBytes = 1000;
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = download(jobsFor(c.port, dir, 1), options);
        EXPECT_FALSE(outcome.finished);
        EXPECT_TRUE(outcome.failure.endsWith(c.why)) << outcome.failure.toStdString();
        // The elapsed time is printed, not asserted, so the bound can be seen in the test's
        // output.
        std::cout << c.name << ": failed after " << clock.elapsed() << " ms\n";
    }
}

// 40 files three at a time against a server that fails every request. The host's pauses and limits
// must end the whole download after few requests, not after 5 tries for each file.
TEST(Download, AServerThatFailsEverythingEndsTheDownloadAfterFewRequests)
{
    struct Case {
        const char* name;
        QByteArray answer;
        int firstPauseMs;
        int pauses;
        int maxRequests;
        QRegularExpression why;
    };
    const QByteArray error = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
    // The count of failures in a row is left open; the last reason must be the 500.
    const QRegularExpression failedInARow(
        QStringLiteral("^the server 127\\.0\\.0\\.1 failed \\d+ requests in a row; the last: the server answered 500$"));
    const QList<Case> cases {
        {"500 to everything", error, 20, 4, 30, failedInARow},
        {"a Retry-After past the bound", "HTTP/1.1 503 Busy\r\nRetry-After: 600\r\nContent-Length: 0\r\n\r\n", 20, 4, 3,
            QRegularExpression(QStringLiteral("^the server 127\\.0\\.0\\.1 answered 503 and asks to be asked again in 10 min, "
                                              "after \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d UTC$"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case, holding the case by reference for as long as this loop
        // pass runs.
        ScriptedServer storm([&c](int, int, QTcpSocket* socket) { socket->write(c.answer); });
        DownloadOptions options = optionsFor(3, 5);
        options.firstHostPauseMs = c.firstPauseMs;
        options.hostPauses = c.pauses;
        QTemporaryDir dir;
        const Outcome outcome = download(jobsFor(storm.port(), dir, 40), options);
        EXPECT_FALSE(outcome.finished);
        EXPECT_TRUE(c.why.match(outcome.failure).hasMatch()) << outcome.failure.toStdString();
        EXPECT_LE(storm.requests().size(), c.maxRequests);
        std::cout << c.name << ": " << storm.requests().size() << " requests for 40 files\n";
    }
}

TEST(Download, AShortRetryAfterIsWaitedForAndTheFileComes)
{
    QElapsedTimer clock;
    QList<qint64> asked;
    ScriptedServer busy([&](int, int, QTcpSocket* socket) {
        // Time since clock.start(), which runs from just before the download starts.
        asked << clock.elapsed();
        if (asked.size() == 1)
            socket->write("HTTP/1.1 503 Busy\r\nRetry-After: 1\r\nContent-Length: 0\r\n\r\n");
        else
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(Audio.size()) + "\r\n\r\n" + Audio);
    });
    QTemporaryDir dir;
    clock.start();
    const Outcome outcome = download(jobsFor(busy.port(), dir, 1), 1);
    EXPECT_TRUE(outcome.finished) << outcome.failure.toStdString();
    ASSERT_EQ(asked.size(), 2);
    // At least the 1 s that Retry-After named must pass between the two requests.
    EXPECT_GE(asked[1] - asked[0], 1000) << "asked again only after the second the server asked for";
}

// Four ways a download must fail with a reason and leave nothing in the folder, each with one
// attempt and a 1 s head bound.
TEST(Download, ASecureConnectionThatNeverCompletesOrARefusedAnswerSaysWhyAndLeavesNoPiece)
{
    // Takes the connection and never says a word: no TLS handshake, no answer.
    ScriptedServer mute([](int, int, QTcpSocket*) {});
    // /a/ names are moved to /b/, which the network manager then fetches.
    ScriptedServer refusing([&refusing](int, int, QTcpSocket* socket) {
        // The path of the head just recorded decides the answer.
        const QByteArray last = refusing.requests().constLast();
        // A few bytes sent with Content-Encoding: gzip, though the body is not compressed.
        const QByteArray gzip = "\x1f\x8b\x08\x00 not really compressed";
        // /a/3 moves to /b/3, so the manager fetches it. /a/1 and /b/ get the gzip-labelled body,
        // and any other path, such as /a/2, gets the bad chunks.
        if (last.startsWith("GET /a/3.mp3")) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: /b/3.mp3\r\nContent-Length: 0\r\n\r\n");
        } else if (last.startsWith("GET /a/1.mp3") || last.startsWith("GET /b/")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Encoding: gzip\r\nContent-Length: "
                + QByteArray::number(gzip.size()) + "\r\n\r\n" + gzip);
        } else {
            // A head, and a moment later a body that is not one.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nTransfer-Encoding: chunked\r\n\r\n");
            // The 100 ms wait lets the head be taken before the chunk size that is not one
            // arrives.
            QTimer::singleShot(100, socket, [socket] { socket->write("zz\r\n"); });
        }
    });
    struct Case {
        const char* name;
        QUrl url;
        QString why;
    };
    const QList<Case> cases {
        {"TLS that never completes", QUrl(QStringLiteral("https://127.0.0.1:%1/a/1.mp3").arg(mute.port())),
            QStringLiteral("/a/1.mp3: the server did not complete a secure connection")},
        {"compressed", QUrl(QStringLiteral("http://127.0.0.1:%1/a/1.mp3").arg(refusing.port())),
            QStringLiteral("the server sent its answer compressed (gzip), which was not asked for")},
        {"compressed, through the network manager", QUrl(QStringLiteral("http://127.0.0.1:%1/a/3.mp3").arg(refusing.port())),
            QStringLiteral("the server sent its answer compressed (gzip), which was not asked for")},
        {"a body that is not one", QUrl(QStringLiteral("http://127.0.0.1:%1/a/2.mp3").arg(refusing.port())),
            QStringLiteral("the server's answer has a chunk without a valid size")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        DownloadOptions options = optionsFor(1, 1);
        options.headTimeoutMs = 1000;
        // Each case has a single job, always saved as 1.mp3 whatever its URL.
        const Outcome outcome = download({{c.url, dir.filePath(QStringLiteral("1.mp3"))}}, options);
        EXPECT_FALSE(outcome.finished);
        EXPECT_TRUE(outcome.failure.endsWith(c.why)) << outcome.failure.toStdString();
        EXPECT_EQ(filesIn(dir), QStringList()) << "no piece of the file stays";
    }
}

// An ayah file is bound to 60 MB and a surah file to 600 MB. maxFileMB can lower that bound, as
// 2.5 gives 2500000 bytes, but cannot raise it.
TEST(Catalogue, AFileMayTakeTheLayoutsBoundOrTheCataloguesLowerOne)
{
    QTemporaryDir dir;
    // Writes the catalogue again from nothing, with one reciter whose layout and trailing fields
    // are put in, reads it, and takes that entry.
    const auto read = [&dir](const QString& extra, const char* layout) {
        const QString path = dir.filePath(QStringLiteral("Reciters.json"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(
            QStringLiteral(R"({"reciters": [{"id": "r", "name": "R", "layout": "%1", "url": "http://127.0.0.1/{surah3}{ayah3}.mp3"%2}]})")
                .arg(QLatin1String(layout), extra)
                .toUtf8());
        f.close();
        return ReadReciterCatalogue(path).first();
    };
    struct Case {
        const char* name;
        QString extra;
        const char* layout;
        qint64 bound;
    };
    const QList<Case> cases {
        {"an ayah", {}, "ayah", 60000000},
        {"a surah", {}, "surah", 600000000},
        {"lowered", QStringLiteral(R"(, "maxFileMB": 2.5)"), "ayah", 2500000},
        {"not raised", QStringLiteral(R"(, "maxFileMB": 6000)"), "ayah", 60000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaxFileSize(read(c.extra, c.layout)), c.bound) << c.name;
    // A maxFileMB of 0 and one that is a string are both refused with an error. It names entry 1
    // and its id r.
    for (const QString& wrong : {QStringLiteral(R"(, "maxFileMB": 0)"), QStringLiteral(R"(, "maxFileMB": "big")")}) {
        try {
            read(wrong, "ayah");
            // Reached only if reading did not throw.
            ADD_FAILURE() << "read with" << wrong.toStdString();
        } catch (const nurivox::Error& e) {
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("has in entry 1 (r) a maxFileMB that is no positive number of megabytes")))
                << e.message().toStdString();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The application object comes first, as the sockets, timers and waitUntil in the tests run on
    // its event loop.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
