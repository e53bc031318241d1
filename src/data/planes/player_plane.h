#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game_currency.h"
#include "data/resources/resource_ref.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace qm {

class PlaneGrowth;

// The number of level rows up to the end of each tier.
inline constexpr std::array<int, kMaxPlaneTier + 1> kTierLevelCaps{20, 60, 100, 140, 180};

// The tier that a level row lies in, before any evolve at that row.
int TierOfLevel(int level);

// What a level row becomes once the plane has evolved at it.
struct DataEvolveTier {
    int attackPoint = 0;
    int healthPoint = 0;
    int capacityPoint = 0;
    GameCurrency price;
    Picture iconTier;
    Color colorTier;
    int indexSkill = 0;
};

// One level of a plane; row 0 is level 1.
struct PlaneLevel {
    bool mustEvolve = false;
    GameCurrency cardEvolve;
    GameCurrency priceEvolve;
    GameCurrency price;  // Of reaching this row from the one before.
    int attackPoint = 0;
    int healthPoint = 0;
    int capacityPoint = 0;
    int attackSpeed = 0;
    int bulletCount = 0;
    Picture iconTier;
    Color colorTier;
    int indexSkill = 0;
    DataEvolveTier dataEvolve;
};

// The skill that one tier grants. The name and description are terms under "Skill Info Plane/".
struct Skill {
    TypeSkill typeSkill = TypeSkill::UpHPAtDie;
    ResourceRef<Node> skillTier;
    std::string valueSkill;
    std::string nameSkill;
    std::string descriptionSkill;
    Picture IconSkill;

    void Describe(Fields& fields);
};

// One way of unlocking a plane. Content gives the price of a way that is offered.
struct UnLockType {
    bool isUnlock = false;
    GameCurrencyType typeUnlock = GameCurrencyType::Gold;
    int value = 0;

    void Read(const Source& source);
};

struct UnLockPlane {
    UnLockType unlockEvent;
    UnLockType unlockCard;
    UnLockType unlockGem;
    int tierUnlock = -1;  // The evolve mark that unlocking stores.

    void Describe(Fields& fields);
    void SetTypeUnlock(UnLockType byEvent, UnLockType byCard, UnLockType byGem);
};

// What sets one plane's level rows and tier skills apart from another's.
struct PlaneTuning {
    int attack = 0;
    int health = 0;
    int capacity = 0;
    int attackSpeed = 0;
    float priceFactor = 1;
    std::array<TypeSkill, kMaxPlaneTier + 1> skills{};

    void Describe(Fields& fields);
};

// A plane of the roster. Its level rows are expanded at load from its first stats and the shared growth.
class PlayerPlane : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    ResourceRef<Node> planePrefab;
    std::vector<Picture> thumbArray;  // By tier.
    Picture pilot;
    std::vector<Skill> skillArray;  // By tier.
    int planeActiveLevel = 0;       // It is sold from this campaign level on.
    std::vector<PlaneLevel> levels;
    UnLockPlane unlockPlane;

private:
    Ref<PlaneGrowth> growth;
    PlaneTuning tuning;
};

}  // namespace qm
