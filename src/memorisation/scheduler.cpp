#include "memorisation/scheduler.h"

#include "platform/error/error.h"

#include <algorithm>
#include <cmath>

namespace nurivox::memorisation {

namespace {

using Kind = Error::Kind;

// No stability falls below a thousandth of a day or rises above a hundred years.
constexpr double LeastStability = 0.001;
constexpr double GreatestStability = 36500;

// x rounded to 8 decimals, a half going away from zero, then taken back to the
// nearest double: the published implementation rounds so (a decimal rounding of
// the exact value of x), and stabilities are compared to half days, so a
// rounding of our own would now and then move a due day. The product with 1e8
// is taken exactly (fma gives what the rounded product lost), so a value just
// under a half is never rounded up.
double Round8(double x)
{
    const double magnitude = std::fabs(x);
    const double product = magnitude * 1e8;
    const double lost = std::fma(magnitude, 1e8, -product);
    double whole = std::floor(product);
    // product - whole is exact; the exact fraction is that plus lost.
    if ((product - whole) - 0.5 >= -lost) {
        whole += 1;
    }
    return std::copysign(whole / 1e8, x);
}

int CheckedGrade(int grade)
{
    if (grade < int(Grade::Again) || grade > int(Grade::Easy)) {
        throw Error(Kind::BadValue, QStringLiteral("the grade %1 is not one of 1 (Again), 2 (Hard), 3 (Good) and 4 (Easy)").arg(grade));
    }
    return grade;
}

// The days since the card's last review; a card is never graded before it.
int ElapsedDays(const Card& card, QDate today)
{
    if (!today.isValid()) {
        throw Error(Kind::BadValue, QStringLiteral("the day of a review is not a date"));
    }
    if (card.state == Card::State::New) {
        return 0;
    }
    if (!card.lastReview.isValid()) {
        throw Error(Kind::BadValue, QStringLiteral("a card in review has no day of its last review"));
    }
    const qint64 days = card.lastReview.daysTo(today);
    if (days < 0) {
        throw Error(Kind::BadValue,
            QStringLiteral("the review day %1 lies before the card's last review on %2")
                .arg(today.toString(Qt::ISODate), card.lastReview.toString(Qt::ISODate)));
    }
    return int(std::min<qint64>(days, 1'000'000));
}

// A card in review whose figures no grade could have given (a damaged store)
// is refused rather than scheduled into nonsense.
void CheckMemory(const Card& card)
{
    const bool stable = std::isfinite(card.stability) && card.stability >= LeastStability && card.stability <= GreatestStability;
    const bool difficult = std::isfinite(card.difficulty) && card.difficulty >= 1 && card.difficulty <= 10;
    if (!stable || !difficult) {
        throw Error(Kind::BadValue,
            QStringLiteral("a card in review with stability %1 and difficulty %2 cannot be scheduled")
                .arg(card.stability)
                .arg(card.difficulty));
    }
}

} // namespace

Scheduler::Scheduler(double desiredRetention, const Weights& weights) : m_w(weights), m_retention(desiredRetention)
{
    if (!(desiredRetention > 0 && desiredRetention <= 1)) {
        throw Error(Kind::BadValue, QStringLiteral("the desired retention %1 is not above 0 and at most 1").arg(desiredRetention));
    }
    // Recall after t days is (1 + factor * t / S) ^ decay; the factor makes it
    // 0.9 when t equals S, which is what a stability means.
    m_decay = -m_w[20];
    m_factor = Round8(std::exp(1.0 / m_decay * std::log(0.9)) - 1);
    // The forgetting curve solved for the days at which recall has fallen to
    // the desired retention, per day of stability.
    m_intervalModifier = Round8((std::pow(desiredRetention, 1.0 / m_decay) - 1) / m_factor);
}

Card Scheduler::Review(const Card& card, int grade, QDate today) const
{
    CheckedGrade(grade);
    const int elapsed = ElapsedDays(card, today);
    Card next = card;
    PerGrade stabilities {};
    if (card.state == Card::State::New) {
        stabilities = FirstStabilities();
        next.difficulty = FirstDifficulty(grade);
    } else {
        CheckMemory(card);
        const Memory memory {card.stability, card.difficulty};
        stabilities = NextStabilities(memory, elapsed);
        next.difficulty = NextDifficulty(card.difficulty, grade);
        next.lapses += grade == int(Grade::Again) ? 1 : 0;
    }
    next.stability = stabilities[grade - 1];
    next.state = Card::State::Review;
    next.lastReview = today;
    next.due = today.addDays(Interval(grade, stabilities));
    next.reps += 1;
    return next;
}

// A first grade's stability is a weight of its own, at least a tenth of a day.
Scheduler::PerGrade Scheduler::FirstStabilities() const
{
    PerGrade stabilities {};
    for (int g = 0; g < 4; ++g) {
        stabilities[g] = std::max(m_w[g], 0.1);
    }
    return stabilities;
}

double Scheduler::Retrievability(const Card& card, QDate today) const
{
    if (card.state == Card::State::New || !card.lastReview.isValid() || !(card.stability > 0))
        return 0;
    const qint64 elapsed = std::max<qint64>(0, card.lastReview.daysTo(today));
    return std::pow(1 + m_factor * double(elapsed) / card.stability, m_decay);
}

// The stability each grade would give after elapsedDays: the intervals are
// kept in the grades' order, so the due day of one depends on the others.
Scheduler::PerGrade Scheduler::NextStabilities(const Memory& memory, int elapsedDays) const
{
    const double recall = Recall(elapsedDays, memory.stability);
    // A lapse never makes the memory more stable than it was.
    const double forgotten = ForgetStability(memory, recall);
    return {std::min(std::max(memory.stability, LeastStability), forgotten), RecallStability(memory, recall, 2),
        RecallStability(memory, recall, 3), RecallStability(memory, recall, 4)};
}

// Difficulty starts at w4 for Again and falls exponentially with better first grades.
double Scheduler::FirstDifficulty(int grade) const
{
    return std::clamp(Round8(m_w[4] - std::exp((grade - 1) * m_w[5]) + 1), 1.0, 10.0);
}

// Good leaves the difficulty, Again and Hard raise it, Easy lowers it; the
// step shrinks as it nears 10 (so it never sticks there), and a little of the
// first difficulty of an Easy card is mixed back in, unclamped as the weights
// were fitted.
double Scheduler::NextDifficulty(double difficulty, int grade) const
{
    const double delta = -m_w[6] * (grade - 3);
    const double damped = difficulty + Round8(delta * (10 - difficulty) / 9);
    const double easyStart = Round8(m_w[4] - std::exp(3 * m_w[5]) + 1);
    return std::clamp(Round8(m_w[7] * easyStart + (1 - m_w[7]) * damped), 1.0, 10.0);
}

// The chance of recall after elapsedDays on the power forgetting curve.
double Scheduler::Recall(double elapsedDays, double stability) const
{
    return Round8(std::pow(1 + m_factor * elapsedDays / stability, m_decay));
}

// A recall grows the stability the more, the less likely recall was, the
// easier the card and the less stable it already is; Hard and Easy scale the
// growth. A same-day review (recall 1) leaves it as it was.
double Scheduler::RecallStability(const Memory& memory, double recall, int grade) const
{
    const double hardPenalty = grade == int(Grade::Hard) ? m_w[15] : 1;
    const double easyBonus = grade == int(Grade::Easy) ? m_w[16] : 1;
    const double s = memory.stability;
    const double growth = std::exp(m_w[8]) * (11 - memory.difficulty) * std::pow(s, -m_w[9]) * (std::exp((1 - recall) * m_w[10]) - 1)
        * hardPenalty * easyBonus;
    return Round8(std::clamp(s * (1 + growth), LeastStability, GreatestStability));
}

// The stability after a lapse: lower for harder cards, higher for ones held long.
double Scheduler::ForgetStability(const Memory& memory, double recall) const
{
    // Multiplied in this order, as the published implementation does, so
    // that the products round alike.
    const double s = m_w[11] * std::pow(memory.difficulty, -m_w[12]) * (std::pow(memory.stability + 1, m_w[13]) - 1)
        * std::exp((1 - recall) * m_w[14]);
    return Round8(std::clamp(s, LeastStability, GreatestStability));
}

// The days to the next review of the grade given: each grade's stability
// times the interval modifier, at least a day and at most the longest
// interval; then Again is no later than Hard, and Hard, Good and Easy each a
// day later than the grade before at least (which may pass the longest interval).
int Scheduler::Interval(int grade, const PerGrade& stabilities) const
{
    std::array<double, 4> days {};
    for (int g = 0; g < 4; ++g) {
        days[g] = std::min(std::max(1.0, std::round(stabilities[g] * m_intervalModifier)), double(MaximumInterval));
    }
    days[0] = std::min(days[0], days[1]);
    for (int g = 1; g < 4; ++g) {
        days[g] = std::max(days[g], days[g - 1] + 1);
    }
    return int(days[grade - 1]);
}

} // namespace nurivox::memorisation
