// The plan of new learning: the portion each day gives, as grades move it on
// and days are missed; the desired retention the grades are planned with;
// plans refused with nothing written; and how well what is memorised is held.
#include "learner.h"
#include "qtprinters.h"

#include "content/contentstore.h"
#include "memorisation/memorisation.h"
#include "platform/db/connection.h"
#include "platform/error/error.h"
#include "startup/catalogue.h"
#include "user/keptstore.h"
#include "user/preferences.h"
#include "user/userstore.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace nurivox;
using namespace nurivox::memorisation;

namespace {

using fixture::Day1;

// A learner whose days are counted from Day1, and today's passages in a line.
struct Learner : fixture::Learner {
    // Day 1 is Day1 itself, so On(5) sets today four days after Day1.
    void On(int day) { memorisation.SetToday(Day1.addDays(day - 1)); }
    // Each passage becomes "surah:first-last kind", and the passages are joined by commas in the
    // order Due returns them, e.g. "2:284-286 new,3:1-2 new".
    QString Due()
    {
        QStringList lines;
        for (const Passage& p : memorisation.Due())
            lines << QStringLiteral("%1:%2-%3 %4").arg(p.surah).arg(p.firstAyah).arg(p.lastAyah).arg(DueKindWord(p.kind));
        return lines.join(u',');
    }
};

// The message of the Error f throws; "" when it throws none.
template <typename F>
QString errorOf(F&& f)
{
    // Only Error is caught, so any other exception escapes and fails the test, and an empty result
    // means f returned normally.
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

// Ayahs become "surah:ayah" joined by spaces; an empty list gives an empty string.
QString text(const QList<Ayah>& ayahs)
{
    QStringList places;
    for (const Ayah& a : ayahs)
        places << QStringLiteral("%1:%2").arg(a.surah).arg(a.ayah);
    return places.join(u' ');
}

// Pages of five ayahs each, counted within each surah: enough to tell a page from the next.
int fivesPage(Ayah a)
{
    // Ayahs 1-5 of surah 2 give page 2000 and 6-10 give 2001, so 114:1-5 are page 114000 and 114:6
    // alone is 114001; the surah term keeps a page from spanning two surahs.
    return a.surah * 1000 + (a.ayah - 1) / 5;
}

// skipped holds the ayahs learnt before, and portion is the expected text of today's ayahs.
struct PortionCase {
    const char* name;
    int perDay;
    PlanUnit unit;
    Ayah from;
    std::set<Ayah> skipped;
    const char* portion;
};

TEST(Plan, EachDayGivesOneDaysPortionFromItsStart)
{
    // With fivesPage, 2:3 lies on the page of 2:1-5, so one page from 2:3 is 2:3-5; a page whose
    // five ayahs are all skipped is not counted, so the page of 2:6-10 is given; three pages from
    // 114:1 find only two pages left, so six ayahs.
    const PortionCase cases[] = {
        {"ayahs from mid-surah run on into the next surah", 5, PlanUnit::Ayahs, {2, 284}, {}, "2:284 2:285 2:286 3:1 3:2"},
        {"ayahs learnt before are passed over", 3, PlanUnit::Ayahs, {78, 1}, {{78, 1}, {78, 2}, {78, 4}}, "78:3 78:5 78:6"},
        {"the Quran ends before the portion does", 5, PlanUnit::Ayahs, {114, 4}, {}, "114:4 114:5 114:6"},
        {"nothing left after the last ayah", 5, PlanUnit::Ayahs, {114, 6}, {{114, 6}}, ""},
        {"a page is the rest of the page it starts in", 1, PlanUnit::Pages, {2, 3}, {}, "2:3 2:4 2:5"},
        {"two pages, an ayah learnt before left out", 2, PlanUnit::Pages, {2, 3}, {{2, 4}}, "2:3 2:5 2:6 2:7 2:8 2:9 2:10"},
        {"a page wholly learnt does not count", 1, PlanUnit::Pages, {2, 1}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}},
            "2:6 2:7 2:8 2:9 2:10"},
        {"pages at the end of the Quran", 3, PlanUnit::Pages, {114, 1}, {}, "114:1 114:2 114:3 114:4 114:5 114:6"},
    };
    for (const PortionCase& c : cases) {
        // The fourth member is the revised range, left empty here.
        const Plan plan {c.perDay, c.unit, c.from, QString()};
        EXPECT_EQ(text(TodaysPortion(plan, c.skipped, fivesPage)), QLatin1String(c.portion)) << c.name;
    }
}

