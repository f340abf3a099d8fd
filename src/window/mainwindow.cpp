#include "mainwindow.h"

#include "aboutdialog.h"
#include "bookmarksdialog.h"
#include "darkpalette.h"
#include "findbar.h"
#include "folderchooser.h"
#include "importdialog.h"
#include "plaintext.h"
#include "recitation.h"
#include "resultview.h"
#include "shortcutsdialog.h"
#include "transportbar.h"
#include "ui/threadtaskrunner.h"

#include "platform/db/value.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/media/mediaplayer.h"
#include "platform/version/version.h"
#include "platform/web/webview.h"
#include "startup/startup.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

// Resources of a static library are registered by hand.
static void initWindowResources()
{
    Q_INIT_RESOURCE(window);
}

namespace nurivox::window {

void InitResources()
{
    initWindowResources();
    // The dialogs ask for Tahoma, which this platform lacks.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

MainWindow::MainWindow(Reader& reader, QWidget* parent)
    : QMainWindow(parent), m_reader(reader), m_pageRunner(new ThreadTaskRunner(QStringLiteral("nurivox pages"), this)),
      m_mediaRunner(new ThreadTaskRunner(QStringLiteral("nurivox media search"), this)), m_desktopPalette(QGuiApplication::palette())
{
    // The desktop's colours say whether it is dark: a dark window behind light text.
    m_desktopIsDark = m_desktopPalette.color(QPalette::Window).lightness() < m_desktopPalette.color(QPalette::WindowText).lightness();
    setWindowTitle(tr(" .:: Nurivox (version %1) ::.").arg(QLatin1String(VersionText)));
    setCentralWidget(new QWidget(this));
    createViews();
    createMenus();
    createWordStudy();
    keepToLeastSize();
    // Esc anywhere in the window, a web view included, reaches the filter.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // Whatever still runs gives up and touches the window no more; its
    // threads are waited for while the window is still whole, and only then
    // does the reader let go of the window.
    m_reader.Abandon();
    delete std::exchange(m_pageRunner, nullptr);
    delete std::exchange(m_mediaRunner, nullptr);
    m_reader.Detach();
}

void MainWindow::setUp(Ui& screen)
{
    m_screen = &screen;
    // The window's first size: most of the screen it opens on.
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        const QRect available = display->availableGeometry();
        resize(available.width() * 9 / 10, available.height() * 9 / 10);
        move(available.center() - rect().center());
    }
    givePagesTheirWords();
    m_reader.Attach(screen, *m_pageRunner, *m_mediaRunner);
    m_reader.LoadReader();
    guarded("word study", [&] { readWordStudyOptions(); });
    for (const auto& [name, action] : std::as_const(m_optionActions)) {
        const QSignalBlocker quiet(action);
        // A store that cannot be read leaves the options as a fresh folder has them.
        try {
            action->setChecked(m_reader.preferences().OptionOn(name));
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "what the user kept cannot be read:" << e.message();
        }
    }
}

web::WebView* MainWindow::view(View which) const
{
    return m_views[static_cast<size_t>(which)];
}

QWidget* MainWindow::controlWidget(const char* name) const
{
    return centralWidget()->findChild<QWidget*>(QLatin1String(name));
}

bool MainWindow::isIdle() const
{
    return !m_reader.IsBusy() && !m_resultView->isLoading() && !m_player->isStarting() && !m_controlLoading;
}

void MainWindow::onNavigationCommand(View which, const QString& address)
{
    m_lastCommandAddress = address;
    qCInfo(lcWindow()) << "command" << address;
    if (which != View::Control) {
        handleEvent("navigation", [&] { m_reader.BeforeNavigate(which, address); });
        return;
    }
    // A row command redraws the page at the ayah the reader has at the top:
    // the view is asked where its top is now, not where it last came to rest.
    view(View::Main)
        ->page()
        ->runJavaScript(QStringLiteral("window.nurivox && nurivox.viewTop ? nurivox.viewTop() : ''"),
            [self = QPointer<MainWindow>(this), which, address](const QVariant& id) {
                if (!self)
                    return;
                // A page still loading has no top yet: the place stays.
                if (!id.toString().isEmpty())
                    self->guarded("top of the view", [&] { self->showViewTop(id.toString()); });
                self->handleEvent("navigation", [&] { self->m_reader.BeforeNavigate(which, address); });
            });
}

void MainWindow::voiceMenuClicked(int index)
{
    handleEvent("Voice menu", [&] { m_reader.VoiceMenuClicked(index); });
}

void MainWindow::guarded(const char* where, const std::function<void()>& handler)
{
    catchAtEdge(where, handler, [this](const QString& message) { m_screen->ReportFailure(message); });
}

void MainWindow::handleEvent(const char* where, const std::function<void()>& handler)
{
    guarded(where, handler);
    ++m_handledEvents;
    emit eventHandled();
}

void MainWindow::showAbout(bool modal)
{
    auto* about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        about->exec();
    else
        about->show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_reader.Abandon();
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the keys and buttons the window takes look at the object they
    // reach: a widget being destroyed still passes key events (a Tab moving
    // the focus away) through this filter, and must not be called then.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Space) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == this && takeKey(*key))
            return true;
    }
    // The mouse's back and forward buttons go through the reader's pages,
    // never through a view's own history.
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if ((button == Qt::BackButton || button == Qt::ForwardButton) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == this) {
            goWhereYouCan(button == Qt::BackButton);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::takeKey(const QKeyEvent& key)
{
    // Esc stops what is running (the press alone; its release is the same
    // key): a page being made first, as it always did, else a recitation. In
    // the find bar it closes the bar, and while nothing runs it means nothing here.
    if (key.key() == Qt::Key_Escape) {
        if (m_reader.RequestStop())
            return true;
        const QWidget* focus = QApplication::focusWidget();
        if (focus && m_findBar && m_findBar->isAncestorOf(focus))
            return false;
        return m_recitation && m_recitation->stop();
    }
    // Space plays and pauses wherever it types nothing and presses nothing. A
    // page has its own say (reader.js): the ayah with the focus is recited.
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier && !key.isAutoRepeat()) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QTextEdit*>(focus)
            || qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QAbstractButton*>(focus) || qobject_cast<QComboBox*>(focus)
            || qobject_cast<QAbstractItemView*>(focus))
            return false;
        for (const web::WebView* v : m_views) {
            if (v && (v == focus || v->isAncestorOf(focus)))
                return false;
        }
        if (!m_transportBar || m_transportBar->isAncestorOf(focus))
            return false; // the bar answers Space itself
        m_transportBar->togglePlay();
        return true;
    }
    return false;
}

