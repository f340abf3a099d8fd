/*
 * Keeps a learner's memorisation. Ranges the learner names become ayahs through ayahsOf, which
 * asks the content store for pages and paras. Each ayah's card lives in a ReviewStore opened on
 * first use from the kept store's path, and scheduling uses scheduler(), built from the
 * desired-retention preference, on the day Today() gives. Reading methods check hasStore first and
 * answer empty or none, so a folder without a store is not given one for being asked. The Step
 * methods parse a step's argument, call the matching method and show its line on the Ui given to
 * Attach, which must be set before any step runs.
 */
#include "memorisation/memorisation.h"

#include "platform/error/error.h"
#include "user/preferences.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace nurivox::memorisation {

namespace {

using Kind = Error::Kind;

// The user store's name of the kept plan.
constexpr const char* PlanValue = "memorise-plan";

// Ayah {2, 255} is written as "2:255".
QString place(const Ayah& a)
{
    return QStringLiteral("%1:%2").arg(a.surah).arg(a.ayah);
}

} // namespace

Memorisation::~Memorisation() = default;

bool Memorisation::hasStore() const
{
    // When both tests fail, read methods answer empty instead of calling Reviews(), which would
    // make the store.
    return m_kept.IsOpen() || m_kept.InFolder();
}

Scheduler Memorisation::scheduler() const
{
    // A new Scheduler is built on each call, so a retention SetPlan has just kept is the one
    // MarkKnown schedules with.
    return Scheduler(Preferences(m_kept).DesiredRetention());
}

QDate Memorisation::Today() const
{
    // A default QDate is invalid, so the real date is used until SetToday is given a valid day.
    return m_today.isValid() ? m_today : QDate::currentDate();
}

ReviewStore& Memorisation::Reviews()
{
    if (!m_reviews)
        m_reviews = std::make_unique<ReviewStore>(m_kept.Store().path());
    return *m_reviews;
}

QList<Ayah> Memorisation::ayahsOf(const QString& range)
{
    const auto asAyahs = [](const QList<std::pair<int, int>>& places) {
        QList<Ayah> ayahs;
        for (const auto& [surah, ayah] : places)
            ayahs.append({surah, ayah});
        return ayahs;
    };
    const auto page = [this, &asAyahs](int number) {
        // Checked only when a page range is read, so ayah, surah and para ranges still work
        // without the mushaf's pages.
        if (!m_content.KnowsMushafPlaces())
            throw Error(Kind::BadValue, QStringLiteral("this program folder's content does not know the mushaf's pages"));
        return asAyahs(m_content.AyahsOfPage(number));
    };
    return AyahsOfRange(range, page, [this, &asAyahs](int number) { return asAyahs(m_content.AyahsOfPara(number)); });
}

int Memorisation::Add(const QString& range)
{
    const QList<Ayah> ayahs = ayahsOf(range); // a bad range makes no store
    return Reviews().AddNew(ayahs);
}

int Memorisation::MarkKnown(const QString& range)
{
    const QList<Ayah> ayahs = ayahsOf(range);
    ReviewStore& reviews = Reviews();
    const QDate today = Today();
    const Scheduler planner = scheduler();
    QList<AyahCard> known;
    QList<int> grades;
    for (const Ayah& a : ayahs) {
        const std::optional<Card> card = reviews.CardOf(a);
        // A card already in review keeps its schedule. A new card, or a default Card for an ayah
        // without one, is reviewed as Good today.
        if (card && card->state == Card::State::Review)
            continue;
        known.append({a, planner.Review(card.value_or(Card {}), int(memorisation::Grade::Good), today)});
        grades.append(int(memorisation::Grade::Good));
    }
    // grades runs beside known, one Good per card. For 2:1-5 with 2:3 already in review, four
    // cards are written and 4 is returned.
    reviews.WriteGraded(known, grades);
    return static_cast<int>(known.size());
}

Card Memorisation::Grade(int surah, int ayah, int grade)
{
    return Grade(surah, ayah, grade, {});
}

int Memorisation::GradeTaken(int grade, qsizetype mistakes)
{
    // Grade 4 with 2 mistakes gives Hard, grade 1 with mistakes stays 1, and grade 3 with none
    // stays 3.
    return mistakes > 0 && grade > int(memorisation::Grade::Hard) ? int(memorisation::Grade::Hard) : grade;
}

