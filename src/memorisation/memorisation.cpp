#include "memorisation/memorisation.h"

#include "platform/error/error.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace nurivox::memorisation {

namespace {

using Kind = Error::Kind;

QString place(const Ayah& a)
{
    return QStringLiteral("%1:%2").arg(a.surah).arg(a.ayah);
}

} // namespace

Memorisation::~Memorisation() = default;

QDate Memorisation::Today() const
{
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
    QList<AyahCard> known;
    QList<int> grades;
    for (const Ayah& a : ayahs) {
        const std::optional<Card> card = reviews.CardOf(a);
        if (card && card->state == Card::State::Review)
            continue;
        known.append({a, m_scheduler.Review(card.value_or(Card {}), int(memorisation::Grade::Good), today)});
        grades.append(int(memorisation::Grade::Good));
    }
    reviews.WriteGraded(known, grades);
    return static_cast<int>(known.size());
}

Card Memorisation::Grade(int surah, int ayah, int grade)
{
    return Grade(surah, ayah, grade, {});
}

int Memorisation::GradeTaken(int grade, qsizetype mistakes)
{
    return mistakes > 0 && grade > int(memorisation::Grade::Hard) ? int(memorisation::Grade::Hard) : grade;
}

Card Memorisation::Grade(int surah, int ayah, int grade, const QList<int>& mistakenWords)
{
    QList<int> words;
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
    const std::optional<Card> card = m_kept.IsOpen() || m_kept.InFolder() ? Reviews().CardOf(a) : std::nullopt;
    if (!card)
        throw Error(Kind::BadValue, QStringLiteral("%1 is not being memorised").arg(place(a)));
    const int taken = GradeTaken(grade, words.size());
    const Card graded = m_scheduler.Review(*card, taken, Today());
    Reviews().WriteGraded({{a, graded}}, {taken}, {words});
    return graded;
}

QList<TroubleSpot> Memorisation::TroubleSpots()
{
    if (!m_kept.IsOpen() && !m_kept.InFolder())
        return {};
    QList<TroubleSpot> spots; // the mistakes come the latest day first: so do the ayahs
    for (const Mistake& m : Reviews().Mistakes()) {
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
    return DuePassages(Cards(), Today());
}

QList<AyahCard> Memorisation::Cards()
{
    if (!m_kept.IsOpen() && !m_kept.InFolder())
        return {};
    return Reviews().Cards();
}

CardMerge Memorisation::Take(const QList<AyahCard>& cards)
{
    ReviewStore& reviews = Reviews();
    CardMerge merge = MergeCards(reviews.Cards(), cards);
    if (!merge.taken.isEmpty())
        reviews.WriteCards(merge.taken);
    return merge;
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

QList<Ayah> Memorisation::OrderOfStep(const QString& argument)
{
    // METHOD:RANGE:N, the range holding colons of its own.
    const QString method = argument.section(u':', 0, 0);
    const QString range = argument.section(u':', 1, -2);
    bool whole = false;
    const int times = argument.section(u':', -1).toInt(&whole);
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
