#include "history.h"

namespace nurivox {

void History::PageWritten(const Written& page)
{
    if (page.replayed >= 0) {
        m_at = page.replayed;
        m_offHistory = false;
    } else if (page.inPageSearch) {
        // A search in the page on show narrows it: made again later, it
        // would search another page. Back leads to the page it searched.
        m_offHistory = true;
    } else if (!page.place.address.isEmpty()) {
        const bool same = m_at >= 0 && m_places[m_at] == page.place;
        if (!same) {
            m_places.resize(m_at + 1); // a new page ends the way forward
            m_places.append(page.place);
            m_at = m_places.size() - 1;
        }
        m_offHistory = false;
    }
}

} // namespace nurivox
