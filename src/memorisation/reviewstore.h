#pragma once

#include "memorisation/scheduler.h"

#include <QDate>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace nurivox::db {
class Connection;
}

namespace nurivox::memorisation {

// An ayah by surah and ayah number, which a rebuilt content keeps.
struct Ayah {
    int surah = 0;
    int ayah = 0;
    friend bool operator==(const Ayah&, const Ayah&) = default;
    friend auto operator<=>(const Ayah&, const Ayah&) = default;
};

// A card with the ayah it is for.
struct AyahCard {
    Ayah ayah;
    Card card;
};

// A word of an ayah the learner tripped on when recalling it (its 1-based
// place among the words of the ayah's Arabic, split at whitespace), kept
// under the day of the grade it came with.
struct Mistake {
    Ayah ayah;
    int word = 0;
    QDate day;
};

// The review tables of the user store (User.db): a card per ayah being
// memorised, the log of every grade given and the words mistaken. They are the memorisation's
// own, made on its first use beside the store's other tables: a store made
// before them, or one whose review tables are damaged, still serves the
// preferences and bookmarks, and an older reader that does not know them
// leaves them as they are.
class ReviewStore {
public:
    // Opens the review tables of the user store at path (a store of ours,
    // already opened by the user store), made when not there yet.
    // Error(Damaged) naming the file when a table of that name is not ours
    // (other columns); nothing is written then.
    explicit ReviewStore(const QString& path);
    ~ReviewStore();
    ReviewStore(const ReviewStore&) = delete;
    ReviewStore& operator=(const ReviewStore&) = delete;

    // Every card, in Quran order. Error(Damaged) for a row that is no card
    // (its ayah, state or days cannot be read).
    QList<AyahCard> Cards();
    // The card of the ayah; none when it is not being memorised.
    std::optional<Card> CardOf(Ayah ayah);
    // New cards for the ayahs that have none, in one transaction; the cards
    // there are left as they are. Returns how many were added.
    int AddNew(const QList<Ayah>& ayahs);
    // The cards after grades, each with its grade in the log under the day of
    // its last review, all in one transaction: a kill at any moment leaves
    // every card as it was before or as it is after. mistakes, when given,
    // holds each card's words mistaken (see Mistake), written in the same
    // transaction: a grade is never kept without its mistakes, nor they without it.
    void WriteGraded(const QList<AyahCard>& graded, const QList<int>& grades, const QList<QList<int>>& mistakes = {});
    // The cards written as they are (over those of their ayahs), in one
    // transaction, with nothing in the log: cards brought from elsewhere.
    void WriteCards(const QList<AyahCard>& cards);
    // Every mistake kept, the latest day first, then in Quran order and by
    // word. Error(Damaged) for a row that is no mistake.
    QList<Mistake> Mistakes();
    // How many grades each ayah was given on the day day (those given any).
    std::map<Ayah, int> GradesOn(QDate day);
    // The grades given, as many as the log holds.
    int LoggedGrades();

private:
    void checkTables();
    void writeMistakes(const AyahCard& graded, const QList<int>& words);

    QString m_path;
    std::unique_ptr<db::Connection> m_connection;
};

} // namespace nurivox::memorisation
