/*
 * Reads the corpus files and lines them up word by word with the Uthmani text. The Tanzil XML
 * gives one text per ayah. The morphology and gloss files hold one line per word, and the same
 * line in both describes the same word. readCorpus walks the ayahs in order, splits each Uthmani
 * text on spaces and uses one morphology line and one gloss line per token, so both files must
 * follow the text's word order exactly.
 */
#include "corpus.h"

#include "fail.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace nurivox::tools {

QStringList readTanzilText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(path)));
    QXmlStreamReader xml(&f);
    QStringList texts;
    while (!xml.atEnd()) {
        // Only the text attribute of each aya element is kept, in document order; other elements
        // are skipped.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("aya"))
            texts << xml.attributes().value(QLatin1String("text")).toString();
    }
    // A parse error or a count other than AyahCount rejects the file. Callers can then index the
    // list by AyahRef minus one.
    if (xml.hasError() || texts.size() != AyahCount)
        fail(QStringLiteral("%1 is not the Uthmani text of 6236 ayahs").arg(QDir::toNativeSeparators(path)));
    return texts;
}

QStringList readLines(const QString& path)
{
    QStringList lines = QString::fromUtf8(readAll(path)).split(u'\n');
    // Trailing blank lines are dropped so that a final newline adds no word. Blank lines inside
    // the file are kept and count as words.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (QString& l : lines) {
        // Removes the carriage return that CRLF files leave behind after the split on newlines.
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    return lines;
}

Corpus readCorpus(const QString& dir, const QList<Ayah>& ayahs)
{
    Corpus corpus;
    corpus.uthmani = readTanzilText(QDir(dir).filePath(QStringLiteral("quran-uthmani.xml")));
    const QStringList morphology = readLines(QDir(dir).filePath(QStringLiteral("morphology.txt")));
    const QStringList glosses = readLines(QDir(dir).filePath(QStringLiteral("word-by-word.txt")));
    if (morphology.size() != glosses.size())
        fail(QStringLiteral("the corpus' morphology (%1 words) and glosses (%2) differ").arg(morphology.size()).arg(glosses.size()));

    // Each pattern is compiled once. A failed match captures nothing, so a line without LEM: or
    // ROOT: leaves the lemma or root empty; a line with ROOT:xyz gives xyz.
    static const QRegularExpression lemmaRe(QStringLiteral("LEM:(\\S+)"));
    static const QRegularExpression rootRe(QStringLiteral("ROOT:(\\S+)"));
    qsizetype line = 0;
    for (const Ayah& a : ayahs) {
        QStringList tokens = corpus.uthmani[a.ref - 1].split(u' ', Qt::SkipEmptyParts);
        // The corpus counts 37:130 "إِلْ يَاسِينَ" as one word.
        if (a.surah == 37 && a.number == 130) {
            const qsizetype i = tokens.indexOf(QStringLiteral("إِلْ"));
            if (i >= 0 && i + 1 < tokens.size()) {
                tokens[i] += u' ' + tokens[i + 1];
                tokens.removeAt(i + 1);
            }
        }
        int number = 0;
        for (const QString& token : tokens) {
            // Stops as soon as the morphology runs out in the middle of the text, naming the ayah
            // that reached the end.
            if (line >= morphology.size())
                fail(QStringLiteral("the corpus' morphology ends before %1:%2").arg(a.surah).arg(a.number));
            CorpusWord w;
            w.ayahRef = a.ref;
            w.number = ++number;
            w.uthmani = token;
            const QString& m = morphology[line];
            w.lemma = lemmaRe.match(m).captured(1);
            w.root = rootRe.match(m).captured(1);
            w.gloss = glosses[line].trimmed();
            w.morphology = m;
            corpus.words << w;
            ++line;
        }
    }
    // Lines left over after the last ayah mean the text and the morphology disagree on the word
    // count.
    if (line != morphology.size())
        fail(QStringLiteral("the Uthmani text has %1 words, the corpus' morphology %2").arg(line).arg(morphology.size()));
    return corpus;
}

} // namespace nurivox::tools
