#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file/replacingfile.h"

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

    file::ReplacingFile m_file;
    QByteArray m_pending;
};

// Whether a page file, as a browser shows it, holds text within one of its
// runs of text: the text between the tags of its body, outside its scripts
// and style sheets, with the character references the pages use decoded.
// This is where a person can select text; a file that cannot be read holds none.
bool PageFileShowsText(const QString& path, const QString& text);
// What a scripted double-click on text the page does not show says.
QString TextNotOnPageMessage(const QString& text);

} // namespace nurivox
