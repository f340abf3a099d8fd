#include "userstore.h"

#include "platform/db/statement.h"
#include "platform/error/error.h"
#include "platform/error/log.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace nurivox {

namespace {

// The store's own mark and version, so that a file of another kind is never taken for it.
constexpr int StoreVersion = 1;
constexpr auto StoreMark = "nurivox-user";

const char* const Schema = "CREATE TABLE IF NOT EXISTS Store (Mark TEXT NOT NULL, Version INTEGER NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS Option (Name TEXT PRIMARY KEY, Value TEXT NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS Position (Id INTEGER PRIMARY KEY CHECK (Id = 1), Command TEXT NOT NULL, "
                           "SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS Bookmark (SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL, "
                           "Note TEXT NOT NULL DEFAULT '', PRIMARY KEY (SurahNo, AyahNo));";

bool validAyah(int surah, int ayah)
{
    // 114 surahs, none longer than 286 ayahs.
    return surah >= 1 && surah <= 114 && ayah >= 1 && ayah <= 286;
}

} // namespace

UserStore::UserStore(const QString& folder) : m_path(QDir(folder).filePath(QStringLiteral("User.db")))
{
    const QFileInfo info(m_path);
    if (info.exists() && !info.isFile())
        throw Error(Error::Kind::File, QStringLiteral("the user store %1 is not a regular file").arg(QDir::toNativeSeparators(m_path)));
    try {
        m_connection = std::make_unique<db::Connection>(m_path, db::Connection::Mode::ReadWriteCreate);
        m_connection->Execute(QStringLiteral("BEGIN IMMEDIATE;") + QLatin1String(Schema));
        db::Statement mark(m_connection->handle(), QStringLiteral("SELECT Mark, Version FROM Store"));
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
        if (e.kind() == Error::Kind::Damaged && e.message().endsWith(QLatin1String("of this reader")))
            throw;
        throw Error(
            Error::Kind::File, QStringLiteral("the user store %1 cannot be used: %2").arg(QDir::toNativeSeparators(m_path), e.message()));
    }
}

UserStore::~UserStore() = default;

bool UserStore::ExistsIn(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("User.db")));
}

std::optional<QString> UserStore::Option(const QString& name)
{
    db::Statement read(m_connection->handle(), QStringLiteral("SELECT Value FROM Option WHERE Name = ?"));
    read.bind(1, db::Value::text(name));
    if (!read.step())
        return std::nullopt;
    return read.column(0, false).toString();
}

void UserStore::SetOption(const QString& name, const QString& value)
{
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
    Position position {read.column(0, false).toString(), static_cast<int>(read.column(1, false).toDouble()),
        static_cast<int>(read.column(2, false).toDouble())};
    if (!validAyah(position.surah, position.ayah)) {
        // A position no ayah has is no place to open at.
        qCInfo(lcUser, "the kept position %d:%d names no ayah; it is not used", position.surah, position.ayah);
        return std::nullopt;
    }
    return position;
}

void UserStore::SavePosition(const Position& position)
{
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
    while (read.step())
        bookmarks.append({static_cast<int>(read.column(0, false).toDouble()), static_cast<int>(read.column(1, false).toDouble()),
            read.column(2, false).toString()});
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
        const bool whole = surah.isDouble() && ayah.isDouble() && surah.toDouble() == surah.toInt() && ayah.toDouble() == ayah.toInt();
        if (!entry.isObject() || !whole || !validAyah(surah.toInt(), ayah.toInt()) || !(note.isUndefined() || note.isString()))
            throw Error(Error::Kind::BadValue, QStringLiteral("bookmark %1 of the file names no ayah").arg(index + 1));
        read.append({surah.toInt(), ayah.toInt(), note.toString()});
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

UserStore::BookmarkImport UserStore::ImportBookmarks(const QByteArray& json, const NoteDecision& decide)
{
    const QList<Bookmark> read = readBookmarks(json);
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
            ++done.notesFilled;
            written.append(b);
        } else {
            differing.append({b.surah, b.ayah, *mine});
            written.append(b);
        }
    }
    done.differing = static_cast<int>(differing.size());
    if (done.differing > 0)
        done.choice = decide(done.differing);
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
    m_connection->Execute(QStringLiteral("BEGIN IMMEDIATE;"));
    try {
        for (const Bookmark& b : written)
            AddBookmark(b);
        m_connection->Execute(QStringLiteral("COMMIT;"));
    } catch (...) {
        m_connection->Execute(QStringLiteral("ROLLBACK;"));
        throw;
    }
    return done;
}

} // namespace nurivox