Card Memorisation::Grade(int surah, int ayah, int grade, const QList<int>& mistakenWords)
{
    QList<int> words;
    // Each word is checked, then duplicates are dropped and the rest sorted, so {5, 2, 5} is kept
    // as {2, 5}. A bad word is reported before a bad grade.
    for (const int word : mistakenWords) {
        if (word < 1 || word > MostWords)
            throw Error(Kind::BadValue, QStringLiteral("the word %1 of an ayah is none: its words are counted from 1").arg(word));
        if (!words.contains(word))
            words.append(word);
    }
    std::sort(words.begin(), words.end());
    if (grade < 1 || grade > 4)
        throw Error(Kind::BadValue, QStringLiteral("the grade %1 is not 1 (again), 2 (hard), 3 (good) or 4 (easy)").arg(grade));
    const Ayah a {surah, ayah};
    // Without a store the ayah is reported as not being memorised, and no store is made for it.
    const std::optional<Card> card = hasStore() ? Reviews().CardOf(a) : std::nullopt;
    if (!card)
        throw Error(Kind::BadValue, QStringLiteral("%1 is not being memorised").arg(place(a)));
    // The count of distinct words decides the grade taken. That grade, not the one given, is
    // scheduled and logged with the words.
    const int taken = GradeTaken(grade, words.size());
    const Card graded = scheduler().Review(*card, taken, Today());
    Reviews().WriteGraded({{a, graded}}, {taken}, {words});
    return graded;
}

QList<TroubleSpot> Memorisation::TroubleSpots()
{
    if (!hasStore())
        return {};
    QList<TroubleSpot> spots; // the mistakes come the latest day first: so do the ayahs
    for (const Mistake& m : Reviews().Mistakes()) {
        // Spots keep the order in which their ayah first appears. Their last day is the day of
        // that first mistake, which is the latest as the mistakes come.
        auto spot = std::find_if(spots.begin(), spots.end(), [&](const TroubleSpot& s) { return s.ayah == m.ayah; });
        if (spot == spots.end()) {
            spots.append({m.ayah, m.day, {}, 0});
            spot = spots.end() - 1;
        }
        ++spot->mistakes;
        auto word = std::find_if(spot->words.begin(), spot->words.end(), [&](const auto& w) { return w.first == m.word; });
        if (word == spot->words.end())
            spot->words.append({m.word, 1});
        else
            ++word->second;
    }
    for (TroubleSpot& s : spots)
        std::sort(s.words.begin(), s.words.end());
    return spots;
}

QList<Passage> Memorisation::Due()
{
    // A damaged kept plan throws here. Without a plan, every card goes to DuePassages, so every
    // new card is listed.
    const std::optional<Plan> plan = KeptPlan();
    return DuePassages(plan ? plannedCards(*plan) : Cards(), Today());
}

QList<AyahCard> Memorisation::Cards()
{
    if (!hasStore())
        return {};
    return Reviews().Cards();
}

CardMerge Memorisation::Take(const QList<AyahCard>& cards)
{
    ReviewStore& reviews = Reviews();
    CardMerge merge = MergeCards(reviews.Cards(), cards);
    // Nothing is written when the merge takes no card, so a file whose cards all lose to ours
    // leaves the review tables as they were.
    if (!merge.taken.isEmpty())
        reviews.WriteCards(merge.taken);
    return merge;
}

