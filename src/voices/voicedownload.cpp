#include "voicedownload.h"

#include <QTimer>

namespace nurivox {

download::ReciterDownload* StartVoiceDownload(
    Voices& voices, const QString& catalogueFile, const QString& reciterId, const QString& range, QObject* parent, EventGuard guard)
{
    auto* job = new download::ReciterDownload(voices.ContentFolder(), catalogueFile, reciterId, range, voices.ContentConnection(), parent);
    QObject::connect(job, &download::ReciterDownload::ended, job, [&voices, job, guard = std::move(guard)](int whole) {
        // What came is a voice at once; more of the same reciter adds to it.
        guard([&] {
            if (whole > 0)
                voices.Add(download::VoiceName(job->reciter()), job->folder());
        });
    });
    QTimer::singleShot(0, job, &download::ReciterDownload::start);
    return job;
}

} // namespace nurivox
