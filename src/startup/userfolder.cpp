#include "userfolder.h"

#include "credentials.h"
#include "folderlock.h"
#include "schema.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/error/error.h"
#include "platform/file/replacingfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace nurivox {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Files a reader makes in its folder as it runs: never carried from one content to the next.
bool madeByTheReader(const QString& name)
{
    return name == QLatin1String("Main.htm") || name == QLatin1String("Control.htm") || name == QLatin1String("Nurivox.lock")
        || name == QLatin1String(InstalledFromFileName) || name.endsWith(QLatin1String(".pending"))
        || name == QLatin1String("Nurivox.switch-over");
}

// Copies the installed content into dir: everything the user may change is theirs to write,
// and the settings and workgroup files are readable by them alone.
void copyContent(const QString& installed, const QString& dir)
{
    const QDir from(installed);
    QDirIterator it(installed, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = from.relativeFilePath(source);
        if (madeByTheReader(relative) || relative == QLatin1String("User.db"))
            continue;
        const QString target = QDir(dir).filePath(relative);
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                throw Error(Error::Kind::File, QStringLiteral("cannot make the folder %1").arg(native(target)));
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            throw Error(Error::Kind::File, QStringLiteral("cannot copy %1 to %2").arg(native(source), native(target)));
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    const QString settings = QDir(dir).filePath(QLatin1String(schema::SettingsFileName));
    if (!QFileInfo(settings).isFile())
        throw Error(
            Error::Kind::File, QStringLiteral("the installed content %1 has no %2").arg(native(installed), schema::SettingsFileName));
    QStringList secrets {settings};
    const QString workgroup = QDir::cleanPath(workgroupFilePath(readDatabaseSettings(settings), dir));
    if (workgroup.startsWith(QDir::cleanPath(dir) + u'/'))
        secrets << workgroup;
    for (const QString& secret : std::as_const(secrets)) {
        if (!QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw Error(Error::Kind::File, QStringLiteral("cannot make %1 private").arg(native(secret)));
    }
}

// A path that is there, a link to nothing included.
bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes what is at path; a link goes, never what it points to.
bool removeAll(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    return !info.exists() || QDir(path).removeRecursively();
}

// What a file holds; nothing when it cannot be read.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Line n of a stamp file, trimmed; a per-user folder's holds the content's stamp, then the catalogue's hash.
QByteArray lineOf(const QString& file, int n)
{
    return readAll(file).split('\n').value(n).trimmed();
}

QByteArray catalogueHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("none");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

qint64 numberOf(db::Connection& db, const QString& sql, const QList<db::Value>& values = {})
{
    return db::FirstNumber(sql, db, values).value_or(0);
}

// Attaches the database file path as "previous"; the path is a bound value.
void attachPrevious(db::Connection& db, const QString& path)
{
    db.Execute(QStringLiteral("ATTACH DATABASE ? AS previous"), {db::Value::text(path)});
}

// The translations and commentaries the user imported (masters of the system
// term IMPORTED) are theirs: they come into the new content with their rows,
// their search index entries and their languages, keeping their MasterIDs
// where the new content leaves them free (the kept choices of rows name them).
void carryImportedTexts(db::Connection& db, const QString& previousDatabase)
{
    attachPrevious(db, previousDatabase);
    try {
        db::Transaction transaction(db);
        db::Recordset imported;
        imported.Open(QStringLiteral("SELECT p.MasterID, t.SysTerm FROM previous.AP_Master_TAB p JOIN previous.AP_TypesMaster_TAB t "
                                     "ON t.MasterTypeID = p.MasterTypeID WHERE p.SysTerm = ? AND p.Master NOT IN "
                                     "(SELECT Master FROM main.AP_Master_TAB) ORDER BY p.MasterID"),
            db, {db::Value::text(schema::Imported)});
        const bool indexed = numberOf(db, QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE name = ?"),
                                 {db::Value::text(QLatin1String(schema::SearchIndexTable))})
            > 0;
        const bool languages = numberOf(db, QStringLiteral("SELECT COUNT(*) FROM previous.sqlite_master WHERE name = ?"),
                                   {db::Value::text(QLatin1String(schema::MasterLanguageTable))})
            > 0;
        if (languages)
            db.Execute(schema::MasterLanguageStatement); // made in main, where unqualified tables go
        for (; !imported.Eof(); imported.MoveNext()) {
            const qint64 old = static_cast<qint64>(imported.Field(0).toDouble());
            const qint64 type = numberOf(db, QStringLiteral("SELECT MasterTypeID FROM main.AP_TypesMaster_TAB WHERE SysTerm = ?"),
                {db::Value::text(imported.Field(1).toString())});
            if (type == 0)
                continue; // the new content has no such type: nothing to show it in
            const qint64 id
                = numberOf(db, QStringLiteral("SELECT COUNT(*) FROM main.AP_Master_TAB WHERE MasterID = ?"), {db::Value::integer(old)}) == 0
                ? old
                : numberOf(db, QStringLiteral("SELECT MAX(MasterID) FROM main.AP_Master_TAB")) + 1;
            db.Execute(
                QStringLiteral("INSERT INTO main.AP_Master_TAB (MasterID, MasterTypeID, Master, Description, SysTerm, Data, "
                               "UserSelection, DefaultSelection, SortOrderUser, SortOrderDef, FontName, FontSize, FontBold, TextDirection) "
                               "SELECT ?, ?, Master, Description, SysTerm, Data, 0, 0, 0, 0, FontName, FontSize, FontBold, "
                               "TextDirection FROM previous.AP_Master_TAB WHERE MasterID = ?"),
                {db::Value::integer(id), db::Value::integer(type), db::Value::integer(old)});
            const qint64 base = numberOf(db, QStringLiteral("SELECT MAX(DetailID) FROM main.AP_Detail_TAB"));
            db.Execute(
                QStringLiteral("INSERT INTO main.AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) "
                               "SELECT ? + ROW_NUMBER() OVER (ORDER BY DetailID), AyahRef, ?, Data, DataPos, DataRef, DataSearchable "
                               "FROM previous.AP_Detail_TAB WHERE MasterID = ?"),
                {db::Value::integer(base), db::Value::integer(id), db::Value::integer(old)});
            if (indexed)
                db.Execute(QStringLiteral("INSERT INTO main.AP_DetailSearch_FTS (rowid, Data, DataSearchable) SELECT DetailID, Data, "
                                          "DataSearchable FROM main.AP_Detail_TAB WHERE MasterID = ?"),
                    {db::Value::integer(id)});
            if (languages)
                db.Execute(QStringLiteral("INSERT OR REPLACE INTO main.AP_MasterLanguage_TAB (MasterID, Language) SELECT ?, Language "
                                          "FROM previous.AP_MasterLanguage_TAB WHERE MasterID = ?"),
                    {db::Value::integer(id), db::Value::integer(old)});
        }
        transaction.Commit();
    } catch (...) {
        db.Execute(QStringLiteral("DETACH DATABASE previous"));
        throw;
    }
    db.Execute(QStringLiteral("DETACH DATABASE previous"));
}

// A move onto a newer content writes down each step before it takes it, in a
// journal beside the folder: a move that fails is undone from it at once, and
// one that was killed half way is undone by the next start, so that the user's
// files never stay behind in a folder the reader does not open.
class MoveJournal {
public:
    explicit MoveJournal(const QString& user)
        : m_user(user), m_path(beside(user, QStringLiteral(".%1.moving"))), m_staging(beside(user, QStringLiteral(".%1-new"))),
          m_aside(beside(user, QStringLiteral(".%1-old")))
    {
    }

    const QString& staging() const { return m_staging; }
    const QString& aside() const { return m_aside; }
    bool exists() const { return QFileInfo::exists(m_path); }

    // The next step, written and synced before it is taken; throws Error when it cannot be.
    void record(const QString& kind, const QString& from = {}, const QString& to = {})
    {
        if (m_recorded.isEmpty())
            m_recorded = readAll(m_path);
        m_recorded += QJsonDocument(QJsonArray {kind, from, to}).toJson(QJsonDocument::Compact) + '\n';
        // The journal is replaced whole with the step added, on the disk before the step it tells
        // of, so that not even a power cut takes the one without the other.
        file::WriteWhole(m_path, m_recorded);
    }

    // Undoes what the journal holds: the old folder back in its place, the user's
    // files moved back into it, the half-made folder thrown away. What is set aside
    // after a move that was completed is the old content alone, and goes. Throws
    // Error, keeping the journal and what it names, when a file cannot be put back.
    void rollBack()
    {
        QList<QJsonArray> steps;
        for (const QByteArray& line : readAll(m_path).split('\n')) {
            const QJsonDocument step = QJsonDocument::fromJson(line);
            if (step.isArray()) // a line cut short by a kill was never acted on
                steps.append(step.array());
        }
        const auto cannot = [this](const QStringList& stuck) {
            return Error(Error::Kind::File,
                QStringLiteral("%1 could not be put back into %2 (%3 tells what was moved)")
                    .arg(stuck.join(QStringLiteral(", ")), native(m_user), native(m_path)));
        };
        const auto any = [&steps](const char* kind) {
            return std::any_of(steps.cbegin(), steps.cend(), [kind](const QJsonArray& s) { return s.at(0) == QLatin1String(kind); });
        };
        if (any("aside") && !present(m_user) && present(m_aside) && !QFile::rename(m_aside, m_user))
            throw cannot({native(m_aside)});
        if (any("move") && !QFileInfo(m_user).isDir())
            throw cannot({native(m_staging)}); // no folder to go back to: all of it stays where it is
        QStringList stuck;
        for (auto it = steps.crbegin(); it != steps.crend(); ++it) {
            if (it->at(0) != QLatin1String("move"))
                continue;
            const QString from = it->at(1).toString();
            const QString to = it->at(2).toString();
            if (!present(to) || present(from))
                continue; // not moved yet, or moved with the whole new folder into place
            QDir().mkpath(QFileInfo(from).absolutePath());
            if (!QFile::rename(to, from))
                stuck << native(to);
        }
        if (!stuck.isEmpty())
            throw cannot(stuck);
        removeAll(m_staging);
        finish();
    }

    // The move is complete: the old content set aside goes, then the journal.
    void finish()
    {
        if (QFileInfo(m_user).isDir())
            removeAll(m_aside);
        QFile::remove(m_path);
        m_recorded.clear();
    }

private:
    static QString beside(const QString& user, const QString& pattern)
    {
        return QDir(QFileInfo(user).absolutePath()).filePath(pattern.arg(QFileInfo(user).fileName()));
    }

    QString m_user;
    QString m_path;
    QString m_staging;
    QString m_aside;
    QByteArray m_recorded; // the journal as written so far
};

// Moves into fresh what old holds and fresh does not (the user's store, downloads,
// their own files, at any depth); where both hold a file, the new content's stays,
// except the catalogue of reciters when the user edited it.
void carryOver(const QString& old, const QString& fresh, bool top, bool catalogueEdited, MoveJournal& journal)
{
    const QDir from(old);
    for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString name = entry.fileName();
        if (top && madeByTheReader(name))
            continue;
        const QString target = QDir(fresh).filePath(name);
        const QFileInfo there(target);
        if (there.exists() || there.isSymLink()) {
            if (entry.isDir() && !entry.isSymLink() && there.isDir()) {
                carryOver(entry.filePath(), target, false, catalogueEdited, journal);
                continue;
            }
            // A link the user put where the content has a folder (their recordings on another disk) would
            // be lost with the old folder: the newer content waits until they make it a folder.
            if (entry.isSymLink() && there.isDir() && !there.isSymLink())
                throw Error(Error::Kind::File,
                    QStringLiteral("%1 is a link where the newer content has a folder; move what it holds into a folder there")
                        .arg(native(entry.filePath())));
            if (!(top && catalogueEdited && name == QLatin1String("Reciters.json")))
                continue;
            if (!QFile::remove(target))
                throw Error(Error::Kind::File, QStringLiteral("cannot replace %1").arg(native(target)));
        }
        journal.record(QStringLiteral("move"), entry.filePath(), target);
        if (!QFile::rename(entry.filePath(), target))
            throw Error(Error::Kind::File, QStringLiteral("cannot move %1 to %2").arg(native(entry.filePath()), native(target)));
    }
}

// Makes the new folder beside user from the installed content (whose stamp
// is given), with what the user had in user when it existed, and puts it in
// place of user; every step is in the journal before it is taken. The
// reader's lock on the folder is let go just before the folder moves aside.
void makeAndSwap(const QString& installed, const QString& user, const QByteArray& stamp, bool existed, MoveJournal& journal,
    FolderLock& running, const std::function<void(const char*)>& step)
{
    const QString staging = journal.staging();
    journal.record(QStringLiteral("staging"), staging);
    if (!removeAll(staging) || !QDir().mkdir(staging))
        throw Error(Error::Kind::File, QStringLiteral("cannot make the folder %1").arg(native(staging)));
    step("copy");
    copyContent(installed, staging);
    if (existed) {
        step("recitation folders");
        db::Connection database(QDir(staging).filePath(QLatin1String(schema::DatabaseFileName)), db::Connection::Mode::ReadWrite);
        const QString previous = QDir(user).filePath(QLatin1String(schema::DatabaseFileName));
        const QString lost = KeepRecitationFolders(database, previous);
        if (!lost.isEmpty())
            throw Error(Error::Kind::File, lost);
        step("imported texts");
        carryImportedTexts(database, previous);
    }
    // The stamp of the content, and the catalogue of reciters as it came, so that a later move
    // keeps the user's catalogue only when they changed it.
    const QByteArray installedFrom = stamp + '\n' + catalogueHash(QDir(staging).filePath(QStringLiteral("Reciters.json"))) + '\n';
    file::WriteWhole(QDir(staging).filePath(QLatin1String(InstalledFromFileName)), installedFrom);
    if (QFileInfo::exists(user)) {
        step("carry");
        // The catalogue of reciters is the user's only where they changed the one that came.
        const QString catalogue = QDir(user).filePath(QStringLiteral("Reciters.json"));
        const QByteArray cameAs = lineOf(QDir(user).filePath(QLatin1String(InstalledFromFileName)), 1);
        const bool catalogueEdited = cameAs.isEmpty() || catalogueHash(catalogue) != cameAs;
        carryOver(user, staging, true, catalogueEdited, journal);
        step("swap");
        if (!removeAll(journal.aside()))
            throw Error(Error::Kind::File, QStringLiteral("cannot clear %1").arg(native(journal.aside())));
        journal.record(QStringLiteral("aside"), user, journal.aside());
        // The reader's lock goes by the folder's name: let it go here, where it lies, or its removal would
        // take another reader's from the new folder. Every start waits for this one (the lock of the
        // making) before it looks at the folder.
        running.Release();
        if (!QFile::rename(user, journal.aside()))
            throw Error(Error::Kind::File, QStringLiteral("cannot move %1 aside").arg(native(user)));
        step("in place");
    } else {
        step("swap");
    }
    if (!QFile::rename(staging, user))
        throw Error(Error::Kind::File, QStringLiteral("cannot put %1 in place").arg(native(user)));
}

// Waits for another start that makes or moves the folder; throws when one
// does it still, or when no lock can be made there at all (a folder in the
// lock's place, a parent that is no folder or not the user's to write).
void takeMaking(QLockFile& making, const QString& path, const QString& user)
{
    // Never another start's, and never let go: waiting for it would be in vain.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        throw Error(Error::Kind::File,
            QStringLiteral("cannot make your program folder %1: the lock file %2 cannot be made: it is a folder")
                .arg(native(user), native(path)));
    if (making.tryLock(60000))
        return;
    if (making.error() == QLockFile::LockFailedError)
        throw Error(Error::Kind::File, QStringLiteral("another start of Nurivox is making %1; try again").arg(native(user)));
    throw Error(Error::Kind::File,
        QStringLiteral("cannot make your program folder %1: %2").arg(native(user), LockFileTrouble(path, making.error())));
}

} // namespace