void MainWindow::ReportFailure(const QString& message)
{
    qCInfo(lcWindow()) << "failure at the window's edge:" << message;
    tellPlainly(this, QMessageBox::Critical, tr(".:: Nurivox ::."), message);
}

Ui::Answer MainWindow::ShowMessage(const QString& prompt, const QString& title, MessageStyle style)
{
    QMessageBox box(this);
    plainBox(&box);
    box.setWindowTitle(title);
    box.setText(prompt);
    if (style == MessageStyle::YesNo) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setIcon(style == MessageStyle::Critical ? QMessageBox::Critical : QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
    }
    emit messageBoxShown(&box);
    // The busy pointer does not stand over a question.
    const bool busy = m_busyDepth > 0;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    return pressed == QMessageBox::Yes ? Answer::Yes : pressed == QMessageBox::No ? Answer::No : Answer::Ok;
}

void MainWindow::SetLabelCaption(const QString& caption)
{
    // The reader's caption in the window's language; its event line stays as the reader wrote it.
    QString shown = caption;
    shown.replace(QLatin1String("Search Result(s):"), tr("Search Result(s):"));
    shown.replace(QLatin1String("Please wait..."), tr("Please wait..."));
    m_resultsLabel->setText(shown);
}

void MainWindow::SetBusy(bool busy)
{
    // The window stays usable while a page is made: the pointer says it is
    // working, not that it is frozen.
    if (busy) {
        ++m_busyDepth;
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else if (m_busyDepth > 0) {
        --m_busyDepth;
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::ShowResultPageStart(const QString& pageStart)
{
    // What a screen reader says of the page, given to it as it is made, so that nothing moves afterwards.
    guarded("page labels", [&] { labelResultPage(); });
    m_resultView->showStart(pageStart);
}

void MainWindow::ShowResultPage(const QString& path)
{
    guarded("page labels", [&] { labelResultPage(); });
    m_resultView->showPage(path);
}

void MainWindow::ResultPageWithdrawn()
{
    m_resultView->withdraw();
}

void MainWindow::ShowPageStopped(qint64 ayahsShown, qint64 ayahsInAll)
{
    m_resultView->note(tr("This page was stopped at your request: it shows %1 of %2 ayahs.").arg(ayahsShown).arg(ayahsInAll));
}

void MainWindow::ShowNothingFound(const QString& keyword, bool wholeQuran)
{
    m_resultView->note(wholeQuran ? tr("No ayah of the Quran holds “%1”.").arg(keyword)
                                  : tr("No ayah of the page that was on show holds “%1”.").arg(keyword));
}

void MainWindow::ShowFoundInUnshownTexts(const QList<std::pair<QString, qint64>>& texts)
{
    QStringList said;
    for (const auto& [text, ayahs] : texts)
        said << tr("Found in %1, not shown (%2 ayahs).").arg(text).arg(ayahs);
    m_resultView->note(said.join(u' '));
}

void MainWindow::SetZoom(double factor)
{
    // The view draws the page larger; the page file stays as it is.
    view(View::Main)->setZoomFactor(factor);
}

void MainWindow::ShowAyah(qint16 ayahRef)
{
    m_resultView->showAyah(ayahRef);
}

void MainWindow::goTo(const QString& text)
{
    handleEvent("go to", [&] { m_reader.GoTo(text); });
}

void MainWindow::withTopAyah(const std::function<void(const QString&)>& then)
{
    // The ayah a reader has before them: the one read from the keyboard, else the one at the top of the view.
    view(View::Main)
        ->page()
        ->runJavaScript(
            QStringLiteral("window.nurivox ? nurivox.currentAyah() : ''"), [self = QPointer<MainWindow>(this), then](const QVariant& id) {
                if (self && id.isValid() && !id.toString().isEmpty())
                    then(id.toString());
            });
}

void MainWindow::toggleBookmark(const QString& ayahRef)
{
    const bool marked = m_reader.bookmarks().Toggle(ayahRef);
    const auto [surah, ayah] = m_reader.content().PlaceOf(ayahRef);
    const QString place = QStringLiteral("%1:%2").arg(surah).arg(ayah);
    showNotice(marked ? tr("Bookmarked %1").arg(place) : tr("Bookmark removed from %1").arg(place));
}

void MainWindow::showNotice(const QString& text)
{
    if (!m_notice) {
        m_notice = plainLabel(new QLabel(centralWidget()));
        m_notice->setObjectName(QStringLiteral("Notice"));
        m_notice->setStyleSheet(QStringLiteral(
            "QLabel { color: white; background: rgba(32, 48, 32, 225); border-radius: 4px; padding: 6px 12px; font-weight: bold; }"));
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_noticeTimer = new QTimer(this);
        m_noticeTimer->setSingleShot(true);
        connect(m_noticeTimer, &QTimer::timeout, m_notice, &QLabel::hide);
    }
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    m_notice->adjustSize();
    // At the foot of the result page, in its middle, above the page and not over the transport bar.
    const QRect page = view(View::Main)->geometry();
    m_notice->move(page.center().x() - m_notice->width() / 2, page.bottom() - m_notice->height() - 12);
    m_notice->show();
    m_notice->raise();
    m_noticeTimer->start(2500);
    // A screen reader says it too: the notice is an alert, not a place to go to.
    QAccessibleEvent said(m_notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

void MainWindow::copyAyahs()
{
    // The ayahs a selection reaches into, else the ayah the reader has before them.
    // A window closing calls the callback with no value: nothing is copied then.
    const QPointer<MainWindow> self(this);
    view(View::Main)
        ->page()
        ->runJavaScript(QStringLiteral("window.nurivox ? nurivox.selectedAyahs() : []"), [this, self](const QVariant& ids) {
            if (!self || !ids.isValid())
                return;
            const QStringList selected = ids.toStringList();
            if (selected.isEmpty())
                withTopAyah([this](const QString& id) { handleEvent("copy", [&] { m_reader.ayahCopy().ToClipboard(id); }); });
            else
                handleEvent("copy", [&] { m_reader.ayahCopy().ToClipboard(selected); });
        });
}

std::optional<QString> MainWindow::chooseOne(const QStringList& items, const QString& none, const QString& title, const QString& label)
{
    if (items.isEmpty()) {
        tellPlainly(this, QMessageBox::Information, tr(".:: Nurivox ::."), none);
        return std::nullopt;
    }
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("DlgChooseOne"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // Wide enough for its title in the title bar (beside the bar's buttons) and for the longest item.
    // The dialog's layout sets its own least size from its contents: the list is made that wide.
    int widest = dialog.fontMetrics().horizontalAdvance(title) + 140;
    for (const QString& item : items)
        widest = std::max(widest, dialog.fontMetrics().horizontalAdvance(item) + 60);
    if (auto* list = dialog.findChild<QComboBox*>())
        list->setMinimumWidth(widest);
    emit choiceShown(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void MainWindow::showImport()
{
    ImportDialog dialog(this, m_reader);
    emit importShown(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Told without waiting for an answer: the text is already in the control page's lists.
    auto* confirmation
        = plainBox(new QMessageBox(QMessageBox::Information, tr(".:: Nurivox ::."), dialog.confirmation(), QMessageBox::Ok, this));
    confirmation->setObjectName(QStringLiteral("MsgImported"));
    confirmation->setAttribute(Qt::WA_DeleteOnClose);
    confirmation->open();
}

void MainWindow::showBookmarks()
{
    BookmarksDialog dialog(*this, m_reader);
    emit bookmarksShown(&dialog);
    dialog.exec();
    showBookmarkMarks(); // the list may have taken some off, or imported others
}

void MainWindow::showShortcuts()
{
    ShortcutsDialog dialog(menuShortcuts(), this);
    emit shortcutsShown(&dialog);
    dialog.exec();
}

void MainWindow::SetPlaybackRate(double rate)
{
    m_player->setSpeed(rate);
    for (QAction* item : findChildren<QAction*>(QRegularExpression(QStringLiteral("^MnuSpeed_"))))
        item->setChecked(qFuzzyCompare(item->data().toDouble(), rate));
    if (m_transportBar)
        m_transportBar->showSpeed(rate);
}

void MainWindow::SetTheme(Theme theme)
{
    const bool dark = theme == Theme::Dark || (theme == Theme::System && m_desktopIsDark);
    qApp->setPalette(dark ? DarkPalette() : m_desktopPalette);
    m_resultsLabel->setStyleSheet(dark
            ? QStringLiteral("QLabel { color: #cfe8cf; font-weight: bold; padding-left: 4px; background: #2a3b2a; }")
            : QStringLiteral("QLabel { color: #2f4f4f; font-weight: bold; padding-left: 4px; background: #dcf3dc; }"));
    if (m_transportBar)
        m_transportBar->setDark(dark);
    // The light sign's dark strokes would vanish on the dark ground.
    if (m_searchPicture)
        m_searchPicture->setPixmap(QPixmap(dark ? QStringLiteral(":/window/search_dark.svg") : QStringLiteral(":/window/search.svg")));
    web::WebView::setDarkPages(dark);
    for (web::WebView* v : m_views) {
        if (v)
            v->callScript(QStringLiteral("setDark"), {dark ? QStringLiteral("true") : QStringLiteral("false")});
    }
    const char* word = theme == Theme::Dark ? "dark" : theme == Theme::Light ? "light" : "system";
    if (auto* item = findChild<QAction*>(QStringLiteral("MnuTheme_") + QLatin1String(word)))
        item->setChecked(true);
    m_dark = dark;
}

// A key or a mouse button with no page that way does nothing.
void MainWindow::goWhereYouCan(bool back)
{
    if (back ? m_reader.CanGoBack() : m_reader.CanGoForward())
        back ? goBack() : goForward();
}

void MainWindow::goBack()
{
    handleEvent("back", [&] { m_reader.Back(); });
}

void MainWindow::goForward()
{
    handleEvent("forward", [&] { m_reader.Forward(); });
}

void MainWindow::askGoTo()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr(".:: Nurivox ::. Go to"),
        tr("Surah and ayah (2:255), a surah (2), a surah's name (Al-Kahf 10, الكهف), or a page of the mushaf (p 50):"), QLineEdit::Normal,
        QString(), &ok);
    if (ok && !text.trimmed().isEmpty())
        goTo(text);
}

void MainWindow::ShowControlPage(const QString& path)
{
    m_ownPages[View::Control] = path;
    // A step for the control page waits for the page written now, not the one it replaces.
    m_controlLoading = true;
    view(View::Control)->load(QUrl::fromLocalFile(path));
}

void MainWindow::ShowListPages(const QString& programFolder)
{
    const QDir folder(programFolder);
    const std::pair<View, const char*> pages[] = {{View::Search, "WebSearch.Htm"}, {View::Surah, "WebSurah.Htm"},
        {View::Word, "WebWord.Htm"}, {View::Subject, "WebSubject.Htm"}, {View::Page, "WebPage.Htm"}};
    for (const auto& [which, name] : pages) {
        // A folder made before the mushaf's lists existed has no page of them: their strip stays away.
        if (which == View::Page && !folder.exists(QLatin1String(name))) {
            m_pageListsMissing = true;
            view(which)->hide();
            continue;
        }
        m_ownPages[which] = folder.filePath(QLatin1String(name));
        view(which)->load(QUrl::fromLocalFile(m_ownPages[which]));
    }
}

void MainWindow::ShowVoiceMenu(const VoiceMenu& menu)
{
    for (int i = 0; i < VoiceMenu::Size; ++i) {
        const VoiceMenu::Item& item = menu.items[static_cast<size_t>(i)];
        QAction* action = m_voiceActions[static_cast<size_t>(i)];
        action->setText(item.caption);
        action->setVisible(item.visible);
        action->setData(item.tag);
    }
    m_voiceMenu->menuAction()->setVisible(menu.visible);
}

void MainWindow::ResetList(View which, const QString& elementId)
{
    view(which)->resetList(elementId);
}

QString MainWindow::Play(const QString& path, double seconds)
{
    return m_player->play(path, seconds);
}

std::optional<QString> MainWindow::ChooseFolder(const QString& masterId)
{
    FolderChooser chooser(m_reader.voices(), m_reader.options(), *m_screen, masterId, this);
    emit chooserShown(&chooser);
    chooser.exec();
    const std::optional<QString> answer = chooser.answer();
    if (answer) {
        // Once the answer is stored, the control page's link shows the new folder.
        QTimer::singleShot(0, this, [this, masterId] {
            guarded("control page folder", [&] {
                const QString folder = m_reader.voices().StoredFolderOf(masterId).value_or(QString());
                view(View::Control)->setLinkTitle(QStringLiteral("_Control.htm__SetV = ") + masterId, folder);
            });
        });
    }
    return answer;
}

void MainWindow::SetSearchBoxText(const QString& text)
{
    view(View::Search)->setInputText(QStringLiteral("T1"), text);
}

void MainWindow::ShowResumedSearch(const QString& keyword)
{
    // At the start the search page may not have loaded yet (its load may not
    // even have begun): the box is filled now, and again once the page has loaded.
    web::WebView* search = view(View::Search);
    search->setInputText(QStringLiteral("T1"), keyword);
    auto* once = new QObject(search);
    connect(search, &QWebEngineView::loadFinished, once, [search, keyword, once] {
        search->setInputText(QStringLiteral("T1"), keyword);
        once->deleteLater();
    });
}

void MainWindow::SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void MainWindow::SetClipboardRichText(const QString& text, const QString& html)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace nurivox::window
