/*
 * Serves each result page to the web view through a custom URL scheme, in two parts: a
 * generation's "page" URL answers with its first screen of ayahs held in memory, and its "rest"
 * URL answers with the remainder, read straight from the page file. showStart puts up a start
 * before the file exists. showPage then either completes that start, answering the rest requests
 * that waited in its source, or begins a fresh generation cut from the file's first megabyte.
 * m_showing, m_committed and m_startOpen decide which sources are kept and what a withdrawal
 * returns to. onReady closes a load, shows a pending note and ayah, and emits pageReady.
 */
#include "resultview.h"

#include "platform/error/edge.h"
#include "platform/error/log.h"
#include "platform/web/pagescheme.h"
#include "platform/web/webbridge.h"
#include "platform/web/webview.h"

#include <QBuffer>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

namespace nurivox::window {

namespace {

// Ayahs enough to fill the first screen.
constexpr int FirstScreenAyahs = 12;
// How much of a page file is read to find where its first screen ends.
constexpr qint64 FirstScreenRead = 1 << 20;

// Puts the byte-order mark FF FE first, then the string's UTF-16 code units as they lie in memory,
// two bytes each: "ab" becomes 6 bytes.
QByteArray utf16Bytes(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    return bytes;
}

} // namespace

class ResultView::Handler : public QWebEngineUrlSchemeHandler {
public:
    explicit Handler(ResultView& view) : m_view(view) { }
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        // Any failure while serving fails that one request rather than leaving the view waiting
        // for it.
        catchAtEdge(
            "result page request", [&] { m_view.serve(job); },
            [job](const QString&) { job->fail(QWebEngineUrlRequestJob::RequestFailed); });
    }

private:
    ResultView& m_view;
};

ResultView::ResultView(web::WebView& view, QObject* parent) : QObject(parent), m_view(view), m_handler(std::make_unique<Handler>(*this))
{
    // Installed on the shared reader profile, so every view on that profile asks this object for
    // page-scheme URLs.
    web::WebView::readerProfile()->installUrlSchemeHandler(web::PageScheme, m_handler.get());
    connect(view.bridge(), &web::WebBridge::resultPageReady, this, &ResultView::onReady);
    connect(view.page(), &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // A page that cannot load never says it is ready: it counts as ready, empty.
        if (!ok && m_loading) {
            qCInfo(lcWindow) << "the result view could not load generation" << m_showing;
            onReady(m_showing);
        }
    });
}

ResultView::~ResultView()
{
    // Removed in the destructor body, before m_handler is destroyed, so the profile never holds a
    // deleted handler.
    web::WebView::readerProfile()->removeUrlSchemeHandler(m_handler.get());
}

bool ResultView::StartsWithFirstAyahs(QFile& file, const QByteArray& start)
{
    // The start, then the end of its last ayah's table (another ayah follows,
    // or the page's last table ends there).
    static const QByteArray nextAyah = utf16Bytes(QStringLiteral("\r\n</table>")).mid(2);
    static const QByteArray lastTable = utf16Bytes(QStringLiteral("</TABLE>")).mid(2);
    // A file that is not open fails the seek, so a page file that could not be opened never counts
    // as continuing the start.
    if (!file.seek(0))
        return false;
    // Reads the start plus 20 bytes (the UTF-16 "\r\n</table>" without its mark), then rewinds so
    // the file is left at its beginning.
    const QByteArray head = file.read(start.size() + nextAyah.size());
    file.seek(0);
    if (!head.startsWith(start))
        return false;
    const QByteArray next = head.mid(start.size());
    // After the start must come the close of another ayah's table, or as much of the 16-byte
    // "</TABLE>" as the file holds; a file ending exactly at the start leaves next empty, which
    // matches.
    return next.startsWith(nextAyah) || next.startsWith(lastTable.left(next.size()));
}

