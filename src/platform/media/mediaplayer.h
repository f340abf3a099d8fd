#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QAudioOutput;
class QMediaPlayer;

namespace nurivox::media {

// The reader's media player: open a file, go to a position in seconds, play.
// Whether the file can be opened is known at once; whether it decodes, and
// whether the position lies inside it, only once the engine has loaded it,
// which failed() reports.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Replaces whatever plays. Returns "" when the player took the file,
    // otherwise why it could not.
    QString play(const QString& path, double seconds);
    void stop();

    // Whether a sound device is there to hear what plays: without one the
    // engine still plays, in silence.
    bool canBeHeard() const;
    // Puts another question in place of asking the system for its sound
    // devices (a test's seam).
    void setDeviceCheck(std::function<bool()> check) { m_deviceCheck = std::move(check); }

    // The speed of what plays from now on, 0.5 to 1.5, the pitch kept: a file
    // at another speed than its own plays from a copy made at that tempo
    // (ffmpeg's atempo filter, off the event loop), kept while the player lives.
    void setSpeed(double speed);
    double speed() const { return m_speed; }
    // Seconds of the file handed over per second of what the engine plays
    // (the speed, while a copy at another tempo plays; else 1).
    double timeScale() const { return m_scale; }

    QMediaPlayer* engine() const { return m_player; }
    QAudioOutput* output() const { return m_output; }
    // A file was handed over and has neither started nor failed yet.
    bool isStarting() const { return m_pendingPositionMs >= 0 || m_announceStart || m_makingCopy; }

signals:
    void failed(const QString& path, const QString& reason);
    // The file plays, from this position.
    void started(const QString& path, double seconds);
    // A sound device came or went.
    void devicesChanged();

private:
    void load(const QString& source, double seconds);
    // The copy at another tempo being made is given up.
    void dropCopyInMaking();
    void onLoaded();
    void seekAndPlay();
    void fail(const QString& reason);

    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QString m_path;
    qint64 m_pendingPositionMs = -1; // applied once the media has loaded
    bool m_announceStart = false;
    bool m_failed = false; // the file handed over was reported as failed
    std::function<bool()> m_deviceCheck;
    double m_speed = 1;
    double m_scale = 1;
    bool m_makingCopy = false;
    QPointer<QProcess> m_tempo; // the copy being made
    QTemporaryDir m_copies;
    QHash<QString, QString> m_copyOf; // "<speed>|<path>" -> the copy
};

} // namespace nurivox::media
