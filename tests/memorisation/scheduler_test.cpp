/*
 * Checks the spaced-repetition scheduler against a Node.js replay of the ts-fsrs library and
 * against its own input rules. Seeded random review histories are built once with the scheduler
 * itself. They are sent as JSON to one node process, which prints a banner, its default weights
 * and one line of outcomes per history. The same histories are then replayed through the scheduler
 * under test, and every review's stability, difficulty, due day, reps and lapses are compared. A
 * second comparison with one weight nudged shows that the check is sensitive enough to catch a
 * small error.
 */
#include "memorisation/scheduler.h"

#include "errorkind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>
#include <vector>

using nurivox::Error;
using nurivox::memorisation::Card;
using nurivox::memorisation::Scheduler;

namespace {

// Day 0 of the reference's day numbers: 1970-01-01.
const QDate Epoch(1970, 1, 1);

struct Review {
    // Counted from Epoch, so a history can be sent to the reference as plain integers and turned
    // back into a QDate with Epoch.addDays.
    int day; // days since Epoch
    int grade;
};
struct History {
    double retention;
    std::vector<Review> reviews;
};
// What a card holds after one review.
struct Outcome {
    double stability;
    double difficulty;
    // Also counted in days since Epoch, matching Review::day, so outcomes from both sides compare
    // as integers.
    qint64 dueDay;
    int reps;
    int lapses;
};
using Outcomes = std::vector<std::vector<Outcome>>;

// Random histories, seeded so that a disagreement can be found again: grades
// 1-4, same-day reviews, reviews near the day planned (as a learner keeps to
// the plan), and reviews at any gap up to 400 days (late, early, or long
// forgotten), under desired retentions from 0.70 to 0.97.
std::vector<History> RandomHistories(int count, unsigned seed)
{
    std::mt19937 random(seed);
    // Each history starts somewhere in a window of about eleven years of day numbers, has 1 to 40
    // reviews, and chooses its next gap by a draw of 0-99 (see the ternary below).
    std::uniform_int_distribution<int> grade(1, 4), length(1, 40), start(18000, 22000), gap(1, 400), kind(0, 99);
    std::uniform_real_distribution<double> retention(0.70, 0.97), near(0.6, 1.4);
    std::vector<History> histories;
    for (int h = 0; h < count; ++h) {
        History history {retention(random), {}};
        // The histories are generated with the scheduler under test at the history's own
        // retention, so that gaps "near the plan" follow the interval it actually gives.
        const Scheduler ours(history.retention);
        Card card;
        int day = start(random);
        for (int n = length(random); n > 0; --n) {
            const int g = grade(random);
            history.reviews.push_back({day, g});
            card = ours.Review(card, g, Epoch.addDays(day));
            // The interval the card was just given, in days; it drives the near-plan gaps.
            const int planned = int(card.lastReview.daysTo(card.due));
            const int k = kind(random);
            // Draws below 15 (15%) repeat the same day; 15-54 (40%) land at 0.6-1.4 times the
            // planned interval, e.g. planned 10 and factor 1.23 gives lround(12.3) = 12 days; the
            // rest (45%) jump 1-400 days at random. A planned interval of 0 also gives a same-day
            // review.
            day += k < 15 ? 0 : k < 55 ? int(std::lround(planned * near(random))) : gap(random);
        }
        histories.push_back(std::move(history));
    }
    return histories;
}

QByteArray HistoriesJson(const std::vector<History>& histories)
{
    QJsonArray all;
    for (const History& history : histories) {
        QJsonArray reviews;
        for (const Review& r : history.reviews) {
            // Each review becomes a two-element array [day, grade], so the reviews of one history
            // become [[day, grade], ...].
            reviews.append(QJsonArray {r.day, r.grade});
        }
        all.append(QJsonObject {{"retention", history.retention}, {"reviews", reviews}});
    }
    // Compact output keeps the whole input on a single JSON document written once to the child's
    // stdin.
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

// The reference's answer: its banner, its default weights and the outcomes of
// every review, from one node process for all the histories.
struct Reference {
    QString banner;
    std::vector<double> defaultWeights;
    Outcomes outcomes;
};

std::vector<Outcome> ParseOutcomes(const QByteArray& line)
{
    std::vector<Outcome> outcomes;
    for (const auto& v : QJsonDocument::fromJson(line).array()) {
        const QJsonArray a = v.toArray();
        // Each element is [stability, difficulty, due day, reps, lapses]; JSON numbers arrive as
        // doubles, so the due day is read as a double and truncated to qint64.
        outcomes.push_back({a[0].toDouble(), a[1].toDouble(), qint64(a[2].toDouble()), a[3].toInt(), a[4].toInt()});
    }
    return outcomes;
}

Reference RunReference(const std::vector<History>& histories)
{
    Reference reference;
    // An empty result means node is not on PATH; the test then fails with an explanation rather
    // than skipping.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        ADD_FAILURE() << "node (Node.js) is not installed, so the scheduler cannot be checked against ts-fsrs " << NURIVOX_TSFSRS_VERSION
                      << "; scripts/install-deps.sh installs it (Debian's nodejs).";
        return reference;
    }
    QProcess process;
    process.start(node, {QStringLiteral(NURIVOX_TSFSRS_REPLAY), QStringLiteral(NURIVOX_TSFSRS_LIBRARY)});
    // All histories go in one write, and the write channel is then closed so the child sees end of
    // input.
    process.write(HistoriesJson(histories));
    process.closeWriteChannel();
    // Waits up to 300 s for all histories; a timeout or a non-zero exit both count as failure, and
    // stderr is reported.
    if (!process.waitForFinished(300'000) || process.exitCode() != 0) {
        ADD_FAILURE() << "the reference replay failed: " << process.readAllStandardError().toStdString();
        return reference;
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    if (lines.size() < qsizetype(histories.size()) + 2) {
        ADD_FAILURE() << "the reference replay gave " << lines.size() << " lines for " << histories.size() << " histories";
        return reference;
    }
    reference.banner = QString::fromUtf8(lines[0]);
    for (const auto& w : QJsonDocument::fromJson(lines[1]).array()) {
        reference.defaultWeights.push_back(w.toDouble());
    }
    for (size_t h = 0; h < histories.size(); ++h) {
        // History h's outcomes sit on line h + 2, after the banner and weights lines.
        reference.outcomes.push_back(ParseOutcomes(lines[qsizetype(h) + 2]));
    }
    return reference;
}

Outcomes RunOurs(const std::vector<History>& histories, const Scheduler::Weights& weights)
{
    Outcomes all;
    for (const History& history : histories) {
        const Scheduler scheduler(history.retention, weights);
        Card card;
        std::vector<Outcome> outcomes;
        for (const Review& r : history.reviews) {
            card = scheduler.Review(card, r.grade, Epoch.addDays(r.day));
            outcomes.push_back({card.stability, card.difficulty, Epoch.daysTo(card.due), card.reps, card.lapses});
        }
        all.push_back(std::move(outcomes));
    }
    return all;
}

bool Close(double ours, double theirs)
{
    // Relative tolerance of one millionth of the reference value, e.g. theirs 2.3065 allows a
    // difference up to 2.3065e-6. When theirs is exactly 0 only an exact match passes.
    return std::fabs(ours - theirs) <= 1e-6 * std::fabs(theirs);
}

// The reviews whose outcome differs, the first few described in first.
int Disagreements(const Outcomes& ours, const Outcomes& theirs, const std::vector<History>& histories, QStringList& first)
{
    int count = 0;
    for (size_t h = 0; h < ours.size(); ++h) {
        for (size_t n = 0; n < ours[h].size(); ++n) {
            const Outcome& a = ours[h][n];
            // When the reference gave fewer outcomes than ours, the missing one is an all-zero
            // Outcome, which normally disagrees and is counted.
            const Outcome& b = n < theirs[h].size() ? theirs[h][n] : Outcome {};
            if (Close(a.stability, b.stability) && Close(a.difficulty, b.difficulty) && a.dueDay == b.dueDay && a.reps == b.reps
                && a.lapses == b.lapses) {
                continue;
            }
            // Every disagreement is counted, but only the first five are written out in full, with
            // 17 significant digits so that tiny drifts are visible.
            if (++count <= 5) {
                first << QStringLiteral("history %1 (retention %2) review %3 (day %4, grade %5): ours S=%6 D=%7 due=%8 "
                                        "reps=%9 lapses=%10, reference S=%11 D=%12 due=%13 reps=%14 lapses=%15")
                             .arg(h)
                             .arg(histories[h].retention, 0, 'g', 17)
                             .arg(n)
                             .arg(histories[h].reviews[n].day)
                             .arg(histories[h].reviews[n].grade)
                             .arg(a.stability, 0, 'g', 17)
                             .arg(a.difficulty, 0, 'g', 17)
                             .arg(a.dueDay)
                             .arg(a.reps)
                             .arg(a.lapses)
                             .arg(b.stability, 0, 'g', 17)
                             .arg(b.difficulty, 0, 'g', 17)
                             .arg(b.dueDay)
                             .arg(b.reps)
                             .arg(b.lapses);
            }
        }
    }
    return count;
}

// The histories and the reference's outcomes, made once for the tests that
// compare (inside the first one, so that a missing node fails it).
const std::vector<History>& Histories()
{
    // Function-local statics: built on first call and shared by both comparison tests, so the 5000
    // histories and the node run happen once per test binary. The fixed seed makes any failing
    // history reproducible.
    static const std::vector<History> histories = RandomHistories(5000, 20261214);
    return histories;
}

const Reference& TheReference()
{
    // Whichever test calls this first carries any ADD_FAILURE from RunReference; the later test
    // then fails on its size assertion instead.
    static const Reference reference = RunReference(Histories());
    return reference;
}

// Stability and difficulty within a millionth, due days, reps and lapses
// exactly, on every review of every history; one node process for all.
TEST(SchedulerAgainstTsFsrs_5_2_3, AgreesOnEveryReviewOfRandomHistories)
{
    const std::vector<History>& histories = Histories();
    const Reference& reference = TheReference();
    ASSERT_EQ(reference.outcomes.size(), histories.size());
    // The reference is the pinned version, with the default weights ours are.
    EXPECT_TRUE(reference.banner.contains(QStringLiteral("v" NURIVOX_TSFSRS_VERSION " "))) << reference.banner.toStdString();
    EXPECT_TRUE(reference.banner.contains(QStringLiteral("FSRS-6"))) << reference.banner.toStdString();
    // Exact, element-wise equality: the scheduler's defaults must be bit-identical to the
    // reference's, otherwise every comparison below would be meaningless.
    EXPECT_EQ(std::vector<double>(Scheduler::DefaultWeights.begin(), Scheduler::DefaultWeights.end()), reference.defaultWeights);
    const Outcomes ours = RunOurs(histories, Scheduler::DefaultWeights);
    QStringList first;
    const int differing = Disagreements(ours, reference.outcomes, histories, first);
    size_t reviews = 0;
    int sameDay = 0;
    int longest = 0;
    for (size_t h = 0; h < histories.size(); ++h) {
        reviews += histories[h].reviews.size();
        for (size_t n = 0; n < histories[h].reviews.size(); ++n) {
            // Counts reviews on the same day as the one before, to confirm that the generator
            // really produced many same-day cases.
            sameDay += n > 0 && histories[h].reviews[n].day == histories[h].reviews[n - 1].day ? 1 : 0;
            // Largest gap between a review and the due day we gave it, printed only as
            // information.
            longest = std::max(longest, int(ours[h][n].dueDay - histories[h].reviews[n].day));
        }
    }
    std::cout << "compared " << histories.size() << " histories, " << reviews << " reviews (" << sameDay
              << " on the day of the review before, the longest interval " << longest << " days) with " << reference.banner.toStdString()
              << '\n';
    RecordProperty("histories", int(histories.size()));
    RecordProperty("reviews", int(reviews));
    // With about 100,000 reviews and a 15% same-day draw there should be well over ten thousand;
    // fewer than 1000 would mean the generator no longer exercises this case.
    EXPECT_GT(sameDay, 1000);
    EXPECT_EQ(differing, 0) << first.join('\n').toStdString();
}

// The comparison finds a fault: one weight off by a ten-thousandth of its
// value (here the growth of stability on recall) already moves due days.
TEST(SchedulerAgainstTsFsrs_5_2_3, FindsAWeightOffByATenThousandth)
{
    const std::vector<History>& histories = Histories();
    const Reference& reference = TheReference();
    ASSERT_EQ(reference.outcomes.size(), histories.size());
    Scheduler::Weights off = Scheduler::DefaultWeights;
    // A relative change of 1e-4 to one weight; the test expects more than 100 reviews to fall
    // outside the tolerance or move a due day.
    off[8] *= 1.0001;
    QStringList first;
    EXPECT_GT(Disagreements(RunOurs(histories, off), reference.outcomes, histories, first), 100);
}

TEST(Scheduler, RefusesBadInputWithAClearMessage)
{
    const Scheduler scheduler;
    // A card that has had one good review, used as the base for the damaged copies below.
    const Card reviewed = scheduler.Review(Card {}, 3, QDate(2026, 3, 1));
    Card damaged = reviewed;
    damaged.stability = std::nan("");
    Card undated = reviewed;
    // A reviewed card with its last-review date cleared.
    undated.lastReview = QDate();
    struct Case {
        const char* what;
        Card card;
        int grade;
        QDate day;
        const char* message;
    } cases[] = {
        {"grade 0", reviewed, 0, QDate(2026, 3, 5), "grade 0 is not one of"},
        {"grade 5", Card {}, 5, QDate(2026, 3, 5), "grade 5 is not one of"},
        {"a day before the last review", reviewed, 3, QDate(2026, 2, 28), "2026-02-28 lies before the card's last review on 2026-03-01"},
        {"no date", reviewed, 3, QDate(), "not a date"},
        {"a damaged stability", damaged, 3, QDate(2026, 3, 5), "stability nan and difficulty"},
        {"a card in review never reviewed", undated, 3, QDate(2026, 3, 5), "no day of its last review"},
    };
    for (const Case& c : cases) {
        try {
            scheduler.Review(c.card, c.grade, c.day);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadValue) << c.what;
            // Only a distinctive substring of each message is checked, so wording around it may
            // change.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.message().toStdString();
        }
    }
    for (double retention : {0.0, -0.5, 1.01, std::nan("")}) {
        // Retentions of zero, below zero, above one and NaN must each raise BadValue when the
        // scheduler is built and used.
        EXPECT_EQ(thrownKind([&] { return Scheduler(retention).desiredRetention(); }), Error::Kind::BadValue) << retention;
    }
}

// A card graded on the day of its last review stays where it was: recall is
// certain, so a recall adds nothing, and the due day still follows the grade.
TEST(Scheduler, TakesASameDayReviewAsNoTimePassed)
{
    const Scheduler scheduler;
    const Card first = scheduler.Review(Card {}, 3, QDate(2026, 3, 1));
    const Card again = scheduler.Review(first, 3, QDate(2026, 3, 1));
    // Exact equality, not a tolerance: with no time passed, a good grade must leave stability
    // unchanged.
    EXPECT_EQ(again.stability, first.stability);
    EXPECT_EQ(again.reps, 2);
    EXPECT_EQ(again.lastReview, QDate(2026, 3, 1));
    EXPECT_EQ(again.due, first.due);
}

} // namespace