qsizetype ResultView::FirstScreenEnd(const QByteArray& bytes, int firstScreen)
{
    // Skips the 2-byte mark and views the rest as UTF-16 code units; an odd trailing byte is
    // dropped.
    const QStringView text(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    const QLatin1String nextAyah("\r\n</table>\r\n<a name=\"Bookmark_");
    qsizetype at = -1;
    // Finds the firstScreen-th place where an ayah's table closes and the next ayah's bookmark
    // follows; each search starts one unit past the last hit.
    for (int ayah = 0; ayah < firstScreen; ++ayah) {
        at = text.indexOf(nextAyah, at + 1);
        if (at < 0)
            return bytes.size();
    }
    // Turns the unit index back into a byte offset after the mark: with the twelfth hit at unit
    // 5000 the start is bytes 0 to 10002, ending just before that table's close, which is what
    // StartsWithFirstAyahs expects to follow it.
    return 2 + at * qsizetype(sizeof(char16_t));
}

void ResultView::showStart(const QString& pageStart)
{
    // Each start gets a new generation, so its URLs never collide with a page the view may still
    // be requesting.
    const int generation = ++m_lastGeneration;
    Source& source = m_sources[generation];
    source.start = utf16Bytes(pageStart);
    // Until showPage or withdraw, rest requests for this generation wait instead of failing.
    m_startOpen = true;
    m_note.clear();
    load(generation);
}

void ResultView::showPage(const QString& path)
{
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        qCInfo(lcWindow) << "the result view cannot read" << path << file->errorString();
    // A file that does not continue the start on show becomes a whole new page below; the start's
    // generation is then dropped by the next load, being neither shown nor committed.
    if (m_startOpen && m_sources.count(m_showing) && !StartsWithFirstAyahs(*file, m_sources[m_showing].start)) {
        // The page file is not the page whose start is on show: the page comes anew.
        qCInfo(lcWindow) << "the page file does not begin with the ayahs on show; the page is shown anew";
        m_startOpen = false;
    }
    if (m_startOpen && m_sources.count(m_showing)) {
        // The rest of the page whose first ayahs are on show.
        m_startOpen = false;
        Source& source = m_sources[m_showing];
        source.file = std::move(file);
        // The start includes the mark, as the file does, so its size is the byte offset where the
        // rest begins in the file.
        source.restFrom = source.start.size();
        m_committed = m_showing;
        // The list is taken out before answering, so no job is answered twice; a null QPointer is
        // a request the view has already dropped.
        const std::vector<QPointer<QWebEngineUrlRequestJob>> waiting = std::exchange(source.waiting, {});
        for (const QPointer<QWebEngineUrlRequestJob>& job : waiting) {
            if (job)
                replyRest(source, job);
        }
        // This generation is now both shown and committed, so every other source is dropped.
        forgetOldSources();
        return;
    }
    const int generation = ++m_lastGeneration;
    Source& source = m_sources[generation];
    // Only the first megabyte is searched; if it holds no twelfth table close, the whole read
    // becomes the start. A head under 2 bytes (an empty or unopened file) is served as it is.
    const QByteArray head = file->isOpen() ? file->read(FirstScreenRead) : QByteArray();
    source.start = head.left(head.size() < 2 ? head.size() : FirstScreenEnd(head, FirstScreenAyahs));
    source.restFrom = source.start.size();
    source.file = std::move(file);
    m_committed = generation;
    m_note.clear();
    load(generation);
}

void ResultView::withdraw()
{
    if (!m_startOpen)
        return;
    m_startOpen = false;
    if (Source* source = m_sources.count(m_showing) ? &m_sources[m_showing] : nullptr) {
        // Rest requests still waiting for the file are aborted; then the last committed page loads
        // again, or, with none, the start stays and the load is closed as ready.
        for (const QPointer<QWebEngineUrlRequestJob>& job : std::exchange(source->waiting, {})) {
            if (job)
                job->fail(QWebEngineUrlRequestJob::RequestAborted);
        }
    }
    if (m_committed > 0 && m_sources.count(m_committed))
        load(m_committed);
    else
        onReady(m_showing);
}

void ResultView::note(const QString& text)
{
    m_note = text;
    // During a load the note waits for onReady; otherwise onReady shows it now and, with nothing
    // loading, emits nothing.
    if (!m_loading)
        onReady(m_showing);
}

void ResultView::highlightAyah(qint16 ayahRef)
{
    m_view.callScript(QStringLiteral("highlightAyah"), {QString::number(ayahRef)});
}

void ResultView::showAyah(qint16 ayahRef)
{
    // A page still loading would lose the scroll, so the ayah is kept for onReady.
    if (m_loading) {
        m_ayahAtTop = ayahRef;
        return;
    }
    m_view.callScript(QStringLiteral("showAyah"), {QString::number(ayahRef)});
}

void ResultView::load(int generation)
{
    m_showing = generation;
    m_loading = true;
    // Keeps only this generation and the committed one, so at most two sources are held after a
    // load.
    forgetOldSources();
    m_view.load(web::PageUrl(generation, "page"));
}

void ResultView::onReady(int generation)
{
    if (generation != m_showing)
        return; // a page the view has already left
    if (!m_note.isEmpty()) {
        // The exchange empties the note, so it is shown once, even for a generation that was
        // already loaded.
        m_view.page()->runJavaScript(QStringLiteral("window.nurivox && nurivox.page && nurivox.page.note(%1);")
                                         .arg(web::jsString(std::exchange(m_note, QString()))));
    }
    if (!m_loading)
        return;
    m_loading = false;
    if (const qint16 ayah = std::exchange(m_ayahAtTop, qint16(0)))
        m_view.callScript(QStringLiteral("showAyah"), {QString::number(ayah)});
    emit pageReady();
}

void ResultView::serve(QWebEngineUrlRequestJob* job)
{
    // Paths are "<generation>/page" or "<generation>/rest"; anything else, or a generation no
    // longer kept, is not found.
    const QStringList parts = job->requestUrl().path().split(u'/', Qt::SkipEmptyParts);
    bool ok = false;
    const int generation = parts.value(0).toInt(&ok);
    const auto found = m_sources.find(generation);
    if (!ok || parts.size() != 2 || found == m_sources.end()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    Source& source = found->second;
    if (parts[1] == QLatin1String("page")) {
        // The buffer is a child of the job, so it is freed with the job.
        auto* buffer = new QBuffer(job);
        buffer->setData(source.start);
        job->reply("text/html", buffer);
    } else if (parts[1] == QLatin1String("rest")) {
        if (source.file)
            replyRest(source, job);
        else if (m_startOpen && generation == m_showing)
            source.waiting.emplace_back(job); // answered once the page file is written
        else
            job->fail(QWebEngineUrlRequestJob::RequestAborted);
    } else {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
}

void ResultView::replyRest(Source& source, QWebEngineUrlRequestJob* job)
{
    // A reader of its own on the file held open, with a position of its own:
    // the page as it was written, whatever has been written under its name
    // since, however many replies read it at once.
    auto* rest = new QFile(source.file->isOpen() ? QStringLiteral("/proc/self/fd/%1").arg(source.file->handle()) : QString(), job);
    if (!rest->open(QIODevice::ReadOnly) || !rest->seek(source.restFrom)) {
        qCInfo(lcWindow) << "the result view cannot read the rest of its page:" << rest->errorString();
        // An unreadable rest is answered with an empty body rather than failed.
        job->reply("application/octet-stream", new QBuffer(job));
        return;
    }
    job->reply("application/octet-stream", rest);
}

void ResultView::forgetOldSources()
{
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        // With 7 showing while its start waits and 5 committed, both stay, so withdraw can load 5
        // again.
        if (it->first != m_showing && it->first != m_committed)
            it = m_sources.erase(it);
        else
            ++it;
    }
}

} // namespace nurivox::window
