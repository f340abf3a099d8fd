/*
 * Parses a UTF-8 subjects list into Subject records, one per non-blank, non-comment line,
 * splitting each term by its prefix into roots or lemmas and failing on the first malformed line.
 */
#include "subjects.h"

#include "fail.h"

namespace nurivox::tools {

// One subject a line: its name, a TAB, then blank-separated terms "root:X" or
// "lemma:X". Lines starting with # are comments.
QList<Subject> readSubjects(const QString& path)
{
    QList<Subject> subjects;
    int number = 0;
    for (const QString& raw : QString::fromUtf8(readAll(path)).split(u'\n')) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Empty parts are skipped, so runs of TABs count as one, but a line with no terms or a
        // second TAB-separated field fails; number counts every line, blanks and comments
        // included, so errors name the file's real line.
        const QStringList parts = line.split(u'\t', Qt::SkipEmptyParts);
        if (parts.size() != 2)
            fail(QStringLiteral("subjects line %1: expected a name, a TAB and the terms").arg(number));
        Subject s;
        s.name = parts[0].trimmed();
        for (const QString& term : parts[1].split(u' ', Qt::SkipEmptyParts)) {
            if (term.startsWith(QLatin1String("root:")))
                s.roots << term.mid(5);
            else if (term.startsWith(QLatin1String("lemma:")))
                s.lemmas << term.mid(6);
            else
                fail(QStringLiteral("subjects line %1: %2 is neither root: nor lemma:").arg(number).arg(term));
        }
        subjects << s;
    }
    return subjects;
}

} // namespace nurivox::tools
