#include "steprunner.h"

#include "bookmarksdialog.h"
#include "downloaddialog.h"
#include "findbar.h"
#include "folderchooser.h"
#include "mainwindow.h"
#include "memoriseplan.h"
#include "memoriseprogress.h"
#include "recitation.h"
#include "shortcutsdialog.h"
#include "todaydialog.h"
#include "wordpanel.h"

#include "command/step.h"
#include "download/reciterdownload.h"
#include "navigation/readersteps.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "platform/media/mediaplayer.h"
#include "platform/web/webview.h"
#include "render/pagefile.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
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

void StepRunner::perform(const QString& text)
{
    const Step step = DecodeStep(text, StepFrontEnd::Window);
    const int before = m_window.handledEvents();
    web::WebView* main = m_window.view(View::Main);
    switch (step.kind) {
    case StepKind::Esc:
        pressEsc();
        break;
    case StepKind::EscDuring:
        // A real Esc once the page of the address reaches its first row:
        // the page waits for the key to be handled, so it stops where the
        // same step stops it in nurivox-cli.
        m_window.reader().SetFirstRowHook([this] { pressEsc(); });
        waitForHandling(before);
        navigateWhenReady(m_window.view(SourceViewOf(step)), step.argument, StepTimeoutMs / PollMs);
        break;
    case StepKind::RightClick:
        main->callScript(QStringLiteral("rightClick"), {web::jsString(step.argument)});
        waitForHandling(before);
        break;
    case StepKind::DoubleClick:
        doubleClick(step.argument, before);
        break;
    case StepKind::VoiceMenu:
        m_window.voiceMenuClicked(step.index);
        waitForHandling(before);
        break;
    case StepKind::GoTo:
        m_window.goTo(step.argument);
        waitForHandling(before);
        break;
    case StepKind::Back:
    case StepKind::Forward:
        step.kind == StepKind::Back ? m_window.goBack() : m_window.goForward();
        waitForHandling(before);
        break;
    case StepKind::Download:
        // Fetched beside the window to its end; the step is done once the reciter is a voice.
        waitForHandling(before);
        m_window.startDownload(step.reciter, step.range);
        break;
    case StepKind::Where:
        where(before);
        break;
    case StepKind::Address:
        // The page the address belongs to navigates to it, relative to its own
        // folder, encoded so that it arrives exactly as written.
        waitForHandling(before);
        navigateWhenReady(m_window.view(SourceViewOf(step)), step.argument, StepTimeoutMs / PollMs);
        break;
    case StepKind::ReciteOrder:
        // The order printed as nurivox-cli prints it, then heard: the window recites it to its end.
        PerformReaderStep(m_window.reader(), step);
        m_window.reciteOrderOf(step.argument);
        untilRecited();
        break;
    default:
        // The reader's steps that make no page (bookmarks, copy, zoom) are done at once.
        if (PerformReaderStep(m_window.reader(), step))
            m_window.showBookmarkMarks(); // a bookmark added or taken off shows on the page at once
        else
            performWindowStep(step);
        break;
    }
}

void StepRunner::doubleClick(const QString& text, int before)
{
    // Text that is not on the page cannot be selected; an empty text is a
    // double-click that selects nothing.
    web::WebView* main = m_window.view(View::Main);
    waitForHandling(before);
    if (text.isEmpty()) {
        main->callScript(QStringLiteral("doubleClick"), {web::jsString(text)});
        return;
    }
    ask(*main, QStringLiteral("nurivox.pageShows(%1)").arg(web::jsString(text)), [this, main, text](const QVariant& shows) {
        if (shows.toBool()) {
            main->callScript(QStringLiteral("doubleClick"), {web::jsString(text)});
            return;
        }
        m_screen.ReportFailure(TextNotOnPageMessage(text));
        m_waitFor = m_window.handledEvents(); // nothing more will come of this step
    });
}

// The ayah at the top of the result view, as a person sees it there.
void StepRunner::where(int before)
{
    waitForHandling(before);
    ask(*m_window.view(View::Main), QStringLiteral("window.nurivox ? nurivox.viewTop() : ''"), [this](const QVariant& id) {
        m_waitFor = m_window.handledEvents(); // nothing more will come of this step
        const QString ref = id.toString();
        const std::pair<int, int> at = ref.isEmpty() ? std::pair {0, 0} : m_window.reader().content().PlaceOf(ref);
        m_screen.ShowTop(at.first, at.second);
    });
}

