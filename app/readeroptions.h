#pragma once

#include <QString>
#include <QStringList>

// The command line of the reader and of nurivox-cli, which share their steps.
struct ReaderOptions {
    QString folder;
    bool steps = false; // the window: perform the steps, then close
    QString answer = QStringLiteral("no");
    QStringList choices;
    QStringList stepList;
    QString reciters; // the reciter catalogue; empty: the program folder's Reciters.json
};

// Parses args; --help and --version print and exit 0, a usage error prints
// "error: ..." and the usage on stderr and exits 2. window: the reader's
// window, whose steps need --steps.
ReaderOptions ParseReaderOptions(const QStringList& args, bool window);
