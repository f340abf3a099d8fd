#include "pagefile.h"

#include <QDir>
#include <QSaveFile>
#include <QSysInfo>
#include <QtEndian>

#include "platform/error/error.h"

namespace nurivox {

namespace {

bool writeUtf16Le(QSaveFile& file, QStringView text)
{
    // On a little-endian machine the string's own storage is written.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        const qint64 size = text.size() * qint64(sizeof(char16_t));
        return file.write(reinterpret_cast<const char*>(text.utf16()), size) == size;
    } else {
        QByteArray bytes(text.size() * qsizetype(sizeof(char16_t)), Qt::Uninitialized);
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
        return file.write(bytes) == bytes.size();
    }
}

} // namespace

PageFileWriter::PageFileWriter(const QString& folder, const QString& name)
    : m_file(std::make_unique<QSaveFile>(folder + QDir::separator() + name)), m_path(folder + QDir::separator() + name)
{
    // UTF-16LE with its byte order mark.
    m_failed = !m_file->open(QIODevice::WriteOnly) || m_file->write("\xFF\xFE", 2) != 2;
}

// Without a commit, the temporary file is removed with the QSaveFile.
PageFileWriter::~PageFileWriter() = default;

void PageFileWriter::Write(QStringView text)
{
    if (!m_failed && !text.isEmpty())
        m_failed = !writeUtf16Le(*m_file, text);
}

QString PageFileWriter::Commit()
{
    if (m_failed || !m_file->commit())
        throw Error(
            Error::Kind::File, QStringLiteral("cannot write the page %1: %2").arg(QDir::toNativeSeparators(m_path), m_file->errorString()));
    return m_path;
}

QString PageFilePath(const QString& folder, const QString& content, const QString& name)
{
    PageFileWriter file(folder, name);
    file.Write(content);
    return file.Commit();
}

} // namespace nurivox
