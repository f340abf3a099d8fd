#pragma once

#include "pagefile.h"

#include "startup/appstate.h"
#include "ui/ui.h"

#include <QString>

namespace nurivox {

// The whole result page for one filter, search or row command: head, one
// table per ayah with one row per switched-on master, the searched word
// marked, footer; the empty text when the statement gives no rows. Shows the
// statistics in the results label and asks, after every row while the cancel
// flag is set, whether to stop. value may come back changed (a whole-Quran
// search drops its "*").
//
// With a page file, the page goes into it as it grows (a whole-Quran page runs
// to megabytes) and only what was not written yet is returned, for the caller
// to write before it commits the file.
QString RenderResultPage(AppState& state, Ui& ui, const QString& kind, QString& value, PageFileWriter* file = nullptr);

} // namespace nurivox
