#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace nurivox::download {

// What the head of an HTTP/1.1 answer says about the body and the connection.
struct HttpHead {
    int status = 0;
    qint64 length = -1; // Content-Length, -1 when the answer has none
    bool chunked = false;
    bool keepAlive = true; // the connection may carry the next request
    QByteArray contentType;
    QByteArray contentRange;
    QByteArray location;
    QByteArray contentEncoding; // a body compressed (gzip, ...), which is never asked for
    QByteArray retryAfter; // seconds or a date: when a busy server wants to be asked again
};

// How long a busy server asks to be left alone, from its Retry-After (seconds,
// or the date to ask again, counted from now), in milliseconds; -1 when it
// says neither. A date already past is 0; seconds beyond 2^32 count as 2^32.
qint64 RetryAfterMs(const QByteArray& value, const QDateTime& now);

// Reads one answer to a GET from the bytes a connection delivers, in pieces
// of any size: the head, then the body by its length, in chunks, or up to
// the end of the connection. Anything that is not HTTP ends it as Bad with
// the reason, never past the bounds of what it was given.
class HttpAnswerReader {
public:
    enum class State { Head, Body, Done, Bad };

    // Takes bytes of the connection; the body's bytes among them are appended to body.
    State feed(const char* data, qsizetype size, QByteArray& body);
    // The connection has ended: a body that runs to the end is whole, any other is cut short.
    State closed();

    State state() const { return m_state; }
    bool hasHead() const { return m_headDone; }
    const HttpHead& head() const { return m_head; }
    const QString& error() const { return m_error; }
    // Bytes that came after the answer ended (a connection that sends them is not reused).
    bool overran() const { return m_overran; }

private:
    enum class Body { Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };
    bool takeLine(QByteArray& line);
    bool readHead();
    bool readStatusLine();
    bool readHeaderLine();
    void readBody(QByteArray& body);
    State bad(const QString& why);

    State m_state = State::Head;
    QByteArray m_buffer; // bytes not yet read: a head's lines, a chunk's size line
    QByteArray m_line;
    HttpHead m_head;
    bool m_headDone = false;
    bool m_statusRead = false;
    int m_headerCount = 0;
    qsizetype m_headBytes = 0;
    Body m_body = Body::Length;
    Chunk m_chunk = Chunk::Size;
    qint64 m_left = 0; // bytes left of the body (Length) or of the chunk (Chunked)
    bool m_overran = false;
    QString m_error;
};

} // namespace nurivox::download
