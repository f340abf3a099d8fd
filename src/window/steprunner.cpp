#include "steprunner.h"

#include "folderchooser.h"
#include "mainwindow.h"

#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "platform/media/mediaplayer.h"
#include "platform/web/webview.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEnginePage>

namespace nurivox::window {

namespace {

constexpr int PollMs = 20;
constexpr int StepTimeoutMs = 120000;

// Finds the first occurrence of a text in the page, selects it and sends a
// double-click to the element that holds it.
const char* const DoubleClickScript = R"JS(
(function (text) {
    var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    var node, at = -1;
    while ((node = walker.nextNode())) { at = node.data.indexOf(text); if (at >= 0) break; }
    var target = document.body;
    var selection = window.getSelection();
    selection.removeAllRanges();
    if (node && at >= 0) {
        var range = document.createRange();
        range.setStart(node, at);
        range.setEnd(node, at + text.length);
        selection.addRange(range);
        target = node.parentElement;
    }
    target.dispatchEvent(new MouseEvent('dblclick', {bubbles: true, cancelable: true, detail: 2, view: window}));
})(%1);
)JS";

// A right-click on the first cell of the table with the id, or on the body.
const char* const RightClickScript = R"JS(
(function (id) {
    var table = document.getElementById(id);
    var target = table && table.tagName === 'TABLE' ? (table.querySelector('td') || document.body) : document.body;
    target.scrollIntoView({block: 'center'});
    var options = {bubbles: true, cancelable: true, button: 2, buttons: 2, view: window};
    target.dispatchEvent(new MouseEvent('mousedown', options));
    target.dispatchEvent(new MouseEvent('mouseup', options));
    target.dispatchEvent(new MouseEvent('contextmenu', options));
})(%1);
)JS";

// Lets the views paint what they loaded before a picture is taken.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(800, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

StepRunner::StepRunner(MainWindow& window, QStringList steps, QObject* parent)
    : QObject(parent), m_window(window), m_steps(std::move(steps)), m_timer(new QTimer(this))
{
    m_timer->setInterval(PollMs);
    connect(m_timer, &QTimer::timeout, this, &StepRunner::poll);
}

void StepRunner::start()
{
    QTimer::singleShot(0, this, &StepRunner::next);
}

void StepRunner::next()
{
    if (m_steps.isEmpty()) {
        emit finished();
        return;
    }
    const QString step = m_steps.takeFirst();
    m_waitFor = -1;
    catchAtEdge(
        "step", [&] { perform(step); }, [this](const QString& message) { m_window.reportFailure(message); });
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
    // A step is done once its page has loaded and the player has started or
    // refused the file the step handed it.
    const bool handled = m_window.handledEvents() >= m_waitFor && !m_window.resultPageLoading() && !m_window.player()->isStarting();
    if (!handled && --m_pollsLeft > 0)
        return;
    m_timer->stop();
    if (!handled)
        m_window.reportFailure(QStringLiteral("the step did not finish in time"));
    next();
}

void StepRunner::runInView(View view, const QString& script)
{
    m_window.view(view)->page()->runJavaScript(script);
}

void StepRunner::perform(const QString& step)
{
    const int before = m_window.handledEvents();
    if (step == QLatin1String("esc")) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_window;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    } else if (step.startsWith(QLatin1String("right-click:"))) {
        runInView(View::Main, QString::fromUtf8(RightClickScript).arg(web::jsString(step.mid(12))));
        waitForHandling(before);
    } else if (step.startsWith(QLatin1String("dblclick:"))) {
        runInView(View::Main, QString::fromUtf8(DoubleClickScript).arg(web::jsString(step.mid(9))));
        waitForHandling(before);
    } else if (step.startsWith(QLatin1String("voice-menu:"))) {
        bool ok = false;
        const int index = step.mid(11).toInt(&ok);
        if (!ok)
            throw Error(Error::Kind::BadCommand, QStringLiteral("the Voice menu index %1 is not a number").arg(step.mid(11)));
        m_window.voiceMenuClicked(index);
    } else if (step == QLatin1String("toggle-pane")) { // the window's own steps, for screenshots
        m_window.toggleControlPane();
    } else if (step.startsWith(QLatin1String("screenshot:"))) {
        settle();
        if (!m_window.grab().save(step.mid(11)))
            throw Error(Error::Kind::File, QStringLiteral("cannot save the screenshot %1").arg(step.mid(11)));
    } else if (step.startsWith(QLatin1String("chooser-screenshot:"))) {
        // The folder chooser of the first voice, opened beside the window.
        auto* chooser = new FolderChooser(m_window.state(), m_window, m_window.state().VoiceMenuItems.items[0].tag, &m_window);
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
    } else if (step.contains(QLatin1String("__"))) {
        // The page the address belongs to navigates to it, relative to its own
        // folder, encoded so that it arrives exactly as written.
        const View view = step.contains(QLatin1String("_Control.htm")) ? View::Control : View::Search;
        runInView(view, QStringLiteral("window.location.href = encodeURIComponent(%1);").arg(web::jsString(step)));
        waitForHandling(before);
    } else {
        throw Error(Error::Kind::BadCommand, QStringLiteral("the step %1 is not known").arg(step));
    }
}

} // namespace nurivox::window
