// A reciter catalogue may come from anyone: it is read or refused with an
// Error, and what is read names folders that stay under reciters/ and a
// bound on a file no larger than the layout's.
#include "download/reciters.h"
#include "platform/error/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

bool plainName(const QString& id)
{
    if (id.isEmpty() || id.size() > 64 || !(id.at(0).isDigit() || (id.at(0) >= u'a' && id.at(0) <= u'z')))
        return false;
    for (const QChar c : id) {
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
        if (!letter)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reciters.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size));
    }
    using nurivox::download::Reciter;
    try {
        const QList<Reciter> catalogue = nurivox::download::ReadReciterCatalogue(path);
        const QString folder = QStringLiteral("/program");
        for (const Reciter& r : catalogue) {
            if (!plainName(r.id))
                abort();
            const QString kept = QDir::cleanPath(nurivox::download::ReciterFolder(folder, r.id));
            if (kept != folder + QStringLiteral("/reciters/") + r.id)
                abort();
            const qint64 layoutBound = r.layout == Reciter::Layout::PerAyah ? qint64(60) * 1000 * 1000 : qint64(600) * 1000 * 1000;
            const qint64 bound = nurivox::download::MaxFileSize(r);
            if (bound <= 0 || bound > layoutBound)
                abort();
        }
    } catch (const nurivox::Error&) {
        // refused, with its reason
    }
    return 0;
}
