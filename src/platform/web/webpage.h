#pragma once

#include <QWebEnginePage>

#include <functional>
#include <optional>

namespace nurivox::web {

// A page that puts every navigation to the reader first: a navigation the
// reader takes as a command is cancelled, so the page stays where it is, and
// its address is handed on once the navigation request has returned.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Decides, from the address as the page wrote it, whether a navigation is
    // a command: the command's address cancels the navigation and is emitted
    // with navigationCommand; nullopt lets it go on.
    using CommandTest = std::function<std::optional<QString>(const QString& address)>;
    void setCommandTest(CommandTest test) { m_commandOf = std::move(test); }

    // The address of a navigation as the page wrote it: the target resolved
    // against the page's folder, as a local path when it is a file, with every
    // percent-escape undone and the query and fragment put back in place.
    static QString addressOf(const QUrl& url);

signals:
    void navigationCommand(const QString& address);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line, const QString& source) override;

private:
    CommandTest m_commandOf;
};

} // namespace nurivox::web
