#pragma once

#include "memorisation/reviewstore.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace nurivox::memorisation {

// The ayahs of a range as a learner names it: "2:1-5" (ayahs of one surah),
// "2:255" (one ayah), "2:284-3:5" (across surahs), "s:67" (a surah),
// "p:50" (a mushaf page, as pageAyahs gives it: none for a page the content
// does not have) or "para:30" (a para, as paraAyahs gives it; refused when
// there is none to ask). In Quran order. Error(BadValue) saying so for a
// range that names no ayah.
using PageAyahs = std::function<QList<Ayah>(int page)>;
QList<Ayah> AyahsOfRange(const QString& range, const PageAyahs& pageAyahs, const PageAyahs& paraAyahs = {});

// What a passage of today's list is: due today, due before today, or new.
enum class DueKind { Review, Overdue, New };
QString DueKindWord(DueKind kind);

// Consecutive ayahs of one surah, all of one kind, as a teacher hears them.
struct Passage {
    int surah = 0;
    int firstAyah = 0;
    int lastAyah = 0;
    DueKind kind = DueKind::Review;
};

// What is due on the day today, as passages in Quran order: a card in review
// due that day or before it, and every new card (no plan says yet how many
// new ayahs a day are learnt: each one added is there to be learnt).
// cards are in Quran order.
QList<Passage> DuePassages(const QList<AyahCard>& cards, QDate today);

// The ways a range is recited to learn it, each piece times times:
// Repeat: each ayah; Linking: 1, 2, 1-2, 3, 2-3 ...; Cumulative: 1, 2, 1-2,
// 3, 1-3 ...; Stepping: the nth ayah n times (so n x times).
enum class Method { Repeat, Linking, Cumulative, Stepping };
// The method of its word ("repeat", "linking", "cumulative", "stepping").
std::optional<Method> MethodOf(const QString& word);
// The most times a piece is recited in an order.
constexpr int MostTimes = 100;
// The order the ayahs are recited in; times from 1 to MostTimes.
QList<Ayah> ReciteOrder(Method method, const QList<Ayah>& ayahs, int times);

} // namespace nurivox::memorisation
