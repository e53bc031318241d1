#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/picture.h"

namespace qm {

class Giftable;

struct StarRankMedal {
    std::string nameRank;
    int startStar = 0;
    Picture sprite;
    std::vector<Ref<Giftable>> gift;  // The daily salary.

    void Describe(Fields& fields);
    // The name as the player reads it, upper-cased: the term "Rank/" + nameRank in the current language. The
    // stored and reported name stays the English one.
    std::string Title() const;
};

// The ranks that stars earn, lowest first.
struct StarRankData {
    std::vector<StarRankMedal> starRank;

    void Describe(Fields& fields);

    // Whether a promotion is due; if so, announces the rank above the stored one.
    bool NewStarRank() const;
    // The player's rank, after any promotion that is due.
    int CurrentStarRank() const;

private:
    // The highest rank that the player's stars reach.
    int EarnedRank() const;
};

}  // namespace qm
