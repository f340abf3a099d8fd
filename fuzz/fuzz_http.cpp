// An HTTP answer from a server that may send anything: read whole and read
// in the pieces the input's first byte chooses, it must end the same way with
// the same body, and the body never holds more than was sent; its Retry-After
// reads as a wait or as none.
#include "download/httpanswer.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

struct Outcome {
    nurivox::download::HttpAnswerReader::State state;
    QByteArray body;
    int status;
};

Outcome read(const char* data, qsizetype size, qsizetype piece, bool close)
{
    nurivox::download::HttpAnswerReader reader;
    Outcome o {reader.state(), {}, 0};
    for (qsizetype at = 0; at < size; at += piece)
        o.state = reader.feed(data + at, std::min(piece, size - at), o.body);
    if (close)
        o.state = reader.closed();
    o.status = reader.head().status;
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype piece = 1 + (bytes[0] & 0x3f);
    const bool close = (bytes[0] & 0x40) != 0;
    const char* data = reinterpret_cast<const char*>(bytes + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    const Outcome whole = read(data, length, std::max<qsizetype>(1, length), close);
    const Outcome pieces = read(data, length, piece, close);
    if (whole.state != pieces.state || whole.body != pieces.body || whole.status != pieces.status)
        abort();
    if (whole.body.size() > length)
        abort();
    // What a busy server asks for is a wait of no less than nothing, or no answer.
    if (whole.status != 0) {
        nurivox::download::HttpAnswerReader reader;
        QByteArray body;
        reader.feed(data, length, body);
        const QDateTime now(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        if (nurivox::download::RetryAfterMs(reader.head().retryAfter, now) < -1)
            abort();
    }
    return 0;
}
