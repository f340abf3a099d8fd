#pragma once

#include "user/userstore.h"

#include <QString>

#include <memory>

namespace nurivox {

// The program folder's user store, opened (or made) when first used: what the
// preferences, bookmarks, positions and voices keep goes through it.
class KeptStore {
public:
    // folder is read at each use: the start may set it after this is made.
    explicit KeptStore(const QString& folder) : m_folder(folder) { }
    KeptStore(const KeptStore&) = delete;
    KeptStore& operator=(const KeptStore&) = delete;

    const QString& folder() const { return m_folder; }
    // The folder has a user store (made by this run or an earlier one).
    bool InFolder() const { return UserStore::ExistsIn(m_folder); }
    // This run opened the store.
    bool IsOpen() const { return m_store != nullptr; }
    // The store, opened now, and made when the folder has none.
    UserStore& Store();
    // The store when the folder has one, this run opened it, or this run may
    // make it; else null.
    UserStore* Keeping();

    // The screen is a person's, not a script's: what they do may make the
    // user store (a scripted run keeps where it is only in a folder that has
    // one, so a fresh folder runs exactly as it always did).
    void SetMayMake(bool may) { m_mayMake = may; }

private:
    const QString& m_folder;
    std::unique_ptr<UserStore> m_store;
    bool m_mayMake = false;
};

} // namespace nurivox
