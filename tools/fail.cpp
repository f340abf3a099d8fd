/*
 * Reads a whole file, or fails through fail() naming its native path and the open error.
 */
#include "fail.h"

#include <QDir>
#include <QFile>

namespace nurivox::tools {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    return f.readAll();
}

} // namespace nurivox::tools
