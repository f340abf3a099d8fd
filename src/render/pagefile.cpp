#include "pagefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "platform/error/error.h"

namespace nurivox {

namespace {

// Pieces are gathered up to this size and then written in one go.
constexpr qsizetype WriteChunk = qsizetype(64) * 1024;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

PageFileWriter::PageFileWriter(const QString& folder, const QString& name)
    : m_file(std::make_unique<QTemporaryFile>(folder + QDir::separator() + QStringLiteral(".") + name + QStringLiteral(".XXXXXX"))),
      m_path(folder + QDir::separator() + name)
{
    if (!m_file->open()) {
        m_error = m_file->errorString();
        return;
    }
    // UTF-16LE with its byte order mark.
    m_pending.reserve(WriteChunk + 2);
    m_pending.append("\xFF\xFE", 2);
}

// Without a commit, the temporary file is removed with the QTemporaryFile.
PageFileWriter::~PageFileWriter() = default;

void PageFileWriter::Write(QStringView text)
{
    if (!m_error.isEmpty() || text.isEmpty())
        return;
    const qsizetype at = m_pending.size();
    m_pending.resize(at + text.size() * qsizetype(sizeof(char16_t)));
    qToLittleEndian<char16_t>(text.utf16(), text.size(), m_pending.data() + at);
    if (m_pending.size() >= WriteChunk)
        writePending();
}

// The bytes go straight to the file descriptor so that the system's own
// reason for a failed write (a full disk, a quota) is the one reported.
void PageFileWriter::writePending()
{
    const int fd = m_file->handle();
    const char* data = m_pending.constData();
    qsizetype left = m_pending.size();
    while (left > 0 && m_error.isEmpty()) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno != EINTR)
                m_error = systemError(errno);
            continue;
        }
        data += written;
        left -= written;
    }
    m_pending.clear();
}

QString PageFileWriter::Commit()
{
    if (m_error.isEmpty())
        writePending();
    // Some file systems report a full disk only when the data is synced.
    if (m_error.isEmpty() && ::fsync(m_file->handle()) != 0)
        m_error = systemError(errno);
    if (m_error.isEmpty()) {
        m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QByteArray from = QFile::encodeName(m_file->fileName());
        m_file->close();
        // rename() replaces whatever has the page's name, a symbolic link
        // included, and never writes through it to the link's target.
        if (std::rename(from.constData(), QFile::encodeName(m_path).constData()) == 0) {
            m_file->setAutoRemove(false);
            return m_path;
        }
        m_error = systemError(errno);
    }
    throw Error(Error::Kind::File, QStringLiteral("cannot write the page %1: %2").arg(QDir::toNativeSeparators(m_path), m_error));
}

namespace {

QString decodeReferences(QString run)
{
    if (!run.contains(u'&'))
        return run;
    static const std::pair<const char*, char16_t> named[]
        = {{"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&#39;", u'\''}, {"&nbsp;", u'\u00A0'}};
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
    const QString page = bytes.startsWith("\xFF\xFE")
        ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2)
        : QString::fromUtf8(bytes);
    // The pages may leave out <body>: then all but the head's title is shown.
    const qsizetype body = page.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    qsizetype at = body < 0 ? 0 : page.indexOf(u'>', body) + 1;
    if (body >= 0 && at <= 0)
        return false;
    while (at < page.size()) {
        const qsizetype tag = page.indexOf(u'<', at);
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
                at = close < 0 ? page.size() : close;
                break;
            }
        }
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
    PageFileWriter file(folder, name);
    file.Write(content);
    return file.Commit();
}

} // namespace nurivox
