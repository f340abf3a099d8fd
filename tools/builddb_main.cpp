// nurivox-builddb: makes a program folder (DIC.DAT, settings, workgroup file).
#include "fail.h"
#include "programfolder.h"

#include "platform/error/log.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using nurivox::tools::BuildOptions;
using nurivox::tools::fail;

namespace {

constexpr auto Usage = "usage: nurivox-builddb --out DIR [--content FILE.sql | --npm DIR] [--corpus DIR] [--settings FILE] [--voices]";

BuildOptions parseArguments(const QStringList& args)
{
    BuildOptions options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto next = [&]() -> QString {
            if (i + 1 >= args.size())
                fail(QStringLiteral("%1 needs a value; %2").arg(a, QLatin1String(Usage)));
            return args[++i];
        };
        if (a == QLatin1String("--out"))
            options.outDir = next();
        else if (a == QLatin1String("--content"))
            options.contentSql = next();
        else if (a == QLatin1String("--npm"))
            options.npmDir = next();
        else if (a == QLatin1String("--corpus"))
            options.corpusDir = next();
        else if (a == QLatin1String("--settings"))
            options.settingsFile = next();
        else if (a == QLatin1String("--voices"))
            options.voices = true;
        else
            fail(QStringLiteral("unknown argument %1; %2").arg(a, QLatin1String(Usage)));
    }
    if (options.outDir.isEmpty())
        fail(QStringLiteral("--out is required; %1").arg(QLatin1String(Usage)));
    if (!options.contentSql.isEmpty() && !options.npmDir.isEmpty())
        fail(QStringLiteral("--content and --npm exclude each other; %1").arg(QLatin1String(Usage)));
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    try {
        nurivox::tools::buildProgramFolder(parseArguments(app.arguments()));
    } catch (...) {
        std::fprintf(stderr, "nurivox-builddb: %s\n", qPrintable(nurivox::describeCurrentException()));
        return 1;
    }
    return 0;
}
