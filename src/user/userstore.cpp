/*
 * Keeps what the user saves between runs in an SQLite file named User.db inside the given folder:
 * named options, at most one last reading position, and bookmarks keyed by surah and ayah number.
 * The constructor opens or creates the file, applies the schema and stamps or checks the store's
 * mark and version in one immediate transaction, and deletes a newly made file if that fails while
 * it is still empty. A position or bookmark is checked against the fixed per-surah ayah counts
 * before it is written, and stored rows that name no ayah are dropped when read. Import parses and
 * checks the whole JSON file first, then sorts each entry by how it compares with the existing
 * bookmarks and asks the caller's callbacks. Only after that does it write everything in a single
 * transaction, which is rolled back if any write throws.
 */
#include "userstore.h"

#include "platform/db/statement.h"
#include "platform/error/error.h"
#include "platform/error/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <cmath>
#include <utility>

namespace nurivox {

namespace {

// The store's own mark and version, so that a file of another kind is never taken for it.
constexpr int StoreVersion = 1;
constexpr auto StoreMark = "nurivox-user";

// Every statement uses IF NOT EXISTS, so the same script runs on each open, whether the store is
// new or already there. The CHECK (Id = 1) limits Position to a single row. The (SurahNo, AyahNo)
// primary key lets INSERT OR REPLACE overwrite an existing bookmark's note instead of adding a
// second row.
const char* const Schema = "CREATE TABLE IF NOT EXISTS Store (Mark TEXT NOT NULL, Version INTEGER NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS Option (Name TEXT PRIMARY KEY, Value TEXT NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS Position (Id INTEGER PRIMARY KEY CHECK (Id = 1), Command TEXT NOT NULL, "
                           "SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS Bookmark (SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL, "
                           "Note TEXT NOT NULL DEFAULT '', PRIMARY KEY (SurahNo, AyahNo));";

// The ayahs of each surah, as every content of the Quran has them: the store
// names ayahs by surah and ayah with or without a DIC.DAT to ask.
constexpr std::array<int, 114> AyahCounts {7, 286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98, 135, 112,
    78, 118, 64, 77, 227, 93, 88, 69, 60, 34, 30, 73, 54, 45, 83, 182, 88, 75, 85, 54, 53, 89, 59, 37, 35, 38, 29, 18, 45, 60, 49, 62, 55,
    78, 96, 29, 22, 24, 13, 14, 11, 11, 18, 12, 12, 30, 52, 52, 44, 28, 28, 20, 56, 40, 31, 50, 40, 46, 42, 29, 19, 36, 25, 22, 17, 19, 26,
    30, 20, 15, 21, 11, 8, 8, 19, 5, 8, 8, 11, 11, 8, 3, 9, 5, 4, 7, 3, 6, 3, 5, 4, 5, 6};

// Forwards to UserStore::NamesAnAyah; for example 2:286 passes and 2:287 fails, because surah 2
// has 286 ayahs.
bool validAyah(int surah, int ayah)
{
    return UserStore::NamesAnAyah(surah, ayah);
}

// The surah and ayah of a row's two columns, when they are whole numbers
// naming an ayah; a store another program wrote may hold anything there.
std::optional<std::pair<int, int>> ayahOfRow(const db::Value& surah, const db::Value& ayah)
{
    // Text, null or any other non-number value in either column rejects the row.
    if (!surah.isNumber() || !ayah.isNumber())
        return std::nullopt;
    // Compared as doubles before they are made ints: casting a number beyond int would be undefined.
    const double s = surah.toDouble();
    // The negated range test also rejects NaN, since every comparison with NaN is false; the floor
    // test rejects values such as 2.5.
    if (!(s >= 1 && s <= double(AyahCounts.size())) || s != std::floor(s))
        return std::nullopt;
    const int surahNo = static_cast<int>(s);
    const double a = ayah.toDouble();
    // The bound comes from the surah's ayah count, so 1:8 is rejected because surah 1 has 7 ayahs.
    if (!(a >= 1 && a <= UserStore::AyahsOfSurah(surahNo)) || a != std::floor(a))
        return std::nullopt;
    return std::pair {surahNo, static_cast<int>(a)};
}

} // namespace

// The store is always folder/User.db; ExistsIn builds the same path.
UserStore::UserStore(const QString& folder) : m_path(QDir(folder).filePath(QStringLiteral("User.db")))
{
    const QFileInfo info(m_path);
    // A directory or other non-file named User.db is refused before SQLite is asked to open it.
    if (info.exists() && !info.isFile())
        throw Error(Error::Kind::File, QStringLiteral("the user store %1 is not a regular file").arg(QDir::toNativeSeparators(m_path)));
    // An empty file is what opening makes before its first write: a store made
    // now, or one an earlier making left when the disk was full.
    const bool making = !info.exists() || info.size() == 0;
    try {
        // BEGIN IMMEDIATE takes the write lock before the schema runs, so the tables and the Store
        // stamp are committed together or not at all.
        m_connection = std::make_unique<db::Connection>(m_path, db::Connection::Mode::ReadWriteCreate);
        m_connection->Execute(QStringLiteral("BEGIN IMMEDIATE;") + QLatin1String(Schema));
        db::Statement mark(m_connection->handle(), QStringLiteral("SELECT Mark, Version FROM Store"));
        // No Store row means the store is new and gets stamped. Otherwise a different mark, or a
        // version above StoreVersion, is refused as Damaged; an equal or lower version is
        // accepted.
        if (!mark.step()) {
            db::Statement stamp(m_connection->handle(), QStringLiteral("INSERT INTO Store (Mark, Version) VALUES (?, ?)"));
            stamp.bind(1, db::Value::text(QLatin1String(StoreMark)));
            stamp.bind(2, db::Value::integer(StoreVersion));
            stamp.step();
        } else if (mark.column(0, false).toString() != QLatin1String(StoreMark) || mark.column(1, false).toDouble() > StoreVersion) {
            throw Error(
                Error::Kind::Damaged, QStringLiteral("%1 is not a user store of this reader").arg(QDir::toNativeSeparators(m_path)));
        }
        m_connection->Execute(QStringLiteral("COMMIT;"));
    } catch (const Error& e) {
        // Cleanup runs only when this call was creating the store; an existing User.db is never
        // removed.
        if (making)
            forgetUnmade();
        // Only the "not a user store of this reader" error escapes unchanged, recognised by its
        // message ending. Every other failure, including other Damaged errors, is rethrown as a
        // File error that names the path.
        if (e.kind() == Error::Kind::Damaged && e.message().endsWith(QLatin1String("of this reader")))
            throw;
        throw Error(
            Error::Kind::File, QStringLiteral("the user store %1 cannot be used: %2").arg(QDir::toNativeSeparators(m_path), e.message()));
    }
}

UserStore::~UserStore() = default;

void UserStore::forgetUnmade()
{
    // A store that could not be made (a full disk) leaves no empty User.db
    // behind: the folder stays a fresh one, and the next making starts over.
    m_connection.reset();
    // The connection is reset first so the file is closed before removal. A file that has content,
    // or has a rollback journal beside it, is kept because SQLite may still need them.
    if (QFileInfo(m_path).size() == 0 && !QFileInfo::exists(m_path + QLatin1String("-journal")))
        QFile::remove(m_path);
    else
        qCWarning(lcUser).noquote() << "the user store" << QDir::toNativeSeparators(m_path) << "could not be made and is left as it is";
}

int UserStore::AyahsOfSurah(int surah)
{
    // Maps surah n to index n-1; 0 or 115 gives 0, so NamesAnAyah fails for every ayah of such a
    // number.
    return surah >= 1 && surah <= int(AyahCounts.size()) ? AyahCounts[std::size_t(surah - 1)] : 0;
}

bool UserStore::ExistsIn(const QString& folder)
{
    // Checks only that the file exists, not that it is a valid store.
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("User.db")));
}

