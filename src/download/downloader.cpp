#include "downloader.h"

#include "httpconnection.h"

#include "platform/error/log.h"
#include "platform/file/replacingfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace nurivox::download {

struct Downloader::Transfer {
    int index = -1;
    // One of the two carries it: a plain HTTP connection of the pool, or the network manager.
    QPointer<HttpConnection> connection;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QFile> part;
    qint64 startedAt = 0; // bytes the part file held when this transfer began
    bool rangeAsked = false;
    HttpHead head;
    bool headSeen = false;
    bool bodySeen = false; // some of the body has come
    bool writable = false; // the body is the file's (a 200 or a fitting 206)
    bool stopped = false; // ended by pause or cancel, not by the server
    enum class Failure { None, Retryable, Final } failure = Failure::None;
    QString failureText;
    QByteArray first; // the file's first bytes, when this transfer wrote them
    qint64 held = 0; // bytes the part file holds
    QTimer* headTimer = nullptr; // the head must come before it runs out
    QTimer* window = nullptr; // each of its rounds must bring enough of the body
    qint64 windowBytes = 0;
    bool encrypted = false;
};

namespace {

QString partPath(const QString& path)
{
    return path + QStringLiteral(".part");
}

// MP3: an ID3 tag, or an MPEG audio frame's sync bits.
bool looksLikeMp3(const QByteArray& head)
{
    if (head.startsWith("ID3"))
        return true;
    return head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
}

bool retryable(QNetworkReply::NetworkError error, int status)
{
    if (status >= 500)
        return true;
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1e6);
}

} // namespace

Downloader::Downloader(QList<FileJob> jobs, DownloadOptions options, QObject* parent)
    : QObject(parent), m_jobs(std::move(jobs)), m_options(std::move(options)), m_network(new QNetworkAccessManager(this)),
      m_attempts(static_cast<int>(m_jobs.size()), 0), m_requestOf(m_jobs.size(), 0)
{
    m_options.parallel = std::clamp(m_options.parallel, 1, 8);
    m_options.maxAttempts = std::max(1, m_options.maxAttempts);
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_placing.setMaxThreadCount(1);
}

Downloader::~Downloader()
{
    // A file being put in place still names this downloader when it is done.
    m_placing.waitForDone();
    m_ended = true;
    abortAll();
}

