#pragma once

#include "httpanswer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace nurivox::download {

// One plain HTTP/1.1 connection to one server on the event loop, kept open
// from one GET to the next. Thousands of small recordings are fetched far
// faster this way than through Qt's network manager, whose every answer
// crosses to a thread of its own and back; the manager still fetches what
// this does not speak (TLS, redirects, a login in the address).
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QString host, quint16 port, QObject* parent = nullptr);

    const QString& host() const { return m_host; }
    quint16 port() const { return m_port; }

    // Sends a GET of target ("/path?query") with extra header lines ("Range: bytes=5-\r\n").
    // One request at a time: the answer ends in answered() or failed().
    // How long it may take is the caller's to bound (abort()).
    void get(const QByteArray& target, const QByteArray& hostHeader, const QByteArray& extraHeaders);
    // The last answer ended cleanly and the server keeps the connection: it may carry the next GET.
    bool reusable() const;
    // Drops the connection and whatever was under way; no signal follows.
    void abort();

signals:
    void headArrived(const nurivox::download::HttpHead& head);
    void bodyArrived(const QByteArray& data);
    void answered();
    // The GET came to nothing or was cut short; retryable when trying again may help.
    void failed(bool retryable, const QString& why);

private:
    void connectAndSend();
    void send();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    void finish(bool ok, bool retryable, const QString& why);

    QString m_host;
    quint16 m_port;
    QTcpSocket* m_socket;
    QByteArray m_request;
    HttpAnswerReader m_reader;
    bool m_busy = false; // a GET is under way
    bool m_reused = false; // the GET went out on a connection an earlier answer used
    bool m_anyByte = false; // some of the answer has come
    bool m_resent = false;
    bool m_headSent = false;
    bool m_clean = false; // the last answer ended whole with the connection still fit for another
};

} // namespace nurivox::download
