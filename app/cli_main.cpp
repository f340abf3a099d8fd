// nurivox-cli: runs the reader's start-up and commands without windows.
#include "cliui.h"

#include "navigation/navigation.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "startup/startup.h"
#include "voice/playback.h"
#include "voice/voicemenu.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

constexpr auto Usage = "usage: nurivox-cli [--folder DIR] [--answer yes|no] [--choose PATH|CANCEL]... [STEP]...";

struct CliOptions {
    QString folder;
    QString answer = QStringLiteral("no");
    QStringList choices;
    QStringList steps;
};

[[noreturn]] void usageError(const QString& message)
{
    std::fprintf(stderr, "error: %s; %s\n", qPrintable(message), Usage);
    std::exit(2);
}

CliOptions parseArguments(const QStringList& args)
{
    CliOptions options;
    options.folder = QCoreApplication::applicationDirPath();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto next = [&]() -> QString {
            if (i + 1 >= args.size())
                usageError(QStringLiteral("%1 needs a value").arg(a));
            return args[++i];
        };
        if (a == QLatin1String("--folder")) {
            options.folder = next();
        } else if (a == QLatin1String("--answer")) {
            options.answer = next();
            if (options.answer != QLatin1String("yes") && options.answer != QLatin1String("no"))
                usageError(QStringLiteral("--answer takes yes or no, not %1").arg(options.answer));
        } else if (a == QLatin1String("--choose")) {
            options.choices << next();
        } else if (a.startsWith(QLatin1String("--"))) {
            usageError(QStringLiteral("unknown option %1").arg(a));
        } else {
            options.steps << a;
        }
    }
    return options;
}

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
    const CliOptions options = parseArguments(app.arguments());

    using nurivox::CliUi;
    nurivox::AppState state;
    CliUi ui(options.answer == QLatin1String("yes") ? CliUi::Answer::Yes : CliUi::Answer::No, options.choices);
    try {
        nurivox::Main(state, options.folder);
        nurivox::LoadReader(state, ui);
    } catch (...) {
        std::fprintf(stderr, "error: %s\n", qPrintable(CliUi::escaped(nurivox::describeCurrentException())));
        return 2;
    }
    for (const QString& step : options.steps) {
        // Each step is one event of the reader's loop: what it lets through is
        // printed and the run goes on with the next step.
        nurivox::catchAtEdge(
            "nurivox-cli step",
            [&] {
                if (step.contains(QLatin1String("__")))
                    nurivox::BeforeNavigate(
                        state, ui, step.contains(QLatin1String("_Control.htm")) ? nurivox::View::Control : nurivox::View::Search, step);
                else if (step == QLatin1String("esc"))
                    state.CancelFlag = -1;
                else if (step.startsWith(QLatin1String("right-click:")))
                    nurivox::ResultPageContextMenu(state, ui, step.mid(12));
                else if (step.startsWith(QLatin1String("dblclick:")))
                    nurivox::ResultPageDoubleClick(ui, step.mid(9));
                else if (step.startsWith(QLatin1String("voice-menu:")))
                    nurivox::MnuDPVoice_Click(state, ui, menuIndex(step.mid(11)));
                else
                    throw nurivox::Error(nurivox::Error::Kind::BadCommand, QStringLiteral("the step %1 is not known").arg(step));
            },
            [](const QString& message) { CliUi::event(QStringLiteral("error"), message); });
    }
    return 0;
}
