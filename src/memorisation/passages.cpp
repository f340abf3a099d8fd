/*
 * Reads a learner's range into ayahs in Quran order, groups the cards due on a day into passages
 * of consecutive ayahs, and builds recitation orders. Surah sizes come from UserStore. Page and
 * para ayahs come from callbacks the caller passes, so nothing here reads content itself.
 */
#include "memorisation/passages.h"

#include "platform/error/error.h"
#include "user/userstore.h"

#include <QRegularExpression>

namespace nurivox::memorisation {

namespace {

using Kind = Error::Kind;

Error namesNoAyah(const QString& range, const QString& why)
{
    return Error(Kind::BadValue, QStringLiteral("the range %1 names no ayah: %2").arg(range, why));
}

// Whole numbers of a surah:ayah, with what is wrong when they name no ayah.
Ayah ayahOf(const QString& range, int surah, int ayah)
{
    // A surah with no ayahs counts as no surah, so that case is reported before the ayah is
    // checked.
    if (UserStore::AyahsOfSurah(surah) == 0)
        throw namesNoAyah(range, QStringLiteral("there is no surah %1").arg(surah));
    if (!UserStore::NamesAnAyah(surah, ayah))
        throw namesNoAyah(range, QStringLiteral("surah %1 has %2 ayahs").arg(surah).arg(UserStore::AyahsOfSurah(surah)));
    return {surah, ayah};
}

// The ayahs from first to last, both in, in Quran order.
QList<Ayah> ayahsFrom(Ayah first, Ayah last)
{
    QList<Ayah> ayahs;
    for (Ayah a = first; a <= last;) {
        ayahs.append(a);
        // From a surah's last ayah the walk steps to ayah 1 of the next surah, so a range can
        // cross surahs. When last is before first, the list is empty.
        a = a.ayah < UserStore::AyahsOfSurah(a.surah) ? Ayah {a.surah, a.ayah + 1} : Ayah {a.surah + 1, 1};
    }
    return ayahs;
}

} // namespace

QList<Ayah> AyahsOfRange(const QString& range, const PageAyahs& pageAyahs, const PageAyahs& paraAyahs)
{
    // A named range is tried first, with a number of up to four digits. One that names nothing is
    // refused by ayahOf, or by an empty list from a callback.
    static const QRegularExpression named(QRegularExpression::anchoredPattern(QStringLiteral("(s|p|para):(\\d{1,4})")));
    static const QRegularExpression span(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,3}):(\\d{1,3})(?:-(?:(\\d{1,3}):)?(\\d{1,3}))?")));
    const QString text = range.trimmed();
    if (const QRegularExpressionMatch m = named.match(text); m.hasMatch()) {
        const int number = m.captured(2).toInt();
        if (m.captured(1) == QLatin1String("s")) {
            const Ayah first = ayahOf(range, number, 1);
            return ayahsFrom(first, {number, UserStore::AyahsOfSurah(number)});
        }
        const bool para = m.captured(1) == QLatin1String("para");
        // With no para callback the list is empty, so every para range is refused as naming no
        // para.
        QList<Ayah> ayahs = para ? (paraAyahs ? paraAyahs(number) : QList<Ayah> {}) : pageAyahs(number);
        if (ayahs.isEmpty())
            throw namesNoAyah(range,
                para ? QStringLiteral("the Quran has no para %1").arg(number) : QStringLiteral("the mushaf has no page %1").arg(number));
        return ayahs;
    }
    const QRegularExpressionMatch m = span.match(text);
    if (!m.hasMatch())
        throw namesNoAyah(range, QStringLiteral("write 2:1-5, 2:255, s:67, p:50 or para:30"));
    const Ayah first = ayahOf(range, m.captured(1).toInt(), m.captured(2).toInt());
    // An end without a surah stays in the first ayah's surah, and no end means one ayah. "2:1-5"
    // ends at 2:5, "2:284-3:5" at 3:5, and "2:255" at 2:255.
    const int lastSurah = m.capturedLength(3) > 0 ? m.captured(3).toInt() : first.surah;
    const Ayah last = m.capturedLength(4) > 0 ? ayahOf(range, lastSurah, m.captured(4).toInt()) : first;
    // A span such as "2:5-1" is refused here instead of giving an empty list.
    if (last < first)
        throw namesNoAyah(range, QStringLiteral("it ends before it begins"));
    return ayahsFrom(first, last);
}

QString DueKindWord(DueKind kind)
{
    switch (kind) {
    case DueKind::Review:
        return QStringLiteral("review");
    case DueKind::Overdue:
        return QStringLiteral("overdue");
    case DueKind::New:
        break;
    }
    // Reached for New, and for any value the switch does not name.
    return QStringLiteral("new");
}

QList<Passage> DuePassages(const QList<AyahCard>& cards, QDate today)
{
    QList<Passage> passages;
    for (const AyahCard& c : cards) {
        DueKind kind = DueKind::New;
        // Only review cards are checked against the day. One due later is left out, one due before
        // today is overdue, and a card in any other state is listed as new.
        if (c.card.state == Card::State::Review) {
            if (c.card.due > today)
                continue;
            kind = c.card.due < today ? DueKind::Overdue : DueKind::Review;
        }
        Passage* last = passages.isEmpty() ? nullptr : &passages.last();
        // The previous passage is extended only for the same kind and surah and the very next
        // ayah. Review 2:1 and 2:2, then overdue 2:3, make two passages.
        if (last && last->kind == kind && last->surah == c.ayah.surah && last->lastAyah + 1 == c.ayah.ayah)
            last->lastAyah = c.ayah.ayah;
        else
            passages.append({c.ayah.surah, c.ayah.ayah, c.ayah.ayah, kind});
    }
    return passages;
}

std::optional<Method> MethodOf(const QString& word)
{
    if (word == QLatin1String("repeat"))
        return Method::Repeat;
    if (word == QLatin1String("linking"))
        return Method::Linking;
    if (word == QLatin1String("cumulative"))
        return Method::Cumulative;
    if (word == QLatin1String("stepping"))
        return Method::Stepping;
    return std::nullopt;
}

QList<Ayah> ReciteOrder(Method method, const QList<Ayah>& ayahs, int times)
{
    if (times < 1 || times > MostTimes)
        throw Error(Kind::BadValue, QStringLiteral("a piece is recited 1 to %1 times, not %2").arg(MostTimes).arg(times));
    QList<Ayah> order;
    // Each piece is the ayahs from..to of the range (indices), recited times times.
    const auto recite = [&](qsizetype from, qsizetype to, int count) {
        for (int t = 0; t < count; ++t)
            for (qsizetype i = from; i <= to; ++i)
                order.append(ayahs[i]);
    };
    // With ayahs a, b, c and times 1: repeat gives a b c; stepping gives a b b c c c; linking
    // gives a b a b c b c; cumulative gives a b a b c a b c. No ayahs give an empty order.
    for (qsizetype n = 0; n < ayahs.size(); ++n) {
        switch (method) {
        case Method::Repeat:
            recite(n, n, times);
            break;
        case Method::Stepping:
            recite(n, n, int(n + 1) * times);
            break;
        case Method::Linking:
        case Method::Cumulative:
            // The new ayah alone, then joined to the one before it (linking) or to all before it (cumulative).
            recite(n, n, times);
            if (n > 0)
                recite(method == Method::Linking ? n - 1 : 0, n, times);
            break;
        }
    }
    return order;
}

} // namespace nurivox::memorisation