void Downloader::start()
{
    if (m_started)
        return;
    m_started = true;
    m_clock.start();
    QStringList folders;
    int remaining = 0;
    for (const FileJob& job : std::as_const(m_jobs)) {
        const QString folder = QFileInfo(job.path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
        if (!QFileInfo::exists(job.path))
            ++remaining;
    }
    for (const QString& folder : std::as_const(folders)) {
        if (!QDir().mkpath(folder)) {
            m_ended = true;
            emit failed(QStringLiteral("the folder %1 cannot be made").arg(folder));
            return;
        }
    }
    if (!folders.isEmpty()) {
        const qint64 disk = QStorageInfo(folders.first()).bytesTotal();
        m_reserve = m_options.diskReserve >= 0 ? m_options.diskReserve : std::max<qint64>(200000000, disk > 0 ? disk / 20 : 0);
    }
    if (!folders.isEmpty() && m_options.expectedFileSize > 0) {
        const qint64 needed = m_options.expectedFileSize * remaining;
        const qint64 free = freeBytes(folders.first());
        if (free >= 0 && needed > free) {
            m_ended = true;
            emit failed(QStringLiteral("not enough free disk space: the files need about %1 MB, %2 MB are free")
                            .arg((needed + 999999) / 1000000)
                            .arg(free / 1000000));
            return;
        }
    }
    for (int i = 0; i < m_jobs.size(); ++i)
        m_queue.append(i);
    pump();
    endIfDone();
}

qint64 Downloader::freeBytes(const QString& folder) const
{
    return m_options.freeSpace ? m_options.freeSpace(folder) : QStorageInfo(folder).bytesAvailable();
}

void Downloader::pause()
{
    if (m_ended || m_paused)
        return;
    m_paused = true;
    // What the transfers have stays in their part files; they are fetched on when resumed.
    for (const auto& t : std::as_const(m_active))
        m_queue.prepend(t->index);
    abortAll();
}

void Downloader::resume()
{
    if (m_ended || !m_paused)
        return;
    m_paused = false;
    pump();
    endIfDone();
}

void Downloader::cancel()
{
    if (m_ended)
        return;
    failAll(QStringLiteral("cancelled"));
}

void Downloader::failAll(const QString& reason)
{
    if (m_ended)
        return;
    m_ended = true;
    m_queue.clear();
    abortAll();
    emit failed(reason);
}

void Downloader::abortAll()
{
    const QList<std::shared_ptr<Transfer>> active = std::exchange(m_active, {});
    for (const auto& t : active) {
        t->stopped = true;
        stopTransport(*t);
        closePart(*t);
    }
    for (HttpConnection* c : std::exchange(m_idle, {})) {
        c->abort();
        c->deleteLater();
    }
}

double Downloader::bytesPerSecond() const
{
    if (m_samples.size() < 2)
        return 0;
    const auto& [firstMs, firstBytes] = m_samples.first();
    const auto& [lastMs, lastBytes] = m_samples.last();
    return lastMs > firstMs ? double(lastBytes - firstBytes) * 1000.0 / double(lastMs - firstMs) : 0;
}

int Downloader::secondsLeft() const
{
    const double speed = bytesPerSecond();
    const int left = total() - m_done - m_missing;
    if (speed <= 0 || m_done == 0 || m_bytes <= 0)
        return -1;
    // The files still to come, each as large as the ones fetched so far on the average.
    const double perFile = double(m_bytes) / std::max(1, m_done);
    return static_cast<int>(left * perFile / speed);
}

void Downloader::pump()
{
    // A file whose connection fails at once (a network that is gone) ends inside begin() and
    // pumps again: that pump is left to the loop below, so that the files fail one after the
    // other rather than each inside the last, which would run the stack out on a long queue.
    if (m_pumping) {
        m_pumpAgain = true;
        return;
    }
    m_pumping = true;
    do {
        m_pumpAgain = false;
        for (qsizetype i = 0; !m_ended && !m_paused && m_active.size() < m_options.parallel && i < m_queue.size();) {
            if (hostWaits(m_queue[i])) {
                ++i;
                continue;
            }
            begin(m_queue.takeAt(i));
            i = 0; // a file that ended at once may have put another in the queue
        }
    } while (m_pumpAgain);
    m_pumping = false;
}

void Downloader::begin(int index)
{
    const FileJob& job = m_jobs[index];
    if (QFileInfo(job.path).isFile()) {
        ++m_done;
        emit fileDone(m_done, total());
        return;
    }
    auto t = std::make_shared<Transfer>();
    t->index = index;
    t->part = std::make_unique<QFile>(partPath(job.path));
    t->startedAt = t->part->exists() ? t->part->size() : 0;
    t->held = t->startedAt;
    t->rangeAsked = t->startedAt > 0;
    const QByteArray range = QByteArrayLiteral("bytes=") + QByteArray::number(t->startedAt) + '-';
    m_active.append(t);
    m_requestOf[index] = ++m_requests;
    Transfer* raw = t.get();
    // The head (over TLS: the secure connection first) must come in time, however the server trickles.
    t->headTimer = new QTimer(this);
    t->headTimer->setSingleShot(true);
    connect(t->headTimer, &QTimer::timeout, this, [this, raw] {
        const QUrl& url = m_jobs[raw->index].url;
        if (url.scheme() == QLatin1String("https") && !raw->encrypted && !m_secureHosts.contains(url.host())) {
            // A server that never completes a handshake will not complete the next either.
            failAll(QStringLiteral("%1: the server did not complete a secure connection").arg(url.toString()));
            return;
        }
        endTransfer(*raw, QStringLiteral("the server did not answer within %1 s").arg(m_options.headTimeoutMs / 1000.0));
    });
    t->headTimer->start(m_options.headTimeoutMs);
    const QUrl& url = job.url;
    if (url.scheme() == QLatin1String("http") && url.userInfo().isEmpty() && !url.host().isEmpty() && !m_viaManager.contains(index)) {
        HttpConnection* c = connectionTo(url.host(), static_cast<quint16>(url.port(80)));
        t->connection = c;
        connect(c, &HttpConnection::headArrived, this, [this, raw](const HttpHead& head) {
            raw->head = head;
            onHead(*raw);
            if (raw->failure == Transfer::Failure::Final && !raw->stopped) {
                stopTransport(*raw);
                onEnd(*raw);
            }
        });
        connect(c, &HttpConnection::bodyArrived, this, [this, raw](const QByteArray& data) { onBody(*raw, data); });
        connect(c, &HttpConnection::answered, this, [this, raw] { onEnd(*raw); });
        connect(c, &HttpConnection::failed, this, [this, raw](bool retryable, const QString& why) {
            raw->failure = retryable ? Transfer::Failure::Retryable : Transfer::Failure::Final;
            raw->failureText = why;
            onEnd(*raw);
        });
        QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
        c->get(target, url.authority(QUrl::FullyEncoded).toLatin1(), t->rangeAsked ? "Range: " + range + "\r\n" : QByteArray());
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false); // a recitation server speaks HTTP/1.1; no upgrade to try per file
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The file as it is kept: a compressed answer is refused, not unpacked by the manager.
    request.setRawHeader("Accept-Encoding", "identity");
    if (t->rangeAsked)
        request.setRawHeader("Range", range);
    t->reply = m_network->get(request);
    // The lambdas hold the transfer while they run: its end inside one of them must not free it under them.
    const std::weak_ptr<Transfer> weak = t;
    connect(t->reply, &QNetworkReply::encrypted, this, [this, weak] {
        if (const auto held = weak.lock()) {
            held->encrypted = true;
            m_secureHosts.insert(m_jobs[held->index].url.host());
        }
    });
    connect(t->reply, &QNetworkReply::metaDataChanged, this, [this, weak] {
        // A move's head is not the file's: the manager follows it.
        const auto held = weak.lock();
        if (held && !held->stopped && !held->headSeen && readReplyHead(*held) && (held->head.status < 300 || held->head.status >= 400))
            onHead(*held);
    });
    connect(t->reply, &QNetworkReply::readyRead, this, [this, weak] {
        const auto held = weak.lock();
        if (!held)
            return;
        onReplyData(*held);
        if (held->failure == Transfer::Failure::Final && !held->stopped) {
            stopTransport(*held);
            onEnd(*held);
        }
    });
    connect(t->reply, &QNetworkReply::finished, this, [this, weak] {
        const auto held = weak.lock();
        if (!held || held->stopped || !held->reply)
            return;
        QNetworkReply* reply = held->reply;
        onReplyData(*held);
        if (held->stopped)
            return;
        if (!held->headSeen && readReplyHead(*held))
            onHead(*held);
        if (reply->error() != QNetworkReply::NoError && held->failure == Transfer::Failure::None) {
            held->failure = retryable(reply->error(), held->head.status) ? Transfer::Failure::Retryable : Transfer::Failure::Final;
            held->failureText = reply->errorString();
        }
        onEnd(*held);
    });
}

HttpConnection* Downloader::connectionTo(const QString& host, quint16 port)
{
    for (qsizetype i = 0; i < m_idle.size(); ++i) {
        if (m_idle[i]->host() == host && m_idle[i]->port() == port)
            return m_idle.takeAt(i);
    }
    return new HttpConnection(host, port, this);
}

void Downloader::release(HttpConnection* c)
{
    c->disconnect(this);
    if (!c->reusable() || m_ended) {
        c->abort();
        c->deleteLater();
        return;
    }
    m_idle.append(c);
    while (m_idle.size() > m_options.parallel) {
        HttpConnection* old = m_idle.takeFirst();
        old->abort();
        old->deleteLater();
    }
}

bool Downloader::readReplyHead(Transfer& t)
{
    const QVariant status = t.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    t.head.status = status.toInt();
    const QVariant length = t.reply->header(QNetworkRequest::ContentLengthHeader);
    t.head.length = length.isValid() ? length.toLongLong() : -1;
    t.head.contentType = t.reply->rawHeader("Content-Type");
    t.head.contentRange = t.reply->rawHeader("Content-Range");
    t.head.contentEncoding = t.reply->rawHeader("Content-Encoding");
    t.head.retryAfter = t.reply->rawHeader("Retry-After");
    return true;
}

void Downloader::onReplyData(Transfer& t)
{
    if (t.stopped || !t.reply || t.reply->bytesAvailable() <= 0)
        return;
    if (!t.headSeen && readReplyHead(t))
        onHead(t);
    if (!t.stopped && t.reply)
        onBody(t, t.reply->readAll());
}

void Downloader::onHead(Transfer& t)
{
    if (t.stopped || t.headSeen)
        return;
    t.headSeen = true;
    if (t.headTimer)
        t.headTimer->stop();
    // From here on the body must keep coming: enough of it in every round of the window.
    Transfer* raw = &t;
    t.window = new QTimer(this);
    connect(t.window, &QTimer::timeout, this, [this, raw] {
        if (raw->windowBytes < m_options.minProgressBytes) {
            endTransfer(*raw,
                QStringLiteral("the server sent less than %1 kB in %2 s")
                    .arg(double(m_options.minProgressBytes) / 1000)
                    .arg(m_options.progressWindowMs / 1000.0));
            return;
        }
        raw->windowBytes = 0;
    });
    t.window->start(m_options.progressWindowMs);
    const int status = t.head.status;
    const QByteArray coding = t.head.contentEncoding.trimmed().toLower();
    if (!coding.isEmpty() && coding != "identity" && status >= 200 && status < 300) {
        // Never asked for (the request says identity): what it would unpack to is not known here.
        t.failure = Transfer::Failure::Final;
        t.failureText
            = QStringLiteral("the server sent its answer compressed (%1), which was not asked for").arg(QString::fromLatin1(coding));
        return;
    }
    if (status == 206 && t.rangeAsked) {
        // The server goes on from where the part file ends, or the part is of no use.
        // The rest to its end: a shorter range would leave a file that looks whole and is not.
        static const QRegularExpression contentRange(QRegularExpression::anchoredPattern(QStringLiteral("bytes (\\d+)-(\\d+)/(\\d+)")));
        const QRegularExpressionMatch m = contentRange.match(QString::fromLatin1(t.head.contentRange).trimmed());
        t.writable = m.hasMatch() && m.captured(1).toLongLong() == t.startedAt
            && m.captured(2).toLongLong() + 1 == m.captured(3).toLongLong() && t.part->open(QIODevice::Append | QIODevice::Unbuffered);
    } else if (status == 200) {
        // The whole file again: a server that does not serve ranges.
        t.startedAt = 0;
        t.held = 0;
        // Unbuffered: a write that fails says so at once, with the system's reason.
        t.writable = t.part->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    }
}

void Downloader::onBody(Transfer& t, const QByteArray& data)
{
    if (t.stopped || data.isEmpty())
        return;
    t.bodySeen = true;
    t.windowBytes += data.size();
    if (!t.writable)
        return;
    if (t.held + data.size() > m_options.maxFileSize) {
        // No recording is this long: a server sending without end.
        t.writable = false;
        t.failure = Transfer::Failure::Final;
        t.failureText = QStringLiteral("the file grew past %1 MB, more than a recording of it takes").arg(megabytes(m_options.maxFileSize));
        stopTransport(t);
        onEnd(t);
        return;
    }
    const QString part = t.part->fileName();
    if (!roomFor(t, data.size())) {
        // Every file would meet the same full disk: the download ends, leaving the rest of the disk free.
        const QString why = QStringLiteral("the disk is nearly full: %1 MB are free, and %2 MB are kept free")
                                .arg(std::max<qint64>(0, m_freeEstimate) / 1000000)
                                .arg((m_reserve + 999999) / 1000000);
        failAll(why); // t is gone from here on
        QFile::remove(part);
        return;
    }
    if (t.startedAt == 0 && t.first.size() < 4)
        t.first += data.left(4 - t.first.size());
    if (t.part->write(data) != data.size()) {
        const QString why = QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(part), t.part->errorString());
        failAll(why); // t is gone from here on
        QFile::remove(part);
        return;
    }
    t.held += data.size();
    m_bytes += data.size();
    const qint64 now = m_clock.elapsed();
    m_samples.append({now, m_bytes});
    while (m_samples.size() > 2 && now - m_samples.first().first > 5000)
        m_samples.removeFirst();
    const qint64 length = t.head.length;
    emit fileProgress(t.index, t.held, length > 0 ? t.startedAt + length : -1);
}

