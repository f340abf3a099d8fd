#pragma once

#include <QLoggingCategory>

#include <exception>

// Failures that the reader handles quietly on purpose are still written down
// here, silent unless switched on: QT_LOGGING_RULES="nurivox.*=true".
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
Q_DECLARE_LOGGING_CATEGORY(lcRender)
Q_DECLARE_LOGGING_CATEGORY(lcVoice)
Q_DECLARE_LOGGING_CATEGORY(lcNavigation)
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
Q_DECLARE_LOGGING_CATEGORY(lcTools)
Q_DECLARE_LOGGING_CATEGORY(lcDownload)
Q_DECLARE_LOGGING_CATEGORY(lcImport)
Q_DECLARE_LOGGING_CATEGORY(lcUser)
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
// How long the start-up's credential checks took (for the benchmarks).
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace nurivox {

// Logs a failure that was swallowed on purpose: where it happened and why.
void logSwallowed(const QLoggingCategory& category, const char* where, const std::exception& e);
void logSwallowed(const QLoggingCategory& category, const char* where);

// The message of whatever an event handler caught.
QString describeCurrentException();

// Logs the exception being handled at an event's edge: the reader's own
// failures (Error) at info level, anything unexpected as a warning.
void logCaughtAtEdge(const char* where) noexcept;

} // namespace nurivox
