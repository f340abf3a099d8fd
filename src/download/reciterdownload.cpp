/*
 * Turns one reciter and a range into file jobs, hands them to a Downloader with the reciter's size
 * bounds, and relays its progress, end and failure as text lines and one ended signal. Catalogue
 * and range are read in the constructor, so any Error comes from there; nothing is fetched before
 * start().
 */
#include "reciterdownload.h"

#include "downloadrange.h"

#include <QDir>

namespace nurivox::download {

ReciterDownload::ReciterDownload(const QString& programFolder, const QString& catalogueFile, const QString& reciterId, const QString& range,
    db::Connection& connection, QObject* parent)
    : QObject(parent), m_reciter(ReciterById(ReadReciterCatalogue(catalogueFile), reciterId)),
      m_folder(ReciterFolder(programFolder, m_reciter.id)), m_range(range)
{
    QList<FileJob> jobs;
    for (const auto& [surah, ayah] : AyahsOfRange(range, connection)) {
        const QString path = QDir(m_folder).filePath(m_reciter.fileName(surah, ayah));
        // With one file per surah every ayah of a surah gives the same path, and when an offsets
        // job follows the audio the audio is the job before last: ayahs 2:1 and 2:2 give 002.mp3
        // and 002.offsets, and 2:2 is skipped.
        if (!jobs.isEmpty() && (jobs.last().path == path || (!jobs.last().audio && jobs[jobs.size() - 2].path == path)))
            continue; // one file per surah: its surah once
        jobs.append({m_reciter.url(surah, ayah), path, true});
        if (m_reciter.layout == Reciter::Layout::PerSurah && !m_reciter.offsetsTemplate.isEmpty())
            jobs.append({m_reciter.offsetsUrl(surah),
                QDir(m_folder).filePath(QStringLiteral("%1.offsets").arg(surah, 3, 10, QLatin1Char('0'))), false});
    }
    DownloadOptions options;
    options.expectedFileSize = ExpectedFileSize(m_reciter);
    options.maxFileSize = MaxFileSize(m_reciter);
    m_downloader = std::make_unique<Downloader>(jobs, options);
    connect(m_downloader.get(), &Downloader::fileDone, this,
        [this](int done, int total) { emit line(QStringLiteral("%1 %2/%3").arg(m_reciter.id).arg(done).arg(total)); });
    connect(m_downloader.get(), &Downloader::finished, this, [this](int done, int missing) {
        emit line(QStringLiteral("%1 finished %2 files, %3 missing").arg(m_reciter.id).arg(done).arg(missing));
        emit ended(done);
    });
    connect(m_downloader.get(), &Downloader::failed, this, [this](const QString& reason) {
        emit line(QStringLiteral("%1 failed: %2").arg(m_reciter.id, reason));
        // A failure still reports how many files were whole before it.
        emit ended(m_downloader->done());
    });
}

ReciterDownload::~ReciterDownload() = default;

void ReciterDownload::start()
{
    m_downloader->start();
}

QString CatalogueFileOf(const QString& programFolder, const QString& given)
{
    return given.isEmpty() ? QDir(programFolder).filePath(QStringLiteral("Reciters.json")) : given;
}

} // namespace nurivox::download
