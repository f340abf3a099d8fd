#pragma once

#include "platform/db/connection.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace nurivox {

// What the user keeps between runs: the file User.db in the program folder,
// an SQLite database of our own beside DIC.DAT. The builder makes and
// refreshes DIC.DAT and never touches it, so a content rebuild keeps it. A
// folder without it is a fresh folder: nothing is kept and the reader starts
// as it always did. Everything here names an ayah by surah and ayah number,
// which a rebuilt DIC.DAT keeps, never by a row id of DIC.DAT.
class UserStore {
public:
    // Where the reader was: the command of the page on show and the ayah at
    // the top of the view.
    struct Position {
        QString command; // "__Surah = 18"
        int surah = 0;
        int ayah = 0;
    };
    struct Bookmark {
        int surah = 0;
        int ayah = 0;
        QString note;
    };

    // Opens folder/User.db, made with its tables when it is not there yet.
    // Throws Error(File) naming the file when it cannot be opened or made,
    // and Error(Damaged) when it is not a store of ours.
    explicit UserStore(const QString& folder);
    // The folder has a user store (a fresh folder has none until the user keeps something).
    static bool ExistsIn(const QString& folder);
    ~UserStore();
    UserStore(const UserStore&) = delete;
    UserStore& operator=(const UserStore&) = delete;

    QString path() const { return m_path; }

    // The reader's options, by name; nullopt when never set.
    std::optional<QString> Option(const QString& name);
    void SetOption(const QString& name, const QString& value);
    void RemoveOption(const QString& name);
    // The options whose names begin with prefix, by name.
    QList<std::pair<QString, QString>> OptionsStartingWith(const QString& prefix);

    std::optional<Position> LastPosition();
    void SavePosition(const Position& position);

    // The number of ayahs of surah in the Quran; 0 for a number no surah has.
    static int AyahsOfSurah(int surah);
    // surah:ayah is an ayah of the Quran.
    static bool NamesAnAyah(int surah, int ayah) { return ayah >= 1 && ayah <= AyahsOfSurah(surah); }

    // Bookmarks in Quran order; adding one that is there replaces its note.
    // A row that names no ayah (the file was written by something else) is
    // left out, and said in the log.
    QList<Bookmark> Bookmarks();
    void AddBookmark(const Bookmark& bookmark);
    // False when there was none on that ayah.
    bool RemoveBookmark(int surah, int ayah);

    // The bookmarks as a JSON document: {"bookmarks": [{"surah": 2, "ayah": 255, "note": ""}, ...]}.
    QByteArray ExportBookmarks();
    // What becomes of a note of ours the file has another note for.
    enum class NoteChoice { KeepMine, TakeTheirs, Join };
    // What an import did, bookmark by bookmark of the file.
    struct BookmarkImport {
        int read = 0; // the bookmarks the file held
        int added = 0; // on ayahs that had none
        int unchanged = 0; // there already, with the same note, or the file's blank or already in ours
        int notesFilled = 0; // there with a blank note, which took the file's
        int differing = 0; // there with a note of their own the file's differs from
        NoteChoice choice = NoteChoice::KeepMine; // what became of those
        bool declined = false; // a file of many bookmarks the reader did not take: nothing was added
    };
    // A file of more bookmarks than this is more likely a mistake than a
    // list someone kept: its import asks first.
    static constexpr int ManyBookmarks = 10000;
    // Asked, before anything is written, when the file holds more than
    // ManyBookmarks: whether to add them all.
    using ManyDecision = std::function<bool(int read)>;
    // Asked once, before anything is written, when differing notes of ours
    // are there: what becomes of them.
    using NoteDecision = std::function<NoteChoice(int differing)>;
    // Adds the bookmarks of such a document. A note the reader wrote is never
    // lost unasked: a blank note in the file keeps ours, and one that differs
    // from ours goes as decide says. A document that is not one, or holds an
    // entry that names no ayah of the Quran, adds nothing and throws
    // Error(BadValue) saying what is wrong (the entry by its number in the
    // file, from 1). A document of many bookmarks adds them only when
    // takeMany says so; else nothing, and the report says it was declined.
    BookmarkImport ImportBookmarks(const QByteArray& json, const NoteDecision& decide, const ManyDecision& takeMany);

private:
    // The file of a store whose making failed taken away, when nothing was written to it.
    void forgetUnmade();

    QString m_path;
    std::unique_ptr<db::Connection> m_connection;
    bool m_badBookmarksSaid = false;
};

} // namespace nurivox
