/*
 * Builds a program folder into its own temporary folder when constructed, running the builder on a
 * fixture SQL script found under NURIVOX_FIXTURES. The accessors then read and write files by name
 * inside that folder, and the folder is deleted together with the object.
 */
#pragma once

#include "programfolder.h" // the builder's
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A program folder built from a fixture script in a temporary folder.
class TestFolder {
public:
    explicit TestFolder(const QString& fixture = QStringLiteral("mini.sql"))
    {
        nurivox::tools::BuildOptions options;
        options.outDir = m_dir.path();
        options.contentSql = QStringLiteral(NURIVOX_FIXTURES "/") + fixture;
        nurivox::tools::buildProgramFolder(options);
    }

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        // Gives an empty array when the file cannot be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const QString& name, const QByteArray& content) const
    {
        QFile f(file(name));
        // Replaces the whole file. If it cannot be opened, nothing is written and no error is
        // raised.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(content);
    }

private:
    QTemporaryDir m_dir;
};
