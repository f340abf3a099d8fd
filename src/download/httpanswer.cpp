/*
 * Parses one HTTP/1.x answer to a GET, fed in pieces of any size. feed() appends the bytes to a
 * buffer; while the head is open, readHead() takes whole lines, reads the status line and then the
 * headers into m_head, and skips 1xx interim heads. When the head is whole, feed() chooses how the
 * body is framed: no body for 204/304, chunked, Content-Length, or up to the connection's end.
 * readBody() then moves body bytes to the caller, and closed() decides whether the end of the
 * connection completes the body or cuts it short. Each malformed or oversized input goes through
 * bad(); Bad and Done then stay, and any bytes that arrive after Done are flagged as overran.
 */
#include "httpanswer.h"

#include <QLocale>

#include <algorithm>

namespace nurivox::download {

namespace {

constexpr qsizetype MaxLine = 8192;
// Counts every head line read, interim heads included, because m_headBytes is never reset.
constexpr qsizetype MaxHead = qsizetype(64) * 1024;
constexpr int MaxHeaders = 100;
constexpr qint64 MaxBodyLength = qint64(1) << 48; // beyond any recording; keeps the sums far from overflowing

// A decimal length of digits only, else -1.
qint64 decimalLength(const QByteArray& text)
{
    // Fifteen digits keep the value below 10^15, so value * 10 cannot overflow qint64. A sign, a
    // space or any other character gives -1; "007" gives 7.
    if (text.isEmpty() || text.size() > 15)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value <= MaxBodyLength ? value : -1;
}

// A chunk's size line: hexadecimal digits, then perhaps ";extensions". -1 if it is not one.
qint64 chunkSize(const QByteArray& line)
{
    // Extensions after ';' are ignored. Twelve hex digits stay below 2^48. Example: "1a;name=x"
    // gives 26.
    const qsizetype end = line.indexOf(';');
    const QByteArray digits = (end < 0 ? line : line.left(end)).trimmed();
    if (digits.isEmpty() || digits.size() > 12)
        return -1;
    qint64 value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * 16 + digit;
    }
    return value <= MaxBodyLength ? value : -1;
}

bool isToken(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    // Only the characters HTTP allows in a header name are accepted. An empty name, from a missing
    // colon or a colon in first place, is no token.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
    });
}

} // namespace

qint64 RetryAfterMs(const QByteArray& value, const QDateTime& now)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return -1;
    // Plain seconds are tried first. They are capped at 2^32 before the multiplication by 1000,
    // which then cannot overflow; "120" gives 120000.
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    if (ok)
        return seconds < 0 ? -1 : std::min<qint64>(seconds, qint64(1) << 32) * 1000;
    // An HTTP date ends in "GMT", which Qt's reading of RFC 2822 dates does not take.
    const QString date = QString::fromLatin1(text);
    // Parsed in the C locale so day and month names are English. The result is then marked UTC,
    // because the 'GMT' in the pattern is literal text only.
    QDateTime when = QLocale::c().toDateTime(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (when.isValid())
        when.setTimeSpec(Qt::UTC);
    else
        when = QDateTime::fromString(date, Qt::RFC2822Date);
    // A date already past clamps to 0. Text that is neither seconds nor a date (e.g. "1.5") gives
    // -1.
    return when.isValid() ? std::max<qint64>(0, now.msecsTo(when)) : -1;
}

HttpAnswerReader::State HttpAnswerReader::bad(const QString& why)
{
    m_state = State::Bad;
    m_error = why;
    // Dropping the buffer leaves nothing more to parse. Returning the state lets callers write
    // return bad(...).
    m_buffer.clear();
    return m_state;
}

bool HttpAnswerReader::takeLine(QByteArray& line)
{
    // Returns false both when more bytes are needed and when the line is refused; callers tell the
    // two apart by m_state.
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0) {
        if (m_buffer.size() > MaxLine)
            bad(QStringLiteral("the server's answer has a line that never ends"));
        return false;
    }
    if (end > MaxLine) {
        bad(QStringLiteral("the server's answer has a line that never ends"));
        return false;
    }
    // Strips one CR before the LF, so a bare LF also ends a line.
    line = m_buffer.left(end > 0 && m_buffer[end - 1] == '\r' ? end - 1 : end);
    m_buffer.remove(0, end + 1);
    return true;
}

