#pragma once

#include <QDate>

#include <array>

namespace nurivox::memorisation {

// The four answers a learner gives when an ayah has been recalled.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// One card's review state: what the scheduler needs to plan its next review.
// A new card has never been graded; its stability and difficulty mean nothing
// until it is.
struct Card {
    enum class State { New, Review };
    State state = State::New;
    double stability = 0; // days after which recall has fallen to 90 %
    double difficulty = 0; // 1 (easiest) .. 10
    QDate lastReview; // the day of the last grade; none while new
    QDate due; // the day the next review is planned for; none while new
    int reps = 0; // grades given
    int lapses = 0; // Again given on a card already in review
};

// The Free Spaced Repetition Scheduler, version 6, in whole days: a card is
// graded at most once a day in the plan (a same-day grade is taken, as an
// ordinary review after no time), without learning steps and without interval
// fuzz, so a grade always gives the same next day.
//
// Every figure that is kept (stability, difficulty) and the intermediate ones
// the next figures are computed from are rounded to 8 decimals, half away from
// zero, as the published implementation does: without that, a stability
// lying next to a half day would now and then give another due day.
class Scheduler {
public:
    using Weights = std::array<double, 21>;
    // The 21 published default weights of version 6.
    static constexpr Weights DefaultWeights = {0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796, 1.4835,
        0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr double DefaultRetention = 0.90;
    static constexpr int MaximumInterval = 36500;

    // desiredRetention is the chance of recall a review is planned for, in
    // (0, 1]; Error(BadValue) otherwise.
    explicit Scheduler(double desiredRetention = DefaultRetention, const Weights& weights = DefaultWeights);

    // The card after the grade (1 Again, 2 Hard, 3 Good, 4 Easy) given on the
    // day today: its new stability, difficulty and due day. Error(BadValue) for
    // another grade, a day that is not a date or one before the last review.
    Card Review(const Card& card, int grade, QDate today) const;

    double desiredRetention() const { return m_retention; }

    // The chance that the card's ayah is recalled on the day today, on the
    // forgetting curve from its last review: 1 on that day, 0.9 once as many
    // days as its stability have passed. 0 for a card never graded (nothing
    // is held yet); a day before its last review is taken as that day.
    double Retrievability(const Card& card, QDate today) const;

private:
    struct Memory {
        double stability;
        double difficulty;
    };
    using PerGrade = std::array<double, 4>;

    PerGrade FirstStabilities() const;
    PerGrade NextStabilities(const Memory& memory, int elapsedDays) const;
    double FirstDifficulty(int grade) const;
    double NextDifficulty(double difficulty, int grade) const;
    double Recall(double elapsedDays, double stability) const;
    double RecallStability(const Memory& memory, double recall, int grade) const;
    double ForgetStability(const Memory& memory, double recall) const;
    int Interval(int grade, const PerGrade& stabilities) const;

    Weights m_w;
    double m_retention;
    double m_decay; // the forgetting curve's exponent, negative
    double m_factor; // chosen so that recall is 90 % when elapsed days equal the stability
    double m_intervalModifier; // the days to the desired retention per day of stability
};

} // namespace nurivox::memorisation
