/*
 * Builds a HeldMap from review cards: one cell per surah and per mushaf page, each with its ayah
 * count, its cards in review and their summed recall, plus totals for the whole store. Recall is
 * asked of the scheduler for the given day. The sums become means only after every card has been
 * counted.
 */
#include "memorisation/progress.h"

#include "user/userstore.h"

#include <algorithm>

namespace nurivox::memorisation {

namespace {

constexpr int Surahs = 114;

// Adds a card's recall to a cell; the sums become means at the end.
void count(HeldCell& cell, bool memorised, double recall)
{
    if (memorised) {
        ++cell.memorised;
        cell.recall += recall;
    }
}

// Two memorised cards at 0.8 and 1.0 sum to 1.8, a mean of 0.9; a cell with none stays 0 instead
// of dividing by zero.
void toMeans(QList<HeldCell>& cells)
{
    for (HeldCell& cell : cells)
        cell.recall = cell.memorised > 0 ? cell.recall / cell.memorised : 0;
}

} // namespace

HeldMap HeldMapOf(const QList<AyahCard>& cards, const std::map<Ayah, int>& pageOf, const Scheduler& scheduler, QDate today)
{
    HeldMap map;
    map.surahs.resize(Surahs);
    for (int s = 1; s <= Surahs; ++s)
        map.surahs[s - 1].ayahs = UserStore::AyahsOfSurah(s);
    int lastPage = 0;
    for (const auto& [ayah, page] : pageOf)
        lastPage = std::max(lastPage, page);
    // Pages count from 1, so the list is as long as the highest page; an empty pageOf leaves it
    // empty.
    map.pages.resize(lastPage);
    for (const auto& [ayah, page] : pageOf)
        if (page >= 1)
            ++map.pages[page - 1].ayahs;
    for (const AyahCard& c : cards) {
        const bool memorised = c.card.state == Card::State::Review;
        const double recall = scheduler.Retrievability(c.card, today);
        // A card outside surahs 1..114 has no cell and is left out of the totals too.
        if (c.ayah.surah < 1 || c.ayah.surah > Surahs)
            continue;
        count(map.surahs[c.ayah.surah - 1], memorised, recall);
        if (const auto page = pageOf.find(c.ayah); page != pageOf.end() && page->second >= 1)
            count(map.pages[page->second - 1], memorised, recall);
        map.memorised += memorised ? 1 : 0;
        map.held += memorised && recall >= HeldRecall ? 1 : 0;
        map.due += memorised && c.card.due <= today ? 1 : 0;
        map.fresh += memorised ? 0 : 1;
    }
    toMeans(map.surahs);
    toMeans(map.pages);
    return map;
}

} // namespace nurivox::memorisation
