#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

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

// The texts of a file by AyahRef. ayahsOfSurah[s] is the number of ayahs of
// surah s (1 to 114). Throws Error(BadValue) naming the file, the line and
// what is wrong: an empty or binary file, text that is not UTF-8, a line
// without surah, ayah and text, an ayah that does not exist, an ayah given twice.
QMap<int, QString> ReadImportFile(const QByteArray& bytes, const QString& path, const QList<int>& ayahsOfSurah);

// Adds the file as a master of its type with a row per ayah, its searchable
// form and its entries in the search index, all in one transaction: a
// refusal or a failure changes nothing. Throws Error saying what is wrong.
ImportReport ImportText(db::Connection& db, const TextImport& request);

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
