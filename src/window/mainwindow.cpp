#include "mainwindow.h"

#include "aboutdialog.h"
#include "bookmarksdialog.h"
#include "downloaddialog.h"
#include "findbar.h"
#include "folderchooser.h"
#include "importdialog.h"
#include "language.h"
#include "recitation.h"
#include "resultview.h"
#include "shortcutsdialog.h"
#include "sliderimage.h"
#include "transportbar.h"
#include "ui/threadtaskrunner.h"

#include "download/reciterdownload.h"
#include "platform/db/value.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/media/mediaplayer.h"
#include "platform/version/version.h"
#include "platform/web/webbridge.h"
#include "platform/web/webpage.h"
#include "platform/web/webview.h"
#include "startup/startup.h"
#include "voice/playback.h"
#include "voices/voicedownload.h"

#include <cmath>
#include <limits>

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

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

namespace {

// The window's colours when it is dark.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2d, 0x30);
    const QColor base(0x1e, 0x1f, 0x22);
    const QColor text(0xe6, 0xe6, 0xe6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(0x43, 0x7d, 0xb0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    // Dimmer than the text, yet still readable on the dark ground (about 5:1): a disabled control
    // is still read.
    const QColor disabled(0x9a, 0x9a, 0x9a);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    return p;
}

struct ViewInfo {
    View view;
    const char* objectName;
    const char* hint;
    const char* spoken; // what a screen reader calls the view
};

const ViewInfo Views[] = {
    {View::Main, "WebMain",
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Please use [right-click] to listen audio files linked to Ayah..."),
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "The ayahs")},
    {View::Control, "WebControl", "", QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Texts and voices")},
    {View::Search, "WebSearch",
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow",
            "Please type in your search keyword and press [Enter], add asterik (*) to search in whole Quran."),
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Search")},
    {View::Surah, "WebSurah", QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Select the relevant list to do filter-search in Quran"),
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Surahs, paras and roots")},
    {View::Word, "WebWord",
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Select the relevant list to do filter-search in Quran on Words"),
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Words")},
    {View::Subject, "WebSubject",
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Select the relevant list to do filter-search in Quran on Subjects"),
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Subjects")},
    {View::Page, "WebPage", QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Read a page of the mushaf, a quarter of a hizb or a ruku"),
        QT_TRANSLATE_NOOP("nurivox::window::MainWindow", "Mushaf pages, hizb quarters and rukus")},
};

QLabel* picture(QWidget* parent, const char* name, const QString& resource, const QString& hint, const QString& spoken)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap(resource));
    label->setScaledContents(true);
    label->setToolTip(hint);
    label->setAccessibleName(spoken);
    label->setAccessibleDescription(hint);
    return label;
}

} // namespace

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

void MainWindow::createViews()
{
    QWidget* area = centralWidget();
    for (const ViewInfo& info : Views) {
        auto* view = new web::WebView(area);
        view->setObjectName(QLatin1String(info.objectName));
        const QString hint = *info.hint ? tr(info.hint) : QString();
        view->setToolTip(hint);
        view->setAccessibleName(tr(info.spoken));
        view->setAccessibleDescription(hint);
        m_views[static_cast<size_t>(info.view)] = view;
        if (info.view == View::Main) {
            m_resultView = new ResultView(*view, this);
            m_findBar = new FindBar(*view, area);
            connect(m_resultView, &ResultView::pageReady, this, [this] {
                if (!m_firstPageShown) {
                    m_firstPageShown = true;
                    emit firstPageShown();
                }
                emit eventHandled();
            });
            connect(view->bridge(), &web::WebBridge::contextMenuRequested, this,
                [this](const QString& id) { handleEvent("right-click", [&] { m_reader.ResultPageContextMenu(id); }); });
            connect(view->bridge(), &web::WebBridge::doubleClicked, this,
                [this](const QString& text) { handleEvent("double-click", [&] { m_reader.DoubleClickOnPage(text); }); });
            connect(view->bridge(), &web::WebBridge::reciteRequested, this, [this](const QString& id) {
                handleEvent("recite", [&] {
                    if (m_reader.PageHasAyahTable(id))
                        m_reader.ResultPageContextMenu(id);
                });
            });
            connect(view->bridge(), &web::WebBridge::topAyahReported, this, [this](const QString& id) {
                guarded("position", [&] {
                    bool number = false;
                    const int ref = id.toInt(&number);
                    if (number && ref > 0 && ref <= std::numeric_limits<qint16>::max())
                        m_reader.resume().KeepPosition(static_cast<qint16>(ref));
                });
            });
            continue; // the result view navigates freely and raises no commands
        }
        const View which = info.view;
        if (which == View::Control)
            connect(view, &QWebEngineView::loadFinished, this, [this] { m_controlLoading = false; });
        view->webPage()->setCommandTest([this, which](const QString& address) { return CommandAddressOf(m_ownPages[which], address); });
        connect(view->webPage(), &web::WebPage::navigationCommand, this,
            [this, which](const QString& address) { onNavigationCommand(which, address); });
    }

    m_lblSearch = new QLabel(tr("  Search Result(s):  "), area);
    m_lblSearch->setObjectName(QStringLiteral("LblSearch"));
    m_lblSearch->setToolTip(tr("Search results statistics..."));
    m_lblSearch->setAccessibleDescription(tr("How many ayahs the page on show holds"));
    m_lblSearch->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblSearch->setStyleSheet(QStringLiteral("QLabel { color: #2f4f4f; font-weight: bold; padding-left: 4px; background: #dcf3dc; }"));

    m_imgBanner = picture(area, "ImgBanner", QStringLiteral(":/window/banner.svg"), tr(".:: Nurivox ::."), tr("Nurivox"));
    m_image1 = picture(area, "Image1", QStringLiteral(":/window/emblem.svg"), QString(), tr("Nurivox emblem"));
    m_picSearch = picture(area, "PicSearch", QStringLiteral(":/window/search.svg"),
        tr("Type your search keyword and press [Enter]. Add asterik (*) to search in whole Quran."), tr("Search"));
    m_imgMain = new SliderImage(area);
    m_imgMain->setObjectName(QStringLiteral("ImgMain"));
    m_imgMain->setToolTip(tr("Click to slide the control panel..."));
    m_imgMain->setAccessibleName(tr("Show or hide the texts and voices"));
    connect(m_imgMain, &SliderImage::clicked, this, [this] { guarded("slider image", [&] { toggleControlPane(); }); });

    m_player = new media::MediaPlayer(this);
    connect(m_player, &media::MediaPlayer::failed, this,
        [this](const QString&, const QString& reason) { guarded("player", [&] { PlaybackFailed(*m_screen, reason); }); });
    m_playerBar = new TransportBar(*m_player, area);
    m_recitation = new Recitation(m_reader, *m_player, *m_playerBar, this);
    connect(m_recitation, &Recitation::highlight, this, [this](qint16 ayahRef) { m_resultView->highlightAyah(ayahRef); });

    applyTabOrder();
    // A view's page draws in a widget of its own, made as the page loads: the order is given to it then.
    for (const ViewInfo& info : Views)
        connect(view(info.view), &QWebEngineView::loadFinished, this, [this] { applyTabOrder(); });
}

void MainWindow::applyTabOrder()
{
    // Tab goes as the eye does: the search and the lists along the top, the
    // ayahs, the texts and voices beside them, then the recitation's controls.
    // A view takes the focus in the widget its page draws in, once it has one.
    const auto taker = [](QWidget* w) { return w->focusProxy() ? w->focusProxy() : w; };
    const QList<QWidget*> order {view(View::Search), view(View::Page), view(View::Subject), view(View::Word), view(View::Surah),
        view(View::Main), view(View::Control), m_playerBar};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(taker(order[i]), taker(order[i + 1]));
}

void MainWindow::createMenus()
{
    QMenu* controls = menuBar()->addMenu(tr("&Controls"));
    controls->setObjectName(QStringLiteral("MnuControls"));
    QAction* goTo = controls->addAction(tr("&Go to..."));
    goTo->setObjectName(QStringLiteral("MnuGoTo"));
    goTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(goTo, &QAction::triggered, this, [this] { guarded("go to", [&] { askGoTo(); }); });
    for (const bool back : {true, false}) {
        QAction* go = controls->addAction(back ? tr("&Back") : tr("&Forward"));
        go->setObjectName(back ? QStringLiteral("MnuBack") : QStringLiteral("MnuForward"));
        go->setShortcut(QKeySequence(Qt::ALT | (back ? Qt::Key_Left : Qt::Key_Right)));
        connect(go, &QAction::triggered, this, [this, back] { goWhereYouCan(back); });
    }
    controls->addSeparator();
    const std::pair<const char*, const char*> startOptions[] = {
        {Preferences::ResumeOption, QT_TR_NOOP("&Open Where I Left Off")},
        {Preferences::RememberChoicesOption, QT_TR_NOOP("&Remember My Texts and Voice")},
    };
    for (const auto& [option, caption] : startOptions) {
        QAction* action = controls->addAction(tr(caption));
        action->setObjectName(QStringLiteral("MnuOption_") + QLatin1String(option));
        action->setCheckable(true);
        action->setChecked(true);
        const char* name = option;
        connect(action, &QAction::toggled, this,
            [this, name](bool on) { guarded("option", [&] { m_reader.preferences().SetOptionOn(name, on); }); });
        m_optionActions.append({name, action});
    }
    controls->addSeparator();
    // Reading ayah by ayah from the keyboard; Enter or Space recites the ayah that has the focus.
    for (const bool next : {true, false}) {
        QAction* move = controls->addAction(next ? tr("&Next Ayah") : tr("&Previous Ayah"));
        move->setObjectName(next ? QStringLiteral("MnuNextAyah") : QStringLiteral("MnuPreviousAyah"));
        move->setShortcut(QKeySequence(Qt::CTRL | (next ? Qt::Key_Down : Qt::Key_Up)));
        connect(move, &QAction::triggered, this, [this, next] {
            view(View::Main)->setFocus();
            view(View::Main)->callScript(QStringLiteral("moveAyah"), {next ? QStringLiteral("1") : QStringLiteral("-1")});
        });
    }
    QAction* recite = controls->addAction(tr("&Recite Ayah"));
    recite->setObjectName(QStringLiteral("MnuReciteAyah"));
    connect(recite, &QAction::triggered, this, [this] {
        withTopAyah([this](const QString& id) {
            handleEvent("recite", [&] {
                if (m_reader.PageHasAyahTable(id))
                    m_reader.ResultPageContextMenu(id);
            });
        });
    });
    QAction* memorise = controls->addAction(tr("&Memorise a Range..."));
    memorise->setObjectName(QStringLiteral("MnuMemorise"));
    connect(memorise, &QAction::triggered, this, [this] { guarded("memorise", [&] { askMemorise(); }); });
    QAction* hide = controls->addAction(tr("&Hide the Ayahs Ahead"));
    hide->setObjectName(QStringLiteral("MnuHideAhead"));
    hide->setCheckable(true);
    connect(hide, &QAction::toggled, this, [this](bool on) { guarded("hide ahead", [&] { setHideAhead(on); }); });
    QAction* reveal = controls->addAction(tr("Re&veal the Next Ayah"));
    reveal->setObjectName(QStringLiteral("MnuRevealNext"));
    reveal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reveal, &QAction::triggered, this, [this] { view(View::Main)->callScript(QStringLiteral("revealNext")); });
    controls->addSeparator();
    QAction* copy = controls->addAction(tr("&Copy Ayah with Reference"));
    copy->setObjectName(QStringLiteral("MnuCopyAyah"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copy, &QAction::triggered, this, [this] { copyAyahs(); });
    QAction* bookmark = controls->addAction(tr("&Bookmark Ayah"));
    bookmark->setObjectName(QStringLiteral("MnuBookmarkAyah"));
    bookmark->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(bookmark, &QAction::triggered, this,
        [this] { withTopAyah([this](const QString& id) { handleEvent("bookmark", [&] { m_reader.bookmarks().Toggle(id); }); }); });
    QAction* bookmarks = controls->addAction(tr("Show Book&marks..."));
    bookmarks->setObjectName(QStringLiteral("MnuBookmarks"));
    bookmarks->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(bookmarks, &QAction::triggered, this, [this] { guarded("bookmarks", [&] { showBookmarks(); }); });
    controls->addSeparator();
    const std::pair<const char*, std::pair<const char*, QKeySequence>> zooms[] = {
        {"in", {QT_TR_NOOP("Zoom &In"), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"out", {QT_TR_NOOP("Zoom &Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"reset", {QT_TR_NOOP("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0)}},
    };
    for (const auto& [how, item] : zooms) {
        QAction* zoom = controls->addAction(tr(item.first));
        zoom->setObjectName(QStringLiteral("MnuZoom_") + QLatin1String(how));
        zoom->setShortcut(item.second);
        const QString word = QLatin1String(how);
        connect(zoom, &QAction::triggered, this, [this, word] { handleEvent("zoom", [&] { m_reader.preferences().Zoom(word); }); });
    }
    QMenu* speeds = controls->addMenu(tr("Recitation &Speed"));
    speeds->setObjectName(QStringLiteral("MnuSpeed"));
    auto* speedGroup = new QActionGroup(this);
    for (const double rate : {0.5, 0.75, 1.0, 1.25, 1.5}) {
        QAction* speed = speeds->addAction(QStringLiteral("%1×").arg(rate));
        speed->setObjectName(QStringLiteral("MnuSpeed_%1").arg(rate));
        speed->setData(rate);
        speed->setCheckable(true);
        speed->setChecked(rate == 1.0);
        speedGroup->addAction(speed);
        connect(speed, &QAction::triggered, this,
            [this, rate] { handleEvent("speed", [&] { m_reader.preferences().SetSpeed(QString::number(rate)); }); });
    }
    QMenu* themes = controls->addMenu(tr("&Theme"));
    themes->setObjectName(QStringLiteral("MnuTheme"));
    auto* themeGroup = new QActionGroup(this);
    const std::pair<const char*, const char*> themeItems[]
        = {{"system", QT_TR_NOOP("Follow the &Desktop")}, {"light", QT_TR_NOOP("&Light")}, {"dark", QT_TR_NOOP("D&ark")}};
    for (const auto& [word, caption] : themeItems) {
        QAction* theme = themes->addAction(tr(caption));
        theme->setObjectName(QStringLiteral("MnuTheme_") + QLatin1String(word));
        theme->setCheckable(true);
        theme->setChecked(QLatin1String(word) == QLatin1String("system"));
        themeGroup->addAction(theme);
        const QString how = QLatin1String(word);
        connect(theme, &QAction::triggered, this, [this, how] { handleEvent("theme", [&] { m_reader.preferences().SetTheme(how); }); });
    }
    // The window's language: taken at the next start, since every text of the window is made as it opens.
    QMenu* languages = controls->addMenu(tr("&Language"));
    languages->setObjectName(QStringLiteral("MnuLanguage"));
    auto* languageGroup = new QActionGroup(this);
    QStringList choices {QStringLiteral("system")};
    choices << InterfaceLanguages();
    for (const QString& code : std::as_const(choices)) {
        QAction* item = languages->addAction(code == QLatin1String("system") ? tr("Follow the Desktop") : LanguageName(code));
        item->setObjectName(QStringLiteral("MnuLanguage_") + code);
        item->setCheckable(true);
        item->setChecked(code == m_reader.preferences().KeptValue(QStringLiteral("language")).value_or(QStringLiteral("system")));
        languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] {
            handleEvent("language", [&] {
                m_reader.preferences().KeepValue(QStringLiteral("language"), code);
                const QString chosen = code == QLatin1String("system") ? tr("the desktop's language") : LanguageName(code);
                QMessageBox::information(this, tr(".:: Nurivox ::."), tr("Nurivox speaks %1 from its next start.").arg(chosen));
            });
        });
    }
    controls->addSeparator();
    QAction* hidePane = controls->addAction(tr("&Hide/Show Control Pane"));
    hidePane->setObjectName(QStringLiteral("MnuHidePane"));
    connect(hidePane, &QAction::triggered, this, [this] { guarded("hide pane", [&] { toggleControlPane(); }); });
    QAction* downloads = controls->addAction(tr("&Download Reciters..."));
    downloads->setObjectName(QStringLiteral("MnuDownloads"));
    connect(downloads, &QAction::triggered, this, [this] { guarded("downloads", [&] { showDownloads(); }); });
    QAction* removeReciter = controls->addAction(tr("&Remove a Downloaded Reciter..."));
    removeReciter->setObjectName(QStringLiteral("MnuRemoveReciter"));
    connect(removeReciter, &QAction::triggered, this, [this] {
        guarded("remove reciter", [&] {
            const QStringList downloaded = QDir(QDir(m_reader.options().AppFolder).filePath(QStringLiteral("reciters")))
                                               .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            if (const std::optional<QString> id
                = chooseOne(downloaded, tr("No reciter was downloaded."), tr("Remove a Downloaded Reciter"), tr("Reciter:")))
                this->removeReciter(*id);
        });
    });
    QAction* importText = controls->addAction(tr("&Import a Translation or Commentary..."));
    importText->setObjectName(QStringLiteral("MnuImportText"));
    connect(importText, &QAction::triggered, this, [this] { guarded("import", [&] { showImport(); }); });
    QAction* removeText = controls->addAction(tr("Remove an Imported &Text..."));
    removeText->setObjectName(QStringLiteral("MnuRemoveImportedText"));
    connect(removeText, &QAction::triggered, this, [this] {
        guarded("remove text", [&] {
            if (const std::optional<QString> name = chooseOne(m_reader.importedTexts().Names(),
                    tr("No translation or commentary was imported."), tr("Remove an Imported Text"), tr("Text:")))
                handleEvent("remove text", [&] { m_reader.importedTexts().Remove(*name); });
        });
    });
    m_setDataPath = controls->addMenu(tr("Set Data &Path"));
    m_setDataPath->setObjectName(QStringLiteral("MnuSetDataPath"));
    const VoiceMenu initial;
    for (int i = 0; i < VoiceMenu::Size; ++i) {
        QAction* action = m_setDataPath->addAction(initial.items[i].caption);
        action->setObjectName(QStringLiteral("MnuDPVoice_%1").arg(i));
        action->setVisible(initial.items[i].visible);
        connect(action, &QAction::triggered, this, [this, i] { voiceMenuClicked(i); });
        m_voiceActions[static_cast<size_t>(i)] = action;
    }
    // The window's find, in the page on show.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] { guarded("find", [&] { m_findBar->open(); }); });
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] {
        guarded("find next", [&] {
            if (m_findBar->textBox()->text().isEmpty())
                m_findBar->open();
            else
                m_findBar->find(false);
        });
    });
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    QAction* keys = help->addAction(tr("&Keyboard Shortcuts..."));
    keys->setObjectName(QStringLiteral("MnuShortcuts"));
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    connect(keys, &QAction::triggered, this, [this] { guarded("shortcuts", [&] { showShortcuts(); }); });
    QAction* about = menuBar()->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("MnuAbt"));
    connect(about, &QAction::triggered, this, [this] { guarded("about", [&] { showAbout(); }); });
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
    handleEvent("navigation", [&] { m_reader.BeforeNavigate(which, address); });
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

