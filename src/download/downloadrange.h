#pragma once

#include "platform/db/connection.h"

#include <QList>
#include <QString>

#include <utility>

namespace nurivox::download {

// The ayahs (surah, ayah) a download range names, in Quran order: "1" (a
// surah), "1-3" (surahs), "para:30", "para:29-30", "page:1-3" (pages of the
// mushaf) or "all". Throws Error(BadValue) saying why a text names no range.
QList<std::pair<int, int>> AyahsOfRange(const QString& range, db::Connection& connection);

} // namespace nurivox::download
