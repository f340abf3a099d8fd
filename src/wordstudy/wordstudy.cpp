/*
 * Answers word-study questions from the content's MD_WordStudy_TAB. A surah:ayah:word place, or a
 * unit of an ayah's Arabic row, becomes a StudiedWord in four steps: the place is mapped to an
 * AyahRef, the ayah's rows are read, the morphology line is parsed into segments and the written
 * word is split among them, and then the words and ayahs sharing the lemma and the root are
 * counted. Each public lookup calls requireTable first, and Available keeps its answer in
 * m_available for the object's life. ShowStep decodes a word: step's argument and passes the
 * word's one-line summary to the attached Ui, if one is attached.
 */
#include "wordstudy.h"

#include "platform/db/criteria.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "startup/schema.h"

#include <QRegularExpression>

#include <tuple>

namespace nurivox::wordstudy {

using db::Value;
using Kind = Error::Kind;

// Takes the first stem segment, which for a fused word is the word's own stem; gives an empty
// string when the segments hold no stem.
QString StudiedWord::PartOfSpeech() const
{
    for (const Segment& s : segments) {
        if (s.kind == Segment::Kind::Stem)
            return s.partOfSpeech;
    }
    return {};
}

bool WordStudy::Available()
{
    // A content made from a script may have the table and no rows in it.
    if (!m_available) {
        // The inner LIMIT 1 lets the count stop at the first row, so the answer is 0 or 1 however
        // large the table is. A query that gives no number counts as 0, and the result is not read
        // again afterwards.
        m_available = db::HasTable(connection(), QLatin1String(schema::WordStudyTable))
            && db::FirstNumber(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM MD_WordStudy_TAB LIMIT 1)"), connection()).value_or(0)
                > 0;
    }
    return *m_available;
}

void WordStudy::requireTable()
{
    if (!Available())
        throw Error(
            Kind::BadValue, QStringLiteral("word study needs the full content: this program folder's content has no word study data"));
}

int WordStudy::ayahRefOf(int surah, int ayah)
{
    // TotalAyahs serves both purposes: no row means no such surah, and its value bounds ayah. For
    // example, 1:8 is refused as "surah 1 has 7 ayahs".
    const auto ayahs
        = db::FirstNumber(QStringLiteral("SELECT TotalAyahs FROM MD_Surah_TAB WHERE SurahNo = ?"), connection(), {Value::integer(surah)});
    if (!ayahs)
        throw Error(Kind::BadValue, QStringLiteral("the Quran has no surah %1").arg(surah));
    if (ayah < 1 || ayah > *ayahs)
        throw Error(Kind::BadValue, QStringLiteral("surah %1 has %2 ayahs").arg(surah).arg(*ayahs));
    // If no AyahRef row is found, this gives 0, and wordOf then refuses the place as having 0
    // words.
    return static_cast<int>(db::FirstNumber(QStringLiteral("SELECT AyahRef FROM MD_Ayah_TAB WHERE SurahNo = ? AND AyahNo = ?"),
        connection(), {Value::integer(surah), Value::integer(ayah)})
                                .value_or(0));
}

std::pair<int, int> WordStudy::counts(const QString& column, const QString& value)
{
    // An empty lemma or root gives 0 and 0 without a query, as StudiedWord's counts promise for a
    // word without one.
    if (value.isEmpty())
        return {0, 0};
    db::Recordset rows;
    // column is one of our two names, never the caller's text.
    rows.Open(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT AyahRef) FROM MD_WordStudy_TAB WHERE %1 = ?").arg(column), connection(),
        {Value::text(value)});
    // COUNT always yields exactly one row, so the fields are read without checking Eof: the first
    // holds every matching word, the second each ayah once.
    return {static_cast<int>(rows.Field(0).toInteger()), static_cast<int>(rows.Field(1).toInteger())};
}

StudiedWord WordStudy::Word(int surah, int ayah, int number)
{
    requireTable();
    return wordOf(ayahRefOf(surah, ayah), surah, ayah, number);
}

