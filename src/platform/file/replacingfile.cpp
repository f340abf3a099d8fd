#include "replacingfile.h"

#include "platform/error/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nurivox::file {

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Names a temporary file may take before the folder is thought full of them.
constexpr int NameAttempts = 100;

QByteArray temporaryName(const QFileInfo& target)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix)
        c = Letters[QRandomGenerator::global()->bounded(int(sizeof(Letters) - 1))];
    return QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + u'.') + suffix;
}

// Data and size on the disk before the name changes: a power cut then finds
// the old file or the new one, never a new name with nothing in it.
bool synced(int fd)
{
    int result;
    do
        result = ::fdatasync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

ReplacingFile::ReplacingFile(const QString& path, Access access) : m_path(path)
{
    const mode_t mode = access == Access::Private ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    const QFileInfo target(path);
    for (int attempt = 0; attempt < NameAttempts && m_fd < 0; ++attempt) {
        m_temporary = temporaryName(target);
        // O_EXCL refuses any name that is there, a link included, so nothing is written through one.
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (m_fd < 0 && errno != EEXIST) {
            fail(errno);
            return;
        }
    }
    if (m_fd < 0) {
        fail(EEXIST);
        return;
    }
    // The mode as asked, whatever the process's mask.
    if (::fchmod(m_fd, mode) != 0)
        fail(errno);
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

void ReplacingFile::fail(int code)
{
    if (m_failure.isEmpty())
        m_failure = systemReason(code);
}

void ReplacingFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temporary.constData());
        m_fd = -1;
    }
}

// The bytes go straight to the file descriptor so that the system's own
// reason for a failed write (a full disk, a quota) is the one reported.
void ReplacingFile::write(QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0 && m_failure.isEmpty()) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        if (written < 0) {
            if (errno != EINTR)
                fail(errno);
            continue;
        }
        data += written;
        left -= written;
    }
}

QString ReplacingFile::tryCommit()
{
    // Some file systems report a full disk only when the data is synced, or even when the file is closed.
    if (m_failure.isEmpty() && !synced(m_fd))
        fail(errno);
    if (m_failure.isEmpty()) {
        const int fd = m_fd;
        m_fd = -1;
        // rename() replaces whatever has the target's name, a symbolic link
        // included, and never writes through it to the link's target.
        const bool placed = ::close(fd) == 0 && std::rename(m_temporary.constData(), QFile::encodeName(m_path).constData()) == 0;
        if (placed)
            return {};
        fail(errno);
        ::unlink(m_temporary.constData());
    }
    discard();
    return m_failure;
}

void ReplacingFile::commit()
{
    if (const QString reason = tryCommit(); !reason.isEmpty())
        throw Error(Error::Kind::File, QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(m_path), reason));
}

void WriteWhole(const QString& path, QByteArrayView content, Access access)
{
    ReplacingFile file(path, access);
    file.write(content);
    file.commit();
}

QString PutInPlace(const QString& from, const QString& path, Sync sync)
{
    const QByteArray source = QFile::encodeName(from);
    if (sync == Sync::Data) {
        const int fd = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return systemReason(errno);
        const bool whole = synced(fd);
        const int code = errno;
        ::close(fd);
        if (!whole)
            return systemReason(code);
    }
    if (std::rename(source.constData(), QFile::encodeName(path).constData()) != 0)
        return systemReason(errno);
    return {};
}

QString SyncFileSystemOf(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const bool whole = ::syncfs(fd) == 0;
    const int code = errno;
    ::close(fd);
    return whole ? QString() : systemReason(code);
}

} // namespace nurivox::file
