// Downloads of reciters beside the window: started from the dialog or a step,
// each a voice once it ends; a downloaded reciter taken away again.
#include "mainwindow.h"

#include "downloaddialog.h"

#include "download/reciterdownload.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "voices/voicedownload.h"

#include <QDir>
#include <QHash>

namespace nurivox::window {

download::ReciterDownload* MainWindow::startDownload(const QString& reciterId, const QString& range)
{
    if (m_download)
        throw Error(Error::Kind::BadValue,
            tr("%1 is being downloaded: wait for it or cancel it first.").arg(download::VoiceName(m_download->reciter())));
    const QString folder = m_reader.options().AppFolder;
    // What came is a voice at once, added as the front end's own event; the dialog follows the download.
    auto* job = StartVoiceDownload(m_reader.voices(), download::CatalogueFileOf(folder, m_reciterCatalogue), reciterId, range, this,
        [this](const std::function<void()>& addVoice) { handleEvent("download", addVoice); });
    m_download = job;
    connect(job, &download::ReciterDownload::line, this,
        [this](const QString& text) { guarded("download", [&] { m_screen->ShowDownload(text); }); });
    connect(job, &download::ReciterDownload::ended, job, &QObject::deleteLater);
    return job;
}

void MainWindow::removeReciter(const QString& id)
{
    handleEvent("remove reciter", [&] {
        // Its files are being written: what the removal took away would come back as a voice of a few files.
        if (m_download && m_download->reciter().id == id)
            throw Error(Error::Kind::BadValue,
                tr("%1 is being downloaded: cancel the download first.").arg(download::VoiceName(m_download->reciter())));
        m_reader.voices().RemoveDownloadedReciter(id);
    });
}

QList<std::pair<QString, QString>> MainWindow::downloadedReciters()
{
    // By the name its voice has, else the catalogue's name; the folder's id only when neither knows it.
    const QString folder = m_reader.options().AppFolder;
    QHash<QString, QString> catalogued;
    try {
        for (const download::Reciter& r : download::ReadReciterCatalogue(download::CatalogueFileOf(folder, m_reciterCatalogue)))
            catalogued.insert(r.id, download::VoiceName(r));
    } catch (const Error& e) {
        qCInfo(lcWindow) << "the reciters' catalogue names no reciter here:" << e.message();
    }
    QList<std::pair<QString, QString>> reciters;
    for (const QString& id : QDir(QDir(folder).filePath(QStringLiteral("reciters"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::optional<QString> voice = m_reader.content().MasterNameOf(QStringLiteral("reciters/") + id);
        reciters.append({id, voice.value_or(catalogued.value(id, id))});
    }
    return reciters;
}

void MainWindow::showDownloads()
{
    auto* dialog = new DownloadDialog(*this, download::CatalogueFileOf(m_reader.options().AppFolder, m_reciterCatalogue));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace nurivox::window
