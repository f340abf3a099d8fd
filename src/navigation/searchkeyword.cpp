/*
 * Checks a search keyword's length and wildcard count, and returns the translated refusal, or an
 * empty text when the keyword may be searched.
 */
#include "searchkeyword.h"

#include "platform/runtime/runtime.h"

namespace nurivox {

TranslatedText SearchKeywordRefusal(const QString& keyword)
{
    QString bare = keyword;
    // remove strips the stars from bare itself, so the later checks also see the keyword without
    // stars. For example, "a*b*" keeps two characters and is refused.
    if (runtime::TrimBlanks(bare.remove(u'*')).size() < 3)
        return TranslatedText::translate("Reader", "Please specify atleast 3 characters to search...");
    if (bare.size() > MaxKeywordLength || bare.count(u'%') + bare.count(u'_') > MaxKeywordWildcards)
        return TranslatedText::translate(
            "Reader", "A search keyword can have at most %1 characters, and at most %2 of them can be the wildcards % and _.")
            .arg(MaxKeywordLength)
            .arg(MaxKeywordWildcards);
    return {};
}

TranslatedText SearchKeywordRefusalTitle()
{
    return TranslatedText::translate("Reader", ".:: Nurivox ::. Search criteria not valid!");
}

} // namespace nurivox
