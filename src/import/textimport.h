#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace nurivox {

namespace db {
class Connection;
}

// A translation or commentary a user brings: a file of "surah|ayah|text"
// lines (with "#" comments), or CSV or TSV with surah, ayah and text columns
// (a header naming them is optional), UTF-8 with or without a BOM.
struct TextImport {
    enum class Type { Translation, Commentary };
    QString file;
    QString name; // the master's name, as the control page lists it
    Type type = Type::Translation;
    QString language; // a language code: en, ur, ar, fr-CA
    QString direction; // rtl or ltr; empty: from the language
    QString font; // a CSS font family list; empty: one for the direction
};

struct ImportReport {
    qint64 masterId = 0;
    int ayahs = 0; // ayahs with a text
    int missing = 0; // ayahs of the Quran the file has no text for
};

// How far an import has come: the bytes of its file read, of how many.
struct ImportProgress {
    qint64 read = 0;
    qint64 size = 0;
};

// Told how far an import has come, now and then while it reads and writes;
// answering false stops it with Error(Interrupted), and nothing is kept.
using ImportProgressCheck = std::function<bool(const ImportProgress&)>;

// The texts of a file by AyahRef, read a piece at a time: what it holds is
// bounded by the longest line and the texts kept, not by the file. ayahsOfSurah[s]
// is the number of ayahs of surah s (1 to 114). Throws Error(BadValue) naming
// the file, the line and what is wrong: an empty or binary file, text that is
// not UTF-8, a byte order mark past the file's start, a line without surah,
// ayah and text, an ayah that does not exist, an ayah given twice. A file with
// several faults is refused for the first on the way through it.
QMap<int, QString> ReadImportFile(
    QIODevice& file, const QString& path, const QList<int>& ayahsOfSurah, const ImportProgressCheck& progress = {});
// The same for a file's bytes in memory.
QMap<int, QString> ReadImportFile(const QByteArray& bytes, const QString& path, const QList<int>& ayahsOfSurah);

// Adds the file as a master of its type with a row per ayah, its searchable
// form and its entries in the search index, all in one transaction: a
// refusal or a failure changes nothing. Throws Error saying what is wrong.
// progress is asked while the file is read and the rows are written.
ImportReport ImportText(db::Connection& db, const TextImport& request, const ImportProgressCheck& progress = {});

// "Imported NAME: 6236 ayahs, 0 missing."
QString ImportReportText(const ImportReport& report, const QString& name);

// The names of the imported masters, in the order they were imported.
QStringList ImportedTextNames(db::Connection& db);

// Takes an imported master away with its rows and its index entries, in one
// transaction. Throws Error(BadValue) when no imported master has that name.
void RemoveImportedText(db::Connection& db, const QString& name);

// The language of each master that has one recorded (built in or imported), by MasterID.
QMap<qint64, QString> MasterLanguages(db::Connection& db);
// Records the languages of masters (the builder's own masters).
void SetMasterLanguages(db::Connection& db, const QMap<qint64, QString>& languages);

} // namespace nurivox
