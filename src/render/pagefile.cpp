#include "pagefile.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace nurivox {

QString PageFilePath(const AppState& state, const QString& content, const QString& name)
{
    const QString path = state.AppFolder + QDir::separator() + name;
    QByteArray bytes;
    bytes.reserve(2 + content.size() * 2);
    bytes.append("\xFF\xFE", 2);
    for (QChar c : content) {
        const char16_t u = c.unicode();
        bytes.append(static_cast<char>(u & 0xFF));
        bytes.append(static_cast<char>(u >> 8));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("cannot write the page %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()).toStdString());
    return path;
}

} // namespace nurivox
