// The review scheduler over two years of a learner holding the whole Quran:
// 6,236 cards, all first graded on day one, then every day for 730 days each
// card due (or overdue) that day graded again, the grades drawn at random
// (seeded) as a learner who mostly remembers gives them. Each run is the whole
// simulation, cards made afresh; NURIVOX_BENCH_RUNS runs (5 unless set).
// Beside it, as an upper bound, every card graded every day of the two years
// whether due or not. Prints the median and the slowest run against the goal.
#include "memorisation/scheduler.h"

#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using nurivox::memorisation::Card;
using nurivox::memorisation::Scheduler;

namespace {

// Where the runs' stabilities go, so that the compiler keeps every review.
volatile double sink = 0;

constexpr int Ayahs = 6236;
constexpr int Days = 730;

struct Run {
    double ms;
    long reviews;
    double check; // the stabilities summed, so no review can be left out
};

// Again 8 %, Hard 12 %, Good 70 %, Easy 10 %.
int DrawGrade(std::mt19937& random)
{
    const int p = int(random() % 100);
    return p < 8 ? 1 : p < 20 ? 2 : p < 90 ? 3 : 4;
}

Run Simulate(bool everyDay)
{
    const Scheduler scheduler;
    std::mt19937 random(20261214);
    const QDate first(2026, 1, 1);
    std::vector<Card> cards(Ayahs);
    QElapsedTimer timer;
    timer.start();
    long reviews = 0;
    for (int day = 0; day < Days; ++day) {
        const QDate today = first.addDays(day);
        for (Card& card : cards) {
            if (card.state == Card::State::New || everyDay || card.due <= today) {
                card = scheduler.Review(card, DrawGrade(random), today);
                ++reviews;
            }
        }
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    double check = 0;
    for (const Card& card : cards) {
        check += card.stability;
    }
    return {ms, reviews, check};
}

void Report(const char* figure, bool everyDay, int runs, const char* goal)
{
    std::vector<Run> results;
    results.reserve(runs);
    for (int r = 0; r < runs; ++r) {
        results.push_back(Simulate(everyDay));
    }
    std::vector<double> ms;
    ms.reserve(results.size());
    for (const Run& run : results) {
        ms.push_back(run.ms);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s %9ld %9.1f %9.1f   %s\n", figure, results[0].reviews, ms[ms.size() / 2], ms.back(), goal);
    sink = results[0].check;
}

} // namespace

int main()
{
    const char* set = std::getenv("NURIVOX_BENCH_RUNS");
    const int runs = std::max(1, set ? std::atoi(set) : 5);
    std::printf("The review scheduler: two years of daily reviews of %d cards, %d runs (ms)\n", Ayahs, runs);
    std::printf("%-52s %9s %9s %9s   %s\n", "figure", "reviews", "median", "slowest", "goal");
    Report("each day the cards due, graded", false, runs, "<= 2000");
    Report("each day every card, graded (upper bound)", true, runs, "<= 2000 too");
    return 0;
}
