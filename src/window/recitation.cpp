#include "recitation.h"

#include "transportbar.h"

#include "platform/error/edge.h"
#include "platform/media/mediaplayer.h"
#include "voice/playback.h"

#include <QMediaPlayer>
#include <QTimer>

namespace nurivox::window {

Recitation::Recitation(Reader& reader, media::MediaPlayer& player, const TransportBar& options, QObject* parent)
    : QObject(parent), m_reader(reader), m_player(player), m_options(options), m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    connect(&m_player, &media::MediaPlayer::started, this, &Recitation::onStarted);
    // A file the player cannot play ends an order: its end would never come.
    connect(&m_player, &media::MediaPlayer::failed, this, &Recitation::endOrder);
    connect(m_player.engine(), &QMediaPlayer::positionChanged, this, &Recitation::onPosition);
    connect(m_player.engine(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            ayahEnded();
    });
    connect(m_player.engine(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        if (s != QMediaPlayer::StoppedState)
            return;
        // The engine stops before it reports the end of the file: only a stop
        // that is not the end (the Stop button) ends the recitation.
        QTimer::singleShot(0, this, [this] {
            if (m_player.engine()->playbackState() == QMediaPlayer::StoppedState && !m_pause->isActive() && !m_ended
                && m_player.engine()->mediaStatus() != QMediaPlayer::EndOfMedia && !m_player.isStarting()) {
                m_onAir = 0;
                endOrder();
                emit highlight(0);
            }
        });
    });
}

bool Recitation::isPausing() const
{
    return m_pause->isActive();
}

bool Recitation::stop()
{
    // An order whose ayah was never heard (its file missing, and said so) is
    // stopped too: it waits for an end that does not come.
    const bool waiting = m_pause->isActive() || isRecitingOrder();
    m_pause->stop();
    if (!waiting && m_player.engine()->playbackState() == QMediaPlayer::StoppedState)
        return false;
    m_player.stop();
    m_onAir = 0;
    endOrder();
    emit highlight(0);
    return true;
}

void Recitation::reciteOrder(memorisation::Method method, const QList<qint16>& order, int rounds)
{
    if (order.isEmpty() || rounds < 1)
        return;
    m_method = method;
    m_order = order;
    m_rounds = rounds;
    m_at = 0;
    m_pause->stop();
    m_timesPlayed = 0;
    playAyah(order.first());
}

void Recitation::endOrder()
{
    if (m_order.isEmpty())
        return;
    m_order.clear();
    emit progress(QString());
}

std::optional<qint16> Recitation::nextInOrder()
{
    if (m_at + 1 >= m_order.size() * m_rounds) {
        endOrder();
        return std::nullopt;
    }
    ++m_at;
    return m_order[m_at % m_order.size()];
}

void Recitation::onStarted()
{
    // A playback the user started (a right-click, another voice) begins a new count.
    const qint16 ayah = m_reader.recitation().CurrentAyahRef;
    if (ayah != m_following || ayah != m_onAir)
        m_timesPlayed = 0;
    if (ayah != m_following)
        endOrder(); // the user recites another ayah: the order gives way
    m_following = 0;
    m_onAir = ayah;
    ++m_timesPlayed;
    m_span = AyahSpanOf(m_reader.recitation().DetailRecordset, ayah);
    m_ended = false;
    emit highlight(ayah);
}

void Recitation::onPosition(qint64 ms)
{
    // In a file that holds a whole surah an ayah ends where the next begins.
    // A copy at another tempo plays the file's seconds faster or slower.
    if (m_onAir == 0 || m_ended || !m_span || m_span->end < 0 || ms * m_player.timeScale() < m_span->end * 1000)
        return;
    if (!isRecitingOrder() && !m_options.continuous() && m_options.repeatCount() == 1)
        return; // the file simply plays on
    ayahEnded();
}

void Recitation::ayahEnded()
{
    if (m_onAir == 0 || m_ended)
        return;
    m_ended = true;
    const int repeat = m_options.repeatCount();
    std::optional<qint16> next;
    if (isRecitingOrder()) {
        next = nextInOrder();
    } else if (repeat == 0 || m_timesPlayed < repeat) {
        next = m_onAir;
    } else if (m_options.continuous()) {
        next = NextAyahOnPage(m_reader.AyahsOnPage(), m_onAir);
    }
    if (!next) {
        if (m_span && m_span->end >= 0)
            m_player.engine()->pause(); // the surah file would go on into the next ayah
        return;
    }
    const qint16 ayah = *next;
    if (m_options.pauseBetween() && m_span) {
        m_player.engine()->pause();
        // As long as the ayah was heard, at the speed it was heard at.
        const double length
            = ((m_span->end >= 0 ? m_span->end : m_player.engine()->duration() / 1000.0 * m_player.timeScale()) - m_span->start)
            / m_player.speed();
        playAfter(static_cast<int>(qMax(0.0, length) * 1000), ayah);
        return;
    }
    // Not from inside the engine's own report of the end: the same file again
    // would be handed to an engine that has not finished with it.
    playAfter(0, ayah);
}

void Recitation::playAfter(int ms, qint16 ayahRef)
{
    disconnect(m_pause, nullptr, this, nullptr);
    connect(m_pause, &QTimer::timeout, this, [this, ayahRef] { playAyah(ayahRef); });
    m_pause->start(ms);
}

void Recitation::playAyah(qint16 ayahRef)
{
    const qint16 previous = m_onAir;
    m_following = ayahRef;
    if (ayahRef != previous)
        m_timesPlayed = 0;
    m_onAir = ayahRef; // counted on when it starts
    catchAtEdge(
        "recitation",
        [&] {
            if (isRecitingOrder()) {
                const auto [surah, ayah] = m_reader.content().PlaceOf(QString::number(ayahRef));
                emit progress(TransportBar::progressText(m_method, surah, ayah, m_at + 1, m_order.size() * m_rounds));
            }
            m_reader.PlayAyah(ayahRef);
        },
        [](const QString&) {});
}

} // namespace nurivox::window
