#pragma once

#include <string>

namespace qm {

// A player, as the leaderboards know them.
struct User {
    int playerId = 0;
    std::string displayName;
};

}  // namespace qm
