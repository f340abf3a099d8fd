#include "voicedownload.h"

#include <QDir>
#include <QTimer>

namespace nurivox {

download::ReciterDownload* StartVoiceDownload(
    Voices& voices, const QString& catalogueFile, const QString& reciterId, const QString& range, QObject* parent, EventGuard guard)
{
    auto* job = new download::ReciterDownload(voices.ContentFolder(), catalogueFile, reciterId, range, voices.ContentConnection(), parent);
    QObject::connect(job, &download::ReciterDownload::ended, job, [&voices, job, guard = std::move(guard)](int) {
        // What came is a voice at once; more of the same reciter adds to it. A
        // reciter none of whose recordings is here (every file failed; a
        // surah's offsets alone play nothing) is no voice, and an empty
        // folder is not left behind to be offered for removal.
        guard([&] {
            QDir folder(job->folder());
            if (!folder.entryList({QStringLiteral("*.mp3")}, QDir::Files).isEmpty())
                voices.Add(download::VoiceName(job->reciter()), job->folder());
            else if (folder.exists() && folder.isEmpty())
                folder.removeRecursively();
        });
    });
    QTimer::singleShot(0, job, &download::ReciterDownload::start);
    return job;
}

} // namespace nurivox
