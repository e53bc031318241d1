// How a plane is unlocked, levelled up and evolved. The operations charge without asking: the screens put
// the wallet's question first.
#pragma once

#include <string>

#include "data/planes/plane_spec.h"
#include "data/planes/player_plane.h"

namespace qm {

// The level cap of the tier that holds a level row or, with `evolveSucces`, of the tier after it.
int CheckLevelEvolve(int level, bool evolveSucces);
// The first level cap of a plane that starts in that tier.
int CheckLevelWhenUnAvaiable(int startingTier);

struct PlaneStats {
    int attack = 0;
    int health = 0;
    int capacity = 0;

    // Of a level row, or of what it evolves into.
    static PlaneStats Of(const auto& row) { return {row.attackPoint, row.healthPoint, row.capacityPoint}; }
    PlaneStats operator-(const PlaneStats& other) const;
    bool operator==(const PlaneStats&) const = default;
};

// Where one plane of the roster stands at this moment.
struct PlaneProgress {
    explicit PlaneProgress(int index);

    const PlaneLevel& row() const { return data->levels.at(spec.currentLevel); }
    // At the last row, that row again.
    const PlaneLevel& nextRow() const { return isLastRow() ? row() : data->levels.at(spec.currentLevel + 1); }
    bool isLastRow() const { return spec.currentLevel >= Count(data->levels) - 1; }
    bool awaitsEvolve() const { return row().mustEvolve && !isEvolved; }
    bool canLevelUp() const { return spec.IsAvailable() && !isLastRow() && !awaitsEvolve(); }
    // It awaits its evolve and holds the cards for it, its own and the shared ones together.
    bool mayEvolve() const;

    int startingTier() const { return data->levels.at(0).dataEvolve.indexSkill; }
    // The tier that the plane looks like.
    int tier() const { return isEvolved ? row().dataEvolve.indexSkill : row().indexSkill; }
    int levelCap() const;
    // "LVL 7/20"
    std::string LevelText() const;
    PlaneStats baseStats() const;
    // What the next level adds to the stats shown now. A plane that must evolve first counts from its row,
    // through the evolve; one that has evolved counts from its evolved stats, which it already has.
    PlaneStats UpgradeGains() const { return PlaneStats::Of(nextRow()) - baseStats(); }
    std::string name() const;
    Picture thumbnail() const;

    int index;
    Ref<PlayerPlane> data;
    PlaneSpec spec;
    bool isEvolved;  // It has evolved at the row it stands on.
};

// A plane's stats with everything that is fitted to it.
struct PlaneTotals {
    // With the evolved stats where they apply, and the capacity that its tier skills add.
    static PlaneTotals Of(int plane);
    // From the level row and the devices alone.
    static PlaneTotals WithoutTier(int plane);

    // "12/50"
    std::string LoadText() const;

    PlaneStats stats;
    int usedWeight = 0;
};

void LevelUpPlane(int plane);
// Spends `cards`, the plane's own before the shared ones, and the row's price.
void EvolvePlane(int plane, int cards);

void UnlockPlaneWithCards(int plane);
void UnlockPlaneWithDiamonds(int plane);
// Buys it for the price of its first level. It keeps its "new" mark.
void BuyPlane(int plane);
// Makes the plane the player's, free of charge.
void SetDataUnlock(int plane);

}  // namespace qm
