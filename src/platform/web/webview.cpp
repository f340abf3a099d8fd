/*
 * Builds one shared web profile for all reader views, with the web channel script and the reader
 * script, carrying its style sheet, injected as each document is created. Page-wide values such as
 * the theme, words and labels are set through named profile scripts, each replaced in place, so
 * they reach pages loaded after the change. Each view joins a WebPage and a WebBridge through a
 * QWebChannel, and callScript runs functions of the page script.
 */
#include "webview.h"

#include "webbridge.h"
#include "webpage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

// Resources of a static library are registered by hand, once.
static void initWebResources()
{
    // Q_INIT_RESOURCE must be used outside any namespace, which is why this helper stands before
    // nurivox::web. readerProfile calls it before reading any :/web file.
    Q_INIT_RESOURCE(web);
}

namespace nurivox::web {

namespace {

QString resourceText(const QString& path)
{
    QFile file(path);
    // qFatal ends the program, so a missing resource never becomes an empty script.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the resource %s is missing", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

QWebEngineScript script(const QString& name, const QString& source, QWebEngineScript::InjectionPoint point)
{
    QWebEngineScript s;
    s.setName(name);
    s.setSourceCode(source);
    s.setInjectionPoint(point);
    s.setWorldId(QWebEngineScript::MainWorld); // the pages' inline handlers call its functions
    s.setRunsOnSubFrames(false);
    return s;
}

} // namespace

QString jsString(const QString& text)
{
    // QJsonDocument holds only an array or an object, so the text is wrapped in a one-element
    // array and the brackets are cut off. For example, a"b becomes ["a\"b"], which leaves "a\"b",
    // a quoted JavaScript string literal.
    const QByteArray json = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QWebEngineProfile* WebView::readerProfile()
{
    // The lambda runs once; the profile is never deleted, so it outlives every view built on it.
    static QWebEngineProfile* profile = [] {
        initWebResources();
        auto* p = new QWebEngineProfile(); // off the record: the reader keeps no browsing data
        QWebEngineScriptCollection* scripts = p->scripts();
        scripts->insert(script(QStringLiteral("qwebchannel"), resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")),
            QWebEngineScript::DocumentCreation));
        const QString style = resourceText(QStringLiteral(":/web/reader.css"));
        // The style sheet is defined as a string variable ahead of reader.js, in the same script,
        // so it exists when reader.js runs.
        scripts->insert(script(QStringLiteral("reader"),
            QStringLiteral("var __nurivoxStyle = %1;\n").arg(jsString(style)) + resourceText(QStringLiteral(":/web/reader.js")),
            QWebEngineScript::DocumentCreation));
        // Local pages may read file URLs but may not reach remote ones.
        p->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        p->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        p->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        return p;
    }();
    return profile;
}

void WebView::replaceProfileScript(const QString& name, const QString& source)
{
    QWebEngineScriptCollection* scripts = readerProfile()->scripts();
    // Every script under the name is removed first, so only one definition of each value is ever
    // injected.
    for (const QWebEngineScript& old : scripts->find(name))
        scripts->remove(old);
    scripts->insert(script(name, source, QWebEngineScript::DocumentCreation));
}

void WebView::setDarkPages(bool dark)
{
    replaceProfileScript(
        QStringLiteral("theme"), QStringLiteral("window.__nurivoxDark = %1;").arg(dark ? QStringLiteral("true") : QStringLiteral("false")));
}

void WebView::setPageWords(const QString& wordsJson)
{
    // wordsJson is spliced in unquoted, so it must already be a valid JavaScript expression, such
    // as JSON text.
    replaceProfileScript(QStringLiteral("words"), QStringLiteral("window.__nurivoxWords = %1;").arg(wordsJson));
}

void WebView::setResultLabels(const QString& labelsJson)
{
    replaceProfileScript(QStringLiteral("labels"), QStringLiteral("window.__nurivoxLabels = %1;").arg(labelsJson));
}

WebView::WebView(QWidget* parent)
    : QWebEngineView(parent), m_page(new WebPage(readerProfile(), this)), m_bridge(new WebBridge(this)), m_channel(new QWebChannel(this))
{
    // Page script reaches the bridge through the channel under this name.
    m_channel->registerObject(QStringLiteral("bridge"), m_bridge);
    m_page->setWebChannel(m_channel);
    setPage(m_page);
    // The view shows no menu of its own on a right-click.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The arguments are joined as they stand, so each must already be a JavaScript literal, which is
// why callers pass them through jsString. resetList("ayahs") runs window.nurivox &&
// nurivox.resetList("ayahs");.
void WebView::callScript(const QString& function, const QStringList& arguments)
{
    // A page that is still loading may not have the script's object yet.
    page()->runJavaScript(QStringLiteral("window.nurivox && nurivox.%1(%2);").arg(function, arguments.join(u',')));
}

void WebView::resetList(const QString& elementId)
{
    callScript(QStringLiteral("resetList"), {jsString(elementId)});
}

void WebView::setInputText(const QString& elementId, const QString& text)
{
    callScript(QStringLiteral("setInputText"), {jsString(elementId), jsString(text)});
}

void WebView::setLinkTitle(const QString& href, const QString& title)
{
    callScript(QStringLiteral("setLinkTitle"), {jsString(href), jsString(title)});
}

} // namespace nurivox::web
