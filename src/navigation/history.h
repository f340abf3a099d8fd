#pragma once

#include <QList>
#include <QString>

namespace nurivox {

// The pages shown, to go back and forward through: filters, whole-Quran
// searches and Go-to places, each by its command and the ayah it opened at.
// A row command redraws the page on show and a search in it narrows it:
// neither is a place of its own. A value: the reader decides, this keeps.
class History {
public:
    struct Place {
        QString address; // the command that brings the page back: "__Surah = 18"
        qint16 ayahAtTop = 0; // the ayah it opened at, 0 for none
        bool operator==(const Place&) const = default;
    };

    // What a written page was to the history: a place it brings back (its
    // index), a search in the page on show, or a new place (its address
    // empty for a row command, which redraws the page on show).
    struct Written {
        qsizetype replayed = -1; // the index of the place made again, or -1
        bool inPageSearch = false;
        Place place;
    };
    // A page was written: the history moves to the place made again, steps
    // off the history for a search in the page on show, or adds the new place
    // (ending the way forward) unless it is the place it stands on.
    void PageWritten(const Written& page);

    bool CanGoBack() const { return m_at > 0 || (m_offHistory && m_at >= 0); }
    bool CanGoForward() const { return m_at + 1 < m_places.size(); }
    // The index of the place back leads to (from a search in the page on
    // show, the page it searched) and forward; only when one can go that way.
    qsizetype BackIndex() const { return m_offHistory ? m_at : m_at - 1; }
    qsizetype ForwardIndex() const { return m_at + 1; }
    const Place& At(qsizetype index) const { return m_places[index]; }

    qsizetype size() const { return m_places.size(); }
    // The index of the place on show, -1 before the first.
    qsizetype current() const { return m_at; }
    // The page on show is a search in the page of the current place.
    bool offHistory() const { return m_offHistory; }

private:
    QList<Place> m_places;
    qsizetype m_at = -1;
    bool m_offHistory = false;
};

} // namespace nurivox
