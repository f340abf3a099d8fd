// The Memorise menu: what a learner reaches the memorisation through.
#include "mainwindow.h"
#include "memoriseplan.h"
#include "memoriseprogress.h"

#include "navigation/reader.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace nurivox::window {

// Builds the Memorise submenu with four commands, each run through guarded so that a failure it
// lets through is reported to the screen instead of leaving the event loop. The plan and progress
// dialogs are opened with open(), so they are not modal, and they delete themselves on close; each
// trigger makes a new dialog.
void MainWindow::addMemoriseMenu(QMenu& menu)
{
    QMenu* memorise = menu.addMenu(tr("&Memorise"));
    memorise->setObjectName(QStringLiteral("MnuMemoriseMenu"));
    QAction* range = memorise->addAction(tr("&Memorise a Range..."));
    range->setObjectName(QStringLiteral("MnuMemorise"));
    connect(range, &QAction::triggered, this, [this] { guarded("memorise", [&] { askMemorise(); }); });
    QAction* today = memorise->addAction(tr("&Today..."));
    today->setObjectName(QStringLiteral("MnuMemoriseToday"));
    // Ctrl+T reaches Today without opening the menu.
    today->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(today, &QAction::triggered, this, [this] { guarded("today", [&] { showToday(); }); });
    QAction* plan = memorise->addAction(tr("&Plan..."));
    plan->setObjectName(QStringLiteral("MnuMemorisePlan"));
    connect(plan, &QAction::triggered, this, [this] {
        guarded("memorise plan", [&] {
            // The plan dialog's failures go to m_screen, so a decorator set by setUp sees them as
            // the window would. Pages are offered as a unit only when the content knows the
            // mushaf's places.
            auto* dialog = new PlanDialog(
                m_reader.memorisation(), m_reader.preferences(), m_reader.content().KnowsMushafPlaces(),
                [this](const QString& message) { m_screen->ReportFailure(message); }, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        });
    });
    QAction* progress = memorise->addAction(tr("Pro&gress..."));
    progress->setObjectName(QStringLiteral("MnuMemoriseProgress"));
    connect(progress, &QAction::triggered, this, [this] {
        guarded("memorise progress", [&] {
            // The progress map is read once, here. The dialog builds its grids from copies of it,
            // so it does not follow grading done while it is open.
            auto* dialog = new ProgressDialog(
                m_reader.memorisation().Progress(), [this](int surah) { return m_reader.content().NameOfSurah(surah); }, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        });
    });
}

} // namespace nurivox::window
