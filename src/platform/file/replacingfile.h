#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace nurivox::file {

// Who may read a file once it is in place. A private file (a password, a
// workgroup file) is made readable by its owner alone before its first byte.
enum class Access { Shared, Private };

// A file replaced whole, the one way the reader writes a file others read:
// the bytes go to a temporary file made beside the target, are synced to the
// disk, and the temporary file is renamed over the target. A reader of the
// file never sees half of it, a failed write (a full disk, a file too large,
// a folder that cannot be written) leaves the old file as it was, and a link
// at the target is replaced, never written through. The temporary file is
// made exclusively, so a link planted under its name is not followed either.
// A failure is kept with the system's reason until commit; a file dropped
// without commit leaves no trace.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path, Access access = Access::Shared);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void write(QByteArrayView bytes);
    // Puts the file in place; returns the system's reason when it cannot be, else an empty text.
    [[nodiscard]] QString tryCommit();
    // Puts the file in place; throws Error(File) "cannot write <path>: <reason>".
    void commit();

    const QString& path() const { return m_path; }

private:
    void fail(int code);
    void discard();

    QString m_path;
    QByteArray m_temporary; // encoded, for the system's calls
    int m_fd = -1;
    QString m_failure; // the first failure's reason
};

// content as the whole file at path, through a ReplacingFile.
void WriteWhole(const QString& path, QByteArrayView content, Access access = Access::Shared);

// Whether a file's data is on the disk before it takes its name.
enum class Sync { Data, None };

// A finished file made beside its place by other means (a pending file of a
// set, a download's part file) takes the place of path: it is synced (unless
// told None), then renamed over path, a link there included. Returns the
// system's reason when it cannot be, else an empty text.
[[nodiscard]] QString PutInPlace(const QString& from, const QString& path, Sync sync = Sync::Data);

// Every file written on the file system that holds folder is on the disk: one
// sync for many files (files put in place after it with Sync::None are then
// whole under their names). Returns the system's reason when it cannot be.
[[nodiscard]] QString SyncFileSystemOf(const QString& folder);

} // namespace nurivox::file