TEST(Plan, AKeptPlanReadsBackAndForeignTextIsNone)
{
    const Plan plan {7, PlanUnit::Pages, {78, 1}, QStringLiteral("p:582")};
    // A plan written as text reads back equal; each foreign text gives none: one lacking its
    // fourth field, a count of 0 or 101, an unknown unit, surah 115, or 2:287.
    EXPECT_EQ(PlanOfText(PlanText(plan)), plan);
    for (const char* foreign : {"", "7|pages|78:1", "0|ayahs|1:1|", "101|ayahs|1:1|", "5|lines|1:1|", "5|ayahs|115:1|", "5|ayahs|2:287|"})
        EXPECT_FALSE(PlanOfText(QLatin1String(foreign))) << foreign;
}

TEST(Plan, WithoutAPlanEveryNewCardIsListed)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("2:1-5"));
    l.memorisation.Add(QStringLiteral("3:1-2"));
    // Without a plan, every new card is listed, one passage per run of ayahs.
    EXPECT_EQ(l.Due(), QLatin1String("2:1-5 new,3:1-2 new"));
}

TEST(Plan, GradingMovesThePortionOnAndAMissedDayDoesNotPileUp)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1-2")); // added by hand: with a plan, it waits
    l.memorisation.SetPlan(3, QStringLiteral("ayahs"), QStringLiteral("2:284"), QString());
    // Three a day from 2:284 gives 2:284-286; the hand-added 1:1-2 is not listed.
    EXPECT_EQ(l.Due(), QLatin1String("2:284-286 new"));
    EXPECT_TRUE(l.memorisation.Reviews().CardOf({2, 286})) << "today's portion is added as cards";
    EXPECT_FALSE(l.memorisation.Reviews().CardOf({3, 1})) << "tomorrow's is not";
    l.memorisation.Grade(2, 284, 3);
    l.memorisation.Grade(2, 285, 3);
    // Grading two ayahs of the portion leaves only 2:286, and no further ayahs are drawn in on the
    // same day.
    EXPECT_EQ(l.Due(), QLatin1String("2:286-286 new")) << "the portion stays today's while it is learnt";
    l.On(2);
    // On the next day, the leftover 2:286 and 3:1-2 make up one portion of three ayahs.
    EXPECT_EQ(l.Due(), QLatin1String("2:286-286 new,3:1-2 new"));
    // A first Good is reviewed three days on (day 4); on day 5, one day's portion is all there is, no more.
    l.On(5);
    // Days 3 to 5 give no extra portions: the portion is still three ayahs, while the two Good
    // grades, due on day 4, are overdue.
    EXPECT_EQ(l.Due(), QLatin1String("2:284-285 overdue,2:286-286 new,3:1-2 new"));
}

TEST(Plan, WhatIsRevisedIsMarkedKnownAndNeverGivenAsNew)
{
    Learner l;
    // "s:1" is resolved to 1:1, the three revised ayahs are marked known, and the portion of two
    // starts after them at 1:4.
    const auto [plan, known] = l.memorisation.SetPlan(2, QStringLiteral("ayahs"), QStringLiteral("s:1"), QStringLiteral("1:1-3"));
    EXPECT_EQ(known, 3);
    EXPECT_EQ(plan.from, (Ayah {1, 1}));
    EXPECT_EQ(l.Due(), QLatin1String("1:4-5 new"));
    EXPECT_EQ(l.memorisation.Reviews().CardOf({1, 2})->state, Card::State::Review);
    UserStore store(l.folder);
    // The option is kept as count|unit|from|revised, with from already resolved, so it reads
    // "1:1", not "s:1".
    EXPECT_EQ(store.Option(QStringLiteral("memorise-plan")), QStringLiteral("2|ayahs|1:1|1:1-3"));
}

