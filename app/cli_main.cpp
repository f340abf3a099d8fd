// nurivox-cli: runs the reader's start-up and commands without windows.
#include "cliui.h"
#include "readeroptions.h"

#include "command/step.h"
#include "download/reciterdownload.h"
#include "navigation/reader.h"
#include "navigation/readersteps.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "render/pagefile.h"
#include "startup/folderlock.h"
#include "ui/eventlines.h"
#include "ui/taskrunner.h"
#include "voices/voicedownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <functional>

namespace {

// download:RECITER:RANGE: the reciter's files of the range fetched to their
// end, each whole file one line, then the reciter made a voice.
void download(nurivox::Reader& reader, const ReaderOptions& options, const QString& reciter, const QString& range)
{
    using namespace nurivox::download;
    QObject owner; // the download goes with the step
    std::exception_ptr failure;
    ReciterDownload* job = nurivox::StartVoiceDownload(reader.voices(), CatalogueFileOf(reader.options().AppFolder, options.reciters),
        reciter, range, &owner, [&failure](const std::function<void()>& addVoice) {
            // What the voice's adding throws is the step's, once the loop is left.
            try {
                addVoice();
            } catch (...) {
                failure = std::current_exception();
            }
        });
    QEventLoop loop;
    QObject::connect(job, &ReciterDownload::line, [](const QString& text) { nurivox::PrintEvent(QStringLiteral("download"), text); });
    QObject::connect(job, &ReciterDownload::ended, &loop, &QEventLoop::quit);
    loop.exec();
    if (failure)
        std::rethrow_exception(failure);
}

// One step, as the reader would hear it from the window.
void performStep(nurivox::Reader& reader, const ReaderOptions& options, const nurivox::Step& step)
{
    using nurivox::StepKind;
    switch (step.kind) {
    case StepKind::Esc:
        // Esc stops what is running; between commands nothing is.
        reader.RequestStop();
        break;
    case StepKind::EscDuring:
        // Esc pressed while the page of the address is being made, when it
        // has its first row.
        reader.SetFirstRowHook([&reader] { reader.RequestStop(); });
        reader.BeforeNavigate(nurivox::SourceViewOf(step), step.argument);
        reader.SetFirstRowHook({});
        break;
    case StepKind::RightClick:
        // Without an ayah table of that id the click lands on the page's
        // body, outside every ayah, and does nothing.
        if (reader.PageHasAyahTable(step.argument))
            reader.ResultPageContextMenu(step.argument);
        break;
    case StepKind::DoubleClick:
        // Text that is not on the page cannot be selected; an empty text is a
        // double-click that selects nothing.
        if (!step.argument.isEmpty()
            && !nurivox::PageFileShowsText(QDir(reader.options().AppFolder).filePath(QStringLiteral("Main.htm")), step.argument))
            throw nurivox::Error(nurivox::Error::Kind::BadCommand, nurivox::TextNotOnPageMessage(step.argument));
        reader.DoubleClickOnPage(step.argument);
        break;
    case StepKind::VoiceMenu:
        reader.VoiceMenuClicked(step.index);
        break;
    case StepKind::Download:
        download(reader, options, step.reciter, step.range);
        break;
    case StepKind::Address:
        reader.BeforeNavigate(nurivox::SourceViewOf(step), step.argument);
        break;
    default:
        // The rest are the reader's own (nurivox-cli decodes none of the window's).
        nurivox::PerformReaderStep(reader, step);
        break;
    }
}

// False, said on stderr, when another program writes the folder; a lock no
// running program held is cleared with one line that says so. A folder where
// no lock can be made is left to the start-up's own check, which names it.
bool takeFolder(nurivox::FolderLock& lock, const QString& folder)
{
    switch (lock.TakeWithin(nurivox::FolderLockWait())) {
    case nurivox::FolderLock::Outcome::Held:
        std::fprintf(stderr, "error: %s\n", qPrintable(nurivox::EscapedEventText(nurivox::FolderInUseMessage(folder))));
        return false;
    case nurivox::FolderLock::Outcome::TakenOver:
        std::fprintf(stderr, "nurivox-cli: %s\n", qPrintable(nurivox::EscapedEventText(lock.note())));
        break;
    case nurivox::FolderLock::Outcome::Taken:
    case nurivox::FolderLock::Outcome::Unavailable:
        break;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nurivox-cli"));
    ReaderOptions options = ParseReaderOptions(app.arguments(), false);
    try {
        const QString note = ResolveProgramFolder(options);
        if (!note.isEmpty())
            std::fprintf(stderr, "nurivox-cli: %s\n", qPrintable(nurivox::EscapedEventText(note)));
    } catch (...) {
        std::fprintf(stderr, "error: %s\n", qPrintable(nurivox::EscapedEventText(nurivox::describeCurrentException())));
        return 2;
    }

    // The run writes the folder's pages and files from its start to its end: it
    // holds the folder's lock as long, and a second writer waits for it, then is refused.
    nurivox::FolderLock lock(options.folder);
    if (!takeFolder(lock, options.folder))
        return 2;

    using nurivox::CliUi;
    nurivox::Reader reader;
    CliUi ui(options.answer == QLatin1String("yes") ? CliUi::Answer::Yes : CliUi::Answer::No, options.choices);
    // Every command has finished when its step returns: the work runs here.
    nurivox::InlineTaskRunner runner;
    try {
        reader.Start(options.folder);
        reader.memorisation().SetToday(options.today);
        reader.Attach(ui, runner, runner);
        reader.LoadReader();
    } catch (...) {
        std::fprintf(stderr, "error: %s\n", qPrintable(nurivox::EscapedEventText(nurivox::describeCurrentException())));
        return 2;
    }
    for (const QString& step : options.stepList) {
        // Each step is one event of the reader's loop: what it lets through is
        // printed and the run goes on with the next step.
        nurivox::catchAtEdge(
            "nurivox-cli step", [&] { performStep(reader, options, nurivox::DecodeStep(step, nurivox::StepFrontEnd::Cli)); },
            [&ui](const QString& message) { ui.ReportFailure(message); });
    }
    return 0;
}