std::pair<Plan, int> Memorisation::SetPlan(
    int perDay, const QString& unit, const QString& from, const QString& revising, std::optional<double> retention)
{
    // The range test is negated so that a NaN retention, for which both comparisons are false, is
    // refused too.
    if (retention && !(*retention >= MinRetention && *retention <= MaxRetention))
        throw Error(Kind::BadValue,
            QStringLiteral("the desired retention is a number from %1 to %2, not %3").arg(MinRetention).arg(MaxRetention).arg(*retention));
    if (perDay < 1 || perDay > MostPerDay)
        throw Error(Kind::BadValue, QStringLiteral("a plan learns 1 to %1 a day, not %2").arg(MostPerDay).arg(perDay));
    if (unit == QLatin1String("lines"))
        throw Error(Kind::BadValue,
            QStringLiteral("a plan in lines needs the mushaf's lines, which this program folder's content does not know: "
                           "plan in ayahs or pages"));
    const std::optional<PlanUnit> planUnit = PlanUnitOf(unit);
    if (!planUnit)
        throw Error(Kind::BadValue, QStringLiteral("a plan counts ayahs or pages, not %1").arg(unit));
    if (*planUnit == PlanUnit::Pages && !m_content.KnowsMushafPlaces())
        throw Error(
            Kind::BadValue, QStringLiteral("a plan in pages needs the mushaf's pages, which this program folder's content does not know"));
    // Every range is read before anything is written: a bad one leaves the store as it was.
    const QList<Ayah> start = ayahsOf(from);
    const QString revised = revising.trimmed();
    // The range is read only to check it; MarkKnown reads its ayahs again.
    if (!revised.isEmpty())
        ayahsOf(revised);
    // AyahsOfRange throws rather than return an empty list, so start has a first ayah. Only that
    // ayah is kept as the plan's start.
    const Plan plan {perDay, *planUnit, start.first(), revised};
    KeptPlan(); // a damaged plan is refused before the revised ayahs are marked
    if (!revised.isEmpty())
        Reviews(); // and review tables not ours before the retention is kept
    if (retention)
        Preferences(m_kept).SetDesiredRetention(*retention);
    const int known = revised.isEmpty() ? 0 : MarkKnown(revised);
    m_kept.Store().SetOption(QLatin1String(PlanValue), PlanText(plan));
    return {plan, known};
}

std::optional<Plan> Memorisation::KeptPlan()
{
    if (!hasStore())
        return std::nullopt;
    const std::optional<QString> kept = m_kept.Store().Option(QLatin1String(PlanValue));
    if (!kept)
        return std::nullopt;
    std::optional<Plan> plan = PlanOfText(*kept);
    if (!plan)
        throw Error(Kind::Damaged,
            QStringLiteral("the memorisation plan kept in %1 is not this reader's (%2); nothing was written")
                .arg(QDir::toNativeSeparators(m_kept.Store().path()), *kept));
    return plan;
}

void Memorisation::ClearPlan()
{
    if (hasStore())
        m_kept.Store().RemoveOption(QLatin1String(PlanValue));
}

std::map<Ayah, int> Memorisation::pagesOfAyahs()
{
    std::map<Ayah, int> pages;
    for (const ContentStore::AyahPage& p : m_content.PagesOfAyahs())
        pages.emplace(Ayah {p.surah, p.ayah}, p.page);
    return pages;
}

QList<Ayah> Memorisation::portionOf(const Plan& plan, const QList<AyahCard>& cards)
{
    // A card graded more times than today's log holds for it was first graded before today.
    const std::map<Ayah, int> todays = Reviews().GradesOn(Today());
    std::set<Ayah> skipped;
    for (const AyahCard& c : cards) {
        const auto graded = todays.find(c.ayah);
        // A review card with more reps than today's grades for it was graded before today and is
        // skipped. A card first graded today (reps 1, one grade today) stays in today's portion,
        // so the portion does not move on while it is learnt.
        if (c.card.state == Card::State::Review && c.card.reps > (graded == todays.end() ? 0 : graded->second))
            skipped.insert(c.ayah);
    }
    // The revised ayahs are skipped too, so the portion does not give them as new.
    if (!plan.revising.isEmpty())
        for (const Ayah& a : ayahsOf(plan.revising))
            skipped.insert(a);
    std::map<Ayah, int> pages;
    if (plan.unit == PlanUnit::Pages)
        pages = pagesOfAyahs();
    return TodaysPortion(plan, skipped, [&pages](Ayah a) {
        const auto page = pages.find(a);
        return page == pages.end() ? 0 : page->second;
    });
}

QList<AyahCard> Memorisation::plannedCards(const Plan& plan)
{
    ReviewStore& reviews = Reviews();
    QList<AyahCard> cards = reviews.Cards();
    const QList<Ayah> portion = portionOf(plan, cards);
    const std::set<Ayah> today(portion.cbegin(), portion.cend());
    // The portion's ayahs without a card yet get one: a store is written only when there are such.
    qsizetype carded = 0;
    // Counts the portion's ayahs that already have a card. With a portion of five and three
    // carded, the other two are added and the cards are read again.
    for (const AyahCard& c : cards)
        carded += today.count(c.ayah);
    if (carded < portion.size()) {
        reviews.AddNew(portion);
        cards = reviews.Cards();
    }
    // New cards outside today's portion are dropped, so they wait. Every card in review stays,
    // whatever its ayah.
    cards.removeIf([&today](const AyahCard& c) { return c.card.state == Card::State::New && today.count(c.ayah) == 0; });
    return cards;
}

