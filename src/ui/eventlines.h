#pragma once

#include <QString>

namespace nurivox {

// The event lines that nurivox-cli and nurivox --steps print, one event a
// line: "kind: text", with backslash, CR and LF in text written \\, \r and \n,
// and every other control character and Unicode line or paragraph separator
// as \uXXXX.
QString EscapedEventText(const QString& text);
void PrintEvent(const QString& kind, const QString& text);

} // namespace nurivox
