#pragma once

#include "ui/translatedtext.h"

#include <QString>

namespace nurivox {

// The bounds of a search keyword (its stars left out).
inline constexpr int MaxKeywordLength = 200;
inline constexpr int MaxKeywordWildcards = 10;

// Why the keyword of a search command is refused, as the message the user is
// shown (its title is SearchKeywordRefusalTitle); "" for a keyword searched.
// A keyword is matched against every row of the Quran: it has three
// characters at least, and its length and its wildcards are bounded so that
// no search can hold the reader up.
TranslatedText SearchKeywordRefusal(const QString& keyword);
TranslatedText SearchKeywordRefusalTitle();

} // namespace nurivox
