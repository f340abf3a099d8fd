// The reader's window on the demo folder (NURIVOX_DEMO) against a bare web
// view, for three commands: surah 2, the whole-Quran pages of الله and of
// "the". For each, in turn in one run, the window (the command handed to the
// reader as a list page's navigation hands it) and a bare QWebEngineView
// loading the page file the command wrote:
//   - first paint: from the command (or the load) to the first paint of the
//     new page in its view;
//   - reachable: to every ayah in place in the view (the result view's page
//     ready; the bare view's load finished);
//   - stall: the longest gap of a 5 ms timer on the event loop meanwhile.
// Prints one line per figure: "name median min max" in ms.
#include "navigation/reader.h"
#include "platform/web/pagescheme.h"
#include "platform/web/webpage.h"
#include "platform/web/webview.h"
#include "ui/ui.h"
#include "waituntil.h"
#include "window/mainwindow.h"
#include "window/resultview.h"
#include "windowbench.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace nurivox;
using namespace nurivox::bench;

namespace {

struct Figures {
    std::vector<double> firstPaint, reachable, stall;
};

} // namespace

int main(int argc, char** argv)
{
    prepareEngine();
    QApplication app(argc, argv);
    const int runs = benchRuns();
    if (!demoGiven())
        return 2;

    Reader reader;
    reader.Start(demoFolder());
    window::InitResources();
    window::MainWindow window(reader);
    QuietScreen screen(window);
    window.setGeometry(0, 0, 1280, 900);
    bool firstShown = false;
    QObject::connect(&window, &window::MainWindow::firstPageShown, [&] { firstShown = true; });
    window.setUp(screen);
    window.setGeometry(0, 0, 1280, 900);
    window.show();
    if (!waitFor([&] { return firstShown; }, 60000)) {
        std::fprintf(stderr, "the first page never loaded\n");
        return 1;
    }
    QWebEngineView* resultView = window.view(View::Main);

    // The bare view: as large as the window's result view, beside the window.
    QWebEngineView bare;
    bare.setGeometry(1300, 0, resultView->width(), resultView->height());
    bare.show();
    bare.setHtml(QStringLiteral("<html><body></body></html>"));
    bool bareLoaded = false;
    QObject::connect(&bare, &QWebEngineView::loadFinished, [&] { bareLoaded = true; });
    waitFor([&] { return bareLoaded; }, 20000);
    // Every view settles before the measuring starts.
    waitFor([] { return false; }, 1500);

    struct Command {
        const char* name;
        const char* address;
    };
    const Command commands[] = {
        {"surah_2", "__Surah = 2"},
        {"search_allah", "__Search_AR = *الله"},
        {"search_the", "__Search_EN = *the"},
    };
    std::map<QString, Figures> windowFigures, bareFigures;
    const QString pageCopy = QDir::temp().filePath(QStringLiteral("nurivox-window-bench-%1.htm").arg(QCoreApplication::applicationPid()));
    StallProbe probe;
    for (int run = 0; run < runs; ++run) {
        for (const Command& command : commands) {
            const QString name = QString::fromUtf8(command.name);
            // Between two pages of the same command, another page: each run is a new page.
            const QString other = QStringLiteral("__Surah = %1").arg(100 + run);
            window.view(View::Search)->webPage()->navigationCommand(other);
            waitFor([&] { return window.handledEvents() > 0 && window.isIdle(); }, 60000);
            waitFor([] { return false; }, 300);

            // The window.
            bool ready = false;
            const QMetaObject::Connection readyConnection
                = QObject::connect(window.resultView(), &window::ResultView::pageReady, [&] { ready = true; });
            const int generation = window.resultView()->generation();
            probe.start();
            const double commandAt = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
            QElapsedTimer clock;
            clock.start();
            window.view(View::Search)->webPage()->navigationCommand(QString::fromUtf8(command.address));
            if (!waitFor([&] { return ready && window.resultView()->generation() != generation && window.isIdle(); }, 120000)) {
                std::fprintf(stderr, "%s: the window's page never came\n", command.name);
                return 1;
            }
            const double reachableMs = clock.nsecsElapsed() / 1e6;
            const double stallMs = probe.stop();
            QObject::disconnect(readyConnection);
            double paintedAt = 0;
            waitFor([&] { return (paintedAt = firstPaint(resultView->page())) > 0; }, 10000);
            windowFigures[name].firstPaint.push_back(paintedAt - commandAt);
            windowFigures[name].reachable.push_back(reachableMs);
            windowFigures[name].stall.push_back(stallMs);

            // The bare view, on a copy of the page file the command wrote.
            QFile::remove(pageCopy);
            QFile::copy(QDir(demoFolder()).filePath(QStringLiteral("Main.htm")), pageCopy);
            bare.setHtml(QStringLiteral("<html><body></body></html>"));
            bareLoaded = false;
            waitFor([&] { return bareLoaded; }, 20000);
            waitFor([] { return false; }, 300);
            bareLoaded = false;
            probe.start();
            const double loadAt = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
            clock.restart();
            bare.load(QUrl::fromLocalFile(pageCopy));
            if (!waitFor([&] { return bareLoaded; }, 300000)) {
                std::fprintf(stderr, "%s: the bare view never loaded\n", command.name);
                return 1;
            }
            const double bareLoadMs = clock.nsecsElapsed() / 1e6;
            const double bareStallMs = probe.stop();
            waitFor([&] { return (paintedAt = firstPaint(bare.page())) > 0; }, 10000);
            bareFigures[name].firstPaint.push_back(paintedAt - loadAt);
            bareFigures[name].reachable.push_back(bareLoadMs);
            bareFigures[name].stall.push_back(bareStallMs);
        }
    }
    QFile::remove(pageCopy);
    for (const Command& command : commands) {
        const QString name = QString::fromUtf8(command.name);
        print(qPrintable(name + QStringLiteral("_window_first_paint")), windowFigures[name].firstPaint);
        print(qPrintable(name + QStringLiteral("_window_reachable")), windowFigures[name].reachable);
        print(qPrintable(name + QStringLiteral("_window_stall")), windowFigures[name].stall);
        print(qPrintable(name + QStringLiteral("_bare_first_paint")), bareFigures[name].firstPaint);
        print(qPrintable(name + QStringLiteral("_bare_reachable")), bareFigures[name].reachable);
        print(qPrintable(name + QStringLiteral("_bare_stall")), bareFigures[name].stall);
    }
    window.close();
    return 0;
}