std::optional<QString> UserStore::Option(const QString& name)
{
    db::Statement read(m_connection->handle(), QStringLiteral("SELECT Value FROM Option WHERE Name = ?"));
    read.bind(1, db::Value::text(name));
    // No row means the option was never set or has been removed.
    if (!read.step())
        return std::nullopt;
    return read.column(0, false).toString();
}

void UserStore::SetOption(const QString& name, const QString& value)
{
    // Name is the primary key, so setting an existing option replaces its value.
    db::Statement write(m_connection->handle(), QStringLiteral("INSERT OR REPLACE INTO Option (Name, Value) VALUES (?, ?)"));
    write.bind(1, db::Value::text(name));
    write.bind(2, db::Value::text(value));
    write.step();
}

void UserStore::RemoveOption(const QString& name)
{
    db::Statement remove(m_connection->handle(), QStringLiteral("DELETE FROM Option WHERE Name = ?"));
    remove.bind(1, db::Value::text(name));
    remove.step();
}

QList<std::pair<QString, QString>> UserStore::OptionsStartingWith(const QString& prefix)
{
    QList<std::pair<QString, QString>> options;
    // Compares a leading substring rather than using LIKE, so % and _ in the prefix match
    // literally; an empty prefix gives substr(Name, 1, 0) = '', which matches every option.
    db::Statement read(m_connection->handle(), QStringLiteral("SELECT Name, Value FROM Option WHERE substr(Name, 1, ?) = ? ORDER BY Name"));
    read.bind(1, db::Value::integer(prefix.size()));
    read.bind(2, db::Value::text(prefix));
    while (read.step())
        options.append({read.column(0, false).toString(), read.column(1, false).toString()});
    return options;
}

