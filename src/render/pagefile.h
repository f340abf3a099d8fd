#pragma once

#include <QString>

#include <memory>

class QSaveFile;

namespace nurivox {

// Writes content as name in the program folder, as UTF-16 little-endian text
// with its byte-order mark, and returns the file's path. The file is replaced
// whole: the text goes to a temporary file in the same folder that is then
// renamed over the old one, so a reader never sees half a page. Throws
// Error(File) when the file cannot be written.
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
    std::unique_ptr<QSaveFile> m_file;
    QString m_path;
    bool m_failed = false;
};

} // namespace nurivox
