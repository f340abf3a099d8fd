// The memorisation over its store: a learner holding all 6,236 ayahs with two
// years of history in a User.db of a temporary folder (every card first graded
// on day one, then each day the cards due graded, the grades drawn at random,
// seeded, and every grade in the log). Then, on the day after, today's list
// (the cards read and made passages) and the grading of one ayah (scheduled
// and written in its transaction), each timed NURIVOX_BENCH_RUNS times (50
// unless set); and the progress map of all the cards (read, each one's recall
// today, the means per surah and per page, over a page map of the mushaf's
// 604 pages drawn evenly, since the bench opens no content), and today's list
// under a plan of five ayahs a day. Prints the median and the slowest against the goals.
#include "content/contentstore.h"
#include "memorisation/memorisation.h"
#include "startup/catalogue.h"
#include "user/keptstore.h"
#include "user/userstore.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

using namespace nurivox;
using namespace nurivox::memorisation;

namespace {

constexpr int Days = 730;

// Again 8 %, Hard 12 %, Good 70 %, Easy 10 %.
int DrawGrade(std::mt19937& random)
{
    const int p = int(random() % 100);
    return p < 8 ? 1 : p < 20 ? 2 : p < 90 ? 3 : 4;
}

// Two years of reviews of every ayah, written a day at a time; returns the grades written.
long WriteHistory(ReviewStore& store, const QDate& first)
{
    const Scheduler scheduler;
    std::mt19937 random(20261214);
    QList<AyahCard> cards;
    for (int surah = 1; surah <= 114; ++surah)
        for (int ayah = 1; ayah <= UserStore::AyahsOfSurah(surah); ++ayah)
            cards.append(AyahCard {{surah, ayah}, {}});
    long written = 0;
    for (int day = 0; day < Days; ++day) {
        const QDate today = first.addDays(day);
        QList<AyahCard> graded;
        QList<int> grades;
        for (AyahCard& c : cards) {
            if (c.card.state == Card::State::New || c.card.due <= today) {
                grades.append(DrawGrade(random));
                c.card = scheduler.Review(c.card, grades.last(), today);
                graded.append(c);
            }
        }
        store.WriteGraded(graded, grades);
        written += graded.size();
    }
    return written;
}

void Report(const char* figure, std::vector<double> ms, const char* goal)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s %9.2f %9.2f   %s\n", figure, ms[ms.size() / 2], ms.back(), goal);
}

} // namespace

int main()
{
    const char* set = std::getenv("NURIVOX_BENCH_RUNS");
    const int runs = std::max(1, set ? std::atoi(set) : 50);
    QTemporaryDir dir;
    const QString folder = dir.path();
    Catalogue catalogue;
    ContentStore content {catalogue};
    KeptStore kept {folder};
    Memorisation memorisation {kept, content};
    const QDate first(2026, 1, 1);
    const long grades = WriteHistory(memorisation.Reviews(), first);
    memorisation.SetToday(first.addDays(Days));
    std::printf("The memorisation over User.db: 6236 cards, %ld grades over %d days, %d runs (ms)\n", grades, Days, runs);
    std::printf("%-44s %9s %9s   %s\n", "figure", "median", "slowest", "goal");

    std::vector<double> listing;
    qsizetype passages = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        passages = memorisation.Due().size();
        listing.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::vector<double> grading;
    std::mt19937 random(7);
    for (int r = 0; r < runs; ++r) {
        const int surah = 1 + int(random() % 114);
        const int ayah = 1 + int(random() % unsigned(UserStore::AyahsOfSurah(surah)));
        QElapsedTimer timer;
        timer.start();
        memorisation.Grade(surah, ayah, DrawGrade(random));
        grading.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The pages the map counts: the ayahs shared out over 604 pages in Quran order.
    std::map<Ayah, int> pages;
    for (int surah = 1, index = 0; surah <= 114; ++surah)
        for (int ayah = 1; ayah <= UserStore::AyahsOfSurah(surah); ++ayah, ++index)
            pages.emplace(Ayah {surah, ayah}, 1 + index * 604 / 6236);
    std::vector<double> mapping;
    int held = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        held = HeldMapOf(memorisation.Reviews().Cards(), pages, Scheduler(), memorisation.Today()).held;
        mapping.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    memorisation.SetPlan(5, QStringLiteral("ayahs"), QStringLiteral("1:1"), QString());
    std::vector<double> planned;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        memorisation.Due();
        planned.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Report(qPrintable(QStringLiteral("today's list (%1 passages)").arg(passages)), listing, "<= 50");
    Report(qPrintable(QStringLiteral("the progress map (%1 held)").arg(held)), mapping, "<= 100");
    Report("today's list with a plan", planned, "<= 50");
    Report("grading one ayah (schedule + write)", grading, "<= 5");
    return 0;
}
