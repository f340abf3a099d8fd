#include "switchover.h"

#include "credentials.h"
#include "schema.h"

#include "platform/error/error.h"
#include "platform/file/replacingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nurivox {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Moves path + ".pending" over path when it is there; moving is idempotent,
// so a switch-over stopped between two moves is finished by doing them all.
void takePlace(const QString& path, const QString& step, const std::function<void(const QString&)>& beforeStep)
{
    const QString pending = path + QLatin1String(PendingSuffix);
    if (!QFileInfo(pending).isFile())
        return;
    if (beforeStep)
        beforeStep(step);
    if (const QString reason = file::PutInPlace(pending, path); !reason.isEmpty())
        throw Error(Error::Kind::File,
            QStringLiteral("cannot finish the refresh of the program folder: %1 cannot replace %2: %3")
                .arg(native(pending), native(path), reason));
}

} // namespace

bool FinishSwitchOver(const QString& programFolder, bool outsideToo, const std::function<void(const QString&)>& beforeStep)
{
    const QDir folder(programFolder);
    const QString marker = folder.filePath(QLatin1String(SwitchOverMarker));
    if (!QFileInfo(marker).isFile())
        return false;
    const QString settingsPath = folder.filePath(QLatin1String(schema::SettingsFileName));
    takePlace(folder.filePath(QLatin1String(schema::DatabaseFileName)), QStringLiteral("finish database"), beforeStep);
    takePlace(settingsPath, QStringLiteral("finish settings"), beforeStep);
    // The settings in place now are the new ones: they say where the workgroup file goes.
    const QString workgroup = workgroupFilePath(readDatabaseSettings(settingsPath), programFolder);
    const QString inFolder = folder.relativeFilePath(workgroup);
    const bool inside = !inFolder.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(inFolder);
    if (inside || outsideToo)
        takePlace(workgroup, QStringLiteral("finish workgroup"), beforeStep);
    else if (QFileInfo(workgroup + QLatin1String(PendingSuffix)).exists())
        // Files outside the folder are moved by the builder only.
        throw Error(Error::Kind::File,
            QStringLiteral("the refresh of the program folder %1 stopped before the workgroup file %2 was in place; run nurivox-builddb "
                           "on the folder again")
                .arg(native(programFolder), native(workgroup)));
    if (beforeStep)
        beforeStep(QStringLiteral("finish marker"));
    if (!QFile::remove(marker))
        throw Error(
            Error::Kind::File, QStringLiteral("cannot finish the refresh of the program folder: %1 cannot be removed").arg(native(marker)));
    return true;
}

} // namespace nurivox
