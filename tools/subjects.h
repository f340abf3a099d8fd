#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nurivox::tools {

struct Subject {
    QString name;
    QStringList roots; // Buckwalter
    QStringList lemmas; // Buckwalter
};

// One subject a line: its name, a TAB, then blank-separated terms "root:X" or
// "lemma:X". Lines starting with # are comments.
QList<Subject> readSubjects(const QString& path);

} // namespace nurivox::tools
