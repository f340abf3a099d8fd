#pragma once

#include "memorisation/reviewstore.h"
#include "memorisation/scheduler.h"

#include <QDate>
#include <QList>

#include <map>

namespace nurivox::memorisation {

// How well the ayahs of a surah or a page are held on a day.
struct HeldCell {
    int ayahs = 0; // the ayahs of the surah or page
    int memorised = 0; // of them, those graded at least once
    double recall = 0; // the mean chance of recall of those memorised; 0 for none
};

// How well what is memorised is held on a day: a cell per surah (114) and
// per page of the mushaf (none where the content knows no pages), and counts.
struct HeldMap {
    QList<HeldCell> surahs;
    QList<HeldCell> pages;
    int memorised = 0; // ayahs graded at least once
    int held = 0; // of them, those recalled with a chance of 90 % or more
    int due = 0; // ayahs in review due on the day or before it
    int fresh = 0; // ayahs added and never graded
};

// The chance of recall a memorised ayah counts as held from.
constexpr double HeldRecall = 0.90;

// The map of cards on the day today, recall as the scheduler has it; pageOf
// gives each ayah's page (empty: no pages).
HeldMap HeldMapOf(const QList<AyahCard>& cards, const std::map<Ayah, int>& pageOf, const Scheduler& scheduler, QDate today);

} // namespace nurivox::memorisation
