#pragma once

#include "command/step.h"
#include "ui/view.h"

namespace nurivox {

class Reader;

// The steps of nurivox-cli and nurivox --steps that are one call of the
// reader and print only through its screen: bookmark:, unbookmark:,
// bookmarks, copy:, zoom:, theme:, speed:, remove-reciter:, goto:, back,
// forward and where. False when step is none of them; a failure is the reader's Error.
bool PerformReaderStep(Reader& reader, const Step& step);

// The view an address step's navigation comes from: the control page's
// addresses from the control view, all others from the search view.
View SourceViewOf(const Step& step);

} // namespace nurivox
