// A bookmarks file may hold anything: it is added or refused with an Error,
// never more; a refused or declined file adds nothing, and every bookmark
// kept names an ayah of the Quran.
#include "platform/db/connection.h"
#include "platform/error/error.h"
#include "user/userstore.h"

#include <QByteArray>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using nurivox::UserStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    // One store for the run, emptied after each input: making a database per input would be most of the work.
    static QTemporaryDir folder;
    static UserStore store(folder.path());
    static nurivox::db::Connection empty(QDir(folder.path()).filePath(QStringLiteral("User.db")));
    const QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    store.AddBookmark({2, 255, QStringLiteral("mine")});
    // The answers follow the input's length, so that both of each are tried.
    const bool takeMany = size % 2 == 0;
    const auto choice = static_cast<UserStore::NoteChoice>(size % 3);
    bool refused = false;
    UserStore::BookmarkImport done;
    try {
        done = store.ImportBookmarks(
            file, [choice](int) { return choice; }, [takeMany](int) { return takeMany; });
    } catch (const nurivox::Error&) {
        refused = true; // with its reason
    }
    const QList<UserStore::Bookmark> kept = store.Bookmarks();
    for (const UserStore::Bookmark& b : kept) {
        if (!UserStore::NamesAnAyah(b.surah, b.ayah))
            abort();
    }
    if ((refused || done.declined) && kept.size() != 1)
        abort(); // nothing was added
    if (!refused && !done.declined && kept.size() != 1 + done.added)
        abort();
    if (done.declined && done.read <= UserStore::ManyBookmarks)
        abort(); // only a file of many bookmarks is asked about
    empty.Execute(QStringLiteral("DELETE FROM Bookmark"));
    return 0;
}
