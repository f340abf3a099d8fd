// A user's translation file may hold anything: it is read or refused with an
// Error, never more, and what is read is a text for ayahs that exist.
#include "import/textimport.h"
#include "platform/error/error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    // Three surahs of 7, 3 and 12 ayahs: AyahRefs 1 to 22.
    static const QList<int> surahs {7, 3, 12};
    const QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    try {
        const QMap<int, QString> texts = nurivox::ReadImportFile(file, QStringLiteral("fuzz.txt"), surahs);
        if (texts.isEmpty())
            abort(); // a file without a text is refused
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (it.key() < 1 || it.key() > 22 || it.value().trimmed().isEmpty() || it.value() != it.value().trimmed())
                abort();
        }
    } catch (const nurivox::Error&) {
        // refused, with its reason
    }
    return 0;
}