HeldMap Memorisation::Progress()
{
    return HeldMapOf(Cards(), pagesOfAyahs(), scheduler(), Today());
}

QList<Ayah> Memorisation::Order(const QString& method, const QString& range, int times)
{
    const std::optional<Method> m = MethodOf(method);
    if (!m)
        throw Error(Kind::BadValue, QStringLiteral("the method %1 is not repeat, linking, cumulative or stepping").arg(method));
    return ReciteOrder(*m, ayahsOf(range), times);
}

void Memorisation::AddStep(const QString& range)
{
    const int added = Add(range);
    m_ui->ShowMemorisation(QStringLiteral("memorise"), QStringLiteral("%1 ayahs added").arg(added));
}

void Memorisation::GradeStep(const QString& argument)
{
    // Surah and ayah take one to three digits and the grade any number of digits. "2:255:3"
    // parses; whether the ayah exists and the grade is 1 to 4 is left to Grade.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,3}):(\\d{1,3}):(\\d+)")));
    const QRegularExpressionMatch m = form.match(argument);
    if (!m.hasMatch())
        throw Error(Kind::BadValue, QStringLiteral("grade:%1 is not grade:SURAH:AYAH:G").arg(argument));
    const int surah = m.captured(1).toInt();
    const int ayah = m.captured(2).toInt();
    const Card card = Grade(surah, ayah, m.captured(3).toInt());
    m_ui->ShowMemorisation(QStringLiteral("scheduled"),
        QStringLiteral("%1:%2 %3 | stability=%4 difficulty=%5")
            .arg(surah)
            .arg(ayah)
            .arg(card.due.toString(Qt::ISODate))
            .arg(card.stability, 0, 'f', 6)
            .arg(card.difficulty, 0, 'f', 6));
}

void Memorisation::ShowDue()
{
    for (const Passage& p : Due())
        m_ui->ShowMemorisation(
            QStringLiteral("due"), QStringLiteral("%1:%2-%3 | %4").arg(p.surah).arg(p.firstAyah).arg(p.lastAyah).arg(DueKindWord(p.kind)));
}

void Memorisation::PlanStep(const QString& argument)
{
    // N:UNIT:FROM[:REVISING], FROM and REVISING holding colons of their own.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,4}):(\\w+):((?:s|p|para):\\d{1,4}|\\d{1,3}:\\d{1,3})(?::(.+))?")));
    const QRegularExpressionMatch m = form.match(argument);
    if (!m.hasMatch())
        throw Error(Kind::BadValue, QStringLiteral("plan-memorise:%1 is not plan-memorise:N:UNIT:FROM[:REVISING]").arg(argument));
    // No retention is passed, so a plan set by this step keeps the desired retention already set.
    const auto [plan, known] = SetPlan(m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4));
    QString line = QStringLiteral("%1 %2 a day from %3").arg(plan.perDay).arg(PlanUnitWord(plan.unit), place(plan.from));
    if (!plan.revising.isEmpty())
        line += QStringLiteral(" | revising %1: %2 ayahs marked known").arg(plan.revising).arg(known);
    m_ui->ShowMemorisation(QStringLiteral("plan"), line);
}

QList<Ayah> Memorisation::OrderOfStep(const QString& argument)
{
    // METHOD:RANGE:N, the range holding colons of its own.
    const QString method = argument.section(u':', 0, 0);
    // The method is before the first colon, times after the last, and the range everything
    // between. "linking:2:1-5:3" gives linking, "2:1-5" and 3.
    const QString range = argument.section(u':', 1, -2);
    bool whole = false;
    const int times = argument.section(u':', -1).toInt(&whole);
    // With fewer than two colons there is no range between method and times, so the argument is
    // refused even when its last part is a number.
    if (argument.count(u':') < 2 || !whole)
        throw Error(Kind::BadValue, QStringLiteral("recite-order:%1 is not recite-order:METHOD:RANGE:N").arg(argument));
    return Order(method, range, times);
}

void Memorisation::ShowOrder(const QString& argument)
{
    QStringList order;
    for (const Ayah& a : OrderOfStep(argument))
        order << place(a);
    m_ui->ShowMemorisation(QStringLiteral("order"), order.join(u' '));
}

} // namespace nurivox::memorisation
