#include "pagefile.h"

#include <QDir>
#include <QSaveFile>
#include <QSysInfo>
#include <QtEndian>

#include "platform/error/error.h"

namespace nurivox {

QString PageFilePath(const AppState& state, const QString& content, const QString& name)
{
    const QString path = state.AppFolder + QDir::separator() + name;
    // UTF-16LE with its byte order mark. On a little-endian machine the
    // string's own storage is written, since a long page runs to megabytes.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && file.write("\xFF\xFE", 2) == 2;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        const qint64 size = content.size() * qint64(sizeof(char16_t));
        written = written && file.write(reinterpret_cast<const char*>(content.utf16()), size) == size;
    } else {
        QByteArray bytes(content.size() * qsizetype(sizeof(char16_t)), Qt::Uninitialized);
        qToLittleEndian<char16_t>(content.utf16(), content.size(), bytes.data());
        written = written && file.write(bytes) == bytes.size();
    }
    if (!written || !file.commit())
        throw Error(
            Error::Kind::File, QStringLiteral("cannot write the page %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return path;
}

} // namespace nurivox
