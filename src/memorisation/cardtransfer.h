#pragma once

#include "memorisation/reviewstore.h"
#include "user/bookmarks.h"

#include <QJsonArray>
#include <QList>

namespace nurivox::memorisation {

class Memorisation;

// The cards of a bookmarks file's "reviewCards": [{"surah": 2, "ayah": 255,
// "state": "review", "stability": 8.3, "difficulty": 1.0, "lastReview":
// "2026-12-14", "due": "2026-12-22", "reps": 1, "lapses": 0}, ...]; a new
// card has only its ayah and "state": "new". Error(BadValue) naming the first
// entry that is no card (counted from 1).
QList<AyahCard> CardsOfJson(const QJsonValue& value);
QJsonArray JsonOfCards(const QList<AyahCard>& cards);

// What becomes of the file's cards beside ours: an ayah we do not memorise
// takes the file's card; one we memorise takes it only when it was reviewed
// later than ours (a new card of ours is older than any card in review), so
// that bringing a file back never undoes reviews done since it was written.
struct CardMerge {
    QList<AyahCard> taken; // the cards to write
    int added = 0; // for ayahs we did not memorise
    int updated = 0; // reviewed later than ours
    int kept = 0; // ours as recent, or more
};
// ours and theirs in Quran order, each ayah once.
CardMerge MergeCards(const QList<AyahCard>& ours, const QList<AyahCard>& theirs);

// What is being memorised travels with the bookmarks: exported in their file
// and taken from it by their import.
class CardTransfer : public KeptWithBookmarks {
public:
    explicit CardTransfer(Memorisation& memorisation) : m_memorisation(memorisation) { }
    QString Key() const override { return QStringLiteral("reviewCards"); }
    QJsonValue Export() override;
    Taking Read(const QJsonValue& value) override;

private:
    Memorisation& m_memorisation;
};

} // namespace nurivox::memorisation
