#pragma once

#include <QWebEngineView>

class QWebChannel;
class QWebEngineProfile;

namespace nurivox::web {

class WebBridge;
class WebPage;

// A web view of the reader: its page decides navigations (WebPage), the
// injected script and style give the pages' inline hooks and old style rules
// their meaning, and its bridge reports right-clicks and double-clicks.
class WebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    WebPage* webPage() const { return m_page; }
    WebBridge* bridge() const { return m_bridge; }

    // DOM writes in the page, through the injected script's functions; a
    // missing element is no error.
    void resetList(const QString& elementId);
    void setInputText(const QString& elementId, const QString& text);
    void setLinkTitle(const QString& href, const QString& title);
    // Calls a function of the injected script (window.nurivox) with arguments
    // given as JavaScript literals (jsString for text).
    void callScript(const QString& function, const QStringList& arguments = {});

    // The profile every view shares: the injected scripts live there.
    static QWebEngineProfile* readerProfile();
    // Every page loaded from now on is drawn dark, or light (the page is run
    // again in the views that show one now).
    static void setDarkPages(bool dark);
    // The list pages' own words in the window's language, English word to
    // its translation (a JSON object), given to every page from now on.
    static void setPageWords(const QString& wordsJson);
    // What a screen reader is told of the result pages made from now on (see
    // reader.js, setLabels): a JSON object, applied as each page is parsed.
    static void setResultLabels(const QString& labelsJson);

private:
    // The page script of that name, in every document made from now on, in place of the one before.
    static void replaceProfileScript(const QString& name, const QString& source);
    WebPage* m_page;
    WebBridge* m_bridge;
    QWebChannel* m_channel;
};

// A JavaScript string literal holding text exactly.
QString jsString(const QString& text);

} // namespace nurivox::web