StudiedWord WordStudy::wordOf(int ref, int surah, int ayah, int number)
{
    db::Recordset rows;
    rows.Open(
        QStringLiteral("SELECT WordNo, Written, Gloss, Morphology, Lemma, Root FROM MD_WordStudy_TAB WHERE AyahRef = ? ORDER BY WordNo"),
        connection(), {Value::integer(ref)});
    // Every word of the ayah is read, so the row count is the bound for number.
    const int words = rows.RecordCount();
    if (number < 1 || number > words)
        throw Error(Kind::BadValue, QStringLiteral("%1:%2 has %3 words").arg(surah).arg(ayah).arg(words));
    // Positions the recordset on the row whose WordNo is number, so the Field reads below take
    // that word.
    rows.Find(db::Condition::Equals(QStringLiteral("WordNo"), qint64 {number}));
    StudiedWord w;
    w.surah = surah;
    w.ayah = ayah;
    w.number = number;
    w.written = rows.Field(1).toString();
    w.gloss = rows.Field(2).toString();
    w.segments = ParseMorphology(rows.Field(3).toString());
    // The result is not used. On a mismatch the segments keep their usual spellings and the stem
    // keeps the rest, so the word is shown either way.
    SplitWritten(w.written, w.segments);
    // A NULL lemma or root becomes empty, so counts skips its query and StepLine prints "-".
    w.lemma = rows.Field(4).isNull() ? QString() : rows.Field(4).toString();
    w.root = rows.Field(5).isNull() ? QString() : rows.Field(5).toString();
    std::tie(w.lemmaWords, w.lemmaAyahs) = counts(QStringLiteral("Lemma"), w.lemma);
    std::tie(w.rootWords, w.rootAyahs) = counts(QStringLiteral("Root"), w.root);
    return w;
}

StudiedWord WordStudy::WordOfUnit(int ayahRef, int unit)
{
    requireTable();
    db::Recordset place;
    place.Open(QStringLiteral("SELECT SurahNo, AyahNo FROM MD_Ayah_TAB WHERE AyahRef = ?"), connection(), {Value::integer(ayahRef)});
    if (place.Eof())
        throw Error(Kind::BadValue, QStringLiteral("the Quran has no ayah %1").arg(ayahRef));
    const int surah = static_cast<int>(place.Field(0).toInteger());
    const int ayah = static_cast<int>(place.Field(1).toInteger());
    // An entry written as two words (37:130's pair) is two units of the row.
    db::Recordset words;
    words.Open(QStringLiteral("SELECT WordNo, Written FROM MD_WordStudy_TAB WHERE AyahRef = ? ORDER BY WordNo"), connection(),
        {Value::integer(ayahRef)});
    int units = 0;
    // units is the running total of written words up to this row. Rows written "a", "b c", "d"
    // give totals 1, 3, 4, so unit 3 falls in the second row. A unit below 1 never matches.
    for (; !words.Eof(); words.MoveNext()) {
        units += static_cast<int>(words.Field(1).toString().split(u' ', Qt::SkipEmptyParts).size());
        if (unit >= 1 && unit <= units)
            return wordOf(ayahRef, surah, ayah, static_cast<int>(words.Field(0).toInteger()));
    }
    // Reached for a unit below 1 or past the last row, and reports the ayah's total number of
    // units.
    throw Error(Kind::BadValue, QStringLiteral("%1:%2 has %3 words").arg(surah).arg(ayah).arg(units));
}

QStringList WordStudy::Lemmas()
{
    requireTable();
    QStringList lemmas;
    db::Recordset rows;
    rows.Open(
        QStringLiteral("SELECT DISTINCT Lemma FROM MD_WordStudy_TAB WHERE Lemma IS NOT NULL AND Lemma <> '' ORDER BY Lemma"), connection());
    for (; !rows.Eof(); rows.MoveNext())
        lemmas << rows.Field(0).toString();
    return lemmas;
}

QString WordStudy::StepLine(const StudiedWord& word)
{
    // The five strings go in one multi-argument arg, so each fills its own placeholder. The two
    // counts then fill %6 and %7 as the lowest placeholders left, giving for example "... |
    // 12/30".
    return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6/%7")
        .arg(word.written, word.gloss, word.PartOfSpeech(), word.lemma.isEmpty() ? QStringLiteral("-") : word.lemma,
            word.root.isEmpty() ? QStringLiteral("-") : word.root)
        .arg(word.lemmaWords)
        .arg(word.rootWords);
}

void WordStudy::ShowStep(const QString& argument)
{
    // Anchored, so the whole argument must be three colon-separated digit groups. "1:1" and
    // "1:1:1:1" are refused here, while out-of-range numbers are refused by Word.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,3}):(\\d{1,3}):(\\d{1,4})")));
    const QRegularExpressionMatch m = form.match(argument);
    if (!m.hasMatch())
        throw Error(Kind::BadValue, QStringLiteral("word:%1 is not word:SURAH:AYAH:N").arg(argument));
    const StudiedWord word = Word(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Without an attached Ui the lookup still runs and still throws on a bad place, but nothing is
    // shown.
    if (m_ui)
        m_ui->ShowWordStudy(StepLine(word));
}

} // namespace nurivox::wordstudy
