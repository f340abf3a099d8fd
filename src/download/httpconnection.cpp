#include "httpconnection.h"

#include <QPointer>
#include <QTcpSocket>

namespace nurivox::download {

HttpConnection::HttpConnection(QString host, quint16 port, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_port(port), m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::connected, this, &HttpConnection::send);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpConnection::onSocketError);
}

bool HttpConnection::reusable() const
{
    return !m_busy && m_clean && m_socket->state() == QAbstractSocket::ConnectedState;
}

void HttpConnection::get(const QByteArray& target, const QByteArray& hostHeader, const QByteArray& extraHeaders)
{
    m_request = QByteArrayLiteral("GET ") + target + QByteArrayLiteral(" HTTP/1.1\r\nHost: ") + hostHeader
        + QByteArrayLiteral("\r\nUser-Agent: Nurivox\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: keep-alive\r\n")
        + extraHeaders + QByteArrayLiteral("\r\n");
    m_reader = HttpAnswerReader();
    m_reused = reusable();
    m_busy = true;
    m_anyByte = false;
    m_resent = false;
    m_headSent = false;
    m_clean = false;
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        send();
    else
        connectAndSend();
}

void HttpConnection::connectAndSend()
{
    m_reused = false;
    m_socket->abort();
    m_socket->connectToHost(m_host, m_port);
}

void HttpConnection::send()
{
    if (!m_busy)
        return;
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->write(m_request);
    m_socket->flush(); // now, not at the next turn of the event loop
}

void HttpConnection::abort()
{
    m_busy = false;
    m_clean = false;
    m_socket->abort();
}

void HttpConnection::finish(bool ok, bool retryable, const QString& why)
{
    if (!m_busy)
        return;
    m_busy = false; // first: an abort below reports a close, which must not be read as this GET's
    m_clean = ok && m_reader.head().keepAlive && !m_reader.overran();
    if (!m_clean)
        m_socket->abort();
    if (ok)
        emit answered();
    else
        emit failed(retryable, why);
}

void HttpConnection::onReadyRead()
{
    if (!m_busy) {
        // Nothing is asked: bytes now mean the connection is not fit for another request.
        m_socket->readAll();
        m_clean = false;
        return;
    }
    const QByteArray data = m_socket->readAll();
    if (data.isEmpty())
        return;
    m_anyByte = true;
    QByteArray body;
    const HttpAnswerReader::State state = m_reader.feed(data.constData(), data.size(), body);
    if (state == HttpAnswerReader::State::Bad) {
        finish(false, false, m_reader.error());
        return;
    }
    // The receiver may stop this connection from any signal: each emit is checked.
    const QPointer<HttpConnection> alive(this);
    if (!m_headSent && m_reader.hasHead()) {
        m_headSent = true;
        emit headArrived(m_reader.head());
        if (!alive || !m_busy)
            return;
    }
    if (!body.isEmpty()) {
        emit bodyArrived(body);
        if (!alive || !m_busy)
            return;
    }
    if (state == HttpAnswerReader::State::Done)
        finish(true, false, QString());
}

void HttpConnection::onDisconnected()
{
    if (!m_busy) {
        m_clean = false;
        return;
    }
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
    if (!m_busy)
        return;
    if (!m_anyByte && m_reused && !m_resent) {
        // The server had closed the kept connection as the GET went out: once more on a new one.
        m_resent = true;
        connectAndSend();
        return;
    }
    const HttpAnswerReader::State state = m_reader.closed();
    if (state == HttpAnswerReader::State::Done) {
        // A body that runs to the connection's end has ended: what came last was already given.
        const QPointer<HttpConnection> alive(this);
        if (!m_headSent) {
            m_headSent = true;
            emit headArrived(m_reader.head());
            if (!alive || !m_busy)
                return;
        }
        finish(true, false, QString());
    } else {
        finish(false, true, m_reader.error());
    }
}

void HttpConnection::onSocketError()
{
    const QAbstractSocket::SocketError error = m_socket->error();
    if (!m_busy || error == QAbstractSocket::RemoteHostClosedError)
        return; // a close is read to its end in onDisconnected
    // A host that does not exist will not come to exist on a retry; the rest may pass.
    const bool retryable = error != QAbstractSocket::HostNotFoundError && error != QAbstractSocket::UnsupportedSocketOperationError;
    finish(false, retryable, m_socket->errorString());
}

} // namespace nurivox::download
