/*
 * Defines the reader's logging categories with a threshold of warnings, and the helpers that
 * record swallowed failures at info level and classify whatever exception is being handled.
 */
#include "log.h"

#include "error.h"

#include <QString>

// Info and debug lines are off by default; the rule nurivox.*=true turns them on.
Q_LOGGING_CATEGORY(lcDatabase, "nurivox.db", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRender, "nurivox.render", QtWarningMsg)
Q_LOGGING_CATEGORY(lcVoice, "nurivox.voice", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNavigation, "nurivox.navigation", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindow, "nurivox.window", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTools, "nurivox.tools", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDownload, "nurivox.download", QtWarningMsg)
Q_LOGGING_CATEGORY(lcImport, "nurivox.import", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUser, "nurivox.user", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMedia, "nurivox.media", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "nurivox.startup", QtWarningMsg)

namespace nurivox {

void logSwallowed(const QLoggingCategory& category, const char* where, const std::exception& e)
{
    // Checking first skips formatting the message when info lines are switched off.
    if (category.isInfoEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).info("%s: ignored: %s", where, e.what());
}

void logSwallowed(const QLoggingCategory& category, const char* where)
{
    if (category.isInfoEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).info("%s: ignored an unknown failure", where);
}

void logCaughtAtEdge(const char* where) noexcept
{
    // The outer catch keeps the noexcept promise even if writing the log throws.
    try {
        try {
            // Rethrows the exception being handled so it can be told apart by type; this must only
            // be called inside a catch handler, since a bare throw with no current exception
            // terminates the program.
            throw;
        } catch (const Error& e) {
            qCInfo(lcNavigation, "%s: %s", where, e.what());
        } catch (const std::exception& e) {
            qCWarning(lcNavigation, "%s: unexpected failure: %s", where, e.what());
        } catch (...) {
            qCWarning(lcNavigation, "%s: unexpected failure of an unknown kind", where);
        }
    } catch (...) {
        // Logging itself failed; the edge still reports the failure.
    }
}

QString describeCurrentException()
{
    try {
        // Same rethrow as in logCaughtAtEdge, with the same need for a current exception.
        throw;
    } catch (const Error& e) {
        // Uses Error's full message rather than what(), so text after a NUL survives.
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("an unknown failure");
    }
}

} // namespace nurivox
