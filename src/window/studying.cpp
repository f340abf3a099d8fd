// Word study in the window: the result page names the word clicked, moved to
// or pointed at (reader.js), the word study service looks it up, and the
// panel beside the page shows it; the lemma list joins the root list's strip.
#include "mainwindow.h"

#include "resultview.h"
#include "wordpanel.h"

#include "navigation/reader.h"
#include "platform/error/error.h"
#include "platform/web/webbridge.h"
#include "platform/web/webview.h"
#include "wordstudy/wordstudy.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace nurivox::window {

namespace {

// The preference key for the hover-gloss choice, kept as "1" when on and "0" when off;
// readWordStudyOptions treats any other value, or none, as off.
const char* const HoverGlosses = "hover-glosses";

// "ID N" of the page's report: the AyahRef and the word's unit, or nothing for anything else.
std::optional<std::pair<int, int>> placeOf(const QString& id, const QString& unit)
{
    // Both parts must parse as whole integers of at least 1, so "262 0", "x 3" or a part the event
    // lacks all give nothing. Callers can therefore pass parts.value(n) without checking the
    // list's length.
    bool idNumber = false;
    bool unitNumber = false;
    const int ref = id.toInt(&idNumber);
    const int n = unit.toInt(&unitNumber);
    if (!idNumber || !unitNumber || ref < 1 || n < 1)
        return std::nullopt;
    return std::pair {ref, n};
}

} // namespace

// Builds the hidden panel and wires it up. The panel's root and lemma requests become Surah-view
// searches, and its move requests go to the page's moveWord script. The page bridge's word and
// hover reports reach onWordReported and onHoverWord. Each handler runs inside guarded, under a
// label that names its area.
void MainWindow::createWordStudy()
{
    // The panel stands where the texts and voices pane is, beside the page,
    // while it is open (applyLayout): the window keeps its size.
    m_wordBox = new QFrame(centralWidget());
    m_wordBox->setObjectName(QStringLiteral("FrmWordStudy"));
    m_wordBox->setFrameShape(QFrame::StyledPanel);
    m_wordBox->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(m_wordBox);
    column->setContentsMargins(4, 4, 4, 4);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(tr("Word Study"), m_wordBox);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* close = new QToolButton(m_wordBox);
    close->setObjectName(QStringLiteral("BtnCloseWordStudy"));
    close->setText(QStringLiteral("\u2715"));
    close->setAutoRaise(true);
    close->setToolTip(tr("Close the word study"));
    close->setAccessibleName(tr("Close the word study"));
    header->addWidget(title, 1);
    header->addWidget(close);
    column->addLayout(header);
    // The panel has no parent here; setWidget on the scroll area takes it over.
    m_wordPanel = new WordPanel;
    auto* scroll = new QScrollArea(m_wordBox);
    scroll->setWidget(m_wordPanel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll, 1);
    // Hidden at first; showWordStudied shows it for the first word opened. The close button only
    // hides it, so the panel keeps its last word.
    m_wordBox->hide();
    connect(close, &QToolButton::clicked, this, [this] { m_wordBox->hide(); });
    connect(m_wordPanel, &WordPanel::rootRequested, this,
        [this](const QString& root) { onNavigationCommand(View::Surah, QStringLiteral("__Root = ") + root); });
    connect(m_wordPanel, &WordPanel::lemmaRequested, this,
        [this](const QString& lemma) { onNavigationCommand(View::Surah, QStringLiteral("__Lemma = ") + lemma); });
    // The step reaches the page's moveWord as its decimal text.
    connect(m_wordPanel, &WordPanel::moveRequested, this, [this](int step) {
        guarded("word study", [&] { view(View::Main)->callScript(QStringLiteral("moveWord"), {QString::number(step)}); });
    });
    connect(m_wordPanel, &WordPanel::drawn, this, [this] { emit wordShown(m_wordPanel->word()); });

    web::WebView* main = view(View::Main);
    connect(main->bridge(), &web::WebBridge::wordReported, this,
        [this](const QString& event) { guarded("word study", [&] { onWordReported(event); }); });
    connect(main->bridge(), &web::WebBridge::hoverWordReported, this,
        [this](const QString& place) { guarded("word gloss", [&] { onHoverWord(place); }); });
    // Every page shown is told whether its words can be studied.
    connect(m_resultView, &ResultView::pageReady, this, [this] { guarded("word study", [&] { tellPageOfWordStudy(); }); });
    // Runs on every load of the Surah view, so each page it loads is offered the list.
    connect(view(View::Surah), &QWebEngineView::loadFinished, this, [this] { guarded("lemma list", [&] { addLemmaList(); }); });
}

void MainWindow::addWordStudyMenu(QMenu& menu)
{
    m_hoverGlossAction = menu.addAction(tr("Word &Glosses on Hover"));
    m_hoverGlossAction->setObjectName(QStringLiteral("MnuHoverGlosses"));
    m_hoverGlossAction->setCheckable(true);
    // A toggle keeps the choice and warns once when there is no word study data. It then tells the
    // current page both settings again, so hovering starts or stops without a reload.
    connect(m_hoverGlossAction, &QAction::toggled, this, [this](bool on) {
        guarded("hover glosses", [&] {
            m_reader.preferences().KeepValue(QLatin1String(HoverGlosses), on ? QStringLiteral("1") : QStringLiteral("0"));
            if (on && !m_reader.wordStudy().Available())
                sayWordStudyNeedsContent();
            tellPageOfWordStudy();
        });
    });
}

