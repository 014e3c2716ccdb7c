#pragma once

#include <cstdint>
#include <vector>

namespace portal_web {

// The awards that the portal knows this game by: one per ingredient, given each time it enters the
// inventory, and one for reaching the ending.
struct Awards {
    struct Row {
        const char* itemName;
        std::uint32_t award;
    };
    static const std::vector<Row>& table() {
        static const std::vector<Row> rows = {
            {"HotSauce", 5483},   {"ChocolateMilk", 5485}, {"DragonEgg", 5486},
            {"BakedBeans", 5484}, {"Banana", 5482},
        };
        return rows;
    }
    static constexpr std::uint32_t COMPLETED = 5487;

    // Through the portal's services; nothing when the portal is not there.
    static void give(std::uint32_t award);
};

}  // namespace portal_web
