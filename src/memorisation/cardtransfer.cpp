/*
 * Converts memorisation review cards to and from JSON and merges cards read from a file with the
 * user's own. CardsOfJson checks each entry through cardOfEntry, refuses the whole list on the
 * first bad or repeated entry, and returns the cards sorted by ayah. JsonOfCards writes the same
 * keys back. MergeCards walks both lists in ayah order, so each must already be sorted that way.
 * CardTransfer::Read parses straight away but leaves the merge into the store for when the
 * returned taking runs.
 */
#include "memorisation/cardtransfer.h"

#include "memorisation/memorisation.h"
#include "platform/error/error.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace nurivox::memorisation {

namespace {

const QString SurahKey = QStringLiteral("surah");
const QString AyahKey = QStringLiteral("ayah");
const QString StateKey = QStringLiteral("state");
const QString StabilityKey = QStringLiteral("stability");
const QString DifficultyKey = QStringLiteral("difficulty");
const QString LastReviewKey = QStringLiteral("lastReview");
const QString DueKey = QStringLiteral("due");
const QString RepsKey = QStringLiteral("reps");
const QString LapsesKey = QStringLiteral("lapses");

std::optional<int> wholeOf(const QJsonValue& v, int least, int most)
{
    if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()) || v.toDouble() < least || v.toDouble() > most)
        return std::nullopt;
    return v.toInt();
}

// The card of an entry; none when it is not one of ours.
std::optional<AyahCard> cardOfEntry(const QJsonValue& entry)
{
    const QJsonObject o = entry.toObject();
    const std::optional<int> surah = wholeOf(o.value(SurahKey), 1, 114);
    // 286 is only a first bound; NamesAnAyah then checks that the surah really has that ayah.
    const std::optional<int> ayah = wholeOf(o.value(AyahKey), 1, 286);
    const QString state = o.value(StateKey).toString();
    // A non-object entry reads as an empty object, so the lookups above simply come back empty
    // before this refusal.
    if (!entry.isObject() || !surah || !ayah || !UserStore::NamesAnAyah(*surah, *ayah)
        || (state != QLatin1String("new") && state != QLatin1String("review")))
        return std::nullopt;
    // A "new" card keeps the default Card, and any scheduling fields the entry carries are
    // ignored.
    AyahCard read {{*surah, *ayah}, {}};
    if (state == QLatin1String("new"))
        return read;
    Card& card = read.card;
    card.state = Card::State::Review;
    // A missing or non-numeric stability or difficulty becomes -1, which the range checks below
    // refuse.
    card.stability = o.value(StabilityKey).toDouble(-1);
    card.difficulty = o.value(DifficultyKey).toDouble(-1);
    // A missing or malformed date gives an invalid QDate, which is refused below.
    card.lastReview = QDate::fromString(o.value(LastReviewKey).toString(), Qt::ISODate);
    card.due = QDate::fromString(o.value(DueKey).toString(), Qt::ISODate);
    const std::optional<int> reps = wholeOf(o.value(RepsKey), 1, 1000000);
    const std::optional<int> lapses = wholeOf(o.value(LapsesKey), 0, 1000000);
    // What the scheduler could not plan from is no card: it would be neither listed nor graded.
    if (!reps || !lapses || *lapses > *reps || !(card.stability > 0 && card.stability <= 1e6)
        || !(card.difficulty >= 1 && card.difficulty <= 10) || !card.lastReview.isValid() || !card.due.isValid()
        || card.due < card.lastReview)
        return std::nullopt;
    card.reps = *reps;
    card.lapses = *lapses;
    return read;
}

} // namespace

