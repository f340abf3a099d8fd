#pragma once

#include "npmtext.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nurivox::tools {

// The corpus files: the Uthmani text, the morphology (lemma and root of every
// word) and the word-by-word glosses.

struct CorpusWord {
    int ayahRef = 0;
    int number = 0; // among the corpus' words of its ayah, from 1
    QString uthmani; // as it stands in the Uthmani text
    QString lemma; // Buckwalter, may be empty
    QString root; // Buckwalter, may be empty
    QString gloss;
    QString morphology; // the corpus' line, as it stands
};

struct Corpus {
    QStringList uthmani; // per ayah
    QList<CorpusWord> words;
};

QStringList readTanzilText(const QString& path);

QStringList readLines(const QString& path);

Corpus readCorpus(const QString& dir, const QList<Ayah>& ayahs);

} // namespace nurivox::tools