// Measures the free space again when the bytes written since its last measure
// may have taken it into the reserve (and every 64 MB, for other writers).
bool Downloader::roomFor(const Transfer& t, qint64 bytes)
{
    if (m_freeEstimate < 0 || m_freeEstimate - bytes < m_reserve || m_sinceMeasure > 64000000) {
        const qint64 free = freeBytes(QFileInfo(m_jobs[t.index].path).absolutePath());
        m_freeEstimate = free >= 0 ? free : std::numeric_limits<qint64>::max() / 2; // unknown: not held against it
        m_sinceMeasure = 0;
    }
    if (m_freeEstimate - bytes < m_reserve)
        return false;
    m_freeEstimate -= bytes;
    m_sinceMeasure += bytes;
    return true;
}

void Downloader::endTransfer(Transfer& t, const QString& why)
{
    if (t.stopped)
        return;
    t.failure = Transfer::Failure::Retryable;
    t.failureText = why;
    stopTransport(t);
    onEnd(t);
}

void Downloader::stopTransport(Transfer& t)
{
    if (t.reply) {
        t.reply->disconnect(this);
        t.reply->abort();
        t.reply->deleteLater();
    }
    if (t.connection) {
        t.connection->disconnect(this);
        t.connection->abort();
        t.connection->deleteLater();
    }
    t.reply = nullptr;
    t.connection = nullptr;
    stopTimers(t);
}

