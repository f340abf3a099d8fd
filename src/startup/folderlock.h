#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <memory>

namespace nurivox {

// One writer per program folder: a second would reset the first one's choices,
// write over its pages and fetch into the same partial files. The lock is the
// file Nurivox.lock, which every program that writes the folder (the window,
// nurivox-cli, nurivox-builddb) holds locked by the system (flock) for as long
// as it writes; a lock nobody holds so cannot belong to a running program,
// whatever it says (empty, garbage, written on another host by a copied
// folder, or a folder in its place), and is taken over.
class FolderLock {
public:
    enum class Outcome {
        Taken, // the folder is this program's
        TakenOver, // the same, after a lock no running program held was cleared (see note())
        Held, // another program writes the folder
        Unavailable, // no lock can be made there (a read-only folder): left to the start-up's own checks
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome Take();
    // Take(), tried again while another program holds the lock, until wait has passed:
    // a run that is about to end lets the next one in.
    Outcome TakeWithin(std::chrono::milliseconds wait);
    // Lets the folder go before the lock's destruction (before the folder itself is moved away).
    void Release() { m_lock.reset(); }
    // What was taken over, for the one line that says so.
    const QString& note() const { return m_note; }
    QString path() const { return m_path; }

private:
    bool clearStale();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_note;
};

// How long a program waits for another to let the folder go: 5 s, or the
// seconds NURIVOX_LOCK_WAIT gives.
std::chrono::milliseconds FolderLockWait();

// The refusal of nurivox-cli and nurivox-builddb when another program holds the folder.
QString FolderInUseMessage(const QString& folder);

// Why a file cannot be made in folder: the nearest part of it that is there
// is no folder, or is not this user's to write (or the system said so).
QString FolderTrouble(const QString& folder, bool permissionRefused);

// Why no lock file can be made at lockPath, after QLockFile said error: the
// folder it would go in is no folder, or is not this user's to write.
QString LockFileTrouble(const QString& lockPath, QLockFile::LockError error);

} // namespace nurivox
