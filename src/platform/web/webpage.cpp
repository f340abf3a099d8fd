#include "webpage.h"

#include "platform/error/log.h"

#include <QMetaObject>
#include <QUrl>

namespace nurivox::web {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
}

QString WebPage::addressOf(const QUrl& url)
{
    QString address = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyDecoded);
    if (url.hasQuery())
        address += u'?' + url.query(QUrl::FullyDecoded);
    if (url.hasFragment())
        address += u'#' + url.fragment(QUrl::FullyDecoded);
    return address;
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!m_commandOf)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    const std::optional<QString> command = m_commandOf(addressOf(url));
    if (!command)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    // The command runs after this request has been answered: it may render,
    // load other views and open message boxes, none of which belongs inside
    // the engine's navigation callback.
    QMetaObject::invokeMethod(
        this, [this, address = *command] { emit navigationCommand(address); }, Qt::QueuedConnection);
    return false;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line, const QString& source)
{
    qCInfo(lcWindow()) << "page script:" << source << line << message;
}

} // namespace nurivox::web
