#include "goto.h"

#include "platform/error/error.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace nurivox {

namespace {

[[noreturn]] void refuse(const QString& text, const QString& why)
{
    throw Error(Error::Kind::BadValue, QStringLiteral("\"%1\" is no place in the Quran: %2").arg(text, why));
}

// A name as it is compared: letters only, folded, without the article.
// Arabic loses its marks and keeps one form of alif, ya and ta marbuta; Urdu's
// own ya, ha and kaf are read as Arabic's ("الکہف" is الكهف).
QString nameKey(const QString& name)
{
    QString key;
    for (QChar c : name.toCaseFolded()) {
        const char16_t u = c.unicode();
        if ((u >= 0x064B && u <= 0x065F) || u == 0x0670 || u == 0x0640)
            continue; // harakat, superscript alif, tatweel
        if (u == 0x0622 || u == 0x0623 || u == 0x0625 || u == 0x0671)
            c = QChar(0x0627);
        else if (u == 0x0649 || u == 0x06CC || u == 0x06D2)
            c = QChar(0x064A);
        else if (u == 0x0629 || u == 0x06C1 || u == 0x06C2 || u == 0x06C3 || u == 0x06BE)
            c = QChar(0x0647);
        else if (u == 0x06A9)
            c = QChar(0x0643);
        if (c.isLetter())
            key += c;
    }
    // The article: "al-", "an-", "ash-", ... in English, "ال" in Arabic.
    static const QRegularExpression article(QStringLiteral("^(ash|adh|ath|al|an|ar|as|at|ad|az)(?=[a-z]{3,})"));
    if (key.startsWith(QStringLiteral("\u0627\u0644")) && key.size() > 4)
        return key.mid(2);
    const QRegularExpressionMatch m = article.match(key);
    return m.hasMatch() ? key.mid(m.capturedLength()) : key;
}

int editDistance(const QString& a, const QString& b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The surah a typed name means: the one whose English or Arabic name it is,
// starts, or misses by a letter or two; refused when none or several fit.
const SurahName& surahNamed(const QString& text, const QString& typed, const QList<SurahName>& surahs)
{
    const QString key = nameKey(typed);
    if (key.isEmpty())
        refuse(text, QStringLiteral("it names no surah"));
    // Each surah's keys: its English and its Arabic name.
    const auto keysOf = [](const SurahName& s) {
        const qsizetype dash = s.name.indexOf(QLatin1String(" - "));
        return QStringList {nameKey(dash < 0 ? s.name : s.name.mid(dash + 3)), nameKey(dash < 0 ? QString() : s.name.left(dash))};
    };
    QList<const SurahName*> best;
    int bestScore = std::numeric_limits<int>::max();
    for (const SurahName& s : surahs) {
        int score = std::numeric_limits<int>::max();
        for (const QString& k : keysOf(s)) {
            if (k.isEmpty())
                continue;
            if (k == key)
                score = 0;
            else if (key.size() >= 3 && k.startsWith(key))
                score = std::min(score, 1);
            else if (const int d = editDistance(k, key); d <= (k.size() >= 6 ? 2 : 1))
                score = std::min(score, 1 + d);
        }
        if (score < bestScore) {
            bestScore = score;
            best = {&s};
        } else if (score == bestScore && score != std::numeric_limits<int>::max()) {
            best << &s;
        }
    }
    if (best.isEmpty())
        refuse(text, QStringLiteral("no surah has that name"));
    if (best.size() > 1) {
        QStringList names;
        for (const SurahName* s : best)
            names << s->name;
        refuse(text, QStringLiteral("it fits %1").arg(names.join(QStringLiteral(", "))));
    }
    return *best.first();
}

} // namespace

GoToPlace ParseGoTo(const QString& text, const QList<SurahName>& surahs)
{
    // Digits of any script count as digits ("٢:٢٥٥" is 2:255).
    QString typed = text.trimmed();
    for (QChar& c : typed) {
        if (c.isDigit() && c.unicode() > 0x7F && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
    }
    // A page of the mushaf.
    static const QRegularExpression pageForm(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:p|pg|page)\\.?\\s*([0-9]+)")), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch page = pageForm.match(typed); page.hasMatch()) {
        const int number = page.captured(1).size() <= 4 ? page.captured(1).toInt() : 0;
        if (number < 1 || number > MushafPages)
            refuse(text, QStringLiteral("the mushaf has pages 1 to %1").arg(MushafPages));
        GoToPlace place;
        place.page = number;
        return place;
    }
    // A surah by number or by name, then an ayah after a colon or a blank.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(.*?)\\s*(?:[:\\s]\\s*([0-9]+))?")));
    const QRegularExpressionMatch m = form.match(typed);
    const QString surahText = m.captured(1);
    const QString ayahText = m.captured(2);
    if (surahText.isEmpty())
        refuse(text, QStringLiteral("it names no surah"));

    const SurahName* surah = nullptr;
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    if (digits.match(surahText).hasMatch()) {
        const int number = surahText.size() <= 4 ? surahText.toInt() : 0;
        const auto found = std::find_if(surahs.begin(), surahs.end(), [number](const SurahName& s) { return s.number == number; });
        if (found == surahs.end())
            refuse(text, QStringLiteral("the Quran has no surah %1").arg(surahText));
        surah = &*found;
    } else {
        surah = &surahNamed(text, surahText, surahs);
    }
    GoToPlace place {surah->number, 1};
    if (!ayahText.isEmpty()) {
        bool number = false;
        place.ayah = ayahText.size() <= 4 ? ayahText.toInt(&number) : 0;
        if (!number || place.ayah < 1 || place.ayah > surah->ayahs)
            refuse(text, QStringLiteral("%1 has %2 ayahs").arg(surah->name).arg(surah->ayahs));
    }
    return place;
}

} // namespace nurivox
