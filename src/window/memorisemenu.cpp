// The Memorise menu: what a learner reaches the memorisation through.
#include "mainwindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace nurivox::window {

void MainWindow::addMemoriseMenu(QMenu& menu)
{
    QMenu* memorise = menu.addMenu(tr("&Memorise"));
    memorise->setObjectName(QStringLiteral("MnuMemoriseMenu"));
    QAction* range = memorise->addAction(tr("&Memorise a Range..."));
    range->setObjectName(QStringLiteral("MnuMemorise"));
    connect(range, &QAction::triggered, this, [this] { guarded("memorise", [&] { askMemorise(); }); });
    QAction* today = memorise->addAction(tr("&Today..."));
    today->setObjectName(QStringLiteral("MnuMemoriseToday"));
    today->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(today, &QAction::triggered, this, [this] { guarded("today", [&] { showToday(); }); });
}

} // namespace nurivox::window
