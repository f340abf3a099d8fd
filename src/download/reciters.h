#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace nurivox::download {

// One reciter of the catalogue (Reciters.json): where the recordings come
// from, how their files are laid out and on what terms they may be used.
struct Reciter {
    enum class Layout { PerAyah, PerSurah };
    QString id; // "alafasy-128": the folder under reciters/ and the voice's key
    QString nameEn;
    QString nameAr;
    QString style; // "murattal", "mujawwad", ...
    int bitrate = 0; // kbit/s
    Layout layout = Layout::PerAyah;
    // {surah3} {ayah3} {surah} {ayah}: "https://host/path/{surah3}{ayah3}.mp3"
    QString urlTemplate;
    // One file per surah: where each surah's ayah offsets lie ({surah3} {surah}), a
    // text of lines "<ayah> <seconds>"; empty when the catalogue knows none.
    QString offsetsTemplate;
    QString source;
    QString terms;
    // The catalogue's bound on one file, in bytes (0: none); it can lower the layout's, not raise it.
    qint64 maxFileSize = 0;

    // The file of an ayah (or, one file per surah, of its surah) as it is
    // fetched and kept: "002255.mp3", "002.mp3".
    QString fileName(int surah, int ayah) const;
    QUrl url(int surah, int ayah) const;
    QUrl offsetsUrl(int surah) const;
};

// The folder a reciter's files are kept in, inside the program folder.
QString ReciterFolder(const QString& programFolder, const QString& id);
// The name of the voice a downloaded reciter becomes.
QString VoiceName(const Reciter& reciter);
// What a file of the reciter is likely to take, for the check of the free space.
qint64 ExpectedFileSize(const Reciter& reciter);
// The most one file of the reciter may take: 60 MB for an ayah, 600 MB for a
// surah (some 10 hours at 128 kbit/s), or the catalogue's lower bound.
qint64 MaxFileSize(const Reciter& reciter);

// Reads a catalogue. Throws Error(File) when the file cannot be read and
// Error(BadValue) naming the entry and what is wrong when it is not a
// catalogue: not JSON, an entry without an id or a template, an id that is
// not a plain name or appears twice, a template that is not http(s) or names
// no ayah (one file per ayah) or no surah.
QList<Reciter> ReadReciterCatalogue(const QString& path);

// The reciter with that id; Error(BadValue) when the catalogue has none.
const Reciter& ReciterById(const QList<Reciter>& catalogue, const QString& id);

} // namespace nurivox::download