void Downloader::stopTimers(Transfer& t)
{
    for (QTimer* timer : {std::exchange(t.headTimer, nullptr), std::exchange(t.window, nullptr)}) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
}

// A part file this transfer left empty is of no use to the next: it goes.
void Downloader::closePart(Transfer& t)
{
    if (!t.part)
        return;
    if (t.part->isOpen())
        t.part->close();
    if (t.held == 0 && QFileInfo(t.part->fileName()).size() == 0)
        QFile::remove(t.part->fileName());
}

// The transfer leaves the active list whatever its end, and lets go of its
// connection and its part file; what is returned keeps it alive until its end
// is settled (nothing when it had left the list already).
std::shared_ptr<Downloader::Transfer> Downloader::retire(Transfer& t)
{
    std::shared_ptr<Transfer> keep;
    for (qsizetype i = 0; i < m_active.size(); ++i) {
        if (m_active[i].get() == &t) {
            keep = m_active.takeAt(i);
            break;
        }
    }
    if (!keep)
        return keep;
    if (t.reply) {
        t.reply->disconnect(this);
        t.reply->deleteLater();
    }
    if (t.connection)
        release(t.connection);
    stopTimers(t);
    closePart(t);
    return keep;
}

void Downloader::onEnd(Transfer& t)
{
    if (t.stopped)
        return;
    t.stopped = true; // nothing more of this transfer is read, whatever comes late
    const std::shared_ptr<Transfer> keep = retire(t);
    if (!keep)
        return;
    settle(t);
    pump();
    endIfDone();
}

