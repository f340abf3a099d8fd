#pragma once

#include "memorisation/progress.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace nurivox::window {

// Cells in rows, each shaded by how well its ayahs are held (none for a cell
// with none memorised), with a tip of its own; laid from the right in a
// right-to-left window.
class HeldGrid : public QWidget {
    Q_OBJECT
public:
    HeldGrid(QList<memorisation::HeldCell> cells, QStringList tips, int columns, int cellSize, bool numbered, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The tip of the cell at point; "" for none.
    QString tipAt(QPoint point) const;
    QRect cellRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<memorisation::HeldCell> m_cells;
    QStringList m_tips;
    int m_columns;
    int m_cellSize;
    bool m_numbered;
};

// The colour a mean chance of recall is shown in, by bands the legend names.
QColor HeldColour(double recall);

// Controls > Memorise > Progress: the 114 surahs and the mushaf's pages as
// grids of cells shaded by how well their ayahs are held today, a legend,
// and the counts; what the grids show is also told to a screen reader as text.
class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    using SurahName = std::function<QString(int surah)>;
    ProgressDialog(const memorisation::HeldMap& map, const SurahName& surahName, QWidget* parent);

    QLabel* counts() const { return m_counts; }
    HeldGrid* surahs() const { return m_surahs; }
    HeldGrid* pages() const { return m_pages; }

private:
    QLabel* m_counts;
    HeldGrid* m_surahs;
    HeldGrid* m_pages = nullptr;
};

} // namespace nurivox::window
