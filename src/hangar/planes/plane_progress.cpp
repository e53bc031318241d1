/*
 * Works out a plane's tier, level cap and totals from its data and saved progress, and makes the
 * changes that level it up, evolve it or unlock it. PlaneProgress is a reading taken at
 * construction, so code that has changed the saved data builds a new one. The functions that spend
 * do not check that the player can pay; their callers must do so first.
 */
#include "hangar/planes/plane_progress.h"

#include <algorithm>

#include "battle/player/player.h"
#include "core/events/event_dispatcher.h"
#include "data/data_manager.h"
#include "data/devices/device_stats.h"
#include "data/devices/plane_load.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "hangar/widgets/spending.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Percentage bonuses add up instead of compounding, and flat points are not multiplied. With base
// attack 100, flat points of 20 and two bonuses of 0.1, one of them boosted by 0.5, the factor is
// 0.1 + 0.15 = 0.25 and the attack 125 + 20 = 145.
PlaneTotals AddEquipment(int plane, PlaneStats base, const PlaneLoad& load) {
    int attackSum = 0;
    int healthSum = 0;
    float attackFactor = 0;
    float healthFactor = 0;
    for (const OwnedDevice& device : FittedDevices(plane, DeviceType::Equipment)) {
        const DeviceLevel& row = device.Row();
        attackSum += GradedAttack(row, device.spec->grade);
        healthSum += row.healthPoint;
        attackFactor += row.attackBonus * (1 + device.spec->SubIndex(IndexType::AtkBoost));
        healthFactor += row.hpBonus * (1 + device.spec->SubIndex(IndexType::HpBoost));
    }
    return {{.attack = FloorToInt((1 + attackFactor) * base.attack + attackSum),
             .health = FloorToInt((1 + healthFactor) * base.health) + healthSum,
             .capacity = load.Capacity(base.capacity)},
            load.usedWeight};
}

void RecordCardSpend(std::string_view kind, int plane, int cards, CategorizeName category) {
    const std::string item = Format("{0}_{1}", kind, ToLower(ToString(static_cast<GiftPlaneType>(plane))));
    GameAnalyticsI::LogSpendVirtualCurrency(GameCurrencyType::Card, item, cards, 0, category);
}

// The plane's own cards go first and the shared ones cover the shortfall. For a cost of 50,
// holding 30 takes 20 shared and leaves 30 + 20 - 50 = 0, while holding 70 takes none and leaves
// 20. The two together must reach the cost, as mayEvolve ensures.
void SpendEvolveCards(int plane, int cards) {
    const int unique = Saved::GetUniqueCard(plane);
    const int shared = std::max(0, cards - unique);
    Saved::SetUniqueCard(plane, unique + shared - cards);
    if (shared > 0) {
        Saved::MultiCard.Add(-shared);
        RecordCardSpend("multicard", plane, shared, CategorizeName::plane_evole);
    }
    RecordCardSpend("unicard", plane, unique, CategorizeName::plane_evole);
}

void MakeAvailable(const PlaneProgress& plane) {
    Saved::AddIntValue("GotAircraft", 1);
    Saved::UpdatePlayerPlane(plane.index, plane.spec.currentLevel, PlayerPlaneState::Available,
                             plane.spec.unlockSkill);
    Saved::SetIntValue(Saved::SecondRuleKey(SpecialPackCounter::NotGotPlane), -1);
}

}  // namespace

// evolveSucces counts as 1, so it picks the cap of the tier above; the min keeps the highest tier
// on its own cap.
int CheckLevelEvolve(int level, bool evolveSucces) {
    return kTierLevelCaps.at(std::min(TierOfLevel(level) + evolveSucces, kMaxPlaneTier));
}

// A starting tier of 3 gives entry 2 of the caps. Tiers below 2 or above kMaxPlaneTier fall back
// to entry 0.
int CheckLevelWhenUnAvaiable(int startingTier) {
    const bool startsHigh = startingTier >= 2 && startingTier <= kMaxPlaneTier;
    return kTierLevelCaps.at(startsHigh ? startingTier - 1 : 0);
}

PlaneStats PlaneStats::operator-(const PlaneStats& other) const {
    return {attack - other.attack, health - other.health, capacity - other.capacity};
}

// An evolve saves the level at which it was made, so isEvolved holds only until the next level:
// evolved at 9 it is true, and at 10 false. It calls row(), so the members that row() uses must be
// declared before it.
PlaneProgress::PlaneProgress(int index)
    : index(index),
      data(DataManager::Instance().playerPlanes.at(index)),
      spec(Saved::playerPlaneDataList().at(index)),
      isEvolved(row().mustEvolve && Saved::GetLevelEvolve(index) == spec.currentLevel) {}

bool PlaneProgress::mayEvolve() const {
    return awaitsEvolve() &&
           SaturatingAdd(Saved::GetUniqueCard(index), Saved::MultiCard()) >= row().cardEvolve.value;
}