// What the end of a transfer means for its file: in place, missing, fetched
// again later or refused.
void Downloader::settle(const Transfer& t)
{
    const int status = t.head.status;
    const QString contentType = QString::fromLatin1(t.head.contentType).toLower();
    const qint64 length = t.head.length;
    const int index = t.index;
    const QString part = partPath(m_jobs[index].path);

    if (t.connection && status >= 300 && status < 400 && status != 304) {
        // Moved: the network manager follows it, to a safe place only.
        m_viaManager.insert(index);
        m_queue.prepend(index);
    } else if (status == 404) {
        QFile::remove(part);
        m_hosts.remove(m_jobs[index].url.host()); // the server answers as it should
        ++m_missing;
        emit fileFailed(m_jobs[index].path, QStringLiteral("not on the server (HTTP 404)"));
    } else if (status == 416) {
        // The part file does not fit the server's file: it starts again.
        QFile::remove(part);
        retryLater(index, QStringLiteral("the server refused the range of a partial file"));
    } else if (status >= 500 || status == 429) {
        const qint64 wait = RetryAfterMs(t.head.retryAfter, QDateTime::currentDateTimeUtc());
        if (wait > m_options.retryAfterLimitMs) {
            const QDateTime when = QDateTime::currentDateTimeUtc().addMSecs(wait);
            failAll(QStringLiteral("the server %1 answered %2 and asks to be asked again in %3 min, after %4 UTC")
                        .arg(m_jobs[index].url.host())
                        .arg(status)
                        .arg((wait + 59999) / 60000)
                        .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
            return;
        }
        retryLater(index, QStringLiteral("the server answered %1").arg(status), wait);
    } else if (status >= 400) {
        QFile::remove(part);
        refuseFile(index, QStringLiteral("the server answered %1").arg(status));
    } else if (t.failure != Transfer::Failure::None) {
        // A dropped connection or a stall: what came is kept and fetched on.
        if (t.failure == Transfer::Failure::Retryable) {
            retryLater(index, t.failureText);
        } else {
            QFile::remove(part);
            refuseFile(index, t.failureText);
        }
    } else if (!t.bodySeen && (status == 200 || status == 206)) {
        // An answer without a body: no byte ever came.
        QFile::remove(part);
        refuseFile(index, QStringLiteral("the server sent an empty file"));
    } else if (!t.writable) {
        // The partial file does not fit what the server sends: the file starts again.
        QFile::remove(part);
        retryLater(index, QStringLiteral("the server's answer did not fit the partial file"));
    } else if (length > 0 && QFileInfo(part).size() != t.startedAt + length) {
        // The connection ended before the body did: what came is kept and fetched on.
        retryLater(index, QStringLiteral("the connection ended early"));
    } else if (!m_jobs[index].audio) {
        complete(index); // a text beside the audio: whole is all it needs to be
    } else {
        settleAudio(t, contentType);
    }
}

// An audio file is whole only when it is audio: what the server says it is,
// and MP3 by its first bytes.
void Downloader::settleAudio(const Transfer& t, const QString& contentType)
{
    const int index = t.index;
    const QString part = partPath(m_jobs[index].path);
    if (!contentType.isEmpty() && !contentType.startsWith(QLatin1String("audio/"))
        && !contentType.startsWith(QLatin1String("application/octet-stream"))
        && !contentType.startsWith(QLatin1String("binary/octet-stream"))) {
        QFile::remove(part);
        refuseFile(index, QStringLiteral("the server sent %1, not audio").arg(contentType));
        return;
    }
    QByteArray first = t.first;
    if (first.size() < 4 && t.startedAt > 0) {
        QFile file(part); // a file fetched on: its start came in an earlier transfer
        first = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
    }
    if (first.isEmpty()) {
        QFile::remove(part);
        refuseFile(index, QStringLiteral("the server sent an empty file"));
    } else if (!looksLikeMp3(first)) {
        QFile::remove(part);
        refuseFile(index, QStringLiteral("the server sent something that is not MP3 audio"));
    } else {
        complete(index);
    }
}

void Downloader::retryLater(int index, const QString& why, qint64 retryAfterMs)
{
    if (serverFailed(index, why, retryAfterMs))
        return;
    if (++m_attempts[index] >= m_options.maxAttempts) {
        refuseFile(index, QStringLiteral("gave up after %1 attempts: %2").arg(m_attempts[index]).arg(why));
        return;
    }
    ++m_waitingRetries;
    const int delay = m_options.firstBackoffMs << std::min(m_attempts[index] - 1, 10);
    qCInfo(lcDownload, "%s: attempt %d failed (%s); again in %d ms", qPrintable(m_jobs[index].url.toString()), m_attempts[index],
        qPrintable(why), delay);
    QTimer::singleShot(delay, this, [this, index] {
        --m_waitingRetries;
        if (m_ended)
            return;
        m_queue.append(index);
        pump();
        endIfDone();
    });
}

// Counts a failed request against its server. A run of them pauses the
// server's requests, each pause twice as long as the one before with one
// request after it to tell whether the server is back; when the pauses do not
// help, the download ends (true) rather than ask a broken server for every file.
bool Downloader::serverFailed(int index, const QString& why, qint64 retryAfterMs)
{
    const QString host = m_jobs[index].url.host();
    HostState& h = m_hosts[host];
    ++h.failuresInRow;
    // A request under way before the last pause began says nothing new about the server.
    const bool sinceLastPause = m_requestOf[index] > h.lastBeforePause;
    if (retryAfterMs >= 0)
        pauseHost(host, retryAfterMs);
    if (h.failuresInRow < m_options.hostErrorLimit || !sinceLastPause)
        return false;
    if (h.pauses >= m_options.hostPauses) {
        failAll(QStringLiteral("the server %1 failed %2 requests in a row; the last: %3").arg(host).arg(h.failuresInRow).arg(why));
        return true;
    }
    const qint64 pause = qint64(m_options.firstHostPauseMs) << std::min(h.pauses, 16);
    ++h.pauses;
    qCInfo(lcDownload, "%s failed %d requests in a row; its requests pause for %lld ms", qPrintable(host), h.failuresInRow, pause);
    pauseHost(host, pause);
    return false;
}

void Downloader::pauseHost(const QString& host, qint64 ms)
{
    HostState& h = m_hosts[host];
    const qint64 now = m_clock.elapsed();
    h.lastBeforePause = m_requests;
    h.pausedUntil = std::max(h.pausedUntil, now + ms);
    wakeHostAfter(host, ms);
}

// Pumps once the host's pause is over; a timer that wakes early (a coarse one
// may) waits again, for nothing else would wake the files waiting on the host.
void Downloader::wakeHostAfter(const QString& host, qint64 ms)
{
    QTimer::singleShot(static_cast<int>(std::clamp<qint64>(ms, 0, qint64(24) * 3600 * 1000)) + 1, Qt::PreciseTimer, this, [this, host] {
        if (m_ended)
            return;
        const qint64 left = m_hosts.value(host).pausedUntil - m_clock.elapsed();
        if (left > 0) {
            wakeHostAfter(host, left);
            return;
        }
        pump();
        endIfDone();
    });
}

bool Downloader::hostWaits(int index) const
{
    const auto h = m_hosts.constFind(m_jobs[index].url.host());
    if (h == m_hosts.cend())
        return false;
    if (m_clock.elapsed() < h->pausedUntil)
        return true;
    if (h->pauses == 0)
        return false;
    // After a pause one request at a time tells whether the server is back.
    return std::any_of(m_active.cbegin(), m_active.cend(), [&](const auto& t) { return m_jobs[t->index].url.host() == h.key(); });
}

void Downloader::complete(int index)
{
    m_hosts.remove(m_jobs[index].url.host());
    // The part file is closed and whole: it is synced, and its name is the
    // last thing to change, so neither a run killed at any moment nor a power
    // cut leaves a half file under a final name. A sync waits on the disk: one
    // per file, on the event loop, made a whole reciter take ten times as
    // long. So the files are placed beside the event loop, all those that came
    // meanwhile after one sync together, and a file counts as done once it is
    // in place.
    ++m_placingNow;
    QMutexLocker lock(&m_placingLock);
    m_toPlace.append({index, m_jobs[index].path});
    if (!std::exchange(m_placerRuns, true))
        m_placing.start([this] { placeWholeFiles(); });
}

void Downloader::placeWholeFiles()
{
    for (;;) {
        QList<Placing> batch;
        {
            QMutexLocker lock(&m_placingLock);
            batch = std::exchange(m_toPlace, {});
            if (batch.isEmpty()) {
                m_placerRuns = false;
                return;
            }
        }
        QSet<QString> folders;
        for (const Placing& p : std::as_const(batch))
            folders.insert(QFileInfo(p.path).absolutePath());
        // Where the file system cannot be synced at once, each file is synced on its own.
        bool allSynced = true;
        for (const QString& folder : std::as_const(folders))
            allSynced = file::SyncFileSystemOf(folder).isEmpty() && allSynced;
        for (const Placing& p : std::as_const(batch)) {
            const QString failure = file::PutInPlace(partPath(p.path), p.path, allSynced ? file::Sync::None : file::Sync::Data);
            QMetaObject::invokeMethod(
                this, [this, index = p.index, failure] { placed(index, failure); }, Qt::QueuedConnection);
        }
    }
}

void Downloader::placed(int index, const QString& failure)
{
    --m_placingNow;
    if (!failure.isEmpty())
        refuseFile(index, QStringLiteral("%1 cannot be put in place: %2").arg(m_jobs[index].path, failure));
    else if (!m_ended) {
        ++m_done;
        emit fileDone(m_done, total());
    }
    endIfDone();
}

void Downloader::refuseFile(int index, const QString& why)
{
    m_refused << QStringLiteral("%1: %2").arg(m_jobs[index].url.toString(), why);
    emit fileFailed(m_jobs[index].path, why);
    qCInfo(lcDownload, "%s", qPrintable(m_refused.last()));
}

void Downloader::endIfDone()
{
    if (m_ended || !m_started || m_paused || !m_queue.isEmpty() || !m_active.isEmpty() || m_waitingRetries > 0 || m_placingNow > 0)
        return;
    m_ended = true;
    if (!m_refused.isEmpty())
        emit failed(QStringLiteral("%1 file(s) could not be fetched; the first: %2").arg(m_refused.size()).arg(m_refused.first()));
    else
        emit finished(m_done, m_missing);
}

} // namespace nurivox::download
