/*
 * Turns a plan into the text kept for it and back again. It also walks the Quran from the plan's
 * start to pick today's new ayahs, passing over those it is told to skip.
 */
#include "memorisation/plan.h"

#include "user/userstore.h"

#include <QRegularExpression>

namespace nurivox::memorisation {

namespace {

constexpr int Surahs = 114;

Ayah nextAyah(Ayah a)
{
    // After the last ayah of surah 114 this gives surah 115, which ends the walk in TodaysPortion.
    return a.ayah < UserStore::AyahsOfSurah(a.surah) ? Ayah {a.surah, a.ayah + 1} : Ayah {a.surah + 1, 1};
}

} // namespace

QString PlanUnitWord(PlanUnit unit)
{
    return unit == PlanUnit::Pages ? QStringLiteral("pages") : QStringLiteral("ayahs");
}

std::optional<PlanUnit> PlanUnitOf(const QString& word)
{
    if (word == QLatin1String("ayahs"))
        return PlanUnit::Ayahs;
    if (word == QLatin1String("pages"))
        return PlanUnit::Pages;
    return std::nullopt;
}

QString PlanText(const Plan& plan)
{
    // Plan {5, Ayahs, {78, 1}, "p:582"} becomes "5|ayahs|78:1|p:582", the form PlanOfText reads
    // back.
    return QStringLiteral("%1|%2|%3:%4|%5")
        .arg(plan.perDay)
        .arg(PlanUnitWord(plan.unit))
        .arg(plan.from.surah)
        .arg(plan.from.ayah)
        .arg(plan.revising);
}

std::optional<Plan> PlanOfText(const QString& text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,3})\\|(\\w+)\\|(\\d{1,3}):(\\d{1,3})\\|([^|]*)")));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Plan plan;
    plan.perDay = m.captured(1).toInt();
    const std::optional<PlanUnit> unit = PlanUnitOf(m.captured(2));
    plan.from = {m.captured(3).toInt(), m.captured(4).toInt()};
    plan.revising = m.captured(5);
    // The unit word, count and start are checked after matching, so a text naming no ayah or an
    // unknown unit is no plan.
    if (!unit || plan.perDay < 1 || plan.perDay > MostPerDay || !UserStore::NamesAnAyah(plan.from.surah, plan.from.ayah))
        return std::nullopt;
    plan.unit = *unit;
    return plan;
}

QList<Ayah> TodaysPortion(const Plan& plan, const std::set<Ayah>& skipped, const PageOfAyah& pageOf)
{
    QList<Ayah> portion;
    int pages = 0;
    int lastPage = -1;
    for (Ayah a = plan.from; a.surah <= Surahs; a = nextAyah(a)) {
        if (skipped.count(a) > 0)
            continue;
        if (plan.unit == PlanUnit::Ayahs) {
            if (portion.size() == plan.perDay)
                break;
        } else if (const int page = pageOf(a); page != lastPage) {
            if (pages == plan.perDay)
                break;
            ++pages;
            lastPage = page;
        }
        portion.append(a);
    }
    return portion;
}

} // namespace nurivox::memorisation
