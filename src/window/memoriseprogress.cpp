/*
 * Shows the memorisation's progress as two grids of coloured cells, one for surahs and one for
 * mushaf pages, under a line of counts and a colour legend. HeldColour maps an average recall to
 * the first band whose lower bound it reaches. HeldGrid lays its cells out row by row, mirrored
 * for right-to-left, paints each one, and finds a tooltip by hit-testing the same rectangles it
 * paints. ProgressDialog builds each grid's tooltips and its screen-reader description from the
 * same text, so what is spoken matches what hovering shows.
 */
#include "memoriseprogress.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace nurivox::window {

namespace {

// Pixels between neighbouring cells, added to each cell's step both across and down.
constexpr int Gap = 2;

// The bands of recall, from the best held down, with the colours they are
// shown in: strong enough to read against a light and a dark window alike,
// and each with a dark figure on it.
struct Band {
    double least;
    QColor colour;
};
// Ordered from the highest lower bound down. HeldColour returns the first band reached, so this
// order is what places each recall in its own band.
const Band Bands[] = {
    {0.90, QColor(0x2e, 0x9d, 0x4f)},
    {0.80, QColor(0x8c, 0xc1, 0x52)},
    {0.70, QColor(0xf2, 0xc9, 0x4c)},
    {0.50, QColor(0xf2, 0x99, 0x4a)},
    {0.00, QColor(0xd6, 0x45, 0x45)},
};

// A fraction as a whole percent, rounded half away from zero: 0.875 gives "88".
QString percent(double recall)
{
    return QString::number(std::lround(recall * 100));
}

// A swatch of the legend: its colour (none: an empty cell) and what it means.
QWidget* swatch(const QColor& colour, const QString& meaning, QWidget* parent)
{
    auto* item = new QWidget(parent);
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    auto* box = new QLabel(item);
    box->setFixedSize(14, 14);
    // An invalid colour, the default QColor, draws only the border, which is how a cell with
    // nothing memorised looks.
    box->setStyleSheet(colour.isValid() ? QStringLiteral("background:%1; border:1px solid palette(mid);").arg(colour.name())
                                        : QStringLiteral("border:1px solid palette(mid);"));
    row->addWidget(box);
    row->addWidget(new QLabel(meaning, item));
    return item;
}

} // namespace

// A recall of 0.75 fails 0.90 and 0.80, then reaches 0.70 and takes the third band's colour.
QColor HeldColour(double recall)
{
    for (const Band& band : Bands)
        if (recall >= band.least)
            return band.colour;
    // Reached only by a recall below 0, or by NaN, which fails every comparison. Both get the
    // lowest band's colour.
    return Bands[std::size(Bands) - 1].colour;
}

HeldGrid::HeldGrid(QList<memorisation::HeldCell> cells, QStringList tips, int columns, int cellSize, bool numbered, QWidget* parent)
    : QWidget(parent), m_cells(std::move(cells)), m_tips(std::move(tips)), m_columns(columns), m_cellSize(cellSize), m_numbered(numbered)
{
    setMouseTracking(true);
    // The fixed policy holds the grid at sizeHint, so the layout does not stretch it away from the
    // rectangles cellRect computes.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HeldGrid::sizeHint() const
{
    // Rows are rounded up, and each row and column keeps a trailing gap. 114 cells in 19 columns
    // make 6 rows; 115 would make 7.
    const int rows = int((m_cells.size() + m_columns - 1) / m_columns);
    return {m_columns * (m_cellSize + Gap), rows * (m_cellSize + Gap)};
}

QRect HeldGrid::cellRect(int index) const
{
    const int step = m_cellSize + Gap;
    const int column = index % m_columns;
    // In right-to-left, columns are counted from the right edge using width(), so the grid mirrors
    // within whatever width it is given.
    const int x = layoutDirection() == Qt::RightToLeft ? width() - (column + 1) * step : column * step;
    return {x, (index / m_columns) * step, m_cellSize, m_cellSize};
}

QString HeldGrid::tipAt(QPoint point) const
{
    // Scans the same rectangles that paintEvent fills. A point in a gap hits no cell and gives an
    // empty tip, as does an index beyond m_tips.
    for (int i = 0; i < m_cells.size(); ++i)
        if (cellRect(i).contains(point))
            return m_tips.value(i);
    return {};
}

void HeldGrid::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QFont small = font();
    // Figures are half the cell less two pixels, and never under 7: a 28-pixel cell gets 12-pixel
    // figures.
    small.setPixelSize(std::max(7, m_cellSize / 2 - 2));
    painter.setFont(small);
    for (int i = 0; i < m_cells.size(); ++i) {
        const QRect cell = cellRect(i);
        const memorisation::HeldCell& held = m_cells[i];
        // Only cells with something memorised are filled. The others get an outline in the
        // palette's mid colour, shrunk by one pixel so the outline stays inside the cell, and a
        // figure in the placeholder colour.
        if (held.memorised > 0) {
            painter.fillRect(cell, HeldColour(held.recall));
            painter.setPen(Qt::black);
        } else {
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::PlaceholderText));
        }
        // Figures count from 1 in cell order, so cell i of the surah grid shows surah i+1.
        if (m_numbered)
            painter.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
    }
}