TEST(Plan, ARefusedPlanWritesNothing)
{
    struct Refusal {
        int perDay;
        const char* unit;
        const char* from;
        const char* revising;
        double retention;
        const char* error;
    };
    const Refusal refusals[] = {
        {0, "ayahs", "1:1", "", 0.9, "a plan learns 1 to 100 a day, not 0"},
        {101, "ayahs", "1:1", "", 0.9, "a plan learns 1 to 100 a day, not 101"},
        {5, "lines", "1:1", "", 0.9,
            "a plan in lines needs the mushaf's lines, which this program folder's content does not know: plan in ayahs or pages"},
        {5, "verses", "1:1", "", 0.9, "a plan counts ayahs or pages, not verses"},
        {5, "ayahs", "115:1", "1:1-3", 0.9, "the range 115:1 names no ayah: there is no surah 115"},
        {5, "ayahs", "1:1", "2:287", 0.9, "the range 2:287 names no ayah: surah 2 has 286 ayahs"},
        {5, "ayahs", "1:1", "1:1-3", 0.5, "the desired retention is a number from 0.7 to 0.99, not 0.5"},
    };
    for (const Refusal& r : refusals) {
        // Each refusal gets a fresh learner, so ExistsIn can show that User.db was not even
        // created.
        Learner l;
        EXPECT_EQ(errorOf([&] {
            l.memorisation.SetPlan(r.perDay, QLatin1String(r.unit), QLatin1String(r.from), QLatin1String(r.revising), r.retention);
        }),
            QLatin1String(r.error));
        EXPECT_FALSE(UserStore::ExistsIn(l.folder)) << r.error;
    }
}

TEST(Plan, ADamagedKeptPlanIsOneErrorAndNothingIsWritten)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("1:1"));
    // The plan is stored as text the plan format cannot read.
    UserStore(l.folder).SetOption(QStringLiteral("memorise-plan"), QStringLiteral("three a day"));
    const QString damaged = QStringLiteral("the memorisation plan kept in %1 is not this reader's (three a day); nothing was written")
                                .arg(QDir::toNativeSeparators(l.folder + QStringLiteral("/User.db")));
    // Reading today's list and setting a new plan both fail with the same message, which names the
    // store's path.
    EXPECT_EQ(errorOf([&] { l.memorisation.Due(); }), damaged);
    EXPECT_EQ(
        errorOf([&] { l.memorisation.SetPlan(2, QStringLiteral("ayahs"), QStringLiteral("1:1"), QStringLiteral("1:1-7")); }), damaged);
    // No grade is logged, so the revised range 1:1-7 was not marked known before the error.
    EXPECT_EQ(l.memorisation.Reviews().LoggedGrades(), 0) << "the revised ayahs were not marked";
    EXPECT_EQ(UserStore(l.folder).Option(QStringLiteral("memorise-plan")), QStringLiteral("three a day"));
}

TEST(Retention, GradesArePlannedForTheRetentionSet)
{
    Learner l;
    l.memorisation.Add(QStringLiteral("2:1-2"));
    const Card atDefault = l.memorisation.Grade(2, 1, 3);
    // The first grade uses the default retention of 0.90 and matches a fresh card graded Good on
    // Day1 by Scheduler(0.90).
    EXPECT_EQ(atDefault.due, Scheduler(0.90).Review(Card {}, 3, Day1).due);
    Preferences(l.kept).SetDesiredRetention(0.80);
    // Each grade reads the retention set at that moment, so this one follows 0.80.
    const Card atEighty = l.memorisation.Grade(2, 2, 3);
    EXPECT_EQ(atEighty.due, Scheduler(0.80).Review(Card {}, 3, Day1).due);
    EXPECT_GT(atEighty.due, atDefault.due) << "a lower retention waits longer";
    EXPECT_DOUBLE_EQ(Preferences(l.kept).DesiredRetention(), 0.80);
    EXPECT_EQ(errorOf([&] { Preferences(l.kept).SetDesiredRetention(0.995); }),
        QLatin1String("the desired retention is a number from 0.7 to 0.99, not 0.995"));
    // A retention stored as text makes the next grade fail, and the log stays at the two earlier
    // grades.
    UserStore(l.folder).SetOption(QStringLiteral("desired-retention"), QStringLiteral("high"));
    EXPECT_EQ(errorOf([&] { l.memorisation.Grade(2, 2, 3); }),
        QStringLiteral("the desired retention kept in %1 is high, not a number from 0.7 to 0.99")
            .arg(QDir::toNativeSeparators(l.folder + QStringLiteral("/User.db"))));
    EXPECT_EQ(l.memorisation.Reviews().LoggedGrades(), 2);
}

