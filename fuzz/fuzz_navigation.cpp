// The decision the list and control views take on every navigation, for
// program folders of any name: a page's own load and the folder's other pages
// are never commands, and a command is exactly what the page sent, whatever
// the folder's path holds ("__", "_Control.htm", "=", slashes).
#include "command/command.h"
#include "platform/error/error.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The folder's path, a NUL, then the address the page sends.
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\0');
    const QString folder = QStringLiteral("/") + QString::fromUtf8(split < 0 ? input : input.left(split));
    const QString sent = split < 0 ? QString() : QString::fromUtf8(input.mid(split + 1));

    for (const char* page : {"WebSearch.Htm", "WebSurah.Htm", "WebWord.Htm", "WebSubject.Htm", "Control.htm"}) {
        const QString own = folder + u'/' + QLatin1String(page);
        if (nurivox::CommandAddressOf(own, own))
            std::abort(); // the page's own load taken for a command
        for (const char* other : {"WebSearch.Htm", "Control.htm", "Main.htm"}) {
            if (nurivox::CommandAddressOf(own, folder + u'/' + QLatin1String(other)))
                std::abort(); // another page of the folder taken for a command
        }
        const std::optional<QString> command = nurivox::CommandAddressOf(own, folder + u'/' + sent);
        if (sent.contains(QLatin1String("__")) != command.has_value())
            std::abort();
        if (command && *command != sent)
            std::abort(); // the folder's path leaked into the command
        if (command) {
            try {
                nurivox::DecodeCommand(*command);
            } catch (const nurivox::Error&) {
            }
        }
    }
    return 0;
}
