#pragma once

#include "platform/db/recordset.h"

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

} // namespace nurivox
