// nurivox-cli: runs the reader's start-up and commands without windows.
#include "cliui.h"
#include "readeroptions.h"

#include "navigation/navigation.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "startup/startup.h"
#include "ui/eventlines.h"
#include "voice/playback.h"
#include "voice/voicemenu.h"

#include <QCoreApplication>
#include <QStringList>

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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nurivox-cli"));
    const ReaderOptions options = ParseReaderOptions(app.arguments(), false);

    using nurivox::CliUi;
    nurivox::AppState state;
    CliUi ui(options.answer == QLatin1String("yes") ? CliUi::Answer::Yes : CliUi::Answer::No, options.choices);
    try {
        nurivox::Main(state, options.folder);
        nurivox::LoadReader(state, ui);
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
                if (step == QLatin1String("esc"))
                    state.CancelFlag = -1;
                else if (step.startsWith(QLatin1String("right-click:")))
                    nurivox::ResultPageContextMenu(state, ui, step.mid(12));
                else if (step.startsWith(QLatin1String("dblclick:")))
                    nurivox::ResultPageDoubleClick(ui, step.mid(9));
                else if (step.startsWith(QLatin1String("voice-menu:")))
                    nurivox::MnuDPVoice_Click(state, ui, menuIndex(step.mid(11)));
                else if (step.contains(QLatin1String("__")))
                    nurivox::BeforeNavigate(
                        state, ui, step.contains(QLatin1String("_Control.htm")) ? nurivox::View::Control : nurivox::View::Search, step);
                else
                    throw nurivox::Error(nurivox::Error::Kind::BadCommand, QStringLiteral("the step %1 is not known").arg(step));
            },
            [](const QString& message) { nurivox::PrintEvent(QStringLiteral("error"), message); });
    }
    return 0;
}
