#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace nurivox::download {

class HttpConnection;

// One file to fetch and the name it is kept under once it is whole.
struct FileJob {
    QUrl url;
    QString path;
    bool audio = true; // an MP3 file; else a text beside it (a surah's offsets), which is only refused empty
};

struct DownloadOptions {
    int parallel = 3; // files fetched at once (2 to 4 serve a recitation server well)
    int maxAttempts = 5; // for a file whose server fails (5xx) or drops the connection
    int firstBackoffMs = 500; // doubled after each failed attempt
    // The head of an answer (and, over TLS, the secure connection before it) must come this soon.
    int headTimeoutMs = 30000;
    // A transfer that receives fewer than minProgressBytes of its body in any window of
    // progressWindowMs is dropped and tried again: a byte now and then does not keep it alive.
    int progressWindowMs = 30000;
    qint64 minProgressBytes = 1000;
    qint64 expectedFileSize = 0; // bytes a file is likely to take, for the check of the free space
    qint64 maxFileSize = 60000000; // a file that grows past this is refused and its part removed
    // Bytes the download leaves free on the disk; -1: 200 MB or 5% of the disk, whichever is larger.
    qint64 diskReserve = -1;
    // The free bytes where the files go (the platform's own measure unless a test sets it).
    std::function<qint64(const QString& folder)> freeSpace;
    // After this many failed requests in a row to one server, its requests pause, firstHostPauseMs
    // and twice as long each time after; when hostPauses pauses did not help the download fails.
    int hostErrorLimit = 20;
    int firstHostPauseMs = 5000;
    int hostPauses = 4;
    // A Retry-After up to this long is waited for; a longer one ends the download.
    int retryAfterLimitMs = 300000;
};

// Fetches files over HTTP(S) on the event loop, never blocking it: plain
// HTTP through connections of its own kept open from file to file, the rest
// through Qt's network manager. A file is
// written beside its final name as "<name>.part" and takes its final name
// only when it is whole and is audio; a partial file left by a pause, a
// dropped connection or a killed run is fetched on from where it ends (an
// HTTP range) where the server allows, from the start where it does not. A
// file already under its final name is done. A 404 is missing (not tried
// again); 5xx answers, dropped connections and stalls are tried again after
// a growing pause; an answer that is not audio (an HTML page, another type,
// an empty body, a compressed body) is refused. What a hostile or broken
// server can cost is bounded: the head must come in time and the body keep a
// minimum rate, a file cannot grow past a bound nor the files into the disk's
// reserve, and a server that fails request after request pauses and then
// ends the download rather than being asked for every file.
class Downloader : public QObject {
    Q_OBJECT
public:
    Downloader(QList<FileJob> jobs, DownloadOptions options, QObject* parent = nullptr);
    ~Downloader() override;

    // Checks the free space, then fetches. finished() or failed() ends it.
    void start();
    // Transfers stop and keep what they have; resume() goes on.
    void pause();
    void resume();
    // Stops for good; partial files stay for a later run.
    void cancel();

    bool isPaused() const { return m_paused; }
    int total() const { return static_cast<int>(m_jobs.size()); }
    int done() const { return m_done; }
    int missing() const { return m_missing; }
    // Bytes received in this run, and the bytes of the files being fetched now.
    qint64 bytesReceived() const { return m_bytes; }
    // Bytes per second over the last seconds, and the seconds the rest would take at that speed (-1: unknown).
    double bytesPerSecond() const;
    int secondsLeft() const;

signals:
    // A file is whole under its final name (or was already).
    void fileDone(int done, int total);
    // Bytes arrived for file (its index): received of expected (-1 unknown).
    void fileProgress(int file, qint64 received, qint64 expected);
    // A file will not come in this run, and why: not on the server (404), or
    // refused (another answer, content that is not audio, ...).
    void fileFailed(const QString& path, const QString& why);
    void finished(int done, int missing);
    void failed(const QString& reason);

private:
    struct Transfer;
    void pump();
    void begin(int index);
    HttpConnection* connectionTo(const QString& host, quint16 port);
    void release(HttpConnection* c);
    bool readReplyHead(Transfer& t);
    void onReplyData(Transfer& t);
    void onHead(Transfer& t);
    void onBody(Transfer& t, const QByteArray& data);
    void onEnd(Transfer& t);
    std::shared_ptr<Transfer> retire(Transfer& t);
    void settle(const Transfer& t);
    void settleAudio(const Transfer& t, const QString& contentType);
    void stopTransport(Transfer& t);
    void stopTimers(Transfer& t);
    void endTransfer(Transfer& t, const QString& why);
    void closePart(Transfer& t);
    bool roomFor(const Transfer& t, qint64 bytes);
    void retryLater(int index, const QString& why, qint64 retryAfterMs = -1);
    bool serverFailed(int index, const QString& why, qint64 retryAfterMs);
    bool hostWaits(int index) const;
    void pauseHost(const QString& host, qint64 ms);
    void wakeHostAfter(const QString& host, qint64 ms);
    void failAll(const QString& reason);
    void complete(int index);
    void placeWholeFiles();
    void placed(int index, const QString& failure);
    void refuseFile(int index, const QString& why);
    void endIfDone();
    qint64 freeBytes(const QString& folder) const;
    void abortAll();

    QList<FileJob> m_jobs;
    DownloadOptions m_options;
    QNetworkAccessManager* m_network; // for what the plain connections do not speak
    QList<HttpConnection*> m_idle; // plain HTTP connections kept open for the next file
    QSet<int> m_viaManager; // files whose server sent them elsewhere
    QList<int> m_queue; // indexes waiting to be fetched
    QList<std::shared_ptr<Transfer>> m_active;
    QList<int> m_attempts;
    qint64 m_requests = 0; // requests begun so far
    QList<qint64> m_requestOf; // the number of each file's last request
    // A run of failed requests to one server, and the pauses it has cost.
    struct HostState {
        int failuresInRow = 0;
        int pauses = 0;
        qint64 lastBeforePause = 0; // the last request begun before the last pause
        qint64 pausedUntil = 0;
    };
    QHash<QString, HostState> m_hosts;
    QSet<QString> m_secureHosts; // servers a secure connection was made with in this run
    qint64 m_reserve = 0; // bytes kept free on the disk
    qint64 m_freeEstimate = -1; // free bytes as last measured, less what was written since (-1: unknown)
    qint64 m_sinceMeasure = 0;
    int m_waitingRetries = 0;
    // Whole files being synced and put under their names, beside the event
    // loop (m_placingNow: on it; the rest under m_placingLock).
    struct Placing {
        int index = 0;
        QString path;
    };
    QThreadPool m_placing;
    int m_placingNow = 0;
    QMutex m_placingLock;
    QList<Placing> m_toPlace;
    bool m_placerRuns = false;
    int m_done = 0;
    int m_missing = 0;
    QStringList m_refused;
    qint64 m_bytes = 0;
    bool m_started = false;
    bool m_pumping = false; // pump() is on the stack
    bool m_pumpAgain = false;
    bool m_paused = false;
    bool m_ended = false;
    QElapsedTimer m_clock;
    QList<std::pair<qint64, qint64>> m_samples; // (ms, bytes) for the speed
};

} // namespace nurivox::download
