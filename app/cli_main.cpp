// nurivox-cli: runs the reader's start-up and commands without windows.
#include "cliui.h"
#include "readeroptions.h"

#include "download/downloader.h"
#include "download/downloadrange.h"
#include "download/reciters.h"
#include "navigation/reader.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "render/pagefile.h"
#include "ui/eventlines.h"
#include "ui/taskrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <cstdio>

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
    const QString id = what.section(u':', 0, 0);
    const QString range = what.section(u':', 1);
    const QString catalogueFile
        = options.reciters.isEmpty() ? QDir(reader.options().AppFolder).filePath(QStringLiteral("Reciters.json")) : options.reciters;
    const Reciter reciter = ReciterById(ReadReciterCatalogue(catalogueFile), id);
    const QString folder = ReciterFolder(reader.options().AppFolder, reciter.id);
    QList<FileJob> jobs;
    for (const auto& [surah, ayah] : AyahsOfRange(range, *reader.catalogue().MainConnection)) {
        const QString path = QDir(folder).filePath(reciter.fileName(surah, ayah));
        if (jobs.isEmpty() || jobs.last().path != path) // one file per surah: its surah once
            jobs.append({reciter.url(surah, ayah), path});
    }
    DownloadOptions settings;
    settings.expectedFileSize = ExpectedFileSize(reciter);
    Downloader downloader(jobs, settings);
    QEventLoop loop;
    QObject::connect(&downloader, &Downloader::fileDone, [&](int done, int total) {
        nurivox::PrintEvent(QStringLiteral("download"), QStringLiteral("%1 %2/%3").arg(reciter.id).arg(done).arg(total));
    });
    QObject::connect(&downloader, &Downloader::finished, &loop, [&](int done, int missing) {
        nurivox::PrintEvent(
            QStringLiteral("download"), QStringLiteral("%1 finished %2 files, %3 missing").arg(reciter.id).arg(done).arg(missing));
        loop.quit();
    });
    QObject::connect(&downloader, &Downloader::failed, &loop, [&](const QString& reason) {
        nurivox::PrintEvent(QStringLiteral("download"), QStringLiteral("%1 failed: %2").arg(reciter.id, reason));
        loop.quit();
    });
    QTimer::singleShot(0, &downloader, &Downloader::start);
    loop.exec();
    // What came is a voice at once; more of the same reciter adds to it.
    if (downloader.done() > 0)
        reader.AddRecitationVoice(VoiceName(reciter), folder, [&reciter](int surah, int ayah) { return reciter.fileName(surah, ayah); });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nurivox-cli"));
    const ReaderOptions options = ParseReaderOptions(app.arguments(), false);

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
                    reader.ResultPageDoubleClick(text);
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
