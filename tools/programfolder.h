#pragma once

#include <QFileInfo>
#include <QString>

#include <functional>

namespace nurivox::tools {

struct BuildOptions {
    QString outDir;
    QString contentSql; // a script of INSERT statements into the schema's tables
    QString npmDir; // the installed pinned npm packages of the demo content
    QString corpusDir; // word index, roots, glosses
    QString settingsFile; // empty: the demo settings built into the tool
    bool voices = false;
    // The reciter catalogue to install as Reciters.json where the folder has
    // none yet (the user's own edits are kept).
    QString recitersFile;
    // Called with the name of each step that puts the new files in place,
    // before it is taken: tests stop a build there as a kill would.
    std::function<void(const QString&)> beforeSwitchStep;
};

// The start of the names of the staging folders beside outInfo's folder.
QString StagingPrefix(const QFileInfo& outInfo);

// The text of a content script read from path: UTF-8 without NUL bytes, or
// Error naming the script and the first line that is not.
QString ContentScriptText(const QByteArray& bytes, const QString& path);

// Makes or refreshes a program folder: everything is made beside it first and
// moved in only when all of it succeeded. Throws Error with a one-line message
// naming what failed; the folder is then as it was (or not made at all).
void buildProgramFolder(const BuildOptions& options);

} // namespace nurivox::tools