// Reads the head's lines as far as they have come; true once the head is whole.
bool HttpAnswerReader::readHead()
{
    while (m_state == State::Head) {
        const qsizetype before = m_buffer.size();
        if (!takeLine(m_line))
            return false;
        // Counts the terminators too, since before and after are measured on the buffer.
        m_headBytes += before - m_buffer.size();
        if (m_headBytes > MaxHead) {
            bad(QStringLiteral("the server's answer has a head too long"));
            return false;
        }
        if (!m_statusRead) {
            if (!readStatusLine())
                return false;
            continue;
        }
        if (m_line.isEmpty()) {
            // A 1xx answer is interim: clearing m_statusRead makes the next line a new status
            // line. 101 is refused because after it the stream is no longer HTTP.
            if (m_head.status >= 100 && m_head.status < 200) {
                if (m_head.status == 101) {
                    bad(QStringLiteral("the server switched protocols"));
                    return false;
                }
                // An interim answer: the real one follows.
                m_statusRead = false;
                m_headerCount = 0;
                continue;
            }
            m_headDone = true;
            return true;
        }
        if (!readHeaderLine())
            return false;
    }
    return m_state != State::Bad;
}

// "HTTP/1.1 200 OK": a new head starts.
bool HttpAnswerReader::readStatusLine()
{
    // Only 1.1 starts with keep-alive; 1.0 stays closed unless a Connection: keep-alive header
    // follows.
    const bool http11 = m_line.startsWith("HTTP/1.1 ");
    if (!http11 && !m_line.startsWith("HTTP/1.0 ")) {
        bad(QStringLiteral("the server's answer is not HTTP/1.x"));
        return false;
    }
    const QByteArray code = m_line.mid(9, 3);
    const qint64 status = code.size() == 3 ? decimalLength(code) : -1;
    // The code must be three digits followed by a space or the line's end: "HTTP/1.1 200" passes,
    // "HTTP/1.1 2000" fails on the character at offset 12.
    if (status < 100 || status > 599 || (m_line.size() > 12 && m_line[12] != ' ')) {
        bad(QStringLiteral("the server's answer has no valid status"));
        return false;
    }
    // A fresh HttpHead keeps headers of an interim answer from leaking into the real one.
    m_head = HttpHead();
    m_head.status = static_cast<int>(status);
    m_head.keepAlive = http11;
    m_statusRead = true;
    return true;
}

// One "Name: value" line of the head; the headers the reader acts on are kept.
bool HttpAnswerReader::readHeaderLine()
{
    // m_line is not empty here, since readHead handles the empty line first. A line that folds a
    // header is refused.
    if (m_line[0] == ' ' || m_line[0] == '\t') {
        bad(QStringLiteral("the server's answer folds a header line"));
        return false;
    }
    if (++m_headerCount > MaxHeaders) {
        bad(QStringLiteral("the server's answer has too many headers"));
        return false;
    }
    const qsizetype colon = m_line.indexOf(':');
    // Lowercased so the names below match whatever case the server uses. The value is trimmed:
    // "Content-Length:  42 " gives 42.
    const QByteArray name = colon > 0 ? m_line.left(colon).toLower() : QByteArray();
    if (!isToken(name)) {
        bad(QStringLiteral("the server's answer has a header that is not one"));
        return false;
    }
    const QByteArray value = m_line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        const qint64 length = decimalLength(value);
        // A repeated Content-Length is accepted only when it gives the same number.
        if (length < 0 || (m_head.length >= 0 && m_head.length != length)) {
            bad(QStringLiteral("the server's answer has no valid length"));
            return false;
        }
        m_head.length = length;
    } else if (name == "transfer-encoding") {
        // Only the last coding in the list is checked, so "gzip, chunked" passes and sets chunked.
        const QByteArray last = value.mid(value.lastIndexOf(',') + 1).trimmed().toLower();
        if (last != "chunked") {
            bad(QStringLiteral("the server's answer uses a transfer coding the reader does not know"));
            return false;
        }
        m_head.chunked = true;
    } else if (name == "connection") {
        const QByteArray options = value.toLower();
        // A plain substring test; when both words appear, "close" wins.
        if (options.contains("close"))
            m_head.keepAlive = false;
        else if (options.contains("keep-alive"))
            m_head.keepAlive = true;
    } else if (name == "content-type") {
        m_head.contentType = value;
    } else if (name == "content-range") {
        m_head.contentRange = value;
    } else if (name == "location") {
        m_head.location = value;
    } else if (name == "content-encoding") {
        m_head.contentEncoding = value;
    } else if (name == "retry-after") {
        m_head.retryAfter = value;
    }
    return true;
}

