#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// A copy of the demo program folder for one test: the database, settings,
// workgroup file and list pages. The voices' folders stay where they are,
// since the database names them by absolute path.
class ProgramCopy {
public:
    ProgramCopy()
    {
        const QDir source(QStringLiteral(NURIVOX_DEMO_DIR));
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = source.relativeFilePath(file);
            if (relative.startsWith(QLatin1String("media/")))
                continue;
            const QString target = m_dir.filePath(relative);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