TEST(Progress, RetrievabilityFollowsTheForgettingCurve)
{
    const Scheduler scheduler;
    Card card;
    card.state = Card::State::Review;
    card.stability = 10;
    card.difficulty = 5;
    card.lastReview = Day1;
    card.due = Day1.addDays(10);
    // R(t) = (1 + factor t / S)^-w20, factor making R(S) = 0.9.
    const double decay = -Scheduler::DefaultWeights[20];
    // factor makes R(S) = 0.9: (1 + factor)^decay = 0.9, with decay the negated weight 20.
    const double factor = std::pow(0.9, 1 / decay) - 1;
    EXPECT_DOUBLE_EQ(scheduler.Retrievability(card, Day1), 1.0);
    EXPECT_NEAR(scheduler.Retrievability(card, Day1.addDays(10)), 0.9, 1e-7);
    // Thirty days after a review with stability 10, t/S = 3, so R = (1 + 3 factor)^decay, about
    // 0.8094.
    EXPECT_NEAR(scheduler.Retrievability(card, Day1.addDays(30)), std::pow(1 + factor * 3, decay), 1e-7);
    EXPECT_NEAR(scheduler.Retrievability(card, Day1.addDays(30)), 0.8094, 1e-4);
    // A day before the last review counts as zero days elapsed, which gives 1.0.
    EXPECT_DOUBLE_EQ(scheduler.Retrievability(card, Day1.addDays(-3)), 1.0) << "a day before the last review is that day";
    EXPECT_DOUBLE_EQ(scheduler.Retrievability(Card {}, Day1), 0.0) << "a new card holds nothing yet";
}

TEST(Progress, TheMapHoldsEachSurahAndPagesFigures)
{
    const Scheduler scheduler;
    const QDate today = Day1.addDays(10);
    // Builds a Review card last reviewed on Day1, with the given stability and due day.
    const auto reviewed = [](double stability, QDate due) {
        Card c;
        c.state = Card::State::Review;
        c.stability = stability;
        c.difficulty = 5;
        c.lastReview = Day1;
        c.due = due;
        return c;
    };
    // On day 11, 1:1 (stability 100) is still above 0.9, 1:2 (stability 1) and 2:1 (stability 5)
    // have fallen below it, and 1:3 is new.
    const QList<AyahCard> cards {
        {{1, 1}, reviewed(100, Day1.addDays(90))}, {{1, 2}, reviewed(1, Day1.addDays(1))}, {{1, 3}, Card {}}, {{2, 1}, reviewed(5, today)}};
    const std::map<Ayah, int> pages {{{1, 1}, 1}, {{1, 2}, 1}, {{1, 3}, 1}, {{1, 4}, 1}, {{2, 1}, 3}};
    const HeldMap map = HeldMapOf(cards, pages, scheduler, today);
    const double r1 = scheduler.Retrievability(cards[0].card, today);
    const double r2 = scheduler.Retrievability(cards[1].card, today);
    EXPECT_GT(r1, 0.9);
    EXPECT_LT(r2, 0.9);
    // memorised counts the three cards that are not new; held counts only 1:1, above 0.9; due
    // counts 1:2 (due day 2) and 2:1 (due today); fresh counts the new 1:3.
    EXPECT_EQ(map.memorised, 3);
    EXPECT_EQ(map.held, 1) << "1:1 only";
    EXPECT_EQ(map.due, 2);
    EXPECT_EQ(map.fresh, 1);
    ASSERT_EQ(map.surahs.size(), 114);
    EXPECT_EQ(map.surahs[0].ayahs, 7);
    EXPECT_EQ(map.surahs[0].memorised, 2);
    // Surah 1's recall averages only its two memorised cards; the new 1:3 is left out.
    EXPECT_DOUBLE_EQ(map.surahs[0].recall, (r1 + r2) / 2);
    EXPECT_EQ(map.surahs[1].memorised, 1);
    EXPECT_EQ(map.surahs[2].memorised, 0);
    // The pages run up to the highest page in the map, so page 2, which has no ayahs in it, still
    // has an entry with 0 ayahs.
    ASSERT_EQ(map.pages.size(), 3);
    // Page 1 counts four ayahs, including 1:4, which has no card.
    EXPECT_EQ(map.pages[0].ayahs, 4);
    EXPECT_EQ(map.pages[0].memorised, 2);
    EXPECT_EQ(map.pages[1].ayahs, 0);
    EXPECT_EQ(map.pages[2].memorised, 1);
}

} // namespace