void HttpAnswerReader::readBody(QByteArray& body)
{
    // Example: "5\r\nhello\r\n0\r\n\r\n" reads size 5, then "hello", then the empty line that
    // closes the chunk, then size 0 (Trailer), then the blank line (Done).
    while (m_state == State::Body && !m_buffer.isEmpty()) {
        if (m_body == Body::UntilClose) {
            body += m_buffer;
            m_buffer.clear();
            return;
        }
        if (m_body == Body::Length || m_chunk == Chunk::Data) {
            // Takes no more than the length or chunk still owes, so bytes past it stay in the
            // buffer for the next step.
            const qsizetype take = static_cast<qsizetype>(std::min<qint64>(m_left, m_buffer.size()));
            body.append(m_buffer.constData(), take);
            m_buffer.remove(0, take);
            m_left -= take;
            if (m_left == 0) {
                if (m_body == Body::Length)
                    m_state = State::Done;
                else
                    m_chunk = Chunk::DataEnd;
            }
            continue;
        }
        if (!takeLine(m_line))
            return;
        if (m_chunk == Chunk::DataEnd) {
            if (!m_line.isEmpty()) {
                bad(QStringLiteral("the server's answer has a chunk longer than it said"));
                return;
            }
            m_chunk = Chunk::Size;
        } else if (m_chunk == Chunk::Size) {
            m_left = chunkSize(m_line);
            if (m_left < 0) {
                bad(QStringLiteral("the server's answer has a chunk without a valid size"));
                return;
            }
            m_chunk = m_left == 0 ? Chunk::Trailer : Chunk::Data;
        } else if (m_line.isEmpty()) { // the blank line after the trailer's fields ends the answer
            m_state = State::Done;
        } else if (++m_headerCount > MaxHeaders) {
            bad(QStringLiteral("the server's answer has too many headers"));
            return;
        }
    }
}

HttpAnswerReader::State HttpAnswerReader::feed(const char* data, qsizetype size, QByteArray& body)
{
    // Bad stays Bad, and bytes given after Done only set m_overran.
    if (m_state == State::Bad)
        return m_state;
    if (m_state == State::Done) {
        m_overran = m_overran || size > 0;
        return m_state;
    }
    m_buffer.append(data, size);
    if (m_state == State::Head) {
        if (!readHead())
            return m_state;
        const int status = m_head.status;
        // 204 and 304 carry no body, whatever their headers say. Chunked is checked before
        // Content-Length, so it wins when both are present.
        if (status == 204 || status == 304) {
            m_state = State::Done;
        } else if (m_head.chunked) {
            m_body = Body::Chunked;
            m_chunk = Chunk::Size;
            m_headerCount = 0;
            m_state = State::Body;
        } else if (m_head.length >= 0) {
            m_body = Body::Length;
            m_left = m_head.length;
            m_state = m_left == 0 ? State::Done : State::Body;
        } else {
            m_body = Body::UntilClose;
            // The end of the connection is what ends this body, so the connection cannot carry
            // another request.
            m_head.keepAlive = false;
            m_state = State::Body;
        }
    }
    // Also runs right after the head, so body bytes that came in the same piece are delivered now.
    readBody(body);
    if (m_state == State::Done && !m_buffer.isEmpty()) {
        m_overran = true;
        m_buffer.clear();
    }
    return m_state;
}

HttpAnswerReader::State HttpAnswerReader::closed()
{
    // Only a body framed by the connection's end is whole here. A Head or a Length/Chunked body
    // still open is cut short, and Done or Bad is left as it is.
    if (m_state == State::Body && m_body == Body::UntilClose)
        m_state = State::Done;
    else if (m_state == State::Head)
        bad(QStringLiteral("the connection closed before the server answered"));
    else if (m_state == State::Body)
        bad(QStringLiteral("the connection ended early"));
    return m_state;
}

} // namespace nurivox::download
