/*
 * Makes the copy of a set of ayahs named by their table ids (AyahRefs), as plain text and as HTML,
 * for the clipboard. Make looks each id up through the ContentStore, keeps each ayah once, and
 * sorts them by id. It gathers every shown text of each ayah and ends both forms with one
 * reference line that reference builds from the first and last ayah. ToClipboard hands Make's
 * result to the Ui given to Attach, so Attach must come first.
 */
#include "ayahcopy.h"

#include "platform/error/error.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <utility>

namespace nurivox {

// Example: (2,255) to (2,257), several, gives "Al-Baqarah 2:255-257"; (1,7) to (2,1) gives
// "Al-Fatihah 1:7 - Al-Baqarah 2:1"; one ayah gives "Al-Baqarah 2:255". A surah the catalogue does
// not name yields "2:255" after the trim.
QString AyahCopy::reference(std::pair<int, int> first, std::pair<int, int> last, bool several)
{
    // The catalogue names a surah "البقرة - Al-Baqarah": the reference takes the latin name.
    const auto latinName = [this](int surah) {
        QString name = m_content.NameOfSurah(surah);
        if (const qsizetype dash = name.indexOf(QLatin1String(" - ")); dash >= 0)
            name = name.mid(dash + 3);
        return name;
    };
    const auto [firstSurah, firstAyah] = first;
    const auto [lastSurah, lastAyah] = last;
    QString text = QStringLiteral("%1 %2:%3").arg(latinName(firstSurah)).arg(firstSurah).arg(firstAyah).trimmed();
    if (several && lastSurah == firstSurah)
        text += QStringLiteral("-%1").arg(lastAyah);
    else if (several)
        text += QStringLiteral(" - %1 %2:%3").arg(latinName(lastSurah)).arg(lastSurah).arg(lastAyah);
    return text;
}

AyahCopy::Copy AyahCopy::Make(const QStringList& ayahRefs)
{
    // Each ayah once, in Quran order, every one checked before anything is copied.
    QList<std::pair<int, std::pair<int, int>>> ayahs;
    for (const QString& ref : ayahRefs) {
        // PlaceOf throws for an id the Quran lacks, so a bad id stops the whole copy before
        // anything is built.
        const std::pair<int, int> at = m_content.PlaceOf(ref);
        const int number = runtime::WholeNumberText(ref.trimmed(), "AyahRef").toInt();
        // Ayahs are told apart by their AyahRef number, so "5" and " 5" are one ayah.
        if (std::none_of(ayahs.begin(), ayahs.end(), [number](const auto& a) { return a.first == number; }))
            ayahs.append({number, at});
    }
    if (ayahs.isEmpty())
        throw Error(Error::Kind::BadValue, QStringLiteral("no ayah to copy"));
    // Pairs sort by AyahRef first, and that order is taken as Quran order for both the texts and
    // the reference's first and last ayah.
    std::sort(ayahs.begin(), ayahs.end());
    const QString ref = reference(ayahs.first().second, ayahs.last().second, ayahs.size() > 1);

    QStringList blocks;
    QString html;
    for (const auto& ayah : std::as_const(ayahs)) {
        QStringList text;
        for (const ContentStore::ShownText& shown : m_content.ShownTexts(ayah.first)) {
            // An imported text keeps "<", ">" and "&" as the page's references to them.
            const QString data = QString(shown.data)
                                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // A blank text adds nothing. An ayah whose texts are all blank adds no block but still
            // counts in the reference.
            if (data.trimmed().isEmpty())
                continue;
            text << data;
            const bool rtl = shown.direction.compare(QLatin1String("rtl"), Qt::CaseInsensitive) == 0;
            // The unescaped text is escaped again, so its markup shows as text in the HTML. Each
            // text keeps its own direction.
            html += QStringLiteral("<p dir=\"%1\">%2</p>").arg(rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"), data.toHtmlEscaped());
        }
        if (!text.isEmpty())
            blocks << text.join(u'\n');
    }
    blocks << QStringLiteral("— ") + ref;
    html += QStringLiteral("<p>— %1</p>").arg(ref.toHtmlEscaped());
    // Ayahs apart by a blank line; the reference right under the last.
    const QString plain = blocks.mid(0, blocks.size() - 1).join(QStringLiteral("\n\n"));
    return {(plain.isEmpty() ? QString() : plain + u'\n') + blocks.last(), html};
}

void AyahCopy::ToClipboard(const QStringList& ayahRefs)
{
    const Copy copy = Make(ayahRefs);
    // m_ui is used as it stands, so a screen must have been attached.
    m_ui->SetClipboardRichText(copy.plain, copy.html);
}

} // namespace nurivox
