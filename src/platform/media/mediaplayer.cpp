#include "mediaplayer.h"

#include "platform/error/log.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <cmath>
#include <utility>

namespace nurivox::media {

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    // A device plugged in later is heard without a restart.
    auto* devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        m_output->setDevice(QMediaDevices::defaultAudioOutput());
        emit devicesChanged();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            onLoaded();
        else if (status == QMediaPlayer::InvalidMedia)
            fail(m_player->errorString().isEmpty() ? QStringLiteral("the file cannot be decoded") : m_player->errorString());
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& message) {
        if (error != QMediaPlayer::NoError) {
            fail(message.isEmpty() ? QStringLiteral("the file cannot be played") : message);
        }
    });
    // Some engines make a file seekable only once it has prerolled, paused.
    connect(m_player, &QMediaPlayer::seekableChanged, this, [this](bool seekable) {
        if (seekable && m_pendingPositionMs >= 0)
            seekAndPlay();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState && m_announceStart) {
            m_announceStart = false;
            emit started(m_path, static_cast<double>(m_player->position()) / 1000.0 * m_scale);
        }
    });
}

MediaPlayer::~MediaPlayer() = default;

bool MediaPlayer::canBeHeard() const
{
    return m_deviceCheck ? m_deviceCheck() : !QMediaDevices::audioOutputs().isEmpty();
}

QString MediaPlayer::play(const QString& path, double seconds)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("the file %1 cannot be opened").arg(path);
    if (!std::isfinite(seconds) || seconds < 0)
        return QStringLiteral("the position %1 is not a time in the file").arg(seconds);
    m_player->stop();
    m_announceStart = false;
    m_failed = false;
    m_path = path;
    dropCopyInMaking(); // made for an earlier file, no longer wanted
    m_player->setPlaybackRate(1.0);
    if (qFuzzyCompare(m_speed, 1.0)) {
        m_scale = 1;
        load(path, seconds);
        return {};
    }
    const QString key = QStringLiteral("%1|%2").arg(m_speed).arg(path);
    if (const auto copy = m_copyOf.constFind(key); copy != m_copyOf.cend() && QFileInfo::exists(*copy)) {
        m_scale = m_speed;
        load(*copy, seconds / m_speed);
        return {};
    }
    const QString copy = m_copies.filePath(QStringLiteral("%1-%2.mp3").arg(m_copyOf.size()).arg(m_speed));
    auto* tempo = new QProcess(this);
    m_tempo = tempo;
    m_makingCopy = true;
    const double speed = m_speed;
    connect(tempo, &QProcess::finished, this, [this, tempo, key, copy, path, seconds, speed](int code, QProcess::ExitStatus status) {
        tempo->deleteLater();
        m_makingCopy = false;
        if (status == QProcess::NormalExit && code == 0 && QFile::rename(copy + QStringLiteral(".part.mp3"), copy)) {
            m_copyOf.insert(key, copy);
            m_scale = speed;
            load(copy, seconds / speed);
            return;
        }
        // Without a copy the engine plays at that speed itself, its pitch changed.
        qCWarning(lcMedia, "no copy at tempo %g of %s: %s", speed, qPrintable(path), tempo->readAllStandardError().constData());
        m_scale = 1;
        m_player->setPlaybackRate(speed);
        load(path, seconds);
    });
    connect(tempo, &QProcess::errorOccurred, this, [tempo](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit tempo->finished(-1, QProcess::CrashExit);
    });
    tempo->start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), path, QStringLiteral("-vn"),
            QStringLiteral("-filter:a"), QStringLiteral("atempo=%1").arg(speed), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
            QStringLiteral("-q:a"), QStringLiteral("4"), copy + QStringLiteral(".part.mp3")});
    return {};
}

void MediaPlayer::setSpeed(double speed)
{
    m_speed = speed;
    // A copy at the tempo plays at the engine's own rate.
    m_player->setPlaybackRate(1.0);
}

void MediaPlayer::load(const QString& source, double seconds)
{
    // The engine ignores a position set before the media has loaded, so it
    // is kept until then and set before playing starts.
    m_pendingPositionMs = std::llround(seconds * 1000);
    // The same file again (an ayah repeated) is loaded again: an engine at the
    // end of it would not report it loaded a second time.
    const QUrl url = QUrl::fromLocalFile(source);
    if (m_player->source() == url)
        m_player->setSource(QUrl());
    m_player->setSource(url);
    if (m_player->mediaStatus() == QMediaPlayer::LoadedMedia)
        onLoaded();
}

// The engine reports one bad file in several ways (an invalid medium, then
// one error or more); the reader hears of it once per file handed over.
void MediaPlayer::fail(const QString& reason)
{
    m_pendingPositionMs = -1;
    m_announceStart = false;
    if (std::exchange(m_failed, true))
        return;
    emit failed(m_path, reason);
}

void MediaPlayer::dropCopyInMaking()
{
    if (m_tempo) {
        m_tempo->disconnect(this);
        m_tempo->kill();
        m_tempo->deleteLater();
    }
    m_makingCopy = false;
}

void MediaPlayer::stop()
{
    dropCopyInMaking(); // a copy at another tempo plays nothing once Stop is pressed
    m_pendingPositionMs = -1;
    m_player->stop();
}

void MediaPlayer::onLoaded()
{
    if (m_pendingPositionMs < 0)
        return;
    if (m_player->duration() > 0 && m_pendingPositionMs > m_player->duration()) {
        fail(QStringLiteral("the position lies past the end of the file"));
        return;
    }
    if (m_player->isSeekable())
        seekAndPlay();
    else
        m_player->pause(); // nothing is heard until the position is set
}

void MediaPlayer::seekAndPlay()
{
    const qint64 position = m_pendingPositionMs;
    m_pendingPositionMs = -1;
    m_player->setPosition(position);
    m_announceStart = true;
    m_player->play();
}

} // namespace nurivox::media
