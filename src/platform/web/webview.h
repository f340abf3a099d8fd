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

    // Runs a DOM write in the page; a missing element is no error.
    void setListIndexToFirst(const QString& elementId);
    void setInputText(const QString& elementId, const QString& text);

    // The profile every view shares: the injected scripts live there.
    static QWebEngineProfile* readerProfile();

private:
    WebPage* m_page;
    WebBridge* m_bridge;
    QWebChannel* m_channel;
};

// A JavaScript string literal holding text exactly.
QString jsString(const QString& text);

} // namespace nurivox::web
