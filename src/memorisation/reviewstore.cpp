/*
 * Keeps the memorisation's data in three SQLite tables of the user store: a card per ayah keyed by
 * surah and ayah, a log row per grade, and a row per mistaken word. The constructor checks the
 * columns of any existing table before it makes the missing ones, and every later call uses the
 * one connection it opens. Reads check each row through cardOfRow or checks of their own and throw
 * Damaged rather than return part of a list. Writes of several rows each run in one transaction.
 */
#include "memorisation/reviewstore.h"

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/error/error.h"

#include <QDir>
#include <QStringList>

#include <cmath>

namespace nurivox::memorisation {

namespace {

using Kind = Error::Kind;
using db::Value;

// Every statement has IF NOT EXISTS, so running it on each open only adds the tables that are
// missing and leaves the rows of existing ones alone.
const char* const Schema
    = "CREATE TABLE IF NOT EXISTS ReviewCard (SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL, State INTEGER NOT NULL, "
      "Stability REAL NOT NULL, Difficulty REAL NOT NULL, LastReview TEXT, Due TEXT, Reps INTEGER NOT NULL, Lapses INTEGER NOT NULL, "
      "PRIMARY KEY (SurahNo, AyahNo));"
      "CREATE TABLE IF NOT EXISTS ReviewLog (SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL, Day TEXT NOT NULL, "
      "Grade INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS ReviewMistake (SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL, Word INTEGER NOT NULL, "
      "Day TEXT NOT NULL);";

// The columns each table of ours has, in order: a table of that name with
// others was made by something else, and is not written to.
const QStringList CardColumns {QStringLiteral("SurahNo"), QStringLiteral("AyahNo"), QStringLiteral("State"), QStringLiteral("Stability"),
    QStringLiteral("Difficulty"), QStringLiteral("LastReview"), QStringLiteral("Due"), QStringLiteral("Reps"), QStringLiteral("Lapses")};
const QStringList LogColumns {QStringLiteral("SurahNo"), QStringLiteral("AyahNo"), QStringLiteral("Day"), QStringLiteral("Grade")};
const QStringList MistakeColumns {QStringLiteral("SurahNo"), QStringLiteral("AyahNo"), QStringLiteral("Word"), QStringLiteral("Day")};

// An invalid day is written as an empty text, which QDate::fromString reads back as invalid, so a
// day never set stays unset.
QString dayText(const QDate& day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

// Only integral numbers under 1e9 in size pass, so the callers' static_cast<int> stays in range;
// 3.5, 2e12 or a value that is no number fails.
bool wholeNumber(const Value& v)
{
    return v.isNumber() && v.toDouble() == std::floor(v.toDouble()) && std::fabs(v.toDouble()) < 1e9;
}

// The card a row holds; none when a column holds what no card of ours has.
std::optional<AyahCard> cardOfRow(const db::Statement& row)
{
    // Columns 0, 1, 2, 7 and 8 (surah, ayah, state, reps, lapses) must be whole numbers before any
    // of them is cast.
    for (const int c : {0, 1, 2, 7, 8})
        if (!wholeNumber(row.column(c, false)))
            return std::nullopt;
    AyahCard read;
    read.ayah = {static_cast<int>(row.column(0, false).toDouble()), static_cast<int>(row.column(1, false).toDouble())};
    const int state = static_cast<int>(row.column(2, false).toDouble());
    // State is kept as 0 for New and 1 for Review, as writeCard writes it; stability and
    // difficulty need only be numbers here, because a new card's figures mean nothing.
    if ((state != 0 && state != 1) || !row.column(3, false).isNumber() || !row.column(4, false).isNumber())
        return std::nullopt;
    Card& card = read.card;
    card.state = state == 0 ? Card::State::New : Card::State::Review;
    card.stability = row.column(3, false).toDouble();
    card.difficulty = row.column(4, false).toDouble();
    card.lastReview = QDate::fromString(row.column(5, false).toString(), Qt::ISODate);
    card.due = QDate::fromString(row.column(6, false).toString(), Qt::ISODate);
    card.reps = static_cast<int>(row.column(7, false).toDouble());
    card.lapses = static_cast<int>(row.column(8, false).toDouble());
    // A card in review is planned: without its days (or its memory) it could be neither listed nor graded.
    if (card.state == Card::State::Review
        && (!card.lastReview.isValid() || !card.due.isValid() || !(card.stability > 0) || !(card.difficulty >= 1 && card.difficulty <= 10)))
        return std::nullopt;
    return read;
}

} // namespace

ReviewStore::ReviewStore(const QString& path) : m_path(path)
{
    m_connection = std::make_unique<db::Connection>(path, db::Connection::Mode::ReadWrite);
    // The check and the schema run under one transaction; a throw from checkTables leaves Commit
    // unreached.
    db::Transaction making(*m_connection);
    checkTables(); // before the schema: a foreign table of one name must not get the other made beside it
    m_connection->Execute(QLatin1String(Schema));
    making.Commit();
}

ReviewStore::~ReviewStore() = default;

void ReviewStore::checkTables()
{
    for (const auto& [table, columns] : {std::pair {QStringLiteral("ReviewCard"), CardColumns},
             std::pair {QStringLiteral("ReviewLog"), LogColumns}, std::pair {QStringLiteral("ReviewMistake"), MistakeColumns}}) {
        db::Statement info(m_connection->handle(), QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
        info.bind(1, Value::text(table));
        QStringList found;
        while (info.step())
            found << info.column(0, false).toString();
        // For example, a ReviewLog with SurahNo, AyahNo and Day but no Grade differs from
        // LogColumns and stops the open.
        if (!found.isEmpty() && found != columns)
            throw Error(Kind::Damaged,
                QStringLiteral("the review table %1 of %2 is not this reader's; nothing was written")
                    .arg(table, QDir::toNativeSeparators(m_path)));
    }
}

QList<AyahCard> ReviewStore::Cards()
{
    QList<AyahCard> cards;
    // Ordering by surah and then by ayah number gives Quran order; one damaged row throws, and no
    // cards are returned at all.
    db::Statement read(m_connection->handle(),
        QStringLiteral("SELECT SurahNo, AyahNo, State, Stability, Difficulty, LastReview, Due, Reps, Lapses FROM ReviewCard "
                       "ORDER BY SurahNo, AyahNo"));
    while (read.step()) {
        std::optional<AyahCard> card = cardOfRow(read);
        if (!card)
            throw Error(Kind::Damaged,
                QStringLiteral("the review card %1:%2 of %3 is damaged; nothing was written")
                    .arg(read.column(0, false).toString(), read.column(1, false).toString(), QDir::toNativeSeparators(m_path)));
        cards.append(*card);
    }
    return cards;
}

std::optional<Card> ReviewStore::CardOf(Ayah ayah)
{
    db::Statement read(m_connection->handle(),
        QStringLiteral("SELECT SurahNo, AyahNo, State, Stability, Difficulty, LastReview, Due, Reps, Lapses FROM ReviewCard "
                       "WHERE SurahNo = ? AND AyahNo = ?"));
    read.bind(1, Value::integer(ayah.surah));
    read.bind(2, Value::integer(ayah.ayah));
    // No row means the ayah has no card; a row that exists but fails cardOfRow is an error, not an
    // absence.
    if (!read.step())
        return std::nullopt;
    const std::optional<AyahCard> card = cardOfRow(read);
    if (!card)
        throw Error(Kind::Damaged,
            QStringLiteral("the review card %1:%2 of %3 is damaged; nothing was written")
                .arg(ayah.surah)
                .arg(ayah.ayah)
                .arg(QDir::toNativeSeparators(m_path)));
    return card->card;
}

int ReviewStore::AddNew(const QList<Ayah>& ayahs)
{
    db::Transaction adding(*m_connection);
    // INSERT OR IGNORE skips an ayah that already has a card, and RETURNING 1 yields a row only
    // for an inserted one, so counting the steps counts the new cards: adding 2:1 and 2:2 when 2:1
    // has a card returns 1.
    db::Statement add(m_connection->handle(),
        QStringLiteral("INSERT OR IGNORE INTO ReviewCard (SurahNo, AyahNo, State, Stability, Difficulty, LastReview, Due, Reps, Lapses) "
                       "VALUES (?, ?, 0, 0, 0, NULL, NULL, 0, 0) RETURNING 1"));
    int added = 0;
    for (const Ayah& a : ayahs) {
        add.reset();
        add.bind(1, Value::integer(a.surah));
        add.bind(2, Value::integer(a.ayah));
        while (add.step())
            ++added;
    }
    adding.Commit();
    return added;
}

namespace {

// OR REPLACE writes over the row with the same (SurahNo, AyahNo) primary key, so a card written
// twice keeps only its last figures.
const char* const WriteCard = "INSERT OR REPLACE INTO ReviewCard (SurahNo, AyahNo, State, Stability, Difficulty, LastReview, Due, Reps, "
                              "Lapses) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The card written (or written over) by write, a statement of WriteCard.
void writeCard(db::Statement& write, const AyahCard& c)
{
    write.reset();
    // The nine values follow WriteCard's column order and are bound at positions 1 to 9.
    const QList<Value> values {Value::integer(c.ayah.surah), Value::integer(c.ayah.ayah),
        Value::integer(c.card.state == Card::State::New ? 0 : 1), Value::real(c.card.stability), Value::real(c.card.difficulty),
        Value::text(dayText(c.card.lastReview)), Value::text(dayText(c.card.due)), Value::integer(c.card.reps),
        Value::integer(c.card.lapses)};
    for (int v = 0; v < values.size(); ++v)
        write.bind(v + 1, values[v]);
    write.step();
}

} // namespace

void ReviewStore::WriteCards(const QList<AyahCard>& cards)
{
    db::Transaction writing(*m_connection);
    db::Statement write(m_connection->handle(), QLatin1String(WriteCard));
    for (const AyahCard& c : cards)
        writeCard(write, c);
    writing.Commit();
}

void ReviewStore::WriteGraded(const QList<AyahCard>& graded, const QList<int>& grades, const QList<QList<int>>& mistakes)
{
    db::Transaction grading(*m_connection);
    db::Statement write(m_connection->handle(), QLatin1String(WriteCard));
    db::Statement log(m_connection->handle(), QStringLiteral("INSERT INTO ReviewLog (SurahNo, AyahNo, Day, Grade) VALUES (?, ?, ?, ?)"));
    // The card, log row and mistakes of one index belong together, so graded, grades and mistakes
    // are read in step by position.
    for (qsizetype i = 0; i < graded.size(); ++i) {
        const AyahCard& g = graded[i];
        writeCard(write, g);
        log.reset();
        log.bind(1, Value::integer(g.ayah.surah));
        log.bind(2, Value::integer(g.ayah.ayah));
        // The log's day is the card's lastReview, which Scheduler::Review sets to the day of the
        // grade.
        log.bind(3, Value::text(dayText(g.card.lastReview)));
        // QList::value gives 0 for an index past the end of grades, and mistakes.value(i) gives an
        // empty list, which writeMistakes treats as no mistakes.
        log.bind(4, Value::integer(grades.value(i)));
        log.step();
        writeMistakes(g, mistakes.value(i));
    }
    grading.Commit();
}

void ReviewStore::writeMistakes(const AyahCard& graded, const QList<int>& words)
{
    // With no words there is nothing to write, so no statement is prepared.
    if (words.isEmpty())
        return;
    db::Statement mistake(
        m_connection->handle(), QStringLiteral("INSERT INTO ReviewMistake (SurahNo, AyahNo, Word, Day) VALUES (?, ?, ?, ?)"));
    for (const int word : words) {
        mistake.reset();
        mistake.bind(1, Value::integer(graded.ayah.surah));
        mistake.bind(2, Value::integer(graded.ayah.ayah));
        mistake.bind(3, Value::integer(word));
        mistake.bind(4, Value::text(dayText(graded.card.lastReview)));
        mistake.step();
    }
}

QList<Mistake> ReviewStore::Mistakes()
{
    QList<Mistake> mistakes;
    // Day is ISO text, so sorting it in descending order puts the latest day first.
    db::Statement read(m_connection->handle(),
        QStringLiteral("SELECT SurahNo, AyahNo, Word, Day FROM ReviewMistake ORDER BY Day DESC, SurahNo, AyahNo, Word"));
    while (read.step()) {
        Mistake m;
        m.day = QDate::fromString(read.column(3, false).toString(), Qt::ISODate);
        // The whole-number checks must pass before any cast; word places are 1-based, so 0 or less
        // is damaged, as is a day that does not parse.
        const bool whole = wholeNumber(read.column(0, false)) && wholeNumber(read.column(1, false)) && wholeNumber(read.column(2, false));
        if (whole) {
            m.ayah = {static_cast<int>(read.column(0, false).toDouble()), static_cast<int>(read.column(1, false).toDouble())};
            m.word = static_cast<int>(read.column(2, false).toDouble());
        }
        if (!whole || m.word < 1 || !m.day.isValid())
            throw Error(Kind::Damaged,
                QStringLiteral("a mistake kept for %1:%2 in %3 is damaged; nothing was written")
                    .arg(read.column(0, false).toString(), read.column(1, false).toString(), QDir::toNativeSeparators(m_path)));
        mistakes.append(m);
    }
    return mistakes;
}

std::map<Ayah, int> ReviewStore::GradesOn(QDate day)
{
    std::map<Ayah, int> grades;
    // count(*) grouped by ayah gives the number of log rows for each ayah on that day; an ayah
    // with none is absent from the map.
    db::Statement read(
        m_connection->handle(), QStringLiteral("SELECT SurahNo, AyahNo, count(*) FROM ReviewLog WHERE Day = ? GROUP BY SurahNo, AyahNo"));
    read.bind(1, Value::text(dayText(day)));
    while (read.step())
        grades.emplace(Ayah {static_cast<int>(read.column(0, false).toDouble()), static_cast<int>(read.column(1, false).toDouble())},
            static_cast<int>(read.column(2, false).toDouble()));
    return grades;
}

int ReviewStore::LoggedGrades()
{
    db::Statement count(m_connection->handle(), QStringLiteral("SELECT count(*) FROM ReviewLog"));
    // An aggregate with no GROUP BY always returns one row, so a single step reads it.
    count.step();
    return static_cast<int>(count.column(0, false).toDouble());
}

} // namespace nurivox::memorisation
