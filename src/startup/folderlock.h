#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace nurivox {

// One reader per program folder: a second would reset the first one's choices
// and write over its pages. The lock is the file Nurivox.lock, which a running
// reader holds locked by the system (flock) for as long as it runs; a lock
// nobody holds so cannot belong to a running reader, whatever it says (empty,
// garbage, written on another host by a copied folder, or a folder in its
// place), and is taken over.
class FolderLock {
public:
    enum class Outcome {
        Taken, // the folder is this reader's
        TakenOver, // the same, after a lock no running reader held was cleared (see note())
        Held, // another reader runs on the folder
        Unavailable, // no lock can be made there (a read-only folder): left to the start-up's own checks
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome Take();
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

} // namespace nurivox
