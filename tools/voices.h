#pragma once

#include <QList>
#include <QString>

namespace nurivox::tools {

struct SpokenAyah {
    int surah = 0;
    int ayah = 0;
    QString text; // what the voice reads
};

// Makes the sample recitation of one surah with espeak-ng and ffmpeg: one
// SSSAAA.mp3 per ayah in ayahFolder and one SSS.wma for the surah in
// surahFolder. Returns each ayah's start in the surah file, in seconds.
// Throws Error (see fail.h) when a tool is missing or fails.
QList<double> makeSurahRecitation(const QList<SpokenAyah>& ayahs, const QString& ayahFolder, const QString& surahFolder);

// SSSAAA.mp3 and SSS.wma, the common naming of recitation files.
QString ayahFileName(int surah, int ayah);
QString surahFileName(int surah);

} // namespace nurivox::tools