bool HeldGrid::event(QEvent* event)
{
    // Tooltip events are answered here: an empty tip hides any tooltip already shown, and
    // returning true keeps QWidget from handling the event itself.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = tipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

ProgressDialog::ProgressDialog(const memorisation::HeldMap& map, const SurahName& surahName, QWidget* parent)
    : QDialog(parent), m_counts(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmMemoriseProgress"));
    setWindowTitle(tr("Memorisation Progress"));
    m_counts->setObjectName(QStringLiteral("LblProgressCounts"));
    // The 90 % in this line is written into the text; it matches the top band's bound in Bands but
    // is not read from it.
    m_counts->setText(tr("Ayahs memorised: %1 · held at 90 % or more: %2 · due today: %3 · new: %4")
                          .arg(map.memorised)
                          .arg(map.held)
                          .arg(map.due)
                          .arg(map.fresh));
    m_counts->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_counts);

    auto* legend = new QHBoxLayout;
    legend->addWidget(swatch(QColor(), tr("none memorised"), this));
    legend->addWidget(swatch(HeldColour(0), tr("under 50 %"), this));
    legend->addWidget(swatch(HeldColour(0.5), tr("50–70 %"), this));
    legend->addWidget(swatch(HeldColour(0.7), tr("70–80 %"), this));
    legend->addWidget(swatch(HeldColour(0.8), tr("80–90 %"), this));
    legend->addWidget(swatch(HeldColour(0.9), tr("90 % or more"), this));
    legend->addStretch();
    layout->addLayout(legend);

    // Each cell's tip, and the cells with something memorised as the grid's text for a screen reader.
    const auto tell = [this](const QList<memorisation::HeldCell>& cells, const std::function<QString(int)>& name, QStringList& tips) {
        QStringList held;
        for (int i = 0; i < cells.size(); ++i) {
            const memorisation::HeldCell& c = cells[i];
            const QString tip = c.memorised > 0 ? tr("%1: %2 of %3 ayahs memorised, held %4 % on average today")
                                                      .arg(name(i + 1))
                                                      .arg(c.memorised)
                                                      .arg(c.ayahs)
                                                      .arg(percent(c.recall))
                                                : tr("%1: %2 ayahs, none memorised").arg(name(i + 1)).arg(c.ayahs);
            tips << tip;
            if (c.memorised > 0)
                held << tip;
        }
        return held.isEmpty() ? tr("None memorised.") : held.join(QStringLiteral("; "));
    };

    QStringList surahTips;
    const QString surahText = tell(
        map.surahs, [&](int s) { return tr("Surah %1, %2").arg(s).arg(surahName(s)); }, surahTips);
    auto* surahsTitle = new QLabel(tr("Surahs"), this);
    layout->addWidget(surahsTitle);
    // 19 columns of 28-pixel numbered cells; 114 cells would fill 6 rows exactly.
    m_surahs = new HeldGrid(map.surahs, surahTips, 19, 28, true, this);
    m_surahs->setObjectName(QStringLiteral("GrdProgressSurahs"));
    m_surahs->setAccessibleName(tr("Surahs"));
    m_surahs->setAccessibleDescription(surahText);
    layout->addWidget(m_surahs);

    auto* pagesTitle = new QLabel(tr("Pages of the mushaf"), this);
    layout->addWidget(pagesTitle);
    // An empty page list means the content does not know the mushaf's pages, so a note is shown
    // and no page grid is made.
    if (map.pages.isEmpty()) {
        layout->addWidget(new QLabel(tr("This program folder's content does not know the mushaf's pages."), this));
    } else {
        QStringList pageTips;
        const QString pageText = tell(
            map.pages, [this](int p) { return tr("Page %1").arg(p); }, pageTips);
        // 31 columns of 15-pixel cells, drawn without figures.
        m_pages = new HeldGrid(map.pages, pageTips, 31, 15, false, this);
        m_pages->setObjectName(QStringLiteral("GrdProgressPages"));
        m_pages->setAccessibleName(tr("Pages of the mushaf"));
        m_pages->setAccessibleDescription(pageText);
        layout->addWidget(m_pages);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so it closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace nurivox::window
