#pragma once

#include "startup/appstate.h"

#include <QString>

namespace nurivox {

// Writes content as name in the program folder, as UTF-16 little-endian text
// with its byte-order mark, and returns the file's path. The file is replaced
// whole: the text goes to a temporary file in the same folder that is then
// renamed over the old one, so a reader never sees half a page. Throws
// Error(File) when the file cannot be written.
QString PageFilePath(const AppState& state, const QString& content, const QString& name);

} // namespace nurivox
