#pragma once

#include <QObject>
#include <QStringList>

#include "ui/ui.h"

#include <functional>

class QTimer;
class QVariant;

namespace nurivox::web {
class WebView;
}

namespace nurivox {
struct Step;
}

namespace nurivox::window {

class MainWindow;

// Performs the steps of nurivox-cli through the real window, as a person
// would, each once the one before has finished, then closes the window.
class StepRunner : public QObject {
    Q_OBJECT
public:
    // Failures of a step go to screen (the scripted window).
    StepRunner(MainWindow& window, Ui& screen, QStringList steps, QObject* parent = nullptr);
    void start();

signals:
    void finished();

private:
    void next();
    void perform(const QString& text);
    void doubleClick(const QString& text, int handledBefore);
    void where(int handledBefore);
    // Waits while an order recites (or waits for its page), up to a step's time.
    void untilRecited();
    void performWindowStep(const Step& step);
    void takePicture(const Step& step);
    void downloadPicture(const QString& file, const QString& range);
    void dialogPicture(const Step& step);
    // A real click on a word of the page's Arabic row ("SURAH:AYAH:N"); its study's line once the panel shows it.
    void wordClick(const QString& argument);
    void waitForHandling(int handledBefore);
    // Runs script in the view's page and hands its answer to then, later, on the event loop.
    void ask(web::WebView& view, const QString& script, const std::function<void(const QVariant&)>& then);
    void navigateWhenReady(web::WebView* view, const QString& address, int attemptsLeft);
    void poll();
    void pressEsc();

    MainWindow& m_window;
    Ui& m_screen;
    QStringList m_steps;
    QTimer* m_timer;
    int m_waitFor = -1; // handled-event count that ends the current step
    int m_pollsLeft = 0;
};

} // namespace nurivox::window
