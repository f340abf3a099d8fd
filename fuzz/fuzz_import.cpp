// A user's translation file may hold anything: it is read or refused with an
// Error, never more, and what is read is a text for ayahs that exist. The file
// is read a piece at a time: read in pieces of a few bytes, it reads the same.
#include "import/textimport.h"
#include "platform/error/error.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

// A file that gives at most a few bytes at each read, so that line breaks (a CR LF
// among them) fall on the edges of the pieces.
class TrickleFile : public QIODevice {
public:
    TrickleFile(const QByteArray& bytes, qint64 piece) : m_bytes(bytes), m_piece(piece)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, m_piece, m_bytes.size() - m_at});
        std::copy_n(m_bytes.constData() + m_at, n, data);
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_at = 0;
};

// The texts read, or the refusal's words.
std::pair<QMap<int, QString>, QString> outcome(const std::function<QMap<int, QString>()>& read)
{
    try {
        return {read(), QString()};
    } catch (const nurivox::Error& e) {
        return {{}, e.message()};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    // Three surahs of 7, 3 and 12 ayahs: AyahRefs 1 to 22.
    static const QList<int> surahs {7, 3, 12};
    const QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const auto whole = outcome([&] { return nurivox::ReadImportFile(file, QStringLiteral("fuzz.txt"), surahs); });
    if (whole.second.isEmpty()) {
        if (whole.first.isEmpty())
            abort(); // a file without a text is refused
        for (auto it = whole.first.cbegin(); it != whole.first.cend(); ++it) {
            if (it.key() < 1 || it.key() > 22 || it.value().trimmed().isEmpty() || it.value() != it.value().trimmed()
                || it.value().contains(QChar(0xFEFF)))
                abort();
        }
    }
    for (const qint64 piece : {1, 2, 3, 7}) {
        TrickleFile trickle(file, piece);
        const auto pieces = outcome([&] { return nurivox::ReadImportFile(trickle, QStringLiteral("fuzz.txt"), surahs); });
        if (pieces != whole)
            abort(); // where the pieces of the read end changes nothing
    }
    return 0;
}
