#pragma once

#include <QString>

#include <vector>

namespace nurivox::text {

// A letter of the Arabic script (the Arabic blocks and their presentation forms).
bool IsArabicScript(char16_t c);

// Arabic script marks and signs the plain text leaves out: every combining
// mark, tatweel, and the Quranic annotation signs.
bool IsDroppedArabic(QChar c);

// The Arabic text "without diacritics" that the simple master shows:
//  - harakat (fatha, damma, kasra, their tanween, shadda, sukun, the dagger
//    alef and every other combining mark of the Arabic blocks) are removed;
//  - Quranic annotation signs (pause and sajda marks, rub el hizb, end of
//    ayah, small high letters, small waw and yeh) and tatweel are removed;
//  - alef wasla is written as a plain alef (it is not a letter of its own);
//  - a hamza written above or below a tatweel becomes the hamza letter ء, so
//    the hamza is not lost with the tatweel;
//  - blanks are collapsed, so removing a mark never leaves two in a row.
// Other letters, hamza forms included, stay as written.
QString SimpleArabic(const QString& text);

// The search form of any text (DataSearchable):
//  - Arabic script as in SimpleArabic, and further the alef forms ٱ أ إ آ
//    folded to ا and alef maqsura ى to ي, the usual folding of Arabic search;
//  - every other script decomposed, stripped of its combining marks and
//    composed again, so Latin and Cyrillic lose their diacritics
//    ("Raḥmān" becomes "Rahman", "ё" becomes "е"); "й", a letter of its own,
//    stays;
//  - letter case is kept; LIKE ignores it anyway.
QString SearchForm(const QString& text);

// The Arabic part of the search form, with where each of its characters
// came from: the Arabic script folded as SearchForm folds it, every other
// character as it is, blanks collapsed. from[i] is the index in the text of
// the character that gave character i of the form.
struct FoldedText {
    QString text;
    std::vector<qsizetype> from;
};
FoldedText ArabicSearchFormWithPlaces(const QString& text);

} // namespace nurivox::text
