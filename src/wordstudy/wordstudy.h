#pragma once

#include "startup/catalogue.h"
#include "ui/ui.h"
#include "wordstudy/morphology.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nurivox::wordstudy {

// A word of the Quran as the corpus studies it.
struct StudiedWord {
    int surah = 0;
    int ayah = 0;
    int number = 0; // among the corpus' words of the ayah, from 1
    QString written; // as the Uthmani row writes it (37:130's entry: both written words)
    QString gloss;
    QList<Segment> segments; // prefixes, the stem, suffixes, in reading order
    QString lemma; // Arabic letters; empty where the corpus gives none
    QString root; // Arabic letters; empty where the corpus gives none
    // In the whole Quran: the words, and the ayahs holding one, of the same
    // lemma and of the same root (0 where there is none).
    int lemmaWords = 0;
    int lemmaAyahs = 0;
    int rootWords = 0;
    int rootAyahs = 0;

    // The stem's part of speech in words.
    QString PartOfSpeech() const;
};

// The study of each word, read from the content's word study table. Lemmas
// are counted by their Arabic letters: the few homographs the corpus tells
// apart by a digit count as one, as a reader looking the word up sees them.
class WordStudy {
public:
    explicit WordStudy(Catalogue& catalogue) : m_catalogue(catalogue) { }
    WordStudy(const WordStudy&) = delete;
    WordStudy& operator=(const WordStudy&) = delete;
    // The screen the step's line is shown on; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }

    // Whether the content holds the word study (a folder built without the
    // corpus, or by an older builder, does not).
    bool Available();
    // Word number of surah:ayah. Error(BadValue) for a surah, ayah or word the
    // Quran does not have ("2:255 has 50 words"), and one line saying so when
    // the content has no word study.
    StudiedWord Word(int surah, int ayah, int number);
    // The word a page's Arabic row shows as its unit'th word (from 1, the row
    // split at white space, its ayah number left out) of the ayah whose
    // AyahRef is ayahRef: the corpus' word of that place, 37:130's pair being
    // two units of one word. Error(BadValue) for a unit the ayah does not
    // have, and as Word for a content without the word study.
    StudiedWord WordOfUnit(int ayahRef, int unit);
    // Every lemma of the Quran once, in Arabic letters, in the order of its letters.
    QStringList Lemmas();

    // The word: step ("SURAH:AYAH:N"): its line shown as ShowWordStudy says.
    void ShowStep(const QString& argument);

    // The step's line of a word: written | gloss | part of speech | lemma | root or - | lemma words/root words.
    static QString StepLine(const StudiedWord& word);

private:
    db::Connection& connection() { return *m_catalogue.MainConnection; }
    void requireTable();
    int ayahRefOf(int surah, int ayah);
    // Word number of the ayah whose AyahRef is ref (surah:ayah), the table known to be there.
    StudiedWord wordOf(int ref, int surah, int ayah, int number);
    std::pair<int, int> counts(const QString& column, const QString& value);

    Catalogue& m_catalogue;
    Ui* m_ui = nullptr;
    std::optional<bool> m_available;
};

} // namespace nurivox::wordstudy
