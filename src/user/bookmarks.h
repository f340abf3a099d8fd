#pragma once

#include "content/contentstore.h"
#include "ui/ui.h"
#include "user/keptstore.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace nurivox {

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
    QByteArray Export();
    UserStore::BookmarkImport Import(
        const QByteArray& json, const UserStore::NoteDecision& decide, const UserStore::ManyDecision& takeMany);
    // The bookmarks of the file at path added, a differing note of ours going
    // as notes says ("mine", the default, "theirs" or "join"), and what was
    // done said on the screen. Error(File) for a file that cannot be read,
    // Error(BadValue) for one too large, not a bookmarks file, another word,
    // or more than UserStore::ManyBookmarks bookmarks unless many is set: a
    // script has no one to ask, so it says so beforehand.
    void ImportFile(const QString& path, const QString& notes, bool many = false);
    // What an import of the file did, in one line of words.
    static TranslatedText DescribeImport(const UserStore::BookmarkImport& report, const QString& file);
    // No bookmarks file is this large: a larger one is refused unread.
    static constexpr qint64 MaxFileSize = qint64(16) * 1024 * 1024;

private:
    KeptStore& m_kept;
    ContentStore& m_content;
    Ui* m_ui = nullptr;
};

// The first words of a text, cut at a blank, as a bookmark's beginning.
QString BeginningOf(const QString& text);

} // namespace nurivox
