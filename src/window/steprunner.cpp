#include "steprunner.h"

#include "bookmarksdialog.h"
#include "downloaddialog.h"
#include "folderchooser.h"
#include "mainwindow.h"
#include "shortcutsdialog.h"

#include "download/reciterdownload.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "platform/media/mediaplayer.h"
#include "platform/web/webview.h"
#include "render/pagefile.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEnginePage>

namespace nurivox::window {

namespace {

constexpr int PollMs = 20;
constexpr int StepTimeoutMs = 120000;

// Lets the views paint what they loaded before a picture is taken.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(800, &loop, &QEventLoop::quit);
    loop.exec();
}

// The page a step's address belongs to: the control page's addresses come
// from the control view, all others from the search view.
View sourceView(const QString& address)
{
    return address.contains(QLatin1String("_Control.htm")) ? View::Control : View::Search;
}

} // namespace

StepRunner::StepRunner(MainWindow& window, Ui& screen, QStringList steps, QObject* parent)
    : QObject(parent), m_window(window), m_screen(screen), m_steps(std::move(steps)), m_timer(new QTimer(this))
{
    m_timer->setInterval(PollMs);
    connect(m_timer, &QTimer::timeout, this, &StepRunner::poll);
}

void StepRunner::start()
{
    // The first step waits for the start to finish: the place where the last
    // run was left may still be coming in after the first page.
    m_waitFor = m_window.handledEvents();
    m_pollsLeft = StepTimeoutMs / PollMs;
    m_timer->start();
}

void StepRunner::next()
{
    if (m_steps.isEmpty()) {
        emit finished();
        return;
    }
    const QString step = m_steps.takeFirst();
    m_waitFor = -1;
    // An Esc meant for the page of an earlier step never reaches a later one.
    m_window.reader().SetFirstRowHook({});
    catchAtEdge(
        "step", [&] { perform(step); }, [this](const QString& message) { m_screen.ReportFailure(message); });
    if (m_waitFor < 0) {
        QTimer::singleShot(0, this, &StepRunner::next);
        return;
    }
    m_pollsLeft = StepTimeoutMs / PollMs;
    m_timer->start();
}

void StepRunner::waitForHandling(int handledBefore)
{
    m_waitFor = handledBefore + 1;
}

void StepRunner::poll()
{
    // A step is done once its page is made and in the view, and the player
    // has started or refused the file the step handed it.
    const bool handled = m_window.handledEvents() >= m_waitFor && m_window.isIdle();
    if (!handled && --m_pollsLeft > 0)
        return;
    m_timer->stop();
    if (!handled)
        m_screen.ReportFailure(QStringLiteral("the step did not finish in time"));
    next();
}

void StepRunner::pressEsc()
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void StepRunner::ask(web::WebView& view, const QString& script, const std::function<void(const QVariant&)>& then)
{
    // The answer comes back on the event loop, never inside a loop of ours;
    // a runner gone by then hears nothing.
    const QPointer<StepRunner> self(this);
    view.page()->runJavaScript(script, [self, then](const QVariant& answer) {
        if (self)
            catchAtEdge(
                "step answer", [&] { then(answer); }, [&self](const QString& message) { self->m_screen.ReportFailure(message); });
    });
}

// The page an address belongs to sends it once that page has loaded with its
// script: a view still loading its page (the control page comes in beside
// the first result page) would let the navigation fall away.
void StepRunner::navigateWhenReady(web::WebView* view, const QString& address, int attemptsLeft)
{
    ask(*view, QStringLiteral("document.readyState === 'complete' && !!(window.nurivox && nurivox.navigate)"),
        [this, view, address, attemptsLeft](const QVariant& ready) {
            if (ready.toBool() || attemptsLeft <= 0) {
                view->callScript(QStringLiteral("navigate"), {web::jsString(address)});
                return;
            }
            QTimer::singleShot(PollMs, this, [this, view, address, attemptsLeft] { navigateWhenReady(view, address, attemptsLeft - 1); });
        });
}

