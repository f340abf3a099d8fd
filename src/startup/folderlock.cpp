#include "folderlock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nurivox {

FolderLock::FolderLock(const QString& folder) : m_path(QDir(folder).filePath(QStringLiteral("Nurivox.lock")))
{
}

FolderLock::~FolderLock() = default;

FolderLock::Outcome FolderLock::Take()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool there = QFileInfo(m_path).exists() || QFileInfo(m_path).isSymLink();
        m_lock = std::make_unique<QLockFile>(m_path);
        // Only the system's lock on the file tells a running reader; the
        // file's age says nothing.
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock(0)) {
            // The lock's own check cleared one of a process of this host that has ended.
            if (there && m_note.isEmpty())
                m_note = QStringLiteral("the lock %1 was left by a reader that no longer runs; it is taken over")
                             .arg(QDir::toNativeSeparators(m_path));
            return m_note.isEmpty() ? Outcome::Taken : Outcome::TakenOver;
        }
        if (m_lock->error() != QLockFile::LockFailedError && !QFileInfo(m_path).isDir())
            return Outcome::Unavailable;
        m_lock.reset();
        if (attempt > 0 || !clearStale())
            return Outcome::Held;
    }
    return Outcome::Held;
}

FolderLock::Outcome FolderLock::TakeWithin(std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const Outcome outcome = Take();
        if (outcome != Outcome::Held || std::chrono::steady_clock::now() >= until)
            return outcome;
        QThread::msleep(100);
    }
}

std::chrono::milliseconds FolderLockWait()
{
    bool ok = false;
    const double seconds = qEnvironmentVariable("NURIVOX_LOCK_WAIT").toDouble(&ok);
    if (!ok || seconds < 0)
        return std::chrono::milliseconds(5000);
    return std::chrono::milliseconds(static_cast<qint64>(seconds * 1000));
}

QString FolderInUseMessage(const QString& folder)
{
    return QStringLiteral("another Nurivox is using the program folder %1; try again when it has finished")
        .arg(QDir::toNativeSeparators(folder));
}

QString FolderTrouble(const QString& folder, bool permissionRefused)
{
    // The nearest part of the path that is there tells what is in the way.
    QString at = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo::exists(at) && !QFileInfo(at).isSymLink() && QFileInfo(at).absolutePath() != at)
        at = QFileInfo(at).absolutePath();
    const QFileInfo there(at);
    if (!there.isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(at));
    if (permissionRefused || !there.isWritable())
        return QStringLiteral("permission denied in %1").arg(QDir::toNativeSeparators(at));
    return QStringLiteral("the system refused it");
}

QString LockFileTrouble(const QString& lockPath, QLockFile::LockError error)
{
    return QStringLiteral("the lock file %1 cannot be made: %2")
        .arg(QDir::toNativeSeparators(lockPath), FolderTrouble(QFileInfo(lockPath).absolutePath(), error == QLockFile::PermissionError));
}

// Clears a lock that no running reader holds; false when one does (or the
// lock cannot be looked at, which is taken as held: a live reader wins).
bool FolderLock::clearStale()
{
    const QFileInfo info(m_path);
    const QString native = QDir::toNativeSeparators(m_path);
    if (info.isDir() && !info.isSymLink()) {
        // Never a reader's: set aside, with whatever it holds.
        const QString aside = m_path + QStringLiteral(".folder-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        if (!QDir().rename(m_path, aside))
            return false;
        m_note = QStringLiteral("the lock %1 was a folder; it was moved to %2").arg(native, QDir::toNativeSeparators(aside));
        return true;
    }
    const QByteArray file = QFile::encodeName(m_path);
    if (info.isSymLink()) {
        // A reader's lock is a file of its own, never a link.
        if (::unlink(file.constData()) != 0)
            return false;
        m_note = QStringLiteral("the lock %1 was a link; it was removed").arg(native);
        return true;
    }
    const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // gone meanwhile: try again
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};
    // Held while the file is removed, so that another reader starting at the
    // same moment finds it held rather than removing a lock made meanwhile.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat opened { };
    struct stat named { };
    if (::fstat(fd, &opened) != 0 || ::lstat(file.constData(), &named) != 0 || opened.st_ino != named.st_ino
        || opened.st_dev != named.st_dev)
        return false;
    qint64 pid = 0;
    QString hostname;
    QString appname;
    const bool readable = QLockFile(m_path).getLockInfo(&pid, &hostname, &appname);
    if (::unlink(file.constData()) != 0)
        return false;
    m_note = readable ? QStringLiteral("the lock %1 of process %2 on host %3 was left by a reader that no longer runs; it is taken over")
                            .arg(native)
                            .arg(pid)
                            .arg(hostname.isEmpty() ? QStringLiteral("(unnamed)") : hostname)
                      : QStringLiteral("the lock %1 could not be read and no reader held it; it is taken over").arg(native);
    return true;
}

} // namespace nurivox
