#pragma once

#include "shownpage.h"

#include "command/command.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "startup/options.h"

#include <QString>

namespace nurivox {

// What the selection of one page reads: the page's own read connection, the
// switched-on masters and the catalogue as they were when the command came,
// and the page on show, whose rows and word rows it may read and replace.
struct SelectionContext {
    db::Connection& connection;
    const QString& selectedMasterIds;
    const db::ResultData& masters;
    const Options& options;
    ShownPage& page;
};

// The first step of a whole-Quran search for keyword: the AyahRefs, in order,
// of every text row whose Data or DataSearchable holds it, letter case aside.
// With the database's full-text index (and useIndex) only the rows whose text
// holds the keyword's trigrams are tested; the rows found are the same.
QString WholeQuranFirstStep(db::Connection& connection, bool useIndex, const QString& keyword);

// The statement of one result page for a command. Runs the first step of
// word, root, subject and whole-Quran selections into the page's
// MatchRecordset and opens the word rows of the matched ayahs in its
// WordRecordset. A whole-Quran search ("*" in the value) hands the keyword
// back in value without its first "*". count receives the hit count where the
// kind has one, and is left alone otherwise.
//
// Outside text goes into the statements with its quotes doubled; values that
// are written without quotes must be whole numbers (Error(BadValue)).
// ayahRefs, when given, receives the AyahRef list the statement reads.
QString BuildSelectionQuery(SelectionContext& context, const Command& command, QString& value, qint64& count, QString* ayahRefs = nullptr);

// The result statement of the switched-on masters' rows of a list of ayahs.
QString AyahListStatement(const QString& selectedMasterIds, const QString& ayahRefs);

// Reads the rows of a result statement into the page's ResultRecordset. For
// a row command the rows on show of the masters that kept their slot are kept
// and only the masters switched on or moved are read; the rows and their
// order are the statement's. ayahRefs is the list BuildSelectionQuery gave
// with statement. A failure leaves no rows open.
void OpenResultRows(SelectionContext& context, CommandKind kind, const QString& statement, const QString& ayahRefs);

} // namespace nurivox
