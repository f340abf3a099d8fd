#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QFile;
class QWebEngineUrlRequestJob;

namespace nurivox::web {
class WebView;
}

namespace nurivox::window {

// What the result view does with a result page. The page file stays exactly
// as written; the view shows its first ayahs at once (even before the page is
// complete) and takes the rest afterwards, so that a page of megabytes is on
// the screen in a moment and every ayah is reachable soon after (the injected
// script places the rest as pieces that are parsed when they come near the
// screen). Each page shown is a generation, served under nurivox-page:.
class ResultView : public QObject {
    Q_OBJECT
public:
    ResultView(web::WebView& view, QObject* parent = nullptr);
    ~ResultView() override;

    // The first ayahs of a page still being made.
    void showStart(const QString& pageStart);
    // A page file just written: the rest of the page whose start is on show,
    // or a whole new page.
    void showPage(const QString& path);
    // The page whose start is on show will not come: the last page shown comes back.
    void withdraw();
    // A note of the reader's above the page on show (a page stopped, a search
    // that found nothing), shown once the page is in place.
    void note(const QString& text);
    // The ayah being recited, brought into the page and into view (0: none).
    void highlightAyah(qint16 ayahRef);
    // The page on show, or the page being loaded once it is ready, opens with
    // the ayah at its top.
    void showAyah(qint16 ayahRef);

    // A page is on its way: its start or its rest is not in place yet.
    bool isLoading() const { return m_loading; }
    int generation() const { return m_showing; }

    // Where the first screen of a page ends in a page file's bytes (UTF-16LE
    // with its byte-order mark): before the table of ayah firstScreen + 1, or
    // all of the bytes when they hold no more ayahs.
    static qsizetype FirstScreenEnd(const QByteArray& bytes, int firstScreen);
    // The page file begins with start, which ends where an ayah's table does.
    static bool StartsWithFirstAyahs(QFile& file, const QByteArray& start);

signals:
    // The page on show has every ayah in place.
    void pageReady();

private:
    class Handler;
    struct Source {
        QByteArray start; // the bytes served as the page: its first ayahs
        std::shared_ptr<QFile> file; // the page file, held open: a later page may replace the name
        qint64 restFrom = 0; // where the rest begins in the file
        std::vector<QPointer<QWebEngineUrlRequestJob>> waiting; // rest asked for before the file came
    };
    void serve(QWebEngineUrlRequestJob* job);
    void replyRest(Source& source, QWebEngineUrlRequestJob* job);
    void load(int generation);
    void onReady(int generation);
    void forgetOldSources();

    web::WebView& m_view;
    std::unique_ptr<Handler> m_handler;
    std::map<int, Source> m_sources;
    int m_lastGeneration = 0;
    int m_showing = 0; // the generation in the view
    int m_committed = 0; // the last generation whose page file is written
    bool m_startOpen = false; // the start on show waits for its page file
    bool m_loading = false;
    qint16 m_ayahAtTop = 0; // shown once the page being loaded is ready
    QString m_note;
};

} // namespace nurivox::window
