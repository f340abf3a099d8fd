#pragma once

#include "content/contentstore.h"
#include "ui/ui.h"
#include "user/keptstore.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace nurivox {

// Something else the reader keeps that travels in the bookmarks file, under a
// key of its own beside "bookmarks": the file a reader exports carries it,
// and a file without the key (an older reader's) simply adds none of it.
class KeptWithBookmarks {
public:
    virtual ~KeptWithBookmarks() = default;
    // The key of the file's object that holds it.
    virtual QString Key() const = 0;
    // What is kept, as the file holds it; undefined when there is nothing to
    // keep, so that the file has no such key.
    virtual QJsonValue Export() = 0;
    // Writes what was read and says in a sentence what it did.
    using Taking = std::function<TranslatedText()>;
    // The file's value read and checked, nothing written yet: a bad value
    // throws Error(BadValue) saying what is wrong, so that the file adds
    // nothing at all.
    virtual Taking Read(const QJsonValue& value) = 0;
};

// Bookmarks, kept in the user store (User.db, made on the first one), each on
// an ayah named by its table id (AyahRef) or by surah and ayah, with an
// optional note.
class Bookmarks {
public:
    Bookmarks(KeptStore& kept, ContentStore& content) : m_kept(kept), m_content(content) { }
    // The screen the list is shown on; none once the reader lets go of it.
    void Attach(Ui* ui) { m_ui = ui; }

    // A bookmark on the ayah ayahRef; Error(BadValue) for an ayah the Quran does not have.
    void Add(const QString& ayahRef, const QString& note = QString());
    // The bookmark on the ayah taken off; Error(BadValue) for an ayah without one.
    void Unmark(const QString& ayahRef);
    // Adds a bookmark on the ayah, or takes off the one it has; true when it now has one.
    bool Toggle(const QString& ayahRef);
    // The bookmarks as lines "2:255 | note" on the screen.
    void ShowList();

    // The bookmarks as the bookmarks list shows them, in Quran order.
    struct Entry {
        int surah = 0;
        int ayah = 0;
        QString surahName; // "البقرة - Al-Baqarah"
        QString beginning; // the first words of the first text switched on
        QString note;
    };
    QList<Entry> Entries();
    // The places bookmarked, as (surah, ayah), in Quran order; none in a fresh folder (which keeps no store for it).
    QList<std::pair<int, int>> Places();
    // The note of the bookmark on surah:ayah (one is made when there is none).
    void SetNote(int surah, int ayah, const QString& note);
    // Error(BadValue) when surah:ayah has no bookmark.
    void Remove(int surah, int ayah);
    // The bookmarks as JSON, and those of such a file added; decide says what
    // becomes of a note of ours the file has another note for (see UserStore).
    // What else is kept travels with them (see KeptWithBookmarks): it is
    // read and checked before any bookmark is added, and taken after them
    // unless the reader declined the file.
    QByteArray Export();
    struct ImportReport : UserStore::BookmarkImport {
        QList<TranslatedText> alongside; // what the others kept with the bookmarks did
    };
    ImportReport Import(const QByteArray& json, const UserStore::NoteDecision& decide, const UserStore::ManyDecision& takeMany);
    // kept travels with the bookmarks from now on; it outlives them.
    void KeepAlongside(KeptWithBookmarks& kept) { m_alongside.append(&kept); }
    // The bookmarks of the file at path added, a differing note of ours going
    // as notes says ("mine", the default, "theirs" or "join"), and what was
    // done said on the screen. Error(File) for a file that cannot be read,
    // Error(BadValue) for one too large, not a bookmarks file, another word,
    // or more than UserStore::ManyBookmarks bookmarks unless many is set: a
    // script has no one to ask, so it says so beforehand.
    void ImportFile(const QString& path, const QString& notes, bool many = false);
    // What an import of the file did, in one line of words.
    static TranslatedText DescribeImport(const ImportReport& report, const QString& file);
    // No bookmarks file is this large: a larger one is refused unread.
    static constexpr qint64 MaxFileSize = qint64(16) * 1024 * 1024;

private:
    KeptStore& m_kept;
    ContentStore& m_content;
    Ui* m_ui = nullptr;
    QList<KeptWithBookmarks*> m_alongside;
};

// The first words of a text, cut at a blank, as a bookmark's beginning.
QString BeginningOf(const QString& text);

} // namespace nurivox