std::optional<UserStore::Position> UserStore::LastPosition()
{
    db::Statement read(m_connection->handle(), QStringLiteral("SELECT Command, SurahNo, AyahNo FROM Position WHERE Id = 1"));
    if (!read.step())
        return std::nullopt;
    // Columns 1 and 2 are SurahNo and AyahNo; column 0 is the command, read below.
    const std::optional<std::pair<int, int>> at = ayahOfRow(read.column(1, false), read.column(2, false));
    if (!at) {
        // A position no ayah has is no place to open at.
        qCInfo(lcUser).noquote() << "the kept position" << read.column(1, false).toString() + u':' + read.column(2, false).toString()
                                 << "names no ayah; it is not used";
        return std::nullopt;
    }
    return Position {read.column(0, false).toString(), at->first, at->second};
}

void UserStore::SavePosition(const Position& position)
{
    // Throws before any statement runs, so an invalid position leaves the stored one untouched.
    if (!validAyah(position.surah, position.ayah))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2 names no ayah").arg(position.surah).arg(position.ayah));
    db::Statement write(
        m_connection->handle(), QStringLiteral("INSERT OR REPLACE INTO Position (Id, Command, SurahNo, AyahNo) VALUES (1, ?, ?, ?)"));
    write.bind(1, db::Value::text(position.command));
    write.bind(2, db::Value::integer(position.surah));
    write.bind(3, db::Value::integer(position.ayah));
    write.step();
}

QList<UserStore::Bookmark> UserStore::Bookmarks()
{
    QList<Bookmark> bookmarks;
    db::Statement read(m_connection->handle(), QStringLiteral("SELECT SurahNo, AyahNo, Note FROM Bookmark ORDER BY SurahNo, AyahNo"));
    // leftOut counts rejected rows; first keeps only the first one's surah:ayah text for the log.
    int leftOut = 0;
    QString first;
    while (read.step()) {
        // Listed, a row that names no ayah would lead nowhere, and could be neither shown nor taken off.
        const std::optional<std::pair<int, int>> at = ayahOfRow(read.column(0, false), read.column(1, false));
        if (at)
            bookmarks.append({at->first, at->second, read.column(2, false).toString()});
        else if (leftOut++ == 0)
            first = read.column(0, false).toString() + u':' + read.column(1, false).toString();
    }
    // Said once a run: the list is read again at every page.
    if (leftOut > 0 && !std::exchange(m_badBookmarksSaid, true))
        qCWarning(lcUser).noquote() << leftOut << "bookmark(s) of" << QDir::toNativeSeparators(m_path) << "name no ayah, the first" << first
                                    << "; they are left out";
    return bookmarks;
}

