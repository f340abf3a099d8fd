// nurivox-cli: runs the reader's start-up and commands without windows.
#include "cliui.h"
#include "readeroptions.h"

#include "download/reciterdownload.h"
#include "navigation/reader.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "render/pagefile.h"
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

int menuIndex(const QString& text)
{
    bool ok = false;
    const int index = text.toInt(&ok);
    if (!ok)
        throw nurivox::Error(nurivox::Error::Kind::BadCommand, QStringLiteral("the Voice menu index %1 is not a number").arg(text));
    return index;
}

nurivox::View sourceView(const QString& address)
{
    return address.contains(QLatin1String("_Control.htm")) ? nurivox::View::Control : nurivox::View::Search;
}

// download:RECITER:RANGE: the reciter's files of the range fetched to their
// end, each whole file one line, then the reciter made a voice.
void download(nurivox::Reader& reader, const ReaderOptions& options, const QString& what)
{
    using namespace nurivox::download;
    QObject owner; // the download goes with the step
    std::exception_ptr failure;
    ReciterDownload* job = nurivox::StartVoiceDownload(reader.voices(), CatalogueFileOf(reader.options().AppFolder, options.reciters),
        what.section(u':', 0, 0), what.section(u':', 1), &owner, [&failure](const std::function<void()>& addVoice) {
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

    using nurivox::CliUi;
    nurivox::Reader reader;
    CliUi ui(options.answer == QLatin1String("yes") ? CliUi::Answer::Yes : CliUi::Answer::No, options.choices);
    // Every command has finished when its step returns: the work runs here.
    nurivox::InlineTaskRunner runner;
    try {
        reader.Start(options.folder);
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
            "nurivox-cli step",
            [&] {
                // A prefixed step is known by its prefix first: "dblclick:a__b" selects text.
                if (step == QLatin1String("esc")) {
                    // Esc stops what is running; between commands nothing is.
                    reader.RequestStop();
                } else if (step.startsWith(QLatin1String("esc-during:"))) {
                    // Esc pressed while the page of the address is being made,
                    // when it has its first row.
                    const QString address = step.mid(11);
                    reader.SetFirstRowHook([&reader] { reader.RequestStop(); });
                    reader.BeforeNavigate(sourceView(address), address);
                    reader.SetFirstRowHook({});
                } else if (step.startsWith(QLatin1String("right-click:"))) {
                    // Without an ayah table of that id the click lands on the
                    // page's body, outside every ayah, and does nothing.
                    if (reader.PageHasAyahTable(step.mid(12)))
                        reader.ResultPageContextMenu(step.mid(12));
                } else if (step.startsWith(QLatin1String("dblclick:"))) {
                    const QString text = step.mid(9);
                    // Text that is not on the page cannot be selected; an empty
                    // text is a double-click that selects nothing.
                    if (!text.isEmpty()
                        && !nurivox::PageFileShowsText(QDir(reader.options().AppFolder).filePath(QStringLiteral("Main.htm")), text))
                        throw nurivox::Error(nurivox::Error::Kind::BadCommand, nurivox::TextNotOnPageMessage(text));
                    reader.DoubleClickOnPage(text);
                } else if (step.startsWith(QLatin1String("voice-menu:"))) {
                    reader.VoiceMenuClicked(menuIndex(step.mid(11)));
                } else if (step.startsWith(QLatin1String("download:"))) {
                    download(reader, options, step.mid(9));
                } else if (nurivox::PerformReaderStep(reader, step)) {
                    // done by the reader
                } else if (step.contains(QLatin1String("__"))) {
                    reader.BeforeNavigate(sourceView(step), step);
                } else {
                    throw nurivox::Error(nurivox::Error::Kind::BadCommand, QStringLiteral("the step %1 is not known").arg(step));
                }
            },
            [&ui](const QString& message) { ui.ReportFailure(message); });
    }
    return 0;
}
