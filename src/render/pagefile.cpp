#include "pagefile.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>

#include "platform/error/error.h"

namespace nurivox {

QString PageFilePath(const AppState& state, const QString& content, const QString& name)
{
    const QString path = state.AppFolder + QDir::separator() + name;
    QByteArray bytes("\xFF\xFE", 2);
    bytes.resize(2 + content.size() * 2);
    qToLittleEndian<char16_t>(content.utf16(), content.size(), bytes.data() + 2);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(
            Error::Kind::File, QStringLiteral("cannot write the page %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return path;
}

} // namespace nurivox
