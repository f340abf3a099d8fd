#pragma once

#include "platform/db/recordset.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace nurivox {

// Where one ayah's recitation lies in the voice's files.
struct AyahSpan {
    QString file; // the name in the detail row, trimmed
    double start = 0; // seconds
    double end = -1; // seconds; -1: the ayah runs to the end of its file
};

// The span of ayahRef in a voice's detail rows (AyahRef, Data, DataPos in
// AyahRef order): its file and start, and its end where the next ayah starts
// in the same file (a file that holds a whole surah). nullopt when the ayah
// has no row or no start position.
std::optional<AyahSpan> AyahSpanOf(const db::Recordset& detailRows, qint16 ayahRef);

// The ayah after current on the page, or nullopt after the last (or when
// current is not on the page).
std::optional<qint16> NextAyahOnPage(const QList<qint16>& ayahs, qint16 current);

// The files of a downloaded reciter in folder: one file per ayah
// ("002255.mp3", from its start), or, where the folder holds the surah's
// offsets ("002.offsets": lines "<ayah> <seconds>"), one file per surah
// ("002.mp3") from the ayah's offset (none where the offsets lack the ayah).
// A folder with any offsets file is one file per surah throughout.
class DownloadedVoiceLayout {
public:
    explicit DownloadedVoiceLayout(const QString& folder);
    struct File {
        QString name;
        QString position; // seconds; "" when unknown
    };
    File of(int surah, int ayah);

private:
    QString m_folder;
    bool m_perSurah = false;
    int m_surahRead = 0;
    QHash<int, QString> m_offsets; // of m_surahRead
};

} // namespace nurivox
