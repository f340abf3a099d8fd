#pragma once

#include "memorisation/reviewstore.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <set>

namespace nurivox::memorisation {

// What a plan counts a day's new learning in. The mushaf's lines would be a
// third, but the content knows only which page an ayah is on, not its lines.
enum class PlanUnit { Ayahs, Pages };
QString PlanUnitWord(PlanUnit unit);
// The unit of its word ("ayahs", "pages"); none for another.
std::optional<PlanUnit> PlanUnitOf(const QString& word);

// The most units a plan learns in a day.
constexpr int MostPerDay = 100;

// "Memorise perDay units a day from from, revising revising": new learning
// goes on from from in Quran order to the end of the Quran; revising is what
// the learner already holds (a range as AyahsOfRange reads it, or none),
// marked known when the plan is set and never learnt anew.
struct Plan {
    int perDay = 0;
    PlanUnit unit = PlanUnit::Ayahs;
    Ayah from;
    QString revising;
    friend bool operator==(const Plan&, const Plan&) = default;
};

// A plan as it is kept ("5|ayahs|78:1|p:582"), and read back; none for a text
// that is no plan (a kept value written by something else, or damaged).
QString PlanText(const Plan& plan);
std::optional<Plan> PlanOfText(const QString& text);

// The page of the mushaf an ayah is on (a plan counted in pages).
using PageOfAyah = std::function<int(Ayah)>;

// Today's new ayahs: the next perDay units of ayahs from the plan's start
// that are not in skipped (those learnt before today and those revised), in
// Quran order. A unit of pages is every such ayah of one page, however many
// of its ayahs were learnt before. An ayah first graded today stays in the
// portion, so the portion does not move on while it is being learnt; nor
// does it grow after a day missed: it is one day's portion whenever it is asked.
QList<Ayah> TodaysPortion(const Plan& plan, const std::set<Ayah>& skipped, const PageOfAyah& pageOf);

} // namespace nurivox::memorisation
