// The window's controls placed in twips (layout.h), scaled to the screen's
// pixels and mirrored for a right-to-left language.
#include "mainwindow.h"

#include "findbar.h"
#include "sliderimage.h"
#include "transportbar.h"

#include "platform/error/edge.h"
#include "platform/error/log.h"
#include "platform/web/webview.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace nurivox::window {

void MainWindow::toggleControlPane()
{
    QWidget* pane = view(View::Control);
    m_layout.paneVisible = !m_layout.paneVisible;
    pane->setVisible(m_layout.paneVisible);
    // The word study stands in the pane's place: it goes with the pane.
    if (!m_layout.paneVisible && m_wordBox)
        m_wordBox->hide();
    const float w = static_cast<float>(centralWidget()->width() / pixelsPerTwip());
    WebControlWindowSetWidth(m_layout, w, RoundHalfEven(static_cast<double>(w) * 0.26));
    applyLayout();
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
    const int barWidth = m_transportBar->leastWidth();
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
    place(m_resultsLabel, m_layout.lblSearch);
    place(view(View::Search), m_layout.webSearch);
    place(m_searchPicture, m_layout.picSearch);
    place(view(View::Subject), m_layout.webSubject);
    place(view(View::Word), m_layout.webWord);
    place(view(View::Surah), m_layout.webSurah);
    place(view(View::Page), m_layout.webPage);
    // Where the top row has no room for them the mushaf's lists give way.
    view(View::Page)->setVisible(!m_pageListsMissing && m_layout.webPage.width >= MinPageListsWidth);
    place(m_transportBar, m_layout.mediaPlayer);
    place(view(View::Control), m_layout.webControl);
    // The word study, while open, stands over the pane.
    if (m_wordBox && m_wordBox->isVisible()) {
        m_wordBox->setGeometry(view(View::Control)->geometry());
        m_wordBox->raise();
    }
    place(m_banner, m_layout.imgBanner);
    place(m_emblem, m_layout.image1);
    place(view(View::Main), m_layout.webMain);
    place(m_paneSlider, m_layout.imgMain);
    // The find bar stands over the top right of the result view, clear of its scroll bar.
    const QRect main = view(View::Main)->geometry();
    const int width = std::min(380, std::max(0, main.width() - 40));
    m_findBar->setGeometry(mirrored ? main.left() + 24 : main.right() - 24 - width, main.top() + 4, width, m_findBar->sizeHint().height());
    m_findBar->raise();
}

} // namespace nurivox::window
