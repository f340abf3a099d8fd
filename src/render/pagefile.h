#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace nurivox {

// Writes content as name in the program folder, as UTF-16 little-endian text
// with its byte-order mark, and returns the file's path. The file is replaced
// whole: the text goes to a temporary file in the same folder that is then
// renamed over the old one, so a reader never sees half a page, a failed write
// (a full disk) leaves the old page as it was, and a link in the page's place
// is replaced, never written through. Throws Error(File) when the file cannot
// be written.
QString PageFilePath(const QString& folder, const QString& content, const QString& name);

// The same file written piece by piece while the page is made, so that a long
// page need not be held whole: pieces go to the temporary file, and Commit
// renames it over the old one and returns the path. A failed write is kept
// until Commit, which throws Error(File); a writer dropped without Commit
// leaves the old file as it was.
class PageFileWriter {
public:
    PageFileWriter(const QString& folder, const QString& name);
    ~PageFileWriter();
    PageFileWriter(const PageFileWriter&) = delete;
    PageFileWriter& operator=(const PageFileWriter&) = delete;

    void Write(QStringView text);
    QString Commit();

private:
    void writePending();

    std::unique_ptr<QTemporaryFile> m_file;
    QByteArray m_pending;
    QString m_path;
    QString m_error; // the first failure, reported by Commit
};

} // namespace nurivox
