#pragma once

#include <QString>

namespace nurivox {

// How the reader runs, set at start-up and read by every layer.
struct Options {
    // The program folder, without a trailing separator.
    QString AppFolder;
    // Whole-Quran searches may use the full-text index when the database has
    // one (tests switch it off to compare with the plain statement).
    bool UseSearchIndex = true;
    // A row command may keep the rows on show of the masters it leaves alone
    // (tests switch it off to compare with the whole statement).
    bool ReuseShownRows = true;
};

} // namespace nurivox
