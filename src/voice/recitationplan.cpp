/*
 * Turns a voice's stored rows into where one ayah plays, and a downloaded reciter's folder into a
 * file name and start position per ayah. AyahSpanOf walks a clone of the detail rows to the ayah's
 * first row and reads the row after it for the end. NextAyahOnPage steps through the page's list.
 * DownloadedVoiceLayout settles the folder's layout once, when built, then keeps one surah's
 * offsets at a time, so asking surah by surah reads each offsets file once.
 */
#include "recitationplan.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include "platform/runtime/runtime.h"

namespace nurivox {

namespace {

// A null, blank or non-numeric DataPos gives nullopt; blanks around the number are trimmed first,
// so " 12.5 " reads as 12.5.
std::optional<double> startOf(const db::Value& position)
{
    bool ok = false;
    const double seconds = runtime::TrimBlanks(position.toString()).toDouble(&ok);
    if (position.isNull() || !ok)
        return std::nullopt;
    return seconds;
}

} // namespace

std::optional<AyahSpan> AyahSpanOf(const db::Recordset& detailRows, qint16 ayahRef)
{
    if (!detailRows.IsOpen() || detailRows.RecordCount() < 1)
        return std::nullopt;
    db::Recordset rows = detailRows.Clone();
    const int ayahColumn = rows.FieldIndex(QStringLiteral("AyahRef"));
    const int fileColumn = rows.FieldIndex(QStringLiteral("Data"));
    const int startColumn = rows.FieldIndex(QStringLiteral("DataPos"));
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        if (rows.Field(ayahColumn).toDouble() != ayahRef)
            continue;
        const std::optional<double> start = startOf(rows.Field(startColumn));
        // The first row of the ayah decides: with no start there the result is nullopt, whatever
        // later rows hold.
        if (!start)
            return std::nullopt;
        AyahSpan span;
        span.file = runtime::TrimBlanks(rows.Field(fileColumn).toString());
        span.start = *start;
        // The end comes only from the very next row, and only when it names the same trimmed file
        // and starts later. Rows (255, "002.mp3", 30) then (256, "002.mp3", 41.5) give start 30,
        // end 41.5; a next row in "003.mp3", or starting at 30 or earlier, leaves end at -1.
        rows.MoveNext();
        if (!rows.Eof() && runtime::TrimBlanks(rows.Field(fileColumn).toString()) == span.file) {
            if (const std::optional<double> next = startOf(rows.Field(startColumn)); next && *next > span.start)
                span.end = *next;
        }
        return span;
    }
    return std::nullopt;
}

std::optional<qint16> NextAyahOnPage(const QList<qint16>& ayahs, qint16 current)
{
    const qsizetype at = ayahs.indexOf(current);
    // A current not on the page (index -1) and the last ayah both give nullopt; a repeated ayah
    // counts from its first place.
    if (at < 0 || at + 1 >= ayahs.size())
        return std::nullopt;
    return ayahs[at + 1];
}

DownloadedVoiceLayout::DownloadedVoiceLayout(const QString& folder) : m_folder(folder)
{
    // One file per surah: offsets beside the files, or surah files alone (a reciter whose offsets were all missing).
    const QDir dir(folder);
    // Per surah when any offsets file exists, or when three-digit MP3s exist without six-digit
    // ones; a folder holding both 001.mp3 and 001001.mp3 and no offsets is per ayah.
    m_perSurah = !dir.entryList({QStringLiteral("*.offsets")}, QDir::Files).isEmpty()
        || (!dir.entryList({QStringLiteral("[0-9][0-9][0-9].mp3")}, QDir::Files).isEmpty()
            && dir.entryList({QStringLiteral("[0-9][0-9][0-9][0-9][0-9][0-9].mp3")}, QDir::Files).isEmpty());
}

DownloadedVoiceLayout::File DownloadedVoiceLayout::of(int surah, int ayah)
{
    const QString surah3 = QStringLiteral("%1").arg(surah, 3, 10, QLatin1Char('0'));
    // Surah 2, ayah 255 gives "002255.mp3" from position "0".
    if (!m_perSurah)
        return {surah3 + QStringLiteral("%1.mp3").arg(ayah, 3, 10, QLatin1Char('0')), QStringLiteral("0")};
    // m_surahRead starts at 0, so the first call reads. A file that cannot be opened, or of 1 MiB
    // or more, leaves the map empty: every ayah of that surah gets an empty position.
    if (m_surahRead != surah) {
        m_surahRead = surah;
        m_offsets.clear();
        QFile offsets(QDir(m_folder).filePath(surah3 + QStringLiteral(".offsets")));
        if (offsets.open(QIODevice::ReadOnly | QIODevice::Text) && offsets.size() < qint64(1024) * 1024) {
            for (const QByteArray& line : offsets.readAll().split('\n')) {
                const QList<QByteArray> parts = line.simplified().split(' ');
                bool ayahOk = false;
                bool secondsOk = false;
                const int number = parts.value(0).toInt(&ayahOk);
                const double seconds = parts.value(1).toDouble(&secondsOk);
                // Only lines of exactly two fields, a whole ayah and finite non-negative seconds,
                // count: "7 12.50" stores "12.5"; a repeated ayah keeps its later line.
                if (parts.size() == 2 && ayahOk && secondsOk && seconds >= 0 && std::isfinite(seconds))
                    m_offsets.insert(number, QString::number(seconds));
            }
        }
    }
    return {surah3 + QStringLiteral(".mp3"), m_offsets.value(ayah)};
}

} // namespace nurivox
