/*
 * Finds the npm packages and reads their Quran data, checking its shape as it goes. readChapters
 * requires a JSON array of SurahCount surahs, verseField flattens one field of every verse in
 * reading order and requires AyahCount of them, and hafsList pulls a named integer array out of a
 * package's JavaScript source. Every failure goes through fail() naming the path or list involved.
 */
#include "npmtext.h"

#include "fail.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace nurivox::tools {

QString packageFolder(const QString& npmDir, const QString& package)
{
    // node_modules/package is tried before package itself, so npmDir may be the folder holding
    // node_modules or node_modules itself.
    for (const QString& candidate : {QDir(npmDir).filePath(QStringLiteral("node_modules/") + package), QDir(npmDir).filePath(package)}) {
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    fail(QStringLiteral("the npm package %1 is not installed under %2 (run npm ci in data/)")
             .arg(package, QDir::toNativeSeparators(npmDir)));
}

QJsonArray readChapters(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readAll(path), &error);
    // A parse error, a non-array and a wrong surah count fail alike; for the last two,
    // errorString() reports that no error occurred.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != SurahCount)
        fail(QStringLiteral("%1 is not the list of 114 surahs: %2").arg(QDir::toNativeSeparators(path), error.errorString()));
    return doc.array();
}

// One field of every verse, in reading order.
QStringList verseField(const QJsonArray& chapters, const QString& field, const QString& path)
{
    QStringList texts;
    texts.reserve(AyahCount);
    for (const auto& chapter : chapters) {
        // A verse without the field, or with a non-string value, gives an empty string rather than
        // failing; only the total count is checked.
        for (const auto& verse : chapter.toObject().value(QLatin1String("verses")).toArray())
            texts << verse.toObject().value(field).toString();
    }
    if (texts.size() != AyahCount)
        fail(QStringLiteral("%1 holds %2 verses, not 6236").arg(QDir::toNativeSeparators(path)).arg(texts.size()));
    return texts;
}

// A list of numbers from the package's Hafs lists, e.g. JuzList = [0, 1, 149, ...].
QList<int> hafsList(const QString& source, const QString& name)
{
    // [^\]]* stops at the first "]", so the array must not nest; SkipEmptyParts lets a trailing
    // comma pass.
    const QRegularExpression re(QStringLiteral("const %1 = \\[([^\\]]*)\\]").arg(name));
    const QRegularExpressionMatch m = re.match(source);
    if (!m.hasMatch())
        fail(QStringLiteral("quran-meta has no %1").arg(name));
    QList<int> numbers;
    for (const QString& part : m.captured(1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            fail(QStringLiteral("quran-meta's %1 holds %2, not a number").arg(name, part.trimmed()));
        numbers << n;
    }
    return numbers;
}

} // namespace nurivox::tools