void MainWindow::toggleControlPane()
{
    QWidget* pane = view(View::Control);
    m_layout.paneVisible = !m_layout.paneVisible;
    pane->setVisible(m_layout.paneVisible);
    const float w = static_cast<float>(centralWidget()->width() / pixelsPerTwip());
    WebControlWindowSetWidth(m_layout, w, RoundHalfEven(static_cast<double>(w) * 0.26));
    applyLayout();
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

double MainWindow::pixelsPerTwip() const
{
    return logicalDpiX() / 1440.0;
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    guarded("resize", [&] { arrange(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_reader.Abandon();
    QMainWindow::closeEvent(event);
}

void MainWindow::arrange()
{
    // The layout is stated for the window's outer size, with the player's
    // bottom edge 680 twips above the outer bottom; the client area here
    // starts below the menu bar, so its height is taken as the outer height
    // less those 680 twips.
    const double perTwip = pixelsPerTwip();
    const auto w = static_cast<float>(centralWidget()->width() / perTwip);
    const auto h = static_cast<float>(centralWidget()->height() / perTwip + 680);
    if (!ArrangeControls(m_layout, w, h))
        qCInfo(lcWindow()) << "the window is too small to arrange every control";
    applyLayout();
}

void MainWindow::keepToLeastSize()
{
    // Below this size controls would cover one another: the layout's own
    // least size, widened until the transport bar (with its sound notice)
    // fits beside the control pane.
    const double perTwip = pixelsPerTwip();
    const TwipsSize least = LeastClientSize(m_layout);
    const int barWidth = m_playerBar->leastWidth();
    int width = static_cast<int>(std::ceil(least.width * perTwip));
    const int height = static_cast<int>(std::ceil(least.height * perTwip));
    for (; width < 4000; width += 2) {
        WindowLayout probe;
        if (ArrangeControls(probe, static_cast<float>(width / perTwip), static_cast<float>(height / perTwip + 680))
            && probe.mediaPlayer.width * perTwip >= barWidth)
            break;
    }
    centralWidget()->setMinimumSize(width, height);
}

void MainWindow::applyLayout()
{
    const double perTwip = pixelsPerTwip();
    // The pane and the slider image reach down to the window's outer edge in
    // the layout's terms; here they end at the client area's, so that nothing
    // of the pane lies out of sight below it.
    const QRect client = centralWidget()->rect();
    // Right to left (Arabic, Urdu), the window is its own mirror image.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const auto place = [perTwip, client, mirrored](QWidget* widget, const TwipsRect& r) {
        QRect at(static_cast<int>(std::lround(r.left * perTwip)), static_cast<int>(std::lround(r.top * perTwip)),
            static_cast<int>(std::lround(r.width * perTwip)), static_cast<int>(std::lround(r.height * perTwip)));
        if (mirrored)
            at.moveLeft(client.width() - at.left() - at.width());
        widget->setGeometry(at.bottom() > client.bottom() ? at.adjusted(0, 0, 0, client.bottom() - at.bottom()) : at);
    };
    place(m_lblSearch, m_layout.lblSearch);
    place(view(View::Search), m_layout.webSearch);
    place(m_picSearch, m_layout.picSearch);
    place(view(View::Subject), m_layout.webSubject);
    place(view(View::Word), m_layout.webWord);
    place(view(View::Surah), m_layout.webSurah);
    place(view(View::Page), m_layout.webPage);
    // Where the top row has no room for them the mushaf's lists give way.
    view(View::Page)->setVisible(!m_pageListsMissing && m_layout.webPage.width >= MinPageListsWidth);
    place(m_playerBar, m_layout.mediaPlayer);
    place(view(View::Control), m_layout.webControl);
    place(m_imgBanner, m_layout.imgBanner);
    place(m_image1, m_layout.image1);
    place(view(View::Main), m_layout.webMain);
    place(m_imgMain, m_layout.imgMain);
    // The find bar stands over the top right of the result view, clear of its scroll bar.
    const QRect main = view(View::Main)->geometry();
    const int width = std::min(380, std::max(0, main.width() - 40));
    m_findBar->setGeometry(mirrored ? main.left() + 24 : main.right() - 24 - width, main.top() + 4, width, m_findBar->sizeHint().height());
    m_findBar->raise();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Esc stops what is running (the press alone; its release is the same
    // key); while nothing runs it means nothing here.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        if (m_reader.RequestStop())
            return true;
    }
    // The mouse's back and forward buttons go through the reader's pages,
    // never through a view's own history.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            goWhereYouCan(button == Qt::BackButton);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ReportFailure(const QString& message)
{
    qCInfo(lcWindow()) << "failure at the window's edge:" << message;
    QMessageBox::critical(this, tr(".:: Nurivox ::."), message);
}

Ui::Answer MainWindow::ShowMessage(const QString& prompt, const QString& title, MessageStyle style)
{
    QMessageBox box(this);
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
    // The core gives its captions in the window's language already (SetTranslatedLabelCaption).
    m_lblSearch->setText(caption);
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

download::ReciterDownload* MainWindow::startDownload(const QString& reciterId, const QString& range)
{
    if (m_download)
        throw Error(Error::Kind::BadValue, QStringLiteral("a download is running: %1").arg(m_download->reciter().id));
    const QString folder = m_reader.options().AppFolder;
    // What came is a voice at once, added as the front end's own event; the dialog follows the download.
    auto* job = StartVoiceDownload(m_reader.voices(), download::CatalogueFileOf(folder, m_reciterCatalogue), reciterId, range, this,
        [this](const std::function<void()>& addVoice) { handleEvent("download", addVoice); });
    m_download = job;
    connect(job, &download::ReciterDownload::line, this,
        [this](const QString& text) { guarded("download", [&] { m_screen->ShowDownload(text); }); });
    connect(job, &download::ReciterDownload::ended, job, &QObject::deleteLater);
    return job;
}

void MainWindow::memorise(const QString& from, const QString& to, int eachTimes, int rangeTimes, bool hideAhead)
{
    const qint16 first = m_reader.AyahRefOfPlace(from);
    const qint16 last = m_reader.AyahRefOfPlace(to);
    if (last < first)
        throw Error(Error::Kind::BadValue, QStringLiteral("a range runs forward: %1 comes after %2").arg(from, to));
    if (eachTimes < 1 || rangeTimes < 1)
        throw Error(Error::Kind::BadValue, QStringLiteral("each ayah and the range are recited at least once"));
    const MemorisationRange range {first, last, eachTimes, rangeTimes};
    const auto start = [this, range, hideAhead] {
        guarded("memorise", [&] {
            if (hideAhead) {
                // The menu shows the mode on; the ayahs hidden are the range's, not those from the top of the view.
                QAction* item = findChild<QAction*>(QStringLiteral("MnuHideAhead"));
                const QSignalBlocker quiet(item);
                item->setChecked(true);
                view(View::Main)->callScript(QStringLiteral("hideAhead"), {QStringLiteral("true"), QString::number(range.from)});
            }
            if (!m_reader.AyahsOnPage().contains(range.to))
                throw Error(Error::Kind::BadValue, QStringLiteral("a range lies within the page that shows it: one surah"));
            m_recitation->reciteRange(range);
        });
    };
    const QList<qint16>& onPage = m_reader.AyahsOnPage();
    if (onPage.contains(first) && onPage.contains(last)) {
        start();
        return;
    }
    // The surah first, with the range's first ayah at the top; then the range. Only
    // the next page counts: if it is not the range's (the Go-to failed, or another
    // page came first), the range is not started later on some page of its own.
    auto* once = new QObject(this);
    connect(m_resultView, &ResultView::pageReady, once, [this, once, start, first] {
        once->deleteLater();
        if (m_reader.AyahsOnPage().contains(first))
            start();
    });
    goTo(from);
}

void MainWindow::askMemorise()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FrmMemorise"));
    dialog.setWindowTitle(tr("Memorise a Range"));
    auto* from = new QLineEdit(QStringLiteral("1:1"), &dialog);
    auto* to = new QLineEdit(QStringLiteral("1:7"), &dialog);
    auto* each = new QSpinBox(&dialog);
    each->setRange(1, 50);
    each->setValue(3);
    auto* rounds = new QSpinBox(&dialog);
    rounds->setRange(1, 50);
    rounds->setValue(2);
    auto* hideAhead = new QCheckBox(tr("Hide the Arabic of the ayahs ahead until I reveal each (a click, or Ctrl+R)"), &dialog);
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("&From ayah:"), from);
    form->addRow(tr("&To ayah:"), to);
    form->addRow(tr("&Each ayah, times:"), each);
    form->addRow(tr("The &range, times:"), rounds);
    form->addRow(hideAhead);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() == QDialog::Accepted)
        memorise(from->text(), to->text(), each->value(), rounds->value(), hideAhead->isChecked());
}

void MainWindow::setHideAhead(bool on)
{
    if (!on) {
        view(View::Main)->callScript(QStringLiteral("hideAhead"), {QStringLiteral("false")});
        return;
    }
    withTopAyah([this](const QString& id) {
        view(View::Main)->callScript(QStringLiteral("hideAhead"), {QStringLiteral("true"), web::jsString(id)});
    });
}

void MainWindow::removeReciter(const QString& id)
{
    handleEvent("remove reciter", [&] {
        // Its files are being written: what the removal took away would come back as a voice of a few files.
        if (m_download && m_download->reciter().id == id)
            throw Error(Error::Kind::BadValue, QStringLiteral("%1 is being downloaded: cancel the download first").arg(id));
        m_reader.voices().RemoveDownloadedReciter(id);
    });
}

void MainWindow::showDownloads()
{
    auto* dialog = new DownloadDialog(*this, download::CatalogueFileOf(m_reader.options().AppFolder, m_reciterCatalogue));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void MainWindow::givePagesTheirWords()
{
    // The words of the list pages and the control page, as the window's language says them.
    QJsonObject words;
    const char* const english[] = {QT_TR_NOOP("Surah"), QT_TR_NOOP("Para"), QT_TR_NOOP("Root"), QT_TR_NOOP("Word"),
        QT_TR_NOOP("Choose a subject"), QT_TR_NOOP("Page"), QT_TR_NOOP("Hizb"), QT_TR_NOOP("Ruku"), QT_TR_NOOP("Search…"),
        QT_TR_NOOP("Search"), QT_TR_NOOP("in the whole Quran"), QT_TR_NOOP("in this page"),
        QT_TR_NOOP("At least 3 letters. A * in the keyword (*mercy) always searches the whole Quran."),
        QT_TR_NOOP("Where to search: every text of the whole Quran, or the ayahs of the page on show"),
        QT_TR_NOOP("Search where the list says"), QT_TR_NOOP("Read a surah"), QT_TR_NOOP("Read a para (juz)"),
        QT_TR_NOOP("Every ayah with a word of this root"), QT_TR_NOOP("Every ayah with this word"),
        QT_TR_NOOP("Every ayah on this subject"), QT_TR_NOOP("Read a page of the mushaf (the common Madani print)"),
        QT_TR_NOOP("Read a quarter of a hizb"), QT_TR_NOOP("Read a ruku")};
    if (m_language != QLatin1String("en")) {
        for (const char* word : english)
            words.insert(QString::fromUtf8(word), tr(word));
        words.insert(QStringLiteral("__direction"), QStringLiteral("rtl"));
    }
    words.insert(QStringLiteral("__folderOf"), tr("The folder of %1"));
    web::WebView::setPageWords(QString::fromUtf8(QJsonDocument(words).toJson(QJsonDocument::Compact)));
}

std::optional<QString> MainWindow::chooseOne(const QStringList& items, const QString& none, const QString& title, const QString& label)
{
    if (items.isEmpty()) {
        QMessageBox::information(this, tr(".:: Nurivox ::."), none);
        return std::nullopt;
    }
    bool chosen = false;
    const QString item = QInputDialog::getItem(this, title, label, items, 0, false, &chosen);
    return chosen ? std::optional<QString>(item) : std::nullopt;
}

void MainWindow::labelResultPage()
{
    QJsonObject data = m_reader.content().PageLabelData();
    data.insert(QStringLiteral("ayahLabel"), tr("Surah %1, ayah %2"));
    data.insert(QStringLiteral("rtl"), tr("right to left"));
    data.insert(QStringLiteral("ltr"), tr("left to right"));
    data.insert(QStringLiteral("separator"), tr(", "));
    data.insert(QStringLiteral("uiLanguage"), m_language);
    const QString labels = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    if (labels != m_resultLabels) { // most pages show the same rows as the one before
        m_resultLabels = labels;
        web::WebView::setResultLabels(labels);
    }
}

void MainWindow::showImport()
{
    ImportDialog dialog(this, m_reader);
    emit importShown(&dialog);
    dialog.exec();
}

void MainWindow::showBookmarks()
{
    BookmarksDialog dialog(*this, m_reader);
    emit bookmarksShown(&dialog);
    dialog.exec();
}

void MainWindow::showShortcuts()
{
    ShortcutsDialog dialog(findChildren<QAction*>(), this);
    emit shortcutsShown(&dialog);
    dialog.exec();
}

void MainWindow::SetPlaybackRate(double rate)
{
    m_player->setSpeed(rate);
    for (QAction* item : findChildren<QAction*>(QRegularExpression(QStringLiteral("^MnuSpeed_"))))
        item->setChecked(qFuzzyCompare(item->data().toDouble(), rate));
}

void MainWindow::SetTheme(Theme theme)
{
    const bool dark = theme == Theme::Dark || (theme == Theme::System && m_desktopIsDark);
    qApp->setPalette(dark ? darkPalette() : m_desktopPalette);
    m_lblSearch->setStyleSheet(dark
            ? QStringLiteral("QLabel { color: #cfe8cf; font-weight: bold; padding-left: 4px; background: #2a3b2a; }")
            : QStringLiteral("QLabel { color: #2f4f4f; font-weight: bold; padding-left: 4px; background: #dcf3dc; }"));
    if (m_playerBar)
        m_playerBar->setDark(dark);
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
        tr("Surah and ayah (2:255), a surah (2), or a surah's name (Al-Kahf 10, الكهف):"), QLineEdit::Normal, QString(), &ok);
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
    m_setDataPath->menuAction()->setVisible(menu.visible);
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
