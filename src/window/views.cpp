// The window's views and pictures from one table, and what their pages are
// told in the window's language.
#include "mainwindow.h"

#include "findbar.h"
#include "language.h"
#include "plaintext.h"
#include "recitation.h"
#include "resultview.h"
#include "sliderimage.h"
#include "transportbar.h"

#include "platform/error/edge.h"
#include "platform/media/mediaplayer.h"
#include "platform/web/webbridge.h"
#include "platform/web/webpage.h"
#include "platform/web/webview.h"
#include "voice/playback.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStatusBar>

#include <limits>

namespace nurivox::window {

namespace {

// One row of the Views table: the slot the view fills in m_views, its object name, the hint shown
// as tooltip and accessible description, and the accessible name. Both texts are untranslated
// source strings marked with QT_TRANSLATE_NOOP in the MainWindow context, because createViews
// passes them through MainWindow's tr at run time.
struct ViewInfo {
    View view;
    const char* objectName;
    const char* hint;
    const char* spoken; // what a screen reader calls the view
};

// createViews makes one WebView for each row, in this order, and later connects each row's
// loadFinished to applyTabOrder. A new view needs only a row here, and its View value must index a
// slot of m_views. The Control row's empty hint gives that view no tooltip and no description.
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

// Builds a fixed picture label owned by parent. Scaled contents make the pixmap stretch to
// whatever size the layout gives the label. The hint serves as both tooltip and accessible
// description, so an empty hint (the emblem) leaves both empty.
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

// The order of steps matters: the views come first so that view(), ResultView and FindBar find
// m_views filled; the player comes before TransportBar and Recitation, which take it by reference;
// applyTabOrder runs last, once m_transportBar exists.
void MainWindow::createViews()
{
    QWidget* area = centralWidget();
    for (const ViewInfo& info : Views) {
        auto* view = new web::WebView(area);
        view->setObjectName(QLatin1String(info.objectName));
        // Testing the first character turns an empty hint into a null QString instead of looking
        // "" up through tr.
        const QString hint = *info.hint ? tr(info.hint) : QString();
        view->setToolTip(hint);
        view->setAccessibleName(tr(info.spoken));
        view->setAccessibleDescription(hint);
        // The enum value is the index, so each View in the table must fall within m_views' size.
        m_views[static_cast<size_t>(info.view)] = view;
        // Every view's page may ask for play or pause. m_transportBar is only created further down
        // this method, so the check keeps the lambda from using it while it is still null.
        connect(view->bridge(), &web::WebBridge::playPauseRequested, this, [this] {
            if (m_transportBar)
                m_transportBar->togglePlay();
        });
        // The Main view gets the result view, the find bar and its own bridge signals. It never
        // gets a command test: the continue below skips that part.
        if (info.view == View::Main) {
            m_resultView = new ResultView(*view, this);
            m_findBar = new FindBar(*view, area);
            // firstPageShown is emitted once, for the first page only; eventHandled is emitted for
            // every page, and that in turn refreshes the bookmark marks through the connection
            // made after the loop.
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
            // A recite request opens the same menu as a right-click, but only for an id whose page
            // has an ayah table; any other id is ignored.
            connect(view->bridge(), &web::WebBridge::reciteRequested, this, [this](const QString& id) {
                handleEvent("recite", [&] {
                    if (m_reader.PageHasAyahTable(id))
                        m_reader.ResultPageContextMenu(id);
                });
            });
            connect(view->bridge(), &web::WebBridge::topAyahReported, this, [this](const QString& id) {
                guarded("position", [&] {
                    // The reported id must parse as a whole number in 1..32767 to fit qint16. For
                    // example "120" is kept, while "0", "-3", "abc" or "40000" are dropped without
                    // a call.
                    bool number = false;
                    const int ref = id.toInt(&number);
                    if (number && ref > 0 && ref <= std::numeric_limits<qint16>::max())
                        m_reader.resume().KeepPosition(static_cast<qint16>(ref));
                });
            });
            connect(view->bridge(), &web::WebBridge::recallReported, this,
                [this](const QString& event) { handleEvent("recall", [&] { onRecallReported(event); }); });
            connect(view->bridge(), &web::WebBridge::viewTopReported, this,
                [this](const QString& id) { guarded("top of the view", [&] { showViewTop(id); }); });
            continue; // the result view navigates freely and raises no commands
        }
        // Copied out of the table row so that the command test and handler below each capture
        // their own view by value.
        const View which = info.view;
        // Only the Control view clears m_controlLoading when its load finishes.
        if (which == View::Control)
            connect(view, &QWebEngineView::loadFinished, this, [this] { m_controlLoading = false; });
        // The page asks, for each address it is sent to, whether that address is a command of this
        // view's own page (m_ownPages[which]); the addresses that are commands reach
        // onNavigationCommand together with the view they came from.
        view->webPage()->setCommandTest([this, which](const QString& address) { return CommandAddressOf(m_ownPages[which], address); });
        connect(view->webPage(), &web::WebPage::navigationCommand, this,
            [this, which](const QString& address) { onNavigationCommand(which, address); });
    }

    // Every event may have shown a page or added or taken off a bookmark: the page's marks follow.
    connect(this, &MainWindow::eventHandled, this, [this] { guarded("bookmark marks", [&] { showBookmarkMarks(); }); });

    // The spaces inside the translated text pad the label on both sides.
    m_resultsLabel = plainLabel(new QLabel(tr("  Search Result(s):  "), area));
    m_resultsLabel->setObjectName(QStringLiteral("LblSearch"));
    // "0/7" on a surah page puzzles: below its hint, plain words say what the two numbers count.
    m_resultsLabel->setToolTip(tr("Search results statistics...") + QLatin1Char('\n')
        + tr("The first number counts what the search found: the places of the word or root,\n"
             "the ayahs of the subject, or the ayahs whose texts (shown or not) hold the keyword;\n"
             "it is 0 on a surah, para or mushaf page, where nothing is searched.\n"
             "The second number counts the ayahs on the page."));
    // The tooltip explains both numbers in full; the screen reader is given only this short
    // description.
    m_resultsLabel->setAccessibleDescription(tr("How many ayahs the page on show holds"));
    m_resultsLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_resultsLabel->setStyleSheet(QStringLiteral("QLabel { color: #2f4f4f; font-weight: bold; padding-left: 4px; background: #dcf3dc; }"));

    // Where the top of the result view is, in a line of its own that follows the scroll.
    m_whereLabel = plainLabel(new QLabel(this));
    // Added with stretch 1, so the label takes the status bar's spare width and long places are
    // not cut.
    m_whereLabel->setObjectName(QStringLiteral("LblWhere"));
    m_whereLabel->setAccessibleName(tr("Where the top of the ayahs is"));
    // Selectable by mouse so that the shown place can be copied.
    m_whereLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(m_whereLabel, 1);

    // Each picture is placed over the central area, with its hint as tooltip and its name for
    // screen readers; the emblem has no hint.
    m_banner = picture(area, "ImgBanner", QStringLiteral(":/window/banner.svg"), tr(".:: Nurivox ::."), tr("Nurivox"));
    m_emblem = picture(area, "Image1", QStringLiteral(":/window/emblem.svg"), QString(), tr("Nurivox emblem"));
    m_searchPicture = picture(area, "PicSearch", QStringLiteral(":/window/search.svg"),
        tr("Type your search keyword and press [Enter]. Add asterik (*) to search in whole Quran."), tr("Search"));
    // A click on the slider image shows or hides the control pane, run through guarded like the
    // other actions.
    m_paneSlider = new SliderImage(area);
    m_paneSlider->setObjectName(QStringLiteral("ImgMain"));
    m_paneSlider->setToolTip(tr("Click to slide the control panel..."));
    m_paneSlider->setAccessibleName(tr("Show or hide the texts and voices"));
    connect(m_paneSlider, &SliderImage::clicked, this, [this] { guarded("slider image", [&] { toggleControlPane(); }); });

    // The window owns the player. Of its failure report only the reason is passed on to
    // PlaybackFailed; the first argument is dropped.
    m_player = new media::MediaPlayer(this);
    connect(m_player, &media::MediaPlayer::failed, this,
        [this](const QString&, const QString& reason) { guarded("player", [&] { PlaybackFailed(*m_screen, reason); }); });
    // The bar and the recitation both hold the player by reference, and the recitation also holds
    // the bar, so this order of creation is required.
    m_transportBar = new TransportBar(*m_player, area);
    m_recitation = new Recitation(m_reader, *m_player, *m_transportBar, this);
    // The recitation names the ayah it reaches, and the result view marks it on the page.
    connect(m_recitation, &Recitation::highlight, this, [this](qint16 ayahRef) { m_resultView->highlightAyah(ayahRef); });
    connect(m_transportBar, &TransportBar::stopClicked, this, [this] { guarded("stop", [&] { m_recitation->stop(); }); });
    connect(m_transportBar, &TransportBar::memoriseClicked, this, [this] { guarded("memorise", [&] { askMemorise(); }); });
    // Progress text goes straight to the bar, with no guard in between.
    connect(m_recitation, &Recitation::progress, m_transportBar, &TransportBar::showProgress);
    // The rate is stored as text in the preferences, e.g. 1.25 becomes "1.25".
    connect(m_transportBar, &TransportBar::speedChosen, this,
        [this](double rate) { handleEvent("speed", [&] { m_reader.preferences().SetSpeed(QString::number(rate)); }); });

    // Run now for the widgets that already exist, and again after each page load, when the page's
    // own focus widget exists.
    applyTabOrder();
    // A view's page draws in a widget of its own, made as the page loads: the order is given to it then.
    for (const ViewInfo& info : Views)
        connect(view(info.view), &QWebEngineView::loadFinished, this, [this] { applyTabOrder(); });
}

// The id is checked by the same rule as a reported top ayah: a whole number in 1..32767. An
// invalid id, or one with no whereabouts, clears the label instead of leaving an old place in it.
// For surah 2, ayah 5, para 1 and page 3, the label reads "Surah <name> (2:5) · Para 1 · Page 3";
// the page part is left out when page is 0 or less.
void MainWindow::showViewTop(const QString& tableId)
{
    bool number = false;
    const int ref = tableId.toInt(&number);
    const bool ayah = number && ref > 0 && ref <= std::numeric_limits<qint16>::max();
    if (ayah)
        m_reader.ViewTopAt(static_cast<qint16>(ref));
    const std::optional<ContentStore::AyahWhereabouts> at = ayah ? m_reader.content().WhereaboutsOf(ref) : std::nullopt;
    if (!at) {
        m_whereLabel->clear();
        return;
    }
    const QString surah = m_reader.content().NameOfSurah(at->surah);
    const QString place = QStringLiteral("%1:%2").arg(at->surah).arg(at->ayah);
    m_whereLabel->setText(at->page > 0 ? tr("Surah %1 (%2) · Para %3 · Page %4").arg(surah, place).arg(at->parah).arg(at->page)
                                       : tr("Surah %1 (%2) · Para %3").arg(surah, place).arg(at->parah));
}

// Each widget in the list is chained to the next one, so 8 widgets give 7 setTabOrder calls. taker
// uses a widget's focus proxy when it has one, so the order takes hold on the widget that really
// receives the focus.
void MainWindow::applyTabOrder()
{
    // Tab goes as the eye does: the search and the lists along the top, the
    // ayahs, the texts and voices beside them, then the recitation's controls.
    // A view takes the focus in the widget its page draws in, once it has one.
    const auto taker = [](QWidget* w) { return w->focusProxy() ? w->focusProxy() : w; };
    const QList<QWidget*> order {view(View::Search), view(View::Page), view(View::Subject), view(View::Word), view(View::Surah),
        view(View::Main), view(View::Control), m_transportBar};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(taker(order[i]), taker(order[i + 1]));
}

void MainWindow::givePagesTheirWords()
{
    // The words of the list pages and the control page, as the window's language says them.
    QJsonObject words;
    // The untranslated English is the key the pages look words up by, so each string here must
    // match the page's text exactly; QT_TR_NOOP only marks it for translation.
    const char* const english[] = {QT_TR_NOOP("Surah"), QT_TR_NOOP("Para"), QT_TR_NOOP("Root"), QT_TR_NOOP("Word"),
        QT_TR_NOOP("Choose a subject"), QT_TR_NOOP("Page"), QT_TR_NOOP("Hizb"), QT_TR_NOOP("Ruku"), QT_TR_NOOP("Search…"),
        QT_TR_NOOP("Search"), QT_TR_NOOP("in the whole Quran"), QT_TR_NOOP("in this page"),
        QT_TR_NOOP("At least 3 letters. A * in the keyword (*mercy) always searches the whole Quran."),
        QT_TR_NOOP("Where to search: every text of the whole Quran, or the ayahs of the page on show"),
        QT_TR_NOOP("Search where the list says"), QT_TR_NOOP("Read a surah"), QT_TR_NOOP("Read a para (juz)"),
        QT_TR_NOOP("Every ayah with a word of this root"), QT_TR_NOOP("Every ayah with this word"),
        QT_TR_NOOP("Every ayah on this subject"), QT_TR_NOOP("Read a page of the mushaf (the common Madani print)"),
        QT_TR_NOOP("Read a hizb or a quarter of a hizb"), QT_TR_NOOP("Read a ruku")};
    // English sends none of the listed words, so the pages keep their own. Every other language
    // sends each word translated and is marked right to left, with its language code; Urdu also
    // gets its own font family.
    if (m_language != QLatin1String("en")) {
        for (const char* word : english)
            words.insert(QString::fromUtf8(word), tr(word));
        words.insert(QStringLiteral("__direction"), QStringLiteral("rtl"));
        words.insert(QStringLiteral("__language"), m_language);
        if (m_language == QLatin1String("ur"))
            words.insert(QStringLiteral("__font"), UrduFamily());
    }
    // Sent in every language; the %1 is left in the text for the page to fill.
    words.insert(QStringLiteral("__folderOf"), tr("The folder of %1"));
    // Compact JSON handed to WebView's static setter, so every view shares the same words.
    web::WebView::setPageWords(QString::fromUtf8(QJsonDocument(words).toJson(QJsonDocument::Compact)));
}

void MainWindow::labelResultPage()
{
    // The content's own label data, with the window's translated phrasings and language added to
    // it.
    QJsonObject data = m_reader.content().PageLabelData();
    data.insert(QStringLiteral("ayahLabel"), tr("Surah %1, ayah %2"));
    data.insert(QStringLiteral("surahHeading"), tr("Surah %1, %2"));
    data.insert(QStringLiteral("bookmarked"), tr("Bookmarked"));
    data.insert(QStringLiteral("rtl"), tr("right to left"));
    data.insert(QStringLiteral("ltr"), tr("left to right"));
    data.insert(QStringLiteral("separator"), tr(", "));
    data.insert(QStringLiteral("uiLanguage"), m_language);
    const QString labels = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    // The compact JSON is compared with the text sent last time, and the views are told only when
    // it differs.
    if (labels != m_resultLabels) { // most pages show the same rows as the one before
        m_resultLabels = labels;
        web::WebView::setResultLabels(labels);
    }
}

// Each bookmark becomes a [surah, ayah] pair, and the whole list is passed as a single JSON string
// to the Main page's markBookmarks script. For example, bookmarks at 2:5 and 36:1 are sent as
// "[[2,5],[36,1]]"; no bookmarks are sent as "[]".
void MainWindow::showBookmarkMarks()
{
    QJsonArray places;
    for (const auto& [surah, ayah] : m_reader.bookmarks().Places())
        places.append(QJsonArray {surah, ayah});
    view(View::Main)
        ->callScript(QStringLiteral("markBookmarks"), {QString::fromUtf8(QJsonDocument(places).toJson(QJsonDocument::Compact))});
}

} // namespace nurivox::window