void MainWindow::readWordStudyOptions()
{
    // The blocker stops setting the check from the stored value from firing toggled. Otherwise
    // that would write the same value back, maybe show the content notice, and call the page.
    const QSignalBlocker quiet(m_hoverGlossAction);
    m_hoverGlossAction->setChecked(m_reader.preferences().KeptValue(QLatin1String(HoverGlosses)).value_or(QString()) == QLatin1String("1"));
}

bool MainWindow::wordStudyAvailable()
{
    // An error while reading the word study data is logged and counts as unavailable, so callers
    // simply treat word study as off.
    try {
        return m_reader.wordStudy().Available();
    } catch (const Error& e) {
        qCWarning(lcWindow()) << "the word study cannot be read:" << e.message();
        return false;
    }
}

void MainWindow::tellPageOfWordStudy()
{
    const bool on = wordStudyAvailable();
    // The page gets two JavaScript booleans as text: whether words can be studied at all, and
    // whether hover glosses are on.
    view(View::Main)
        ->callScript(QStringLiteral("setWordStudy"),
            {on ? QStringLiteral("true") : QStringLiteral("false"),
                m_hoverGlossAction->isChecked() ? QStringLiteral("true") : QStringLiteral("false")});
}

void MainWindow::sayWordStudyNeedsContent()
{
    // The notice is given at most once per window; later "absent" reports or toggles show nothing.
    if (m_wordStudyNoticeGiven)
        return;
    m_wordStudyNoticeGiven = true;
    const QString text = tr("Word study needs the full content: this program folder's content has no word study data.");
    statusBar()->showMessage(text, 10000);
    showNotice(text);
}

void MainWindow::onWordReported(const QString& event)
{
    // The event is space-separated: "absent", or "open ID N" or "move ID N". For example, "open
    // 262 3" studies word 3 of ayah ref 262. "move 262 4" with the panel closed is ignored, and so
    // is any other first word.
    const QStringList parts = event.split(u' ');
    if (parts.value(0) == QLatin1String("absent")) {
        sayWordStudyNeedsContent();
        return;
    }
    const std::optional<std::pair<int, int>> place = placeOf(parts.value(1), parts.value(2));
    const bool open = parts.value(0) == QLatin1String("open");
    if (!place || (!open && parts.value(0) != QLatin1String("move")))
        return;
    // Moving word by word follows in the panel once it is open; a click or Enter opens it.
    if (!open && !m_wordBox->isVisible())
        return;
    showWordStudied(place->first, place->second);
}

void MainWindow::showWordStudied(int ayahRef, int unit)
{
    const wordstudy::StudiedWord word = m_reader.wordStudy().WordOfUnit(ayahRef, unit);
    m_wordPanel->showWord(word);
    if (!m_wordBox->isVisible()) {
        // The pane makes room for the panel.
        if (!m_layout.paneVisible)
            toggleControlPane();
        // The box is shown before applyLayout, so the layout sees it as visible and places it.
        m_wordBox->show();
        applyLayout();
    }
    // A screen reader moving word by word in the page hears the word's study.
    view(View::Main)
        ->callScript(QStringLiteral("nameWord"), {QString::number(ayahRef), QString::number(unit), web::jsString(m_wordPanel->spoken())});
}

void MainWindow::onHoverWord(const QString& place)
{
    // When the place does not parse, or glosses are off, the tooltip is hidden, so a stale gloss
    // never stays on screen.
    const QStringList parts = place.split(u' ');
    const std::optional<std::pair<int, int>> at = placeOf(parts.value(0), parts.value(1));
    if (!at || !m_hoverGlossAction->isChecked()) {
        QToolTip::hideText();
        return;
    }
    const wordstudy::StudiedWord word = m_reader.wordStudy().WordOfUnit(at->first, at->second);
    // The gloss shows at the mouse pointer over the main view, and glossShown reports the same
    // text.
    QToolTip::showText(QCursor::pos(), word.gloss, view(View::Main));
    emit glossShown(word.gloss);
}

void MainWindow::addLemmaList()
{
    if (!wordStudyAvailable())
        return;
    // The lemmas are read once and cached for later loads; an empty list is read again next time.
    if (m_lemmas.isEmpty())
        m_lemmas = m_reader.wordStudy().Lemmas();
    // The lemmas go as one compact JSON array text, followed by the caption and the tooltip as
    // JavaScript strings.
    view(View::Surah)
        ->callScript(QStringLiteral("addLemmaList"),
            {QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(m_lemmas)).toJson(QJsonDocument::Compact)),
                web::jsString(tr("Lemma")), web::jsString(tr("Every ayah with a word of this lemma"))});
}

} // namespace nurivox::window
