#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The command line of the reader and of nurivox-cli, which share their steps.
struct ReaderOptions {
    QString folder;
    bool folderGiven = false; // --folder; else the executable's folder or the user's own
    bool steps = false; // the window: perform the steps, then close
    QString language; // the window: en, ar or ur for this run; empty: the kept or the desktop's
    bool noSandbox = false; // the window: the browser engine without its sandbox (what root needs)
    QString answer = QStringLiteral("no");
    QStringList choices;
    QStringList stepList;
    QString reciters; // the reciter catalogue; empty: the program folder's Reciters.json
    QDate today; // --today: the day the run takes as today (the memorisation's clock); none: the real date
};

// Parses args; --help and --version print and exit 0, a usage error prints
// "error: ..." and the usage on stderr and exits 2. window: the reader's
// window, whose steps need --steps.
ReaderOptions ParseReaderOptions(const QStringList& args, bool window);

// Without --folder: the executable's folder when it is a program folder, else
// (an installed reader) the user's own folder, made or brought up to date.
// Returns a line worth telling on stderr, or an empty text; throws Error when
// no folder can be made.
QString ResolveProgramFolder(ReaderOptions& options);
