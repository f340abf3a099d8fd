#include "bookmarks.h"

#include "platform/error/error.h"

namespace nurivox {

void Bookmarks::Add(const QString& ayahRef, const QString& note)
{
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
    m_ui->ShowBookmarks(lines);
}

QString BeginningOf(const QString& text)
{
    const QString data = text.simplified();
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
    if (!m_kept.Store().RemoveBookmark(surah, ayah))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2 has no bookmark").arg(surah).arg(ayah));
}

QByteArray Bookmarks::Export()
{
    return m_kept.Store().ExportBookmarks();
}

int Bookmarks::Import(const QByteArray& json)
{
    return m_kept.Store().ImportBookmarks(json);
}

} // namespace nurivox
