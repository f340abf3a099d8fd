#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nurivox::tools {

// The text and metadata of the pinned npm packages quran-json and quran-meta.

constexpr int AyahCount = 6236;
constexpr int SurahCount = 114;

struct Surah {
    int number = 0;
    QString name;
    QString transliteration;
    int ayahs = 0;
};

struct Ayah {
    int ref = 0;
    int surah = 0;
    int number = 0;
    int para = 0;
};

// The folder of an installed npm package under npmDir (or npmDir/node_modules).
QString packageFolder(const QString& npmDir, const QString& package);

QJsonArray readChapters(const QString& path);

// One field of every verse, in reading order.
QStringList verseField(const QJsonArray& chapters, const QString& field, const QString& path);

// A list of numbers from the package's Hafs lists, e.g. JuzList = [0, 1, 149, ...].
QList<int> hafsList(const QString& source, const QString& name);

} // namespace nurivox::tools
