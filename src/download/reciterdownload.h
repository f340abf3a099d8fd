#pragma once

#include "downloader.h"
#include "reciters.h"

#include "platform/db/connection.h"

#include <QObject>
#include <QString>

#include <memory>

namespace nurivox::download {

// One reciter's files of a range, fetched into the program folder's
// reciters/<id> folder: the download both front ends run. Its lines are the
// event lines' texts: "<id> <done>/<total>" as each file is whole, then
// "<id> finished <n> files, <m> missing" or "<id> failed: <reason>".
class ReciterDownload : public QObject {
    Q_OBJECT
public:
    // Reads the catalogue and the range; throws Error(File) or
    // Error(BadValue) saying what is wrong, before anything is fetched.
    ReciterDownload(const QString& programFolder, const QString& catalogueFile, const QString& reciterId, const QString& range,
        db::Connection& connection, QObject* parent = nullptr);
    ~ReciterDownload() override;

    const Reciter& reciter() const { return m_reciter; }
    // The folder the files go to.
    const QString& folder() const { return m_folder; }
    // The range as it was asked for ("1-3", "para:30").
    const QString& range() const { return m_range; }
    Downloader& downloader() { return *m_downloader; }
    void start();

signals:
    void line(const QString& text);
    // The download ended; wholeFiles of its files are in the folder.
    void ended(int wholeFiles);

private:
    Reciter m_reciter;
    QString m_folder;
    QString m_range;
    std::unique_ptr<Downloader> m_downloader;
};

// The catalogue of a program folder: Reciters.json in it, unless a file is given.
QString CatalogueFileOf(const QString& programFolder, const QString& given);

} // namespace nurivox::download
