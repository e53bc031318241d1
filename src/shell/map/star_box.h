#pragma once

#include <span>
#include <string>

#include "data/rewards/gift_tables.h"

namespace qm {

// How far the player's stars reach towards the next star box. After the last box it stays complete.
struct StarBoxProgress {
    static StarBoxProgress Of(std::span<const StarBoxGifts> boxes, int boxesOpened, int totalStars);
    static StarBoxProgress Current();

    // "2/15"
    std::string Label() const;

    const StarBoxGifts* box = nullptr;  // Null when there are no boxes at all.
    int stars = 0;                      // Since the box before.
    int starsNeeded = 0;
    bool isReady = false;
};

}  // namespace qm
