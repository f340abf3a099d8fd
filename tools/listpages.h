#pragma once

#include <QString>

namespace nurivox::db {
class Connection;
}

namespace nurivox::tools {

// Writes the five list pages (WebSearch.Htm, WebSurah.Htm, WebWord.Htm, WebPage.Htm,
// WebSubject.Htm) into folder from the content of the database: every surah,
// para, root, word and subject it holds. Throws Error (see fail.h) on failure.
void writeListPages(db::Connection& connection, const QString& folder);

} // namespace nurivox::tools
