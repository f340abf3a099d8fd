// nurivox: the reader's window.
#include "readeroptions.h"

#include "navigation/reader.h"
#include "platform/error/log.h"
#include "platform/web/pagescheme.h"
#include "startup/folderlock.h"
#include "ui/eventlines.h"
#include "window/language.h"
#include "window/mainwindow.h"
#include "window/plaintext.h"
#include "window/scriptedui.h"
#include "window/splash.h"
#include "window/steprunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// A start-up that fails shows one message and ends the program before any window.
// A screen reader reads the pages through the browser engine's accessibility
// tree, which the engine builds only when told to at its start; built for
// every page without one, it would only slow the largest pages down.
bool screenReaderOn()
{
    if (qEnvironmentVariableIntValue("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != 0)
        return true;
    QDBusInterface status(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QDBusConnection::sessionBus());
    if (!status.isValid())
        return false;
    status.setTimeout(500);
    const QDBusReply<QDBusVariant> reply
        = status.call(QStringLiteral("Get"), QStringLiteral("org.a11y.Status"), QStringLiteral("ScreenReaderEnabled"));
    return reply.isValid() && reply.value().variant().toBool();
}

int startupFailed(const QString& message, bool scripted)
{
    std::fprintf(stderr, "error: %s\n", qPrintable(nurivox::EscapedEventText(message)));
    QMessageBox box(QMessageBox::Critical, QStringLiteral(".:: Nurivox ::."), QStringLiteral("Nurivox cannot start:\n\n%1").arg(message),
        QMessageBox::Ok);
    nurivox::window::plainBox(&box);
    if (scripted)
        QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    box.exec();
    return 2;
}

// The command line is read before any display is opened: help, version
// and usage errors need none.
ReaderOptions readOptions(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nurivox"));
    ReaderOptions options = ParseReaderOptions(core.arguments(), true);
    if (screenReaderOn()) {
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--force-renderer-accessibility"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --force-renderer-accessibility").trimmed());
    }
    return options;
}

// False when another program (a window, nurivox-cli, nurivox-builddb) writes
// the folder still after a moment's wait; a lock no running program held is
// cleared, and the one line its note makes says so.
bool takeFolder(nurivox::FolderLock& lock)
{
    switch (lock.TakeWithin(nurivox::FolderLockWait())) {
    case nurivox::FolderLock::Outcome::Held:
        return false;
    case nurivox::FolderLock::Outcome::TakenOver:
        std::fprintf(stderr, "nurivox: %s\n", qPrintable(nurivox::EscapedEventText(lock.note())));
        break;
    case nurivox::FolderLock::Outcome::Taken:
    case nurivox::FolderLock::Outcome::Unavailable:
        break;
    }
    return true;
}

// The browser engine refuses to run as root with its sandbox, and says so in a
// crash dump; the reader says it in words, and runs as root only when told to.
bool rootWithSandbox()
{
    return geteuid() == 0 && qgetenv("QTWEBENGINE_DISABLE_SANDBOX") != "1"
        && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ').contains(QLatin1String("--no-sandbox"));
}

// The window's language: asked for, else chosen in its menu before, else the desktop's.
QString useLanguage(const ReaderOptions& options, nurivox::Reader& reader)
{
    const QString language = nurivox::window::ChooseLanguage(
        options.language, reader.preferences().KeptValue(QStringLiteral("language")).value_or(QString()), QLocale::system());
    nurivox::window::UseLanguage(language);
    return language;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ReaderOptions options = readOptions(argc, argv);
    // Asked for by name, the engine's own switch does it; it reads it as it starts.
    if (options.noSandbox)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    nurivox::web::RegisterPageScheme();
    nurivox::web::ChooseRendering();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nurivox"));
    // The desktop ties the window to the menu entry (its name and icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nurivox.Nurivox"));
    if (rootWithSandbox())
        return startupFailed(QStringLiteral("Nurivox is running as root (the system's administrator), and the browser engine that draws "
                                            "its pages will not run as root with its sandbox. Start Nurivox as an ordinary user, or "
                                            "as root with --no-sandbox."),
            options.steps);
    try {
        const QString note = ResolveProgramFolder(options);
        if (!note.isEmpty())
            std::fprintf(stderr, "nurivox: %s\n", qPrintable(nurivox::EscapedEventText(note)));
    } catch (...) {
        return startupFailed(nurivox::describeCurrentException(), options.steps);
    }

    // One writer per program folder. A folder where no lock can be made is
    // left to the start-up's own check, which names it.
    nurivox::FolderLock lock(options.folder);
    if (!takeFolder(lock))
        return startupFailed(
            QStringLiteral("Nurivox is already running on the program folder %1").arg(QDir::toNativeSeparators(options.folder)),
            options.steps);

    nurivox::Reader reader;
    // A person's reading is kept from their first page on; a scripted run keeps
    // it only in a folder that already has a user store.
    reader.SetMayMakeUserStore(!options.steps);
    reader.memorisation().SetToday(options.today);
    try {
        reader.Start(options.folder);
    } catch (...) {
        return startupFailed(nurivox::describeCurrentException(), options.steps);
    }

    const QString language = useLanguage(options, reader);

    nurivox::window::InitResources();
    // Closed, the splash is gone, its pictures and labels with it: a screen reader finds none of them later.
    QPointer<nurivox::window::Splash> splash = new nurivox::window::Splash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    splash->repaint();

    // A scripted run talks to the window through a decorator that answers
    // the dialogs and prints every event; it outlives the window, which lets
    // the reader go of it when it closes.
    std::unique_ptr<nurivox::window::ScriptedUi> scripted;
    nurivox::window::MainWindow window(reader);
    window.setReciterCatalogue(options.reciters);
    window.setLanguage(language);
    if (options.steps)
        scripted = std::make_unique<nurivox::window::ScriptedUi>(
            window, options.answer == QLatin1String("yes") ? nurivox::Ui::Answer::Yes : nurivox::Ui::Answer::No, options.choices, true);
    nurivox::Ui& screen = scripted ? static_cast<nurivox::Ui&>(*scripted) : static_cast<nurivox::Ui&>(window);
    nurivox::window::StepRunner runner(window, screen, options.stepList);
    QObject::connect(&window, &nurivox::window::MainWindow::firstPageShown, &window, [&] {
        if (splash)
            splash->close();
        window.show();
        if (options.steps)
            runner.start();
    });
    QObject::connect(&runner, &nurivox::window::StepRunner::finished, &app, [&] { window.close(); });
    try {
        window.setUp(screen);
    } catch (...) {
        if (splash)
            splash->close();
        return startupFailed(nurivox::describeCurrentException(), options.steps);
    }
    return app.exec();
}
