/*
 * Builds the in-memory database the db tests share. A type table T is joined to a masters table M
 * on MasterTypeID, and rows 5 to 9 cover Null versus empty Data, yes/no values, integer and real
 * columns, Null weights and an apostrophe in a name. MastersQuery adds the joined term as
 * SysTerm_MasterTypeID and sorts by MasterID, so tests can expect ids in order.
 */
#pragma once

#include "platform/db/connection.h"
#include "qtprinters.h"

#include <memory>

// A small masters table in memory, shaped like the reader's catalogue.
inline std::unique_ptr<nurivox::db::Connection> makeMastersDb()
{
    // ":memory:" gives each call its own empty database, so no test sees another test's rows.
    auto c = std::make_unique<nurivox::db::Connection>(QStringLiteral(":memory:"), nurivox::db::Connection::Mode::ReadWriteCreate);
    c->Execute(QStringLiteral(R"SQL(
CREATE TABLE T (MasterTypeID INTEGER PRIMARY KEY, SysTerm TEXT);
CREATE TABLE M (MasterID INTEGER PRIMARY KEY, MasterTypeID INTEGER, Master TEXT, Data TEXT,
                UserSelection YESNO, SortOrderUser INTEGER, Weight REAL);
INSERT INTO T VALUES (1, 'MATAN'), (2, 'TRANSLATION'), (3, 'TAFSEER'), (4, 'VOICE');
INSERT INTO M VALUES (5, 1, 'Arabic', NULL, 1, 0, 1.5),
                     (6, 2, 'English', '', 1, 1, 2),
                     (7, 2, 'Qari''s notes', 'x', 0, 0, NULL),
                     (8, 3, 'Commentary', 'c', 1, 2, 0.25),
                     (9, 4, 'Reciter', '/media/a', 1, 0, NULL);
)SQL"));
    return c;
}

// M.* comes first, so column 0 is MasterID. The text ends in its ORDER BY column, so a test can
// append " DESC" to reverse it.
inline const QString MastersQuery
    = QStringLiteral("SELECT M.*, T.SysTerm AS SysTerm_MasterTypeID FROM M INNER JOIN T ON M.MasterTypeID = T.MasterTypeID "
                     "ORDER BY M.MasterID");
