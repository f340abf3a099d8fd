#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// Runs nurivox-cli with args, expects it to end with 0, returns its stdout.
inline QByteArray runCli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NURIVOX_CLI), args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return p.readAllStandardOutput();
}