QString KeepRecitationFolders(db::Connection& connection, const QString& previousDatabase)
{
    if (!QFileInfo(previousDatabase).isFile())
        return {};
    QString lost;
    try {
        attachPrevious(connection, previousDatabase);
        connection.Execute(QStringLiteral(
            "UPDATE AP_Master_TAB SET Data = (SELECT p.Data FROM previous.AP_Master_TAB p WHERE p.MasterID = AP_Master_TAB.MasterID) "
            "WHERE MasterTypeID IN (SELECT MasterTypeID FROM AP_TypesMaster_TAB WHERE SysTerm = 'VOICE') "
            "AND MasterID IN (SELECT p.MasterID FROM previous.AP_Master_TAB p "
            "JOIN previous.AP_TypesMaster_TAB t ON t.MasterTypeID = p.MasterTypeID WHERE t.SysTerm = 'VOICE' "
            // The same voice, not another the new content gave the number of one added later (a download).
            "AND p.Master IS AP_Master_TAB.Master)"));
    } catch (const Error& e) {
        lost = QStringLiteral("the recitation folders of the old %1 are not kept: %2").arg(native(previousDatabase), e.message());
    }
    try {
        connection.Execute(QStringLiteral("DETACH DATABASE previous"));
    } catch (const Error&) {
        // Not attached: nothing to let go of.
    }
    return lost;
}

