/*
 * Opens the user store on first use; Keeping hands it out only where that would not make an
 * unwanted store.
 */
#include "keptstore.h"

namespace nurivox {

UserStore& KeptStore::Store()
{
    if (!m_store)
        m_store = std::make_unique<UserStore>(m_folder);
    return *m_store;
}

UserStore* KeptStore::Keeping()
{
    if (m_store || m_mayMake || InFolder())
        return &Store();
    return nullptr;
}

} // namespace nurivox
