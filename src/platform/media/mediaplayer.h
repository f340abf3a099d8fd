#pragma once

#include <QObject>
#include <QString>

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

    QMediaPlayer* engine() const { return m_player; }
    QAudioOutput* output() const { return m_output; }
    // A file was handed over and has neither started nor failed yet.
    bool isStarting() const { return m_pendingPositionMs >= 0 || m_announceStart; }

signals:
    void failed(const QString& path, const QString& reason);
    // The file plays, from this position.
    void started(const QString& path, double seconds);
    // A sound device came or went.
    void devicesChanged();

private:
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
};

} // namespace nurivox::media
