#pragma once

#include "navigation/reader.h"
#include "voice/recitationplan.h"

#include <QObject>

class QTimer;

namespace nurivox::media {
class MediaPlayer;
}

namespace nurivox::window {

class TransportBar;

// Recites on after an ayah when the transport bar asks for it: the same ayah
// again for its repeat count, then the next ayah of the page on show, with an
// optional pause as long as the ayah between them; or, memorising, the ayahs
// of an order a method made (memorisation::ReciteOrder), one after another.
// Highlights the ayah being recited in the result view. Off by default: then
// a right-click plays one ayah and the file simply plays on.
class Recitation : public QObject {
    Q_OBJECT
public:
    Recitation(Reader& reader, media::MediaPlayer& player, const TransportBar& options, QObject* parent = nullptr);

    // The ayah whose recitation is playing, 0 when none.
    qint16 ayahOnAir() const { return m_onAir; }
    int timesPlayed() const { return m_timesPlayed; }
    bool isPausing() const;
    // Memorising: the ayahs in the order given (all on the page on show), the
    // whole order rounds times, with the transport bar's pause after each
    // ayah; its own repeat and continue wait until the order is done. method
    // is the way the order was made, named where the progress is told.
    void reciteOrder(memorisation::Method method, const QList<qint16>& order, int rounds);
    bool isRecitingOrder() const { return !m_order.isEmpty(); }
    // Ends the recitation: the player stops, and neither a pause between ayahs
    // nor an order goes on. False when nothing was playing, paused or waiting.
    bool stop();

signals:
    // The ayah to highlight in the result view (0: none).
    void highlight(qint16 ayahRef);
    // Where an order is: "Linking: 1:3 (7 of 15)"; "" once no order recites.
    void progress(const QString& text);

private:
    void onStarted();
    void onPosition(qint64 ms);
    void ayahEnded();
    void playAyah(qint16 ayahRef);
    // Plays the ayah once ms have gone by, from the event loop.
    void playAfter(int ms, qint16 ayahRef);
    // The ayah of the order after the one on air, or nullopt (and the order
    // ends) after its last.
    std::optional<qint16> nextInOrder();
    void endOrder();

    Reader& m_reader;
    media::MediaPlayer& m_player;
    const TransportBar& m_options;
    QTimer* m_pause;
    qint16 m_onAir = 0;
    qint16 m_following = 0; // the ayah a playback of our own is for
    int m_timesPlayed = 0;
    std::optional<AyahSpan> m_span;
    bool m_ended = false;
    memorisation::Method m_method = memorisation::Method::Repeat;
    QList<qint16> m_order; // one round of it
    int m_rounds = 0;
    qsizetype m_at = 0; // of all the rounds: round * size + index
};

} // namespace nurivox::window
