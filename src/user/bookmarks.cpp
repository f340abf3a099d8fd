/*
 * Adds, toggles, lists, exports and imports bookmarks through the user store that KeptStore opens,
 * with ayah references turned into surah and ayah by the content store. Entries and Places return
 * nothing rather than make a store in a folder that has none. Export and Import carry other kept
 * things in the same JSON object under keys of their own: on import each is read and checked
 * first, and its taking runs only after the bookmarks went in. ImportFile wraps Import for scripts
 * and reports the result as a translated message.
 */
#include "bookmarks.h"

#include "platform/error/error.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace nurivox {

void Bookmarks::Add(const QString& ayahRef, const QString& note)
{
    // On an ayah already bookmarked this goes through the same AddBookmark that SetNote uses, so
    // it sets that bookmark's note, empty by default.
    const auto [surah, ayah] = m_content.PlaceOf(ayahRef);
    m_kept.Store().AddBookmark({surah, ayah, note});
}

void Bookmarks::Unmark(const QString& ayahRef)
{
    const auto [surah, ayah] = m_content.PlaceOf(ayahRef);
    Remove(surah, ayah);
}

bool Bookmarks::Toggle(const QString& ayahRef)
{
    const auto [surah, ayah] = m_content.PlaceOf(ayahRef);
    // RemoveBookmark says whether there was one: if it took one off the toggle is done, otherwise
    // a bookmark with no note is added.
    if (m_kept.Store().RemoveBookmark(surah, ayah))
        return false;
    m_kept.Store().AddBookmark({surah, ayah, QString()});
    return true;
}

void Bookmarks::ShowList()
{
    QStringList lines;
    for (const UserStore::Bookmark& b : m_kept.Store().Bookmarks())
        lines << QStringLiteral("%1:%2 | %3").arg(b.surah).arg(b.ayah).arg(b.note);
    // m_ui is used unchecked, so Attach must have given a screen first.
    m_ui->ShowBookmarks(lines);
}

QString BeginningOf(const QString& text)
{
    const QString data = text.simplified();
    // After simplified collapses whitespace, text of up to 60 characters comes back whole. Longer
    // text is cut at the last blank at or before index 60 when that blank lies past index 20, else
    // at 60 exactly, and an ellipsis is added: a blank at 45 keeps 45 characters, a blank at 10
    // keeps 60.
    return data.size() <= 60 ? data : data.left(data.lastIndexOf(u' ', 60) > 20 ? data.lastIndexOf(u' ', 60) : 60) + u'…';
}

QList<Bookmarks::Entry> Bookmarks::Entries()
{
    QList<Entry> entries;
    if (!m_kept.IsOpen() && !m_kept.InFolder())
        return entries; // a fresh folder has none, and gets no store for being asked
    for (const UserStore::Bookmark& b : m_kept.Store().Bookmarks()) {
        const QString text = m_content.FirstShownText(b.surah, b.ayah);
        entries.append({b.surah, b.ayah, m_content.NameOfSurah(b.surah), text.isEmpty() ? QString() : BeginningOf(text), b.note});
    }
    return entries;
}

QList<std::pair<int, int>> Bookmarks::Places()
{
    QList<std::pair<int, int>> places;
    // The same guard as Entries: asking for places must not make User.db in a fresh folder.
    if (!m_kept.IsOpen() && !m_kept.InFolder())
        return places;
    for (const UserStore::Bookmark& b : m_kept.Store().Bookmarks())
        places.append({b.surah, b.ayah});
    return places;
}

void Bookmarks::SetNote(int surah, int ayah, const QString& note)
{
    m_kept.Store().AddBookmark({surah, ayah, note});
}

void Bookmarks::Remove(int surah, int ayah)
{
    // Unlike Toggle, a missing bookmark is an error here, and Unmark relies on it.
    if (!m_kept.Store().RemoveBookmark(surah, ayah))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2 has no bookmark").arg(surah).arg(ayah));
}

QByteArray Bookmarks::Export()
{
    const QByteArray bookmarks = m_kept.Store().ExportBookmarks();
    // The store's own export is parsed back into an object so that the other kept things can be
    // inserted beside its keys.
    QJsonObject document = QJsonDocument::fromJson(bookmarks).object();
    bool more = false;
    // An undefined value adds no key; more records whether any key was added at all.
    for (KeptWithBookmarks* kept : std::as_const(m_alongside)) {
        if (const QJsonValue value = kept->Export(); !value.isUndefined()) {
            document.insert(kept->Key(), value);
            more = true;
        }
    }
    // A reader who keeps nothing else exports the file as it always was.
    return more ? QJsonDocument(document).toJson(QJsonDocument::Indented) : bookmarks;
}

