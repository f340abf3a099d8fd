/*
 * Reads the JSON reciter catalogue and checks each entry, throwing Error at the first fault so no
 * partial list is returned. The Reciter's templates are filled with surah and ayah numbers to give
 * file names and addresses, and its bitrate, layout and catalogue bound give the expected and
 * largest file sizes the download uses.
 */
#include "reciters.h"

#include "platform/error/error.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace nurivox::download {

namespace {

// A catalogue larger than this is no catalogue.
constexpr qint64 MaxCatalogueSize = qint64(4) * 1024 * 1024;

[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw Error(Error::Kind::BadValue, QStringLiteral("the reciter catalogue %1 %2").arg(path, why));
}

QString filled(QString text, int surah, int ayah)
{
    // The padded forms are filled to three digits: surah 2, ayah 7 with "{surah3}{ayah3}" gives
    // "002007"; a number past 999 keeps all its digits.
    text.replace(QLatin1String("{surah3}"), QStringLiteral("%1").arg(surah, 3, 10, QLatin1Char('0')));
    text.replace(QLatin1String("{ayah3}"), QStringLiteral("%1").arg(ayah, 3, 10, QLatin1Char('0')));
    text.replace(QLatin1String("{surah}"), QString::number(surah));
    text.replace(QLatin1String("{ayah}"), QString::number(ayah));
    return text;
}

} // namespace

QString Reciter::fileName(int surah, int ayah) const
{
    // With one file per surah the ayah is not used: (2, 255) gives "002.mp3", per ayah
    // "002255.mp3".
    return layout == Layout::PerAyah ? QStringLiteral("%1%2.mp3").arg(surah, 3, 10, QLatin1Char('0')).arg(ayah, 3, 10, QLatin1Char('0'))
                                     : QStringLiteral("%1.mp3").arg(surah, 3, 10, QLatin1Char('0'));
}

QUrl Reciter::url(int surah, int ayah) const
{
    return QUrl(filled(urlTemplate, surah, ayah));
}

QString ReciterFolder(const QString& programFolder, const QString& id)
{
    return QDir(programFolder).filePath(QStringLiteral("reciters/") + id);
}

QString VoiceName(const Reciter& reciter)
{
    QStringList about;
    if (!reciter.style.isEmpty())
        about << reciter.style;
    if (reciter.bitrate > 0)
        about << QStringLiteral("%1 kbit/s").arg(reciter.bitrate);
    // Style and bitrate go in brackets when known: "Name (murattal, 128 kbit/s)", or the bare name
    // when both are missing.
    return about.isEmpty() ? reciter.nameEn : QStringLiteral("%1 (%2)").arg(reciter.nameEn, about.join(QStringLiteral(", ")));
}

qint64 ExpectedFileSize(const Reciter& reciter)
{
    // An ayah takes some 12 seconds on the average, a surah some 5 minutes.
    const qint64 bytesPerSecond = qint64(std::max(reciter.bitrate, 32)) * 1000 / 8;
    // A bitrate missing or below 32 counts as 32: 4000 bytes a second, so 48000 bytes per ayah or
    // 1200000 per surah; at 128 kbit/s an ayah is 192000.
    return bytesPerSecond * (reciter.layout == Reciter::Layout::PerAyah ? 12 : 300);
}

qint64 MaxFileSize(const Reciter& reciter)
{
    const qint64 bound = reciter.layout == Reciter::Layout::PerAyah ? 60000000 : 600000000;
    // The catalogue's bound can only lower the layout's: 0 (none given) leaves the layout's bound,
    // 900 MB for a surah still gives 600000000.
    return reciter.maxFileSize > 0 ? std::min(reciter.maxFileSize, bound) : bound;
}

QUrl Reciter::offsetsUrl(int surah) const
{
    // The offsets template names only the surah, so the ayah is filled with 1.
    return QUrl(filled(offsetsTemplate, surah, 1));
}

