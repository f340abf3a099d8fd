/*
 * Builds the one-line "kind: text" events and writes them to standard output. EscapedEventText
 * keeps any value on its line; the other EventText functions format the text of message, chooser
 * and top lines, which PrintEvent escapes and prints.
 */
#include "eventlines.h"

#include <cstdio>

namespace nurivox {

QString EscapedEventText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // The backslash is doubled, so a value holding a backslash followed by n reads apart from
        // an escaped line feed.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x85 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            // Other control characters and the Unicode line breaks, so that no value can end its line.
            out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            out += c;
    }
    return out;
}

void PrintEvent(const QString& kind, const QString& text)
{
    const QByteArray line = (kind + QStringLiteral(": ") + EscapedEventText(text) + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    // Each line is flushed so a reader of the pipe sees the event at once, not when the buffer
    // fills.
    std::fflush(stdout);
}

QString MessageEventText(const QString& prompt, const QString& title, MessageStyle style, Ui::Answer answer)
{
    const QString word = answer == Ui::Answer::Yes ? QStringLiteral("yes")
        : answer == Ui::Answer::No                 ? QStringLiteral("no")
                                                   : QStringLiteral("ok");
    return QStringLiteral("%1 | %2 | %3 -> %4").arg(QString::number(static_cast<int>(style)), title, prompt, word);
}

QString ChooserEventText(const QString& masterId, const std::optional<QString>& folder)
{
    return masterId + QStringLiteral(" -> ") + folder.value_or(QStringLiteral("CANCEL"));
}

QString TopEventText(int surah, int ayah)
{
    // A surah of 0 or below gives none whatever the ayah; surah 2, ayah 255 gives "2:255".
    return surah > 0 ? QStringLiteral("%1:%2").arg(surah).arg(ayah) : QStringLiteral("none");
}

} // namespace nurivox
