#pragma once

#include "startup/appstate.h"

#include <QString>

namespace nurivox {

// The command kinds of a search: the search page's box and its three
// language buttons.
bool IsSearchKind(const QString& kind);

// The first step of a whole-Quran search for keyword: the AyahRefs, in order,
// of every text row whose Data or DataSearchable holds it, letter case aside.
// With the database's full-text index (and state.UseSearchIndex) only the
// rows whose text holds the keyword's trigrams are tested; the rows found are
// the same.
QString WholeQuranFirstStep(AppState& state, const QString& keyword);

// The statement of one result page for a command kind and value. Runs the
// first step of word, root, subject and whole-Quran selections into
// MatchRecordset and opens the word rows of the matched ayahs in
// WordRecordset. A whole-Quran search ("*" in the value) hands the keyword
// back in value without its first "*". count receives the hit count where the
// kind has one, and is left alone otherwise.
//
// Outside text goes into the statements with its quotes doubled; values that
// are written without quotes must be whole numbers (Error(BadValue)).
// ayahRefs, when given, receives the AyahRef list the statement reads.
QString BuildSelectionQuery(AppState& state, const QString& kind, QString& value, qint64& count, QString* ayahRefs = nullptr);

// Reads the rows of a result statement into state.ResultRecordset. For a row
// command the rows on show of the masters that kept their slot are kept and
// only the masters switched on or moved are read; the rows and their order
// are the statement's. ayahRefs is the list BuildSelectionQuery gave with
// statement. A failure leaves no rows open.
void OpenResultRows(AppState& state, const QString& kind, const QString& statement, const QString& ayahRefs);

} // namespace nurivox