// Waits while an order recites (or waits for its page), up to a step's time.
void StepRunner::untilRecited()
{
    QEventLoop loop;
    QTimer check;
    connect(&check, &QTimer::timeout, &loop, [this, &loop] {
        if (!m_window.isOrderWaiting() && !m_window.recitation()->isRecitingOrder())
            loop.quit();
    });
    check.start(PollMs);
    QTimer::singleShot(StepTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window's own steps, for screenshots.
void StepRunner::performWindowStep(const Step& step)
{
    web::WebView* main = m_window.view(View::Main);
    switch (step.kind) {
    case StepKind::TogglePane:
        m_window.toggleControlPane();
        break;
    case StepKind::Scroll:
        main->callScript(QStringLiteral("scrollTo"), {QString::number(step.percent / 100)});
        break;
    case StepKind::Resize:
        // The window keeps to its least size when asked for less.
        m_window.resize(step.width, step.height);
        break;
    case StepKind::MemoriseRange: {
        // The range recited as Memorise a Range... recites it.
        const MemoriseStep& m = step.memorise;
        const std::optional<memorisation::Method> method = memorisation::MethodOf(m.method);
        if (!method)
            throw Error(
                Error::Kind::BadValue, QStringLiteral("the method %1 is not repeat, linking, cumulative or stepping").arg(m.method));
        m_window.memorise(m.from, m.to, *method, m.eachTimes, m.rangeTimes, m.hideAhead);
        settle();
        break;
    }
    case StepKind::RevealNext:
        main->callScript(QStringLiteral("revealNext"));
        break;
    case StepKind::Recall: {
        // The passage recalled as Today's Open recalls it.
        static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(\\d+):(\\d+)(?:-(\\d+))?")));
        const QRegularExpressionMatch m = form.match(step.argument);
        if (!m.hasMatch())
            throw Error(Error::Kind::BadCommand, QStringLiteral("recall:%1 is not recall:SURAH:FIRST-LAST").arg(step.argument));
        const int first = m.captured(2).toInt();
        m_window.recallPassage(m.captured(1).toInt(), first, m.capturedLength(3) > 0 ? m.captured(3).toInt() : first);
        settle();
        break;
    }
    case StepKind::RecallMark:
        // As a click on the word shown.
        main->callScript(QStringLiteral("recallMark"), {QString::number(step.argument.toInt())});
        break;
    case StepKind::RecallKey: {
        // The key as the page hears it; a grade is kept before the next step.
        static const QHash<QString, QString> keys {{QStringLiteral("space"), QStringLiteral(" ")},
            {QStringLiteral("enter"), QStringLiteral("Enter")}, {QStringLiteral("esc"), QStringLiteral("Escape")}};
        const bool grade = step.argument.size() == 1 && step.argument[0] >= u'1' && step.argument[0] <= u'4';
        if (!grade && !keys.contains(step.argument))
            throw Error(Error::Kind::BadCommand, QStringLiteral("recall-key:%1 is not space, enter, 1 to 4 or esc").arg(step.argument));
        const int before = m_window.handledEvents();
        main->callScript(QStringLiteral("recallKey"), {web::jsString(grade ? step.argument : keys.value(step.argument))});
        if (grade)
            waitForHandling(before);
        break;
    }
    case StepKind::Find: {
        // As Ctrl+F, the text and Enter: the first place found is selected in the page.
        FindBar* bar = m_window.findBar();
        bar->open();
        bar->textBox()->setText(step.argument);
        QEventLoop loop;
        connect(bar, &FindBar::found, &loop, &QEventLoop::quit);
        QTimer::singleShot(StepTimeoutMs, &loop, &QEventLoop::quit);
        bar->find(false);
        loop.exec();
        break;
    }
    case StepKind::WordClick:
        wordClick(step.argument);
        break;
    default:
        takePicture(step);
        break;
    }
}

void StepRunner::wordClick(const QString& argument)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,3}):(\\d{1,3}):(\\d{1,4})")));
    const QRegularExpressionMatch m = form.match(argument);
    if (!m.hasMatch())
        throw Error(Error::Kind::BadCommand, QStringLiteral("word-click:%1 is not word-click:SURAH:AYAH:N").arg(argument));
    const qint16 ref = m_window.reader().content().AyahRefAt(m.captured(1).toInt(), m.captured(2).toInt());
    if (ref == 0 || !m_window.reader().AyahsOnPage().contains(ref))
        throw Error(Error::Kind::BadValue, QStringLiteral("the page on show has no ayah %1:%2").arg(m.captured(1), m.captured(2)));
    web::WebView* main = m_window.view(View::Main);
    QEventLoop loop;
    QVariantList point;
    // Where the word is drawn: asked once to bring it into view, and again once it is there.
    const auto locate = [&] {
        main->page()->runJavaScript(
            QStringLiteral("nurivox.unitPoint(%1, %2)").arg(ref).arg(m.captured(3).toInt()), [&](const QVariant& answer) {
                point = answer.toList();
                loop.quit();
            });
        loop.exec();
    };
    QTimer::singleShot(StepTimeoutMs, &loop, &QEventLoop::quit);
    locate();
    if (point.size() != 2)
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2 shows no word %3").arg(m.captured(1), m.captured(2), m.captured(3)));
    settle();
    locate();
    // The click as the mouse gives it, where the word is drawn now.
    QWidget* target = main->focusProxy() ? main->focusProxy() : main;
    const QPointF at(point.value(0).toDouble() * main->zoomFactor(), point.value(1).toDouble() * main->zoomFactor());
    bool shown = false;
    const QMetaObject::Connection c = connect(&m_window, &MainWindow::wordShown, &loop, [&] {
        shown = true;
        loop.quit();
    });
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    QTimer::singleShot(StepTimeoutMs, &loop, &QEventLoop::quit);
    if (!shown)
        loop.exec();
    disconnect(c);
    if (!shown)
        throw Error(Error::Kind::BadValue, QStringLiteral("no word study opened for %1").arg(argument));
    m_screen.ShowWordStudy(wordstudy::WordStudy::StepLine(m_window.wordPanel()->word()));
}