QString PerUserFolderPath()
{
    // GenericDataLocation is $XDG_DATA_HOME, else ~/.local/share.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QLatin1String(UserFolderName));
}

ProgramFolderChoice DefaultProgramFolder(const QString& executableFolder, const QString& installedRelative)
{
    const QString database = QLatin1String(schema::DatabaseFileName);
    if (QFileInfo(QDir(executableFolder).filePath(database)).isFile())
        return {executableFolder, {}};
    const QString installed = QDir::cleanPath(QDir(executableFolder).filePath(installedRelative));
    if (installedRelative.isEmpty() || !QFileInfo(QDir(installed).filePath(database)).isFile())
        return {executableFolder, {}}; // neither: the start-up says what is missing
    return PrepareUserFolder(installed, PerUserFolderPath());
}

ProgramFolderChoice PrepareUserFolder(
    const QString& installed, const QString& userFolder, const std::function<void(const QString&)>& beforeStep)
{
    // A folder the user linked elsewhere is made and moved where it really is; the link stays theirs.
    const QFileInfo given(userFolder);
    const QString user
        = QDir::cleanPath(given.isSymLink() && !given.canonicalFilePath().isEmpty() ? given.canonicalFilePath() : given.absoluteFilePath());
    const QByteArray stamp = lineOf(QDir(installed).filePath(QLatin1String(ContentStampFileName)), 0);
    MoveJournal journal(user);
    const auto upToDate = [&] {
        return !journal.exists() && QFileInfo(QDir(user).filePath(QLatin1String(schema::DatabaseFileName))).isFile()
            && lineOf(QDir(user).filePath(QLatin1String(InstalledFromFileName)), 0) == stamp;
    };
    if (upToDate())
        return {user, {}};
    const auto step = [&](const char* name) {
        if (beforeStep)
            beforeStep(QLatin1String(name));
    };
    const QString parent = QFileInfo(user).absolutePath();
    if (!QDir().mkpath(parent))
        throw Error(Error::Kind::File, QStringLiteral("cannot make the folder %1: %2").arg(native(parent), FolderTrouble(parent, false)));
    // One start at a time makes or moves the folder: two at once would each move it aside.
    const QString makingPath = QDir(parent).filePath(QStringLiteral(".%1.making.lock").arg(QFileInfo(user).fileName()));
    QLockFile making(makingPath);
    making.setStaleLockTime(0);
    takeMaking(making, makingPath, user);
    if (journal.exists())
        journal.rollBack(); // a start killed half way through a move
    if (upToDate())
        return {user, {}}; // the other start made it
    const bool existed = QFileInfo(QDir(user).filePath(QLatin1String(schema::DatabaseFileName))).isFile();
    // A reader running on it now would lose what it writes: the newer content waits for a later start.
    // Held from here on, so that no reader starts on the folder while it moves.
    FolderLock running(user);
    if (existed && running.Take() == FolderLock::Outcome::Held)
        return {user, QStringLiteral("a newer content is installed; %1 is in use and takes it at a later start").arg(native(user))};

    try {
        makeAndSwap(installed, user, stamp, existed, journal, running, step);
    } catch (const Error& e) {
        try {
            journal.rollBack();
        } catch (const Error& stuck) {
            throw Error(
                e.kind(), QStringLiteral("the newer installed content could not be taken (%1), and %2").arg(e.message(), stuck.message()));
        }
        if (!existed)
            throw Error(e.kind(), QStringLiteral("cannot make your program folder %1: %2").arg(native(user), e.message()));
        return {
            user, QStringLiteral("the newer installed content could not be taken (%1); %2 stays as it was").arg(e.message(), native(user))};
    } catch (...) {
        try {
            journal.rollBack();
        } catch (const Error&) {
            // The journal stays: the next start puts the user's files back.
        }
        throw;
    }
    // What is left of the old folder is the old content alone.
    step("clean up");
    journal.finish();
    return {user,
        existed ? QStringLiteral("%1 now has the newer installed content, with what you kept there").arg(native(user))
                : QStringLiteral("made your program folder %1").arg(native(user))};
}

} // namespace nurivox
