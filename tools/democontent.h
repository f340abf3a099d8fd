#pragma once

#include <QString>
#include <QStringList>

namespace nurivox::db {
class Connection;
}

namespace nurivox::tools {

struct DemoSources {
    QString npmDir; // node_modules with quran-json and quran-meta, or the folder holding it
    QString corpusDir; // may be empty: no roots, no word by word, no subjects but prostration
    QString subjectsFile; // the subject definitions
    QString programDir; // where media/ is made; voice folders are stored as its absolute paths
    bool voices = false; // make the sample recitation audio
};

// Fills a database whose schema exists with the demo content: the whole Quran,
// its translations, the word, root and subject indexes, the voices. Returns
// notices for the user (what is missing and why). Throws Error (see fail.h)
// naming what failed.
QStringList loadDemoContent(db::Connection& connection, const DemoSources& sources);

} // namespace nurivox::tools
