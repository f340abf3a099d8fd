#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// A copy of the demo program folder for one test: the database, settings,
// workgroup file and list pages; its media folder is a link to the demo's,
// which the sample voices name relative to the program folder.
class ProgramCopy {
public:
    // inner: the copy lies in a folder of that name inside the temporary one,
    // for tests of what a folder's name may hold.
    explicit ProgramCopy(const QString& inner = QString()) : m_path(inner.isEmpty() ? m_dir.path() : m_dir.filePath(inner))
    {
        const QDir source(QStringLiteral(NURIVOX_DEMO_DIR));
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = source.relativeFilePath(file);
            if (relative.startsWith(QLatin1String("media/")))
                continue; // linked below
            const QString target = QDir(m_path).filePath(relative);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
        QFile::link(source.filePath(QStringLiteral("media")), QDir(m_path).filePath(QStringLiteral("media")));
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
