#pragma once

struct sqlite3;

namespace nurivox::db {

// Replaces SQLite's LIKE on db, with and without ESCAPE, by one that ignores
// letter case in every script, not only in ASCII: "МИЛОСТ" finds "милост".
// % matches any run of characters, _ any one character. Returns SQLite's
// result code.
int RegisterLike(sqlite3* db);

} // namespace nurivox::db