int PlaneProgress::levelCap() const {
    const int firstCap = CheckLevelWhenUnAvaiable(startingTier());
    if (!spec.IsAvailable()) return firstCap;
    const int cap = CheckLevelEvolve(spec.currentLevel, isEvolved);
    // Where no evolve is due, the cap never falls below the starting one, so a plane that starts
    // at a high tier keeps the cap it showed while locked.
    return row().mustEvolve ? cap : std::max(cap, firstCap);
}

std::string PlaneProgress::LevelText() const {
    // Saved levels count from 0, so an owned plane at level 4 with a cap of 10 reads "LVL 5/10". A
    // locked one at 0 reads "LVL 0/10".
    return Format("LVL {0}/{1}", spec.currentLevel + spec.IsAvailable(), levelCap());
}

PlaneStats PlaneProgress::baseStats() const {
    return isEvolved ? PlaneStats::Of(row().dataEvolve) : PlaneStats::Of(row());
}

std::string PlaneProgress::name() const {
    return data->planePrefab->Get<Player>()->name;
}

Picture PlaneProgress::thumbnail() const {
    // Follows the saved skill index and not the row's, so the picture changes with the evolve,
    // before the next level.
    return data->thumbArray.at(Saved::GetIndexSkill(index));
}

PlaneTotals PlaneTotals::Of(int plane) {
    return AddEquipment(plane, PlaneProgress(plane).baseStats(), PlaneLoad::Of(plane));
}

// Uses the row's own stats even for an evolved plane, and a load made up of sub-weapons and
// equipment alone.
PlaneTotals PlaneTotals::WithoutTier(int plane) {
    PlaneLoad load;
    load.AddFitted(plane, DeviceType::SubWeapon);
    load.AddFitted(plane, DeviceType::Equipment);
    return AddEquipment(plane, PlaneStats::Of(PlaneProgress(plane).row()), load);
}

std::string PlaneTotals::LoadText() const {
    return Format("{0}/{1}", usedWeight, stats.capacity);
}

void LevelUpPlane(int index) {
    const PlaneProgress plane(index);
    const int level = plane.spec.currentLevel + 1;
    Saved::AddIntValue("UpgradeAircraft", 1);
    Saved::UpdatePlayerPlane(index, level, PlayerPlaneState::Available, plane.spec.unlockSkill);
    Saved::AddIntValue(DailyQuestCounter::DailyUpgradePlane, 1);
    // Adds one more because players see levels counted from 1: going from saved level 4 to 5 is
    // logged as 6.
    GameAnalyticsI::LogLevelUpPlane("upgrade_plane_" + plane.name(), level + 1);
    Spend(plane.nextRow().price, plane.name(), CategorizeName::plane_upgrade);
}

void EvolvePlane(int index, int cards) {
    const PlaneProgress plane(index);
    SpendEvolveCards(index, cards);
    // The skill index and the evolve level are saved before the event is posted, so listeners that
    // read them find the plane evolved. The level itself stays; its match with the saved evolve
    // level is what marks the plane.
    Saved::SetIndexSkill(index, Saved::GetIndexSkill(index) + 1);
    Saved::SetLevelEvolve(index, plane.spec.currentLevel);
    PostEvent(EventID::OnPlayerPlaneChanged);
    Spend(plane.row().priceEvolve, plane.name(), CategorizeName::plane_evole);
}

void UnlockPlaneWithCards(int index) {
    const int cards = PlaneProgress(index).data->unlockPlane.unlockCard.value;
    Saved::SetUniqueCard(index, Saved::GetUniqueCard(index) - cards);
    SetDataUnlock(index);
    RecordCardSpend("unlock_plane_unicard", index, cards, CategorizeName::plane_unlock);
}

void UnlockPlaneWithDiamonds(int index) {
    const PlaneProgress plane(index);
    Spend({GameCurrencyType::Diamond, plane.data->unlockPlane.unlockGem.value}, plane.name(),
          CategorizeName::plane_unlock);
    SetDataUnlock(index);
}

void BuyPlane(int index) {
    const PlaneProgress plane(index);
    const GameCurrency price = plane.data->levels.at(0).price;
    GameAnalyticsI::LogBuyPlane("buy_plane_" + plane.name(), price.type, price.value);
    // Leaves the saved evolve level and the list of new planes as they are, unlike SetDataUnlock.
    MakeAvailable(plane);
    Spend(price, plane.name(), CategorizeName::plane_unlock);
}

// On a first unlock tierUnlock becomes the saved evolve level, so the plane counts as evolved at
// once if that equals its level and its row must evolve.
void SetDataUnlock(int index) {
    const PlaneProgress plane(index);
    // A plane that the player has already keeps its evolve.
    if (!plane.spec.IsAvailable()) Saved::SetLevelEvolve(index, plane.data->unlockPlane.tierUnlock);
    MakeAvailable(plane);
    Saved::planeNewList.Remove(index);
}

}  // namespace qm