namespace {

// Entry i of the catalogue at path, checked; ids holds the ids of the entries before it.
Reciter readReciter(const QJsonObject& o, qsizetype i, const QString& path, QSet<QString>& ids)
{
    // One to 64 characters, the first a letter or digit, so an id cannot hold a path separator or
    // begin with a dot when it becomes a folder name.
    static const QRegularExpression plainId(QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9][a-z0-9._-]{0,63}")));
    Reciter r;
    r.id = o.value(QLatin1String("id")).toString();
    // Entries are counted from one in messages; an entry without an id still gets a readable
    // label.
    const QString where = QStringLiteral("entry %1 (%2)").arg(i + 1).arg(r.id.isEmpty() ? QStringLiteral("no id") : r.id);
    if (!plainId.match(r.id).hasMatch())
        refuse(path, QStringLiteral("has in %1 an id that is not a plain lower-case name").arg(where));
    if (ids.contains(r.id))
        refuse(path, QStringLiteral("names the id %1 twice").arg(r.id));
    // ids grows across the calls of one catalogue, so a second entry with an id already read is
    // refused.
    ids.insert(r.id);
    r.nameEn = o.value(QLatin1String("name")).toString();
    r.nameAr = o.value(QLatin1String("nameArabic")).toString();
    r.style = o.value(QLatin1String("style")).toString();
    r.bitrate = o.value(QLatin1String("bitrate")).toInt();
    r.source = o.value(QLatin1String("source")).toString();
    r.terms = o.value(QLatin1String("terms")).toString();
    r.urlTemplate = o.value(QLatin1String("url")).toString();
    r.offsetsTemplate = o.value(QLatin1String("offsets")).toString();
    if (o.contains(QLatin1String("maxFileMB"))) {
        // A value that is not a number reads as -1 and is refused, as is NaN, which fails the > 0
        // test; megabytes here are decimal, so 2.5 becomes 2500000 bytes.
        const double megabytes = o.value(QLatin1String("maxFileMB")).toDouble(-1);
        if (!(megabytes > 0) || megabytes > 1e6)
            refuse(path, QStringLiteral("has in %1 a maxFileMB that is no positive number of megabytes").arg(where));
        r.maxFileSize = static_cast<qint64>(megabytes * 1e6);
    }
    const QString layout = o.value(QLatin1String("layout")).toString();
    if (layout == QLatin1String("ayah"))
        r.layout = Reciter::Layout::PerAyah;
    else if (layout == QLatin1String("surah"))
        r.layout = Reciter::Layout::PerSurah;
    else
        refuse(path, QStringLiteral("has in %1 the layout \"%2\", not \"ayah\" or \"surah\"").arg(where, layout));
    if (r.nameEn.trimmed().isEmpty())
        refuse(path, QStringLiteral("has in %1 no name").arg(where));
    // A reciter's name and style become a voice's name, which the control page shows as it is.
    static const QRegularExpression markup(QStringLiteral("[<>&\"]"));
    if (markup.match(r.nameEn + r.style).hasMatch())
        refuse(path, QStringLiteral("has in %1 a name or style with < > & or \"").arg(where));
    // The address template is tried with surah 1, ayah 1, and the result must be an http or https
    // address with a host.
    const QUrl sample = r.url(1, 1);
    if (!sample.isValid() || (sample.scheme() != QLatin1String("https") && sample.scheme() != QLatin1String("http"))
        || sample.host().isEmpty())
        refuse(path, QStringLiteral("has in %1 a url that is no http or https address").arg(where));
    // Matching "{surah" and "{ayah" takes in both the plain and the padded placeholders.
    const bool namesSurah = r.urlTemplate.contains(QLatin1String("{surah"));
    const bool namesAyah = r.urlTemplate.contains(QLatin1String("{ayah"));
    if (!namesSurah || (r.layout == Reciter::Layout::PerAyah && !namesAyah))
        refuse(path, QStringLiteral("has in %1 a url that does not name each file's surah and ayah").arg(where));
    if (!r.offsetsTemplate.isEmpty()) {
        const QUrl offsets = r.offsetsUrl(1);
        // Offsets are only for one file per surah, must name the surah, and must fill to an http
        // or https address with a host.
        if (r.layout != Reciter::Layout::PerSurah || !r.offsetsTemplate.contains(QLatin1String("{surah"))
            || (offsets.scheme() != QLatin1String("https") && offsets.scheme() != QLatin1String("http")) || offsets.host().isEmpty())
            refuse(path,
                QStringLiteral("has in %1 offsets that are no http or https address of each surah's offsets, or are "
                               "not for one file per surah")
                    .arg(where));
    }
    return r;
}

} // namespace

QList<Reciter> ReadReciterCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Error::Kind::File, QStringLiteral("the reciter catalogue %1 cannot be read: %2").arg(path, file.errorString()));
    // The size is checked before anything is read, so an oversized file is never loaded whole.
    if (file.size() > MaxCatalogueSize)
        refuse(path, QStringLiteral("is too large to be a catalogue"));
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        refuse(path, QStringLiteral("is not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    const QJsonArray entries = document.object().value(QLatin1String("reciters")).toArray();
    // A document that is not an object gives an empty object, and so an empty list here; both
    // cases end in the same refusal.
    if (!document.isObject() || entries.isEmpty())
        refuse(path, QStringLiteral("holds no \"reciters\" list"));
    QList<Reciter> reciters;
    QSet<QString> ids;
    for (qsizetype i = 0; i < entries.size(); ++i)
        reciters.append(readReciter(entries[i].toObject(), i, path, ids));
    return reciters;
}

// The reference points into catalogue and lives only as long as that list; the first entry with
// the id is given.
const Reciter& ReciterById(const QList<Reciter>& catalogue, const QString& id)
{
    for (const Reciter& r : catalogue) {
        if (r.id == id)
            return r;
    }
    throw Error(Error::Kind::BadValue, QStringLiteral("the reciter catalogue has no reciter %1").arg(id));
}

} // namespace nurivox::download
