#pragma once

#include <QString>

#include <array>

namespace nurivox {

// The Voice menu: 20 items, each standing for the voice whose SortOrderUser
// is its index. Before it is first filled only item 0 shows ("Voice 1").
struct VoiceMenu {
    static constexpr int Size = 20;
    struct Item {
        bool visible = false;
        QString caption;
        QString tag; // the voice's MasterID
    };
    bool visible = false; // the "Set Data Path" submenu
    std::array<Item, Size> items;

    VoiceMenu()
    {
        for (int i = 0; i < Size; ++i)
            items[i].caption = QStringLiteral("Voice %1").arg(i + 1);
        items[0].visible = true;
    }
};

} // namespace nurivox
