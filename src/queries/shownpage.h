#pragma once

#include "command/command.h"
#include "platform/db/recordset.h"

#include <QString>

namespace nurivox {

// The page on show: the rows a row command reads again and an in-page search
// looks through, the word rows that mark it, and the filter whose marking a
// row command keeps. One page is made at a time, and only the page being made
// touches it.
struct ShownPage {
    // The rows of the page on show.
    db::Recordset ResultRecordset;
    // The SelectedMasterIds those rows were read with; empty when none were.
    QString ResultSelectedMasterIds;
    // The first step of a word, root, subject or whole-Quran selection.
    db::Recordset MatchRecordset;
    // The word-index rows of the matched ayahs, for marking, and the
    // statement they were (or will be) read by.
    db::Recordset WordRecordset;
    QString WordRecordsetStatement;
    // The last filter or search rendered; a row command keeps its marking.
    // Other marks nothing.
    CommandKind LastFilterKind = CommandKind::Other;
    QString LastFilterValue;
    // The hit count the page on show was shown with: a row command shows the
    // page's ayahs again, and so its hit count.
    qint64 HitCount = 0;
};

} // namespace nurivox
