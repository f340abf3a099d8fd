#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nurivox::wordstudy {

// One segment of a word as the corpus' morphology line gives it: a prefix
// ("w:CONJ+", "Al+"), the stem ("POS:N LEM:.. ROOT:.. M GEN") or a suffix
// ("PRON:3MP", "+n:EMPH").
struct Segment {
    enum class Kind { Prefix, Stem, Suffix };
    Kind kind = Kind::Stem;
    QString tag; // the corpus' token for a prefix or suffix, the POS tag of the stem
    QString form; // in Arabic letters, as the word writes it (see SplitWritten)
    QString partOfSpeech; // in plain words: "preposition", "active participle"
    QStringList features; // in plain words, in the line's order: "form IV", "passive", "third person", ...
};

// The segments of a morphology line, in reading order, their forms not yet known.
// A word that fuses two stems (mimma, innama) has both, the first being the
// word's stem. A line without a stem (none of the corpus' lines) gives its
// tokens as features of an empty stem, so that nothing it says is lost.
QList<Segment> ParseMorphology(const QString& line);

// The plain words of a part-of-speech tag of the corpus ("PN" "proper noun");
// the tag itself for one the corpus does not use.
QString PartOfSpeechWords(const QString& tag);

// The plain words of a stem's feature token ("3MS" "third person, masculine,
// singular", "(IV)" "form IV", "GEN" "genitive"); empty for LEM: and ROOT:,
// the token itself for one the corpus does not use.
QStringList FeatureWords(const QString& token);

// The letters of an Arabic text that carry its skeleton, for comparing a
// written word with what the corpus says of it: the marks (harakat, sukun,
// shadda, dagger alif, hamza above and below, the Quranic annotation signs and
// small letters, tatweel) and white space dropped; alif wasla, alif with hamza
// or madda folded into a bare alif, alif maqsura into ya. Hamza on waw and ya,
// ta marbuta and the lone hamza stay as they are.
QString BareLetters(const QString& arabic);

// Fills the forms of segments from the word as written: each prefix and suffix
// takes the written letters (with their marks) it is known to be written with,
// the stem what is left between them. Returns whether every prefix and suffix
// was found where it should be and the stem is not empty; when one is not, its
// form is left as the usual spelling and the stem takes the rest. A letter
// doubled by a shadda where the article meets the stem (al-layl) or the stem
// meets a pronoun (ladunna) is both theirs. Of two fused
// stems the first takes the letters between the affixes, the second none: the
// letters they share cannot be told apart.
bool SplitWritten(const QString& written, QList<Segment>& segments);

// Whether the letters of root (Arabic, as the content stores it) stand in
// stem's skeleton in order. A weak radical (alif, waw, ya), a hamza and a
// radical doubled by the one before it may be absent, as spelling drops them;
// a hamza matches any of its seats.
bool RootInStem(const QString& root, const QString& stem);

} // namespace nurivox::wordstudy
