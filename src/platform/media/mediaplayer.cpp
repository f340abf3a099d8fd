#include "mediaplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <cmath>

namespace nurivox::media {

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            onLoaded();
        else if (status == QMediaPlayer::InvalidMedia)
            emit failed(m_path, m_player->errorString().isEmpty() ? QStringLiteral("the file cannot be decoded") : m_player->errorString());
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& message) {
        if (error != QMediaPlayer::NoError)
            emit failed(m_path, message);
    });
}

MediaPlayer::~MediaPlayer() = default;

QString MediaPlayer::play(const QString& path, double seconds)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("the file %1 cannot be opened").arg(path);
    if (!std::isfinite(seconds) || seconds < 0)
        return QStringLiteral("the position %1 is not a time in the file").arg(seconds);
    m_player->stop();
    m_path = path;
    // The engine ignores a position set before the media has loaded, so it
    // is kept until then and set before playing starts.
    m_pendingPositionMs = std::llround(seconds * 1000);
    m_player->setSource(QUrl::fromLocalFile(path));
    if (m_player->mediaStatus() == QMediaPlayer::LoadedMedia)
        onLoaded();
    return {};
}

void MediaPlayer::stop()
{
    m_pendingPositionMs = -1;
    m_player->stop();
}

void MediaPlayer::onLoaded()
{
    if (m_pendingPositionMs < 0)
        return;
    const qint64 position = m_pendingPositionMs;
    m_pendingPositionMs = -1;
    if (m_player->duration() > 0 && position > m_player->duration()) {
        emit failed(m_path, QStringLiteral("the position lies past the end of the file"));
        return;
    }
    m_player->setPosition(position);
    m_player->play();
}

} // namespace nurivox::media
