#pragma once

#include "ui.h"

#include <QString>

namespace nurivox {

// The event lines that nurivox-cli and nurivox --steps print, one event a
// line: "kind: text", with backslash, CR and LF in text written \\, \r and \n,
// and every other control character and Unicode line or paragraph separator
// as \uXXXX.
QString EscapedEventText(const QString& text);
void PrintEvent(const QString& kind, const QString& text);

// The text of a "message:" line: "style | title | prompt -> answer".
QString MessageEventText(const QString& prompt, const QString& title, MessageStyle style, Ui::Answer answer);
// The text of a "chooser:" line: "MasterID -> folder", or CANCEL for none.
QString ChooserEventText(const QString& masterId, const std::optional<QString>& folder);
// The text of a "top:" line: "surah:ayah", or none for 0 and 0 (a page without ayahs).
QString TopEventText(int surah, int ayah);

} // namespace nurivox
