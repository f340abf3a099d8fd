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
// optional pause as long as the ayah between them. Highlights the ayah being
// recited in the result view. Off by default: then a right-click plays one
// ayah and the file simply plays on.
class Recitation : public QObject {
    Q_OBJECT
public:
    Recitation(Reader& reader, media::MediaPlayer& player, const TransportBar& options, QObject* parent = nullptr);

    // The ayah whose recitation is playing, 0 when none.
    qint16 ayahOnAir() const { return m_onAir; }
    int timesPlayed() const { return m_timesPlayed; }
    bool isPausing() const;
    // Memorising: the range recited from its first ayah (which must be on the
    // page on show), each ayah and the whole as often as it says; the
    // transport bar's own repeat and continue wait until the range is done.
    void reciteRange(const MemorisationRange& range);
    bool isRecitingRange() const { return m_range.has_value(); }
    // Ends the recitation: the player stops, and neither a pause between ayahs
    // nor a range goes on. False when nothing was playing, paused or waiting.
    bool stop();
    int round() const { return m_round; }

signals:
    // The ayah to highlight in the result view (0: none).
    void highlight(qint16 ayahRef);

private:
    void onStarted();
    void onPosition(qint64 ms);
    void ayahEnded();
    void playAyah(qint16 ayahRef);
    // Plays the ayah once ms have gone by, from the event loop.
    void playAfter(int ms, qint16 ayahRef);

    Reader& m_reader;
    media::MediaPlayer& m_player;
    const TransportBar& m_options;
    QTimer* m_pause;
    qint16 m_onAir = 0;
    qint16 m_following = 0; // the ayah a playback of our own is for
    int m_timesPlayed = 0;
    std::optional<AyahSpan> m_span;
    bool m_ended = false;
    std::optional<MemorisationRange> m_range;
    int m_round = 0;
};

} // namespace nurivox::window
