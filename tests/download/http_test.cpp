// The downloader's own HTTP/1.1: answers read from any split of their bytes,
// and connections kept from file to file against a loopback server whose
// every move the test makes (a kept connection the server drops, chunks).
#include "waituntil.h"

#include "download/downloader.h"
#include "download/httpanswer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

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
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(1, bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += step)
        r.state = reader.feed(bytes.constData() + at, std::min(step, bytes.size() - at), r.body);
    if (bytes.isEmpty())
        r.state = reader.state();
    if (close)
        r.state = reader.closed();
    r.status = reader.head().status;
    r.keepAlive = reader.head().keepAlive;
    r.error = reader.error();
    return r;
}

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
        for (const qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(7)}) {
            const Read r = readAnswer(c.bytes, piece, c.close);
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(r.state, c.state);
            EXPECT_EQ(r.error, c.error);
            EXPECT_EQ(r.body, c.body);
            if (c.state == S::Done) {
                EXPECT_EQ(r.status, c.status);
                EXPECT_EQ(r.keepAlive, c.keepAlive);
            }
        }
    }
}

TEST(HttpAnswer, AHeadOrLineWithoutEndIsRefusedAndBytesAfterTheAnswerAreNoticed)
{
    QByteArray body;
    HttpAnswerReader endless;
    const QByteArray line(10000, 'x');
    EXPECT_EQ(endless.feed(line.constData(), line.size(), body), HttpAnswerReader::State::Bad);
    EXPECT_EQ(endless.error(), QStringLiteral("the server's answer has a line that never ends"));

    HttpAnswerReader many;
    QByteArray head = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < 200; ++i)
        head += "X-" + QByteArray::number(i) + ": 1\r\n";
    EXPECT_EQ(many.feed(head.constData(), head.size(), body), HttpAnswerReader::State::Bad);
    EXPECT_EQ(many.error(), QStringLiteral("the server's answer has too many headers"));

    HttpAnswerReader over;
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
    explicit ScriptedServer(Answer answer) : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                const int number = ++m_connections;
                auto requests = std::make_shared<int>(0);
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, number, requests, buffer] {
                    *buffer += socket->readAll();
                    qsizetype end = 0;
                    while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                        m_requests << buffer->left(end);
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

const QByteArray Audio = QByteArray("ID3") + QByteArray(2000, '\x01');

struct Outcome {
    bool finished = false;
    QString failure;
    int done = 0;
};

Outcome download(const QList<FileJob>& jobs, int parallel, int maxAttempts = 5)
{
    DownloadOptions options;
    options.parallel = parallel;
    options.maxAttempts = maxAttempts;
    options.firstBackoffMs = 10;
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
    EXPECT_TRUE(waitUntil([&] { return ended; }, 20000));
    return outcome;
}

QList<FileJob> jobsFor(quint16 port, const QTemporaryDir& dir, int count)
{
    QList<FileJob> jobs;
    for (int i = 1; i <= count; ++i)
        jobs.append({QUrl(QStringLiteral("http://127.0.0.1:%1/a/%2.mp3").arg(port).arg(i)), dir.filePath(QStringLiteral("%1.mp3").arg(i))});
    return jobs;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(HttpConnection, OneConnectionCarriesFileAfterFileAndChunksComeWhole)
{
    // Every other file comes in chunks.
    ScriptedServer server([](int, int request, QTcpSocket* socket) {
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
    const Outcome outcome = download(jobsFor(server.port(), dir, 6), 1);
    EXPECT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.done, 6);
    EXPECT_EQ(server.connections(), 1) << "the connection is kept from file to file";
    ASSERT_EQ(server.requests().size(), 6);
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
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(server.requests().size(), 4) << "the unanswered request was sent once more, at once";
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("2.mp3"))), Audio);
}

TEST(HttpConnection, AnAnswerThatIsNotHttpIsRefusedWithWhatIsWrong)
{
    ScriptedServer server([](int, int, QTcpSocket* socket) { socket->write("SSH-2.0-OpenSSH\r\n\r\n"); });
    QTemporaryDir dir;
    const Outcome outcome = download(jobsFor(server.port(), dir, 1), 1);
    EXPECT_FALSE(outcome.finished);
    EXPECT_TRUE(outcome.failure.endsWith(QStringLiteral("/a/1.mp3: the server's answer is not HTTP/1.x"))) << outcome.failure.toStdString();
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
    ASSERT_GE(asked.size(), 3);
    EXPECT_TRUE(asked.first().contains("User-Agent: Nurivox")) << "first over the downloader's own connection";
    EXPECT_TRUE(asked[1].startsWith("GET /a/1.mp3")) << "asked again through the manager";
    EXPECT_TRUE(asked.last().startsWith("GET /b/1.mp3"));
    EXPECT_EQ(std::count_if(asked.cbegin(), asked.cend(), [](const QByteArray& r) { return r.startsWith("GET /b/"); }), 1);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("1.mp3"))), Audio);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
