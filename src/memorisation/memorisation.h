#pragma once

#include "content/contentstore.h"
#include "memorisation/cardtransfer.h"
#include "memorisation/passages.h"
#include "memorisation/plan.h"
#include "memorisation/progress.h"
#include "memorisation/reviewstore.h"
#include "memorisation/scheduler.h"
#include "ui/ui.h"
#include "user/keptstore.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace nurivox::memorisation {

// An ayah the learner has tripped on: the words mistaken in it, each with
// how often, and the last day one was.
struct TroubleSpot {
    Ayah ayah;
    QDate last;
    QList<std::pair<int, int>> words; // (word, times), by word
    int mistakes = 0; // in all
};

// What a learner memorises: a card per ayah in the user store's review
// tables, scheduled by the Scheduler, and the lists and orders made of them.
// It knows nothing of the reader or the window: both front ends call it.
class Memorisation {
public:
    Memorisation(KeptStore& kept, ContentStore& content) : m_kept(kept), m_content(content) { }
    ~Memorisation();
    Memorisation(const Memorisation&) = delete;
    Memorisation& operator=(const Memorisation&) = delete;
    // The screen the steps' lines are shown on; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }

    // The day the run takes as today (a test's clock); the real date when none is set.
    void SetToday(QDate today) { m_today = today; }
    QDate Today() const;

    // The ayahs of range (see AyahsOfRange; a page as the content knows it)
    // added as new cards; an ayah being memorised keeps its card. Returns how
    // many were added.
    int Add(const QString& range);
    // The ayahs of range the learner already holds: each one new or not yet
    // memorised is taken as graded Good today, so that it is first reviewed
    // after the days a first Good gives; a card in review keeps its plan.
    // Returns how many were marked.
    int MarkKnown(const QString& range);
    // The grade (1 Again .. 4 Easy) given today to the card of surah:ayah,
    // written with its log entry in one transaction. Error(BadValue) for an
    // ayah not being memorised or another grade, nothing written.
    Card Grade(int surah, int ayah, int grade);
    // The same, from a recall in which the words mistakenWords (1-based
    // places among the words of the ayah's Arabic, as Mistake has them) were
    // mistaken: they are kept with the grade, in its transaction, and the
    // grade is taken as GradeTaken says. Error(BadValue) for a word below 1
    // or above MostWords, nothing written.
    Card Grade(int surah, int ayah, int grade, const QList<int>& mistakenWords);
    // The grade a recall counts as: Good or Easy given with a word mistaken is
    // taken as Hard, so that an ayah tripped on comes back sooner than one
    // recalled clean; Again and Hard are as given.
    static int GradeTaken(int grade, qsizetype mistakes);
    static constexpr int MostWords = 999;
    // The ayahs with mistakes kept, the one mistaken last first (then in Quran order).
    QList<TroubleSpot> TroubleSpots();
    // What is due today (see DuePassages); none in a fresh folder, which gets
    // no store for being asked. With a plan, the new passages are the plan's
    // portion for today (see TodaysPortion), its ayahs added as cards when
    // they are not yet: other cards never graded wait.
    QList<Passage> Due();
    // Every card, in Quran order; none in a fresh folder.
    QList<AyahCard> Cards();
    // The cards of a file beside ours, as MergeCards says, written in one transaction.
    CardMerge Take(const QList<AyahCard>& cards);
    // The cards travel with the bookmarks through this.
    KeptWithBookmarks& Transfer() { return m_transfer; }
    // The recitation order of range by the method named by its word.
    QList<Ayah> Order(const QString& method, const QString& range, int times);
    // The order a recite-order: step names, METHOD:RANGE:N (as Order takes
    // them); Error(BadValue) for another form.
    QList<Ayah> OrderOfStep(const QString& argument);

    // The steps' lines, on the screen: "memorise: 5 ayahs added",
    // "scheduled: 2:5 2026-12-17 | stability=... difficulty=...", a "due:"
    // line per passage, "order: 2:1 2:1 ...". The arguments as the steps hold
    // them: RANGE; SURAH:AYAH:G; METHOD:RANGE:N.
    void AddStep(const QString& range);
    void GradeStep(const QString& argument);
    void ShowDue();
    void ShowOrder(const QString& argument);

    // The review tables, opened (and made) on first use.
    ReviewStore& Reviews();

    // The plan of new learning: perDay units ("ayahs" or "pages") a day from
    // the first ayah of from (a range as AyahsOfRange reads it: "78:1",
    // "s:78", "p:582"), revising the ayahs of revising (a range, or ""), which
    // are marked known (see MarkKnown). Kept in the user store; it replaces
    // the plan there. Error(BadValue) saying what is wrong for another count,
    // unit or range, a unit of pages or lines the content cannot count;
    // nothing is written then. A retention given is kept as the desired
    // retention first (see Preferences::SetDesiredRetention), so the revised
    // ayahs are planned with it. Returns the plan and how many ayahs were marked known.
    std::pair<Plan, int> SetPlan(
        int perDay, const QString& unit, const QString& from, const QString& revising, std::optional<double> retention = std::nullopt);
    // The plan kept; none when no plan was set (or in a folder without a
    // store). Error(Damaged) naming the store for a kept plan that is not one.
    std::optional<Plan> KeptPlan();
    // No plan any more: every card never graded is listed as new again.
    void ClearPlan();
    // How well every surah and page is held today (see HeldMapOf); all
    // empty in a folder without a store.
    HeldMap Progress();
    // The plan-memorise step's line: "plan: 5 ayahs a day from 78:1", with
    // " | revising p:582: 15 ayahs marked known" when it revises. The
    // argument as the step holds it: N:UNIT:FROM[:REVISING].
    void PlanStep(const QString& argument);

private:
    QList<Ayah> ayahsOf(const QString& range);
    // A store is there to read: a fresh folder gets none for being asked.
    bool hasStore() const;
    // The scheduler with the desired retention the user set.
    Scheduler scheduler() const;
    std::map<Ayah, int> pagesOfAyahs();
    QList<Ayah> portionOf(const Plan& plan, const QList<AyahCard>& cards);
    // The cards today's list is made of with a plan: those in review and the portion's.
    QList<AyahCard> plannedCards(const Plan& plan);

    KeptStore& m_kept;
    ContentStore& m_content;
    Ui* m_ui = nullptr;
    QDate m_today;
    std::unique_ptr<ReviewStore> m_reviews;
    CardTransfer m_transfer {*this};
};

} // namespace nurivox::memorisation