void UserStore::AddBookmark(const Bookmark& bookmark)
{
    if (!validAyah(bookmark.surah, bookmark.ayah))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2 names no ayah").arg(bookmark.surah).arg(bookmark.ayah));
    db::Statement write(m_connection->handle(), QStringLiteral("INSERT OR REPLACE INTO Bookmark (SurahNo, AyahNo, Note) VALUES (?, ?, ?)"));
    write.bind(1, db::Value::integer(bookmark.surah));
    write.bind(2, db::Value::integer(bookmark.ayah));
    write.bind(3, db::Value::text(bookmark.note));
    write.step();
}

bool UserStore::RemoveBookmark(int surah, int ayah)
{
    // RETURNING yields one row per deleted bookmark, so the first step tells whether anything was
    // removed. The loop then steps the statement to completion. An ayah that does not exist simply
    // matches nothing and returns false.
    db::Statement remove(m_connection->handle(), QStringLiteral("DELETE FROM Bookmark WHERE SurahNo = ? AND AyahNo = ? RETURNING 1"));
    remove.bind(1, db::Value::integer(surah));
    remove.bind(2, db::Value::integer(ayah));
    const bool removed = remove.step();
    while (remove.step()) { }
    return removed;
}

QByteArray UserStore::ExportBookmarks()
{
    QJsonArray list;
    // Built from Bookmarks(), so rows that name no ayah are left out of the export.
    for (const Bookmark& b : Bookmarks())
        list.append(QJsonObject {{QStringLiteral("surah"), b.surah}, {QStringLiteral("ayah"), b.ayah}, {QStringLiteral("note"), b.note}});
    return QJsonDocument(QJsonObject {{QStringLiteral("bookmarks"), list}}).toJson(QJsonDocument::Indented);
}

namespace {

// The bookmarks of a bookmarks document, every entry checked: a bad one
// throws, so that a bad file adds nothing.
QList<UserStore::Bookmark> readBookmarks(const QByteArray& json)
{
    QJsonParseError parsed {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parsed);
    if (parsed.error != QJsonParseError::NoError)
        throw Error(Error::Kind::BadValue,
            QStringLiteral("the bookmarks file is not JSON: %1 at byte %2").arg(parsed.errorString()).arg(parsed.offset));
    // object() of a non-object document is empty, so entries is undefined there; both checks are
    // needed before the list is used.
    const QJsonValue entries = document.object().value(QStringLiteral("bookmarks"));
    if (!document.isObject() || !entries.isArray())
        throw Error(Error::Kind::BadValue, QStringLiteral("the bookmarks file holds no list \"bookmarks\""));
    QList<UserStore::Bookmark> read;
    int index = 0;
    const QJsonArray list = entries.toArray();
    for (const QJsonValue entry : list) {
        const QJsonObject o = entry.toObject();
        const QJsonValue surah = o.value(QStringLiteral("surah"));
        const QJsonValue ayah = o.value(QStringLiteral("ayah"));
        const QJsonValue note = o.value(QStringLiteral("note"));
        // An entry is whole only if its number equals its int conversion: 2.5 becomes 2 and is
        // rejected, while 2.0 passes.
        const bool whole = surah.isDouble() && ayah.isDouble() && surah.toDouble() == surah.toInt() && ayah.toDouble() == ayah.toInt();
        // A missing note is allowed and becomes an empty string through toString. Any failing
        // entry throws before anything is written.
        if (!entry.isObject() || !whole || !validAyah(surah.toInt(), ayah.toInt()) || !(note.isUndefined() || note.isString()))
            throw Error(Error::Kind::BadValue, QStringLiteral("bookmark %1 of the file names no ayah").arg(index + 1));
        read.append({surah.toInt(), ayah.toInt(), note.toString()});
        // index starts at 0, so the error message reports the first entry as bookmark 1.
        ++index;
    }
    return read;
}

// The two notes in one: ours first, then the file's.
QString joined(const QString& mine, const QString& theirs)
{
    return mine + QStringLiteral(" / ") + theirs;
}

} // namespace