Bookmarks::ImportReport Bookmarks::Import(
    const QByteArray& json, const UserStore::NoteDecision& decide, const UserStore::ManyDecision& takeMany)
{
    QList<KeptWithBookmarks::Taking> takings;
    // A file that is no JSON object is refused by the bookmarks' own reading, with its reason.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    for (KeptWithBookmarks* kept : std::as_const(m_alongside)) {
        // A Read that refuses its value throws here, before ImportBookmarks runs, so the store is
        // left untouched.
        if (const QJsonValue value = document.object().value(kept->Key()); document.isObject() && !value.isUndefined())
            takings.append(kept->Read(value));
    }
    // The bookmarks go in first; when the reader declined the file no taking runs, so nothing read
    // alongside is written.
    ImportReport report {m_kept.Store().ImportBookmarks(json, decide, takeMany), {}};
    if (report.declined)
        return report;
    // Takings run in the order the kept things were attached, each adding its sentence to the
    // report.
    for (const KeptWithBookmarks::Taking& take : std::as_const(takings))
        report.alongside.append(take());
    return report;
}

void Bookmarks::ImportFile(const QString& path, const QString& notes, bool many)
{
    // An empty notes word means mine; any word other than the four is refused before the file is
    // opened.
    UserStore::NoteChoice choice = UserStore::NoteChoice::KeepMine;
    if (notes == QLatin1String("theirs"))
        choice = UserStore::NoteChoice::TakeTheirs;
    else if (notes == QLatin1String("join"))
        choice = UserStore::NoteChoice::Join;
    else if (!notes.isEmpty() && notes != QLatin1String("mine"))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 is not mine, theirs or join").arg(notes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Error::Kind::File, QStringLiteral("the file %1 cannot be read: %2").arg(path, file.errorString()));
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > MaxFileSize)
        throw Error(Error::Kind::BadValue, QStringLiteral("the file %1 is too large to be a file of bookmarks").arg(path));
    const ImportReport report = Import(
        file.readAll(), [choice](int) { return choice; }, [many](int) { return many; });
    if (report.declined)
        throw Error(Error::Kind::BadValue,
            QStringLiteral("the file %1 holds %2 bookmarks, more than %3: add :many to import them all")
                .arg(path)
                .arg(report.read)
                .arg(UserStore::ManyBookmarks));
    m_ui->ShowTranslatedMessage(
        DescribeImport(report, path), TranslatedText::translate("Bookmarks", ".:: Nurivox ::. Bookmarks"), MessageStyle::Information);
}

TranslatedText Bookmarks::DescribeImport(const ImportReport& report, const QString& file)
{
    // With 5 read from f.json, 3 new and 2 already there this reads "5 bookmark(s) read from
    // f.json: 3 new, 2 already there."
    TranslatedText said = TranslatedText::translate("Bookmarks", "%1 bookmark(s) read from %2: %3 new, %4 already there.")
                              .arg(report.read)
                              .arg(file)
                              .arg(report.added)
                              .arg(report.unchanged);
    // Each further sentence is added only when its count is above zero, after a single space.
    if (report.notesFilled > 0)
        said = said + QStringLiteral(" ")
            + TranslatedText::translate("Bookmarks", "%1 blank note(s) took the file's note.").arg(report.notesFilled);
    if (report.differing > 0) {
        // The keep-mine sentence is the one for any choice other than TakeTheirs or Join.
        TranslatedText what = TranslatedText::translate("Bookmarks", "%1 note(s) of yours kept as they were.");
        if (report.choice == UserStore::NoteChoice::TakeTheirs)
            what = TranslatedText::translate("Bookmarks", "%1 note(s) of yours replaced by the file's.");
        else if (report.choice == UserStore::NoteChoice::Join)
            what = TranslatedText::translate("Bookmarks", "%1 note(s) of yours joined with the file's.");
        said = said + QStringLiteral(" ") + what.arg(report.differing);
    }
    // The sentences of the other kept things end the line, in the order of report.alongside.
    for (const TranslatedText& more : report.alongside)
        said = said + QStringLiteral(" ") + more;
    return said;
}

} // namespace nurivox