QList<AyahCard> CardsOfJson(const QJsonValue& value)
{
    if (!value.isArray())
        throw Error(Error::Kind::BadValue, QStringLiteral("the file's \"reviewCards\" is not a list"));
    QList<AyahCard> cards;
    int index = 0;
    for (const QJsonValue entry : value.toArray()) {
        ++index;
        const std::optional<AyahCard> card = cardOfEntry(entry);
        if (!card)
            throw Error(Error::Kind::BadValue, QStringLiteral("review card %1 of the file is not a card of an ayah").arg(index));
        cards.append(*card);
    }
    // Sorting puts any repeated ayah next to its twin for adjacent_find, and gives MergeCards the
    // order it relies on.
    std::sort(cards.begin(), cards.end(), [](const AyahCard& a, const AyahCard& b) { return a.ayah < b.ayah; });
    // One ayah twice would leave which of them counts to the order of the file.
    const auto twice
        = std::adjacent_find(cards.begin(), cards.end(), [](const AyahCard& a, const AyahCard& b) { return a.ayah == b.ayah; });
    if (twice != cards.end())
        throw Error(
            Error::Kind::BadValue, QStringLiteral("the file has two review cards for %1:%2").arg(twice->ayah.surah).arg(twice->ayah.ayah));
    return cards;
}

QJsonArray JsonOfCards(const QList<AyahCard>& cards)
{
    QJsonArray list;
    for (const AyahCard& c : cards) {
        QJsonObject o {{SurahKey, c.ayah.surah}, {AyahKey, c.ayah.ayah}};
        if (c.card.state == Card::State::New) {
            o.insert(StateKey, QStringLiteral("new"));
        } else {
            o.insert(StateKey, QStringLiteral("review"));
            o.insert(StabilityKey, c.card.stability);
            o.insert(DifficultyKey, c.card.difficulty);
            o.insert(LastReviewKey, c.card.lastReview.toString(Qt::ISODate));
            o.insert(DueKey, c.card.due.toString(Qt::ISODate));
            o.insert(RepsKey, c.card.reps);
            o.insert(LapsesKey, c.card.lapses);
        }
        list.append(o);
    }
    return list;
}

// Neither list is changed; taken holds only their cards to apply. An ayah that only they have is
// added. For a shared ayah, theirs wins only when it is a review and ours is still new or was last
// reviewed strictly earlier. For example, ours last reviewed on day 5 and theirs on day 7 counts
// as updated, while equal days keep ours.
CardMerge MergeCards(const QList<AyahCard>& ours, const QList<AyahCard>& theirs)
{
    CardMerge merge;
    auto mine = ours.cbegin();
    for (const AyahCard& their : theirs) {
        // mine only moves forward, so a list out of ayah order would miss its matches and count
        // them as added.
        while (mine != ours.cend() && mine->ayah < their.ayah)
            ++mine;
        if (mine == ours.cend() || mine->ayah != their.ayah) {
            merge.taken.append(their);
            ++merge.added;
            continue;
        }
        const bool theirsReviewed = their.card.state == Card::State::Review;
        const bool later = theirsReviewed && (mine->card.state == Card::State::New || their.card.lastReview > mine->card.lastReview);
        if (later) {
            merge.taken.append(their);
            ++merge.updated;
        } else {
            ++merge.kept;
        }
    }
    return merge;
}

QJsonValue CardTransfer::Export()
{
    const QList<AyahCard> cards = m_memorisation.Cards();
    return cards.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(JsonOfCards(cards));
}

KeptWithBookmarks::Taking CardTransfer::Read(const QJsonValue& value)
{
    // CardsOfJson runs here, so a bad file throws before any taking exists; the cards are captured
    // by value for the later merge.
    return [this, cards = CardsOfJson(value)] {
        const CardMerge merge = m_memorisation.Take(cards);
        return TranslatedText::translate(
            "Memorisation", "%1 review card(s) read: %2 new, %3 reviewed later than yours taken, %4 of yours kept.")
            .arg(cards.size())
            .arg(merge.added)
            .arg(merge.updated)
            .arg(merge.kept);
    };
}

} // namespace nurivox::memorisation
