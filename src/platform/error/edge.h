#pragma once

#include "log.h"

#include <QString>

namespace nurivox {

// Runs the handler of one event that came from an event loop (a CLI step, a
// navigation, a click, a menu command). Whatever the handler lets through ends
// here: it is logged (a failure of the reader's own kinds under
// nurivox.navigation, anything else as a warning), it goes to report, and
// nothing leaves, since an exception that left a Qt event handler would end
// the program. False when the handler failed.
template <typename Handler, typename Report>
bool catchAtEdge(const char* where, Handler&& handler, Report&& report) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        const QString message = describeCurrentException();
        logCaughtAtEdge(where);
        try {
            report(message);
        } catch (...) {
            logSwallowed(lcNavigation(), where);
        }
        return false;
    }
}

} // namespace nurivox