UserStore::BookmarkImport UserStore::ImportBookmarks(const QByteArray& json, const NoteDecision& decide, const ManyDecision& takeMany)
{
    const QList<Bookmark> read = readBookmarks(json);
    // takeMany is called only for files with more than ManyBookmarks entries. Refusing returns the
    // count read with declined set and writes nothing.
    if (read.size() > ManyBookmarks && !takeMany(static_cast<int>(read.size())))
        return BookmarkImport {.read = static_cast<int>(read.size()), .declined = true};
    // Our current note for each bookmark, looked up by (surah, ayah) for every entry in the file.
    QHash<std::pair<int, int>, QString> ours;
    for (const Bookmark& b : Bookmarks())
        ours.insert({b.surah, b.ayah}, b.note);

    BookmarkImport done;
    done.read = static_cast<int>(read.size());
    QList<Bookmark> written;
    QList<Bookmark> differing;
    for (const Bookmark& b : read) {
        const auto mine = ours.constFind({b.surah, b.ayah});
        if (mine == ours.cend()) {
            ++done.added;
            written.append(b);
            ours.insert({b.surah, b.ayah}, b.note); // a file naming an ayah twice adds it once
        } else if (b.note.isEmpty() || *mine == b.note || mine->endsWith(joined(QString(), b.note))) {
            // Nothing of the file's is missing from ours (a note joined with
            // it before ends in it): importing the same file again asks nothing.
            ++done.unchanged;
        } else if (mine->isEmpty()) {
            // Our note was blank and the file's is not, so the file's note is written without
            // asking.
            ++done.notesFilled;
            written.append(b);
        } else {
            // Our note is saved here so the later choice can restore or join it; meanwhile the
            // file's version goes into written.
            differing.append({b.surah, b.ayah, *mine});
            written.append(b);
        }
    }
    done.differing = static_cast<int>(differing.size());
    // decide is called once and only if some notes differ; otherwise choice stays at the default
    // KeepMine.
    if (done.differing > 0)
        done.choice = decide(done.differing);
    // For each differing ayah, KeepMine puts our note back, Join writes ours first and then the
    // file's, and TakeTheirs keeps the file's note. For example, "dua" and "memorise" become "dua
    // / memorise". Importing that file again then counts as unchanged, since our note ends in " /
    // memorise".
    for (const Bookmark& mine : differing) {
        for (Bookmark& b : written) {
            if (b.surah != mine.surah || b.ayah != mine.ayah)
                continue;
            if (done.choice == NoteChoice::KeepMine)
                b.note = mine.note;
            else if (done.choice == NoteChoice::Join)
                b.note = joined(mine.note, b.note);
        }
    }
    // All writes share one transaction, so if any AddBookmark throws, every bookmark from this
    // import is rolled back.
    m_connection->Execute(QStringLiteral("BEGIN IMMEDIATE;"));
    try {
        for (const Bookmark& b : written)
            AddBookmark(b);
        m_connection->Execute(QStringLiteral("COMMIT;"));
    } catch (...) {
        m_connection->Execute(QStringLiteral("ROLLBACK;"));
        throw;
    }
    // done now holds the counts for each outcome and the note choice that was applied.
    return done;
}

} // namespace nurivox
