#pragma once

// What the window benchmarks share: the demo folder, waiting on the event
// loop, a page's script and its first paint, the event loop's longest stall,
// a screen that answers every question and says nothing, and the figures'
// line "name median min max" in ms.
#include "navigation/reader.h"
#include "platform/web/pagescheme.h"
#include "ui/ui.h"
#include "waituntil.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace nurivox::bench {

inline QString demoFolder()
{
    return QString::fromLocal8Bit(qgetenv("NURIVOX_DEMO"));
}

inline bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    return waitUntil(done, timeoutMs);
}

inline QVariant js(QWebEnginePage* page, const QString& script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    waitFor([&] { return done; }, 10000);
    return result;
}

// The page's first contentful paint, in ms since the epoch; 0 when none yet.
inline double firstPaint(QWebEnginePage* page)
{
    return js(page,
        QStringLiteral(
            "(function(){var p=performance.getEntriesByType('paint').filter(function(e){return e.name==='first-contentful-paint';});"
            "return p.length?performance.timeOrigin+p[0].startTime:0;})()"))
        .toDouble();
}

// The longest gap between two ticks of a 5 ms timer while it runs.
class StallProbe {
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        const qint64 now = m_clock.nsecsElapsed();
        return std::max(m_longest, now - m_last) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// A screen for the window that answers every question with OK and says nothing.
class QuietScreen : public Ui {
public:
    explicit QuietScreen(window::MainWindow& window) : m_window(window) { }
    Answer ShowMessage(const QString&, const QString&, MessageStyle) override { return Answer::Ok; }
    void SetLabelCaption(const QString& caption) override { m_window.SetLabelCaption(caption); }
    void SetBusy(bool busy) override { m_window.SetBusy(busy); }
    bool ShowsPageStarts() const override { return true; }
    void ShowResultPageStart(const QString& start) override { m_window.ShowResultPageStart(start); }
    void ShowResultPage(const QString& path) override { m_window.ShowResultPage(path); }
    void ResultPageWithdrawn() override { m_window.ResultPageWithdrawn(); }
    void ShowControlPage(const QString& path) override { m_window.ShowControlPage(path); }
    void ShowListPages(const QString& folder) override { m_window.ShowListPages(folder); }
    void ShowVoiceMenu(const VoiceMenu& menu) override { m_window.ShowVoiceMenu(menu); }
    void ResetList(View view, const QString& id) override { m_window.ResetList(view, id); }
    QString Play(const QString&, double) override { return {}; }
    std::optional<QString> ChooseFolder(const QString&) override { return std::nullopt; }
    void SetSearchBoxText(const QString&) override { }
    void SetClipboardText(const QString&) override { }
    void ReportFailure(const QString& message) override { std::fprintf(stderr, "failure: %s\n", qPrintable(message)); }

private:
    window::MainWindow& m_window;
};

inline void print(const char* name, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::printf("%s %.1f %.1f %.1f\n", name, median, values.front(), values.back());
    std::fflush(stdout);
}

// The engine as the reader sets it up without a GPU, before the application is made.
inline void prepareEngine()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    web::RegisterPageScheme();
    web::ChooseRendering();
}

// Whether NURIVOX_DEMO names the demo folder; says so when it does not.
inline bool demoGiven()
{
    if (!demoFolder().isEmpty())
        return true;
    std::fprintf(stderr, "set NURIVOX_DEMO to a demo program folder\n");
    return false;
}

// NURIVOX_BENCH_RUNS, 5 unless set.
inline int benchRuns()
{
    return qEnvironmentVariableIntValue("NURIVOX_BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("NURIVOX_BENCH_RUNS") : 5;
}

} // namespace nurivox::bench