void StepRunner::perform(const QString& step)
{
    const int before = m_window.handledEvents();
    web::WebView* main = m_window.view(View::Main);
    if (step == QLatin1String("esc")) {
        pressEsc();
    } else if (step.startsWith(QLatin1String("esc-during:"))) {
        // A real Esc once the page of the address reaches its first row:
        // the page waits for the key to be handled, so it stops where the
        // same step stops it in nurivox-cli.
        const QString address = step.mid(11);
        m_window.reader().SetFirstRowHook([this] { pressEsc(); });
        waitForHandling(before);
        navigateWhenReady(m_window.view(sourceView(address)), address, StepTimeoutMs / PollMs);
    } else if (step.startsWith(QLatin1String("right-click:"))) {
        main->callScript(QStringLiteral("rightClick"), {web::jsString(step.mid(12))});
        waitForHandling(before);
    } else if (step.startsWith(QLatin1String("dblclick:"))) {
        // Text that is not on the page cannot be selected; an empty text is a
        // double-click that selects nothing.
        const QString text = step.mid(9);
        waitForHandling(before);
        if (text.isEmpty()) {
            main->callScript(QStringLiteral("doubleClick"), {web::jsString(text)});
        } else {
            ask(*main, QStringLiteral("nurivox.pageShows(%1)").arg(web::jsString(text)), [this, main, text](const QVariant& shows) {
                if (shows.toBool()) {
                    main->callScript(QStringLiteral("doubleClick"), {web::jsString(text)});
                    return;
                }
                m_screen.ReportFailure(TextNotOnPageMessage(text));
                m_waitFor = m_window.handledEvents(); // nothing more will come of this step
            });
        }
    } else if (step.startsWith(QLatin1String("voice-menu:"))) {
        bool ok = false;
        const int index = step.mid(11).toInt(&ok);
        if (!ok)
            throw Error(Error::Kind::BadCommand, QStringLiteral("the Voice menu index %1 is not a number").arg(step.mid(11)));
        m_window.voiceMenuClicked(index);
        waitForHandling(before);
    } else if (step.startsWith(QLatin1String("goto:"))) {
        m_window.goTo(step.mid(5));
        waitForHandling(before);
    } else if (step == QLatin1String("back") || step == QLatin1String("forward")) {
        step == QLatin1String("back") ? m_window.goBack() : m_window.goForward();
        waitForHandling(before);
    } else if (PerformReaderStep(m_window.reader(), step)) {
        // the reader's steps that make no page (bookmarks, copy, zoom) are done at once
    } else if (step == QLatin1String("toggle-pane")) { // the window's own steps, for screenshots
        m_window.toggleControlPane();
    } else if (step.startsWith(QLatin1String("scroll:"))) {
        bool ok = false;
        const double percent = step.mid(7).toDouble(&ok);
        if (!ok)
            throw Error(Error::Kind::BadCommand, QStringLiteral("the scroll %1 is not a number").arg(step.mid(7)));
        main->callScript(QStringLiteral("scrollTo"), {QString::number(percent / 100)});
    } else if (step.startsWith(QLatin1String("resize:"))) {
        // WIDTHxHEIGHT; the window keeps to its least size when asked for less.
        static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
        const QRegularExpressionMatch m = size.match(step.mid(7));
        if (!m.hasMatch())
            throw Error(Error::Kind::BadCommand, QStringLiteral("the size %1 is not WIDTHxHEIGHT").arg(step.mid(7)));
        m_window.resize(m.captured(1).toInt(), m.captured(2).toInt());
    } else if (step.startsWith(QLatin1String("screenshot:"))) {
        settle();
        if (!m_window.grab().save(step.mid(11)))
            throw Error(Error::Kind::File, QStringLiteral("cannot save the screenshot %1").arg(step.mid(11)));
    } else if (step.startsWith(QLatin1String("chooser-screenshot:"))) {
        // The folder chooser of the first voice, opened beside the window.
        Reader& reader = m_window.reader();
        auto* chooser
            = new FolderChooser(reader.voices(), reader.options(), m_screen, reader.recitation().VoiceMenuItems.items[0].tag, &m_window);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
        settle();
        chooser->grab().save(step.mid(19));
        chooser->close();
    } else if (step.startsWith(QLatin1String("about-screenshot:"))) {
        m_window.showAbout(false);
        settle();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("FrmAbout") && w->isVisible()) {
                w->grab().save(step.mid(17));
                w->close();
            }
        }
    } else if (step.startsWith(QLatin1String("memorise:"))) {
        // memorise:FROM-TO[/EACH[/ROUNDS]][/hide]: the range recited as Memorise a Range... recites it.
        const QStringList parts = step.mid(9).split(u'/');
        const QString from = parts.value(0).section(u'-', 0, 0);
        const QString to = parts.value(0).section(u'-', 1);
        m_window.memorise(from, to.isEmpty() ? from : to, parts.value(1, QStringLiteral("1")).toInt(),
            parts.value(2, QStringLiteral("1")).toInt(), parts.contains(QStringLiteral("hide")));
        settle();
    } else if (step == QLatin1String("reveal-next")) {
        main->callScript(QStringLiteral("revealNext"));
    } else if (step.startsWith(QLatin1String("download:"))) {
        // Fetched beside the window to its end; the step is done once the reciter is a voice.
        waitForHandling(before);
        m_window.startDownload(step.mid(9).section(u':', 0, 0), step.mid(9).section(u':', 1));
    } else if (step.startsWith(QLatin1String("download-screenshot:"))) {
        // The download dialog while its reciter's files come in.
        m_window.showDownloads();
        auto* dialog = m_window.findChild<DownloadDialog*>();
        if (!dialog)
            throw Error(Error::Kind::BadCommand, QStringLiteral("the download dialog did not open"));
        dialog->range()->setText(step.section(u':', 2));
        if (!step.section(u':', 2).isEmpty())
            dialog->startChosen();
        QEventLoop loop;
        QTimer::singleShot(1500, &loop, &QEventLoop::quit);
        loop.exec();
        const bool saved = dialog->grab().save(step.section(u':', 1, 1));
        if (dialog->job())
            dialog->job()->downloader().cancel();
        dialog->close();
        if (!saved)
            throw Error(Error::Kind::File, QStringLiteral("cannot save the screenshot %1").arg(step.section(u':', 1, 1)));
    } else if (step.startsWith(QLatin1String("bookmarks-screenshot:")) || step.startsWith(QLatin1String("shortcuts-screenshot:"))) {
        // The bookmarks list or Help's shortcuts, opened beside the window.
        const QString file = step.section(u':', 1);
        const bool bookmarks = step.startsWith(QLatin1String("bookmarks"));
        QDialog* dialog = bookmarks ? static_cast<QDialog*>(new BookmarksDialog(m_window, m_window.reader()))
                                    : new ShortcutsDialog(m_window.findChildren<QAction*>(), &m_window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        settle();
        const bool saved = dialog->grab().save(file);
        dialog->close();
        if (!saved)
            throw Error(Error::Kind::File, QStringLiteral("cannot save the screenshot %1").arg(file));
    } else if (step.contains(QLatin1String("__"))) {
        // The page the address belongs to navigates to it, relative to its own
        // folder, encoded so that it arrives exactly as written.
        waitForHandling(before);
        navigateWhenReady(m_window.view(sourceView(step)), step, StepTimeoutMs / PollMs);
    } else {
        throw Error(Error::Kind::BadCommand, QStringLiteral("the step %1 is not known").arg(step));
    }
}

} // namespace nurivox::window
