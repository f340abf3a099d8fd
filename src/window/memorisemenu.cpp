// The Memorise menu: what a learner reaches the memorisation through.
#include "mainwindow.h"

#include <QAction>
#include <QMenu>

namespace nurivox::window {

void MainWindow::addMemoriseMenu(QMenu& menu)
{
    QMenu* memorise = menu.addMenu(tr("&Memorise"));
    memorise->setObjectName(QStringLiteral("MnuMemoriseMenu"));
    QAction* range = memorise->addAction(tr("&Memorise a Range..."));
    range->setObjectName(QStringLiteral("MnuMemorise"));
    connect(range, &QAction::triggered, this, [this] { guarded("memorise", [&] { askMemorise(); }); });
}

} // namespace nurivox::window
