/*
 * Writes result pages as UTF-16LE files through a ReplacingFile, and reads a page file back to see
 * whether a text is shown in it. PageFileWriter keeps the encoded bytes in a buffer that starts
 * with the byte order mark. Write encodes each piece into that buffer and flushes it once it
 * reaches WriteChunk. Commit flushes the rest and then commits the file, throwing when a reason
 * comes back. PageFilePath is the one-call form of the writer. PageFileShowsText scans the runs of
 * text between tags from the body on, skipping script, style and title contents.
 */
#include "pagefile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>

#include "platform/error/error.h"

namespace nurivox {

namespace {

// Pieces are gathered up to this size and then written in one go.
constexpr qsizetype WriteChunk = qsizetype(64) * 1024;

} // namespace

PageFileWriter::PageFileWriter(const QString& folder, const QString& name) : m_file(folder + QDir::separator() + name)
{
    // UTF-16LE with its byte order mark.
    m_pending.reserve(WriteChunk + 2);
    m_pending.append("\xFF\xFE", 2);
}

// Without a commit, the temporary file goes with the ReplacingFile.
PageFileWriter::~PageFileWriter() = default;

void PageFileWriter::Write(QStringView text)
{
    if (text.isEmpty())
        return;
    const qsizetype at = m_pending.size();
    // Each UTF-16 unit takes two bytes: a 5-character piece grows the buffer by 10 bytes at offset
    // at, and it is filled in place below.
    m_pending.resize(at + text.size() * qsizetype(sizeof(char16_t)));
    qToLittleEndian<char16_t>(text.utf16(), text.size(), m_pending.data() + at);
    // The check comes after the append, so a flush can carry more than WriteChunk bytes.
    if (m_pending.size() >= WriteChunk)
        writePending();
}

void PageFileWriter::writePending()
{
    m_file.write(m_pending);
    m_pending.clear();
}

QString PageFileWriter::Commit()
{
    writePending();
    // An empty reason means the commit succeeded; nothing is flushed after this.
    if (const QString reason = m_file.tryCommit(); !reason.isEmpty())
        throw Error(Error::Kind::File, QStringLiteral("cannot write the page %1: %2").arg(QDir::toNativeSeparators(m_file.path()), reason));
    return m_file.path();
}

namespace {

QString decodeReferences(QString run)
{
    // Most runs have no references, so they are returned without any replace calls.
    if (!run.contains(u'&'))
        return run;
    static const std::pair<const char*, char16_t> named[]
        = {{"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&#39;", u'\''}, {"&nbsp;", u'\u00A0'}};
    // Matching ignores letter case, so "&LT;" becomes '<' as well.
    for (const auto& [name, character] : named)
        run.replace(QLatin1String(name), QString(QChar(character)), Qt::CaseInsensitive);
    return run;
}

} // namespace

bool PageFileShowsText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Without the mark the bytes are read as UTF-8; with it, an odd trailing byte is dropped by
    // the halving.
    const QString page = bytes.startsWith("\xFF\xFE")
        ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2)
        : QString::fromUtf8(bytes);
    // The pages may leave out <body>: then all but the head's title is shown.
    const qsizetype body = page.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    // A body tag with no closing '>' makes indexOf return -1, so at is 0, and the next check then
    // reports the text as absent.
    qsizetype at = body < 0 ? 0 : page.indexOf(u'>', body) + 1;
    if (body >= 0 && at <= 0)
        return false;
    while (at < page.size()) {
        const qsizetype tag = page.indexOf(u'<', at);
        // A run reaches to the next '<', or to the end when there is none; the text must lie
        // within a single run, so "a<b>b" never matches "ab".
        const QString run = decodeReferences(page.mid(at, tag < 0 ? -1 : tag - at));
        if (run.contains(text))
            return true;
        if (tag < 0)
            break;
        const qsizetype end = page.indexOf(u'>', tag);
        if (end < 0)
            break;
        // A script's, a style sheet's or the title's text is never shown.
        const QStringView name = QStringView(page).mid(tag + 1, end - tag - 1);
        for (const char* hidden : {"script", "style", "title"}) {
            if (name.startsWith(QLatin1String(hidden), Qt::CaseInsensitive)) {
                const qsizetype close = page.indexOf(QStringLiteral("</") + QLatin1String(hidden), end, Qt::CaseInsensitive);
                // Moves to the '<' of the closing tag, so the next pass treats that tag as an
                // ordinary tag; with no closing tag the rest of the page is skipped.
                at = close < 0 ? page.size() : close;
                break;
            }
        }
        // Guarantees progress past the current tag when no hidden name matched, and keeps the jump
        // to a later closing tag when one did.
        at = std::max(at, end + 1);
    }
    return false;
}

QString TextNotOnPageMessage(const QString& text)
{
    return QStringLiteral("the page on show has no text \"%1\" to select").arg(text);
}

QString PageFilePath(const QString& folder, const QString& content, const QString& name)
{
    // If Commit throws, the writer is destroyed without committing and the old file stays.
    PageFileWriter file(folder, name);
    file.Write(content);
    return file.Commit();
}

} // namespace nurivox