void StepRunner::takePicture(const Step& step)
{
    switch (step.kind) {
    case StepKind::Screenshot:
        settle();
        if (!m_window.grab().save(step.file))
            throw Error(Error::Kind::File, QStringLiteral("cannot save the screenshot %1").arg(step.file));
        break;
    case StepKind::ChooserScreenshot: {
        // The folder chooser of the first voice, opened beside the window.
        Reader& reader = m_window.reader();
        auto* chooser
            = new FolderChooser(reader.voices(), reader.options(), m_screen, reader.recitation().VoiceMenuItems.items[0].tag, &m_window);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
        settle();
        chooser->grab().save(step.file);
        chooser->close();
        break;
    }
    case StepKind::AboutScreenshot:
        m_window.showAbout(false);
        settle();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("FrmAbout") && w->isVisible()) {
                w->grab().save(step.file);
                w->close();
            }
        }
        break;
    case StepKind::DownloadScreenshot:
        downloadPicture(step.file, step.range);
        break;
    default:
        dialogPicture(step);
        break;
    }
}

// The download dialog while its reciter's files come in.
void StepRunner::downloadPicture(const QString& file, const QString& range)
{
    m_window.showDownloads();
    auto* dialog = m_window.findChild<DownloadDialog*>();
    if (!dialog)
        throw Error(Error::Kind::BadCommand, QStringLiteral("the download dialog did not open"));
    dialog->range()->setText(range);
    if (!range.isEmpty())
        dialog->startChosen();
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    const bool saved = dialog->grab().save(file);
    if (dialog->job())
        dialog->job()->downloader().cancel();
    dialog->close();
    if (!saved)
        throw Error(Error::Kind::File, QStringLiteral("cannot save the screenshot %1").arg(file));
}

// The bookmarks list, Help's shortcuts or a memorisation dialog, opened beside the window.
void StepRunner::dialogPicture(const Step& step)
{
    Reader& reader = m_window.reader();
    QDialog* dialog = nullptr;
    if (step.kind == StepKind::BookmarksScreenshot)
        dialog = new BookmarksDialog(m_window, reader);
    else if (step.kind == StepKind::TodayScreenshot)
        dialog = new TodayDialog(reader, m_window.language(), &m_window);
    else if (step.kind == StepKind::PlanScreenshot)
        dialog = new PlanDialog(
            reader.memorisation(), reader.preferences(), reader.content().KnowsMushafPlaces(),
            [this](const QString& message) { m_screen.ReportFailure(message); }, &m_window);
    else if (step.kind == StepKind::ProgressScreenshot)
        dialog = new ProgressDialog(
            reader.memorisation().Progress(), [&reader](int surah) { return reader.content().NameOfSurah(surah); }, &m_window);
    else
        dialog = new ShortcutsDialog(m_window.menuShortcuts(), &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    settle();
    const bool saved = dialog->grab().save(step.file);
    dialog->close();
    if (!saved)
        throw Error(Error::Kind::File, QStringLiteral("cannot save the screenshot %1").arg(step.file));
}

} // namespace nurivox::window
