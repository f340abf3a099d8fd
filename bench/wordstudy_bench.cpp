// Word study in the window, on the demo folder (NURIVOX_DEMO):
//   - the panel: from a click on a word of the whole-Quran page of الله to the
//     panel drawn with its study, over words of many ayahs;
//   - the word units' cost: the whole-Quran page of "the", command to first
//     paint and to every ayah reachable, in a window whose content has the word
//     study and in one on a copy of the folder without it (whose pages' words
//     do nothing), the two in turn run after run.
// Prints one line per figure: "name median min max" in ms.
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/web/pagescheme.h"
#include "platform/web/webpage.h"
#include "platform/web/webview.h"
#include "window/resultview.h"
#include "window/wordpanel.h"
#include "windowbench.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace nurivox;
using namespace nurivox::bench;

namespace {

// The demo folder without its word study table, in dir.
bool copyWithoutWordStudy(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(from).relativeFilePath(file);
        if (relative.startsWith(QLatin1String("media/")))
            continue;
        QDir().mkpath(QFileInfo(QDir(to).filePath(relative)).absolutePath());
        if (!QFile::copy(file, QDir(to).filePath(relative)))
            return false;
    }
    QFile::link(QDir(from).filePath(QStringLiteral("media")), QDir(to).filePath(QStringLiteral("media")));
    db::Connection c(QDir(to).filePath(QStringLiteral("DIC.DAT")));
    db::Statement drop(c.handle(), QStringLiteral("DROP TABLE MD_WordStudy_TAB"));
    drop.step();
    return true;
}

// A window on folder, shown, its first page in.
struct OpenWindow {
    explicit OpenWindow(const QString& folder)
    {
        reader.Start(folder);
        made = std::make_unique<window::MainWindow>(reader);
        screen = std::make_unique<QuietScreen>(*made);
        window::MainWindow& window = *made;
        window.setGeometry(0, 0, 1280, 900);
        bool shown = false;
        QObject::connect(&window, &window::MainWindow::firstPageShown, [&] { shown = true; });
        window.setUp(*screen);
        window.setGeometry(0, 0, 1280, 900);
        window.show();
        ok = waitFor([&] { return shown; }, 60000);
        waitFor([] { return false; }, 1500); // the list pages settle
    }
    ~OpenWindow()
    {
        // The window lets go of its screen as it closes.
        made.reset();
        screen.reset();
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;
    // The command's page, as a list page's navigation hands it: [first paint, reachable] in ms, or [] when it never came.
    std::vector<double> show(const QString& address)
    {
        window::MainWindow& window = *made;
        bool ready = false;
        const QMetaObject::Connection c = QObject::connect(window.resultView(), &window::ResultView::pageReady, [&] { ready = true; });
        const int generation = window.resultView()->generation();
        const double commandAt = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
        QElapsedTimer clock;
        clock.start();
        window.view(View::Search)->webPage()->navigationCommand(address);
        const bool came = waitFor([&] { return ready && window.resultView()->generation() != generation && window.isIdle(); }, 120000);
        const double reachable = clock.nsecsElapsed() / 1e6;
        QObject::disconnect(c);
        if (!came)
            return {};
        double paintedAt = 0;
        waitFor([&] { return (paintedAt = firstPaint(window.view(View::Main)->page())) > 0; }, 10000);
        return {paintedAt - commandAt, reachable};
    }

    Reader reader;
    std::unique_ptr<window::MainWindow> made;
    std::unique_ptr<QuietScreen> screen;
    bool ok = false;
};

// From a real click on word unit of the ayah table id to the panel drawn, in ms; < 0 when it never came.
double panelOpening(window::MainWindow& window, const QString& id, int unit)
{
    QWebEnginePage* page = window.view(View::Main)->page();
    js(page, QStringLiteral("nurivox.unitPoint(%1, %2)").arg(id).arg(unit));
    waitFor([] { return false; }, 200); // scrolled to it, drawn
    const QVariantList at = js(page, QStringLiteral("nurivox.unitPoint(%1, %2)").arg(id).arg(unit)).toList();
    if (at.size() != 2)
        return -1;
    QWidget* target = window.view(View::Main)->focusProxy();
    const QPointF point(at[0].toDouble(), at[1].toDouble());
    bool drawn = false;
    QElapsedTimer clock;
    const QMetaObject::Connection c = QObject::connect(&window, &window::MainWindow::wordShown, [&] { drawn = true; });
    QMouseEvent press(QEvent::MouseButtonPress, point, target->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, target->mapToGlobal(point), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    clock.start();
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    const bool came = waitFor([&] { return drawn; }, 5000);
    const double ms = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return came ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    prepareEngine();
    QApplication app(argc, argv);
    const int runs = benchRuns();
    if (!demoGiven())
        return 2;
    window::InitResources();
    QTemporaryDir without;
    if (!without.isValid() || !copyWithoutWordStudy(demoFolder(), without.path())) {
        std::fprintf(stderr, "cannot copy the demo folder\n");
        return 1;
    }

    std::map<std::string, std::vector<double>> figures;
    for (int run = 0; run < runs; ++run) {
        for (const bool withStudy : {true, false}) {
            OpenWindow open(withStudy ? demoFolder() : without.path());
            if (!open.ok) {
                std::fprintf(stderr, "the first page never loaded\n");
                return 1;
            }
            const std::vector<double> the = open.show(QStringLiteral("__Search_EN = *the"));
            if (the.empty()) {
                std::fprintf(stderr, "the page of *the never came\n");
                return 1;
            }
            const std::string side = withStudy ? "with_word_study" : "without_word_study";
            figures["the_first_paint_" + side].push_back(the[0]);
            figures["the_reachable_" + side].push_back(the[1]);
            if (!withStudy)
                continue;
            // The panel, on the page of الله: a word of every hundredth ayah of the page.
            if (open.show(QStringLiteral("__Search_AR = *\u0627\u0644\u0644\u0647")).empty())
                return 1;
            const QStringList ids = js(open.made->view(View::Main)->page(),
                QStringLiteral(
                    "nurivox.page.revealAll(); Array.from(document.querySelectorAll('table[id]')).map(function(t){return t.id;})"))
                                        .toStringList();
            for (qsizetype i = run; i < ids.size(); i += 100) {
                const double ms = panelOpening(*open.made, ids[i], 1 + static_cast<int>(i % 3));
                if (ms < 0) {
                    std::fprintf(stderr, "no panel for ayah %s\n", qPrintable(ids[i]));
                    return 1;
                }
                figures["panel_open"].push_back(ms);
            }
            open.made->close();
        }
    }
    for (const char* name : {"panel_open", "the_first_paint_with_word_study", "the_first_paint_without_word_study",
             "the_reachable_with_word_study", "the_reachable_without_word_study"})
        print(name, figures[name]);
    return 0;
}
