// The planes, pets and devices that the player owns.

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "data/data_manager.h"
#include "data/planes/pet_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/store_cache.h"
#include "data/rewards/gifts.h"

namespace qm::PlayerPrefsManager {
namespace {

// The plain key behind the public selectedAirplane, which forwards to it for both reading and
// setting.
constexpr IntKey kSelectedAirplane{"selected_airplane", 0, kPlane, EventID::OnPlayerPlaneChanged};
// Level rows start at 0, so this value never equals the row that UpdatedataIndexSkill compares it
// with.
constexpr int kNeverEvolved = -1;
// The special pack that sells the Destroyer.
constexpr int kDestroyerPackId = 15;

struct Caches {
    StoreCache<std::vector<PlaneSpec>> planes;
    StoreCache<std::vector<PlaneSpec>> pets;
};

// Entry i belongs to plane i of the database, and the same index selects its keys. GetIndexSkill
// must not be called while the list is being built, since it may need Planes() itself.
std::vector<PlaneSpec>& Planes() {
    return RunState<Caches>().planes.Get([] {
        const auto& data = DataManager::Instance().playerPlanes;
        std::vector<PlaneSpec> planes;
        for (int i = 0; i < Count(data); ++i) {
            planes.push_back({static_cast<PlayerPlaneState>(planeState(i)),
                              KnownLevel(planeLevel(i), Count(data[i]->levels)), planeUnlockSkill(i),
                              GetUniqueCard(i), GetLevelEvolve(i)});
        }
        return planes;
    });
}

std::vector<PlaneSpec>& Pets() {
    return RunState<Caches>().pets.Get([] {
        const auto& data = DataManager::Instance().pets;
        std::vector<PlaneSpec> pets;
        for (int i = 0; i < Count(data); ++i) {
            pets.push_back({static_cast<PlayerPlaneState>(petState(i)),
                            KnownLevel(petLevel(i), Count(data[i]->levels))});
        }
        return pets;
    });
}

// Nothing goes on offering a plane that the player now has.
void WithdrawOffersOf(GiftPlaneType plane) {
    // The current pack is cleared only if it is the one that sells this plane; any other pack
    // stays on offer.
    if (plane == GiftPlaneType::Destroyer && CurrentSpecialPackId() == kDestroyerPackId) {
        CurrentSpecialPackId.Set(-1);
    }
    if (plane == GiftPlaneType::NovaEagle) {
        // The first entry marks the plane as won: a stored 0, 0, 1 becomes 1, 0, 1. An empty list
        // gets an entry first, because front() needs one.
        std::vector<int> won = gachaRowSuperPrizeItem();
        if (won.empty()) won.push_back(0);
        won.front() = 1;
        gachaRowSuperPrizeItem.Set(won);
    }
}

// Nothing is stored: the key reads as 0, and each setting opens that many boxes, so setting 3
// twice opens six. A count of 0 or less opens none but is still logged. The type is a template
// argument so that the lambdas can use it without a capture.
template <RewardBoxType type>
constexpr RuledKey<int> BoxOpener() {
    return {PrefKey(""), [] { return 0; },
            [](int count) {
                for (int i = 0; i < count; ++i) BoxGift::Make(type)->Apply();
                Log::Error("ADD {} {}Box", count, ToString(type));
            }};
}

}  // namespace

constexpr RuledKey<int> selectedAirplane{kSelectedAirplane, [] { return kSelectedAirplane(); },
                                         [](int plane) { kSelectedAirplane.Set(plane); }};

const std::vector<PlaneSpec>& playerPlaneDataList() {
    return Planes();
}

// The old state is checked before it is overwritten, since it decides whether the plane gets a
// "new" mark. The keys and the list entry are both updated before the event, so listeners see the
// same values in either place.
void UpdatePlayerPlane(int index, int level, PlayerPlaneState state, bool unlockSkill) {
    PlaneSpec& plane = Planes().at(index);
    if (!plane.IsAvailable()) planeNewList.AddUnique(index);
    if (state == PlayerPlaneState::Available) WithdrawOffersOf(static_cast<GiftPlaneType>(index));

    planeLevel[index].Set(level);
    planeState[index].Set(static_cast<int>(state));
    planeUnlockSkill[index].Set(unlockSkill);
    plane.currentLevel = level;
    plane.state = state;
    plane.unlockSkill = unlockSkill;
    PostEvent(EventID::OnPlayerPlaneStateChanged, index);
}

// Reads the stored key and not the list entry, so it reflects a SetUniqueCard at once.
int GetUniqueCard(int plane) {
    return planeUniqueCards(plane);
}

void SetUniqueCard(int plane, int value) {
    planeUniqueCards[plane].Set(value);
}

// The first read of a plane without a mark also stores -1.
int GetLevelEvolve(int plane) {
    return planeEvolveTier[plane].GetOrStore(kNeverEvolved);
}

void SetLevelEvolve(int plane, int value) {
    planeEvolveTier[plane].Set(value);
}

int GetIndexSkill(int plane) {
    // A tier that play cannot have stored is worked out again, as for a plane that never had one.
    if (!planeSkillIndex[plane].HoldsValue()) UpdatedataIndexSkill(plane, Planes().at(plane).currentLevel);
    return planeSkillIndex(plane);
}

// The current tier is read first, which works it out if none is stored, so there is a valid value
// to keep when the new one is too high. With a last tier of 4, setting 5 leaves the tier as it
// was.
void SetIndexSkill(int plane, int value) {
    const int current = GetIndexSkill(plane);
    planeSkillIndex[plane].Set(value <= kMaxPlaneTier ? value : current);
}

// The last row of a tier belongs to the next tier once the plane has evolved there. Row 19 gives
// tier 0 before the evolve and tier 1 after it. On row 179 the sum would be 5, so it is held at
// the last tier, 4.
void UpdatedataIndexSkill(int plane, int level) {
    const int evolvedHere = level == GetLevelEvolve(plane) ? 1 : 0;
    planeSkillIndex[plane].Set(std::min(TierOfLevel(level) + evolvedHere, kMaxPlaneTier));
}

const std::vector<PlaneSpec>& petDataList() {
    return Pets();
}

// The list entry is replaced as a whole, so fields other than state and level return to their
// defaults. Unlike UpdatePlayerPlane, this posts no event.
void UpdatePet(int index, int level, PlayerPlaneState state) {
    PlaneSpec& pet = Pets().at(index);
    if (!pet.IsAvailable()) petNewList.AddUnique(index);
    petLevel[index].Set(level);
    petState[index].Set(static_cast<int>(state));
    pet = {state, level};
}

// The device functions from here on only choose the inventory by kind. The rules for keys, order,
// storing and events are in DeviceInventory.
const DeviceDictionary& playerEquipmentDict() {
    return DeviceInventory::Of(DeviceType::Equipment).devices();
}

void AddEquipment(const Devices& devices) {
    DeviceInventory::Of(DeviceType::Equipment).Add(devices);
}

void RemoveEquipments(const std::vector<int>& keys) {
    DeviceInventory::Of(DeviceType::Equipment).Remove(keys);
}

void FusionEquipment(int key, std::shared_ptr<PlaneDeviceSpec> device, const std::vector<int>& consumed) {
    DeviceInventory::Of(DeviceType::Equipment).Fuse(key, std::move(device), consumed);
}

void UseEquipment(int plane, const std::vector<int>& keys) {
    DeviceInventory::Of(DeviceType::Equipment).Use(plane, keys);
}

std::vector<int> GetPlaneEquipment(int plane) {
    return DeviceInventory::Of(DeviceType::Equipment).Slots(plane);
}

// Sub-weapons have a key count of their own, so key 3 here and key 3 among the equipment are
// different devices.
const DeviceDictionary& playerSubWeaponDict() {
    return DeviceInventory::Of(DeviceType::SubWeapon).devices();
}

void AddSubWeapon(const Devices& devices) {
    DeviceInventory::Of(DeviceType::SubWeapon).Add(devices);
}

void RemoveSubWeapons(const std::vector<int>& keys) {
    DeviceInventory::Of(DeviceType::SubWeapon).Remove(keys);
}

void FusionSubWeapon(int key, std::shared_ptr<PlaneDeviceSpec> device, const std::vector<int>& consumed) {
    DeviceInventory::Of(DeviceType::SubWeapon).Fuse(key, std::move(device), consumed);
}

void UseSubWeapon(int plane, const std::vector<int>& keys) {
    DeviceInventory::Of(DeviceType::SubWeapon).Use(plane, keys);
}

std::vector<int> GetPlaneSubWeapon(int plane) {
    return DeviceInventory::Of(DeviceType::SubWeapon).Slots(plane);
}

// The header's extern declarations give these constants external linkage; constexpr alone would
// keep them private to this source file.
constexpr RuledKey<int> playerCommonBox = BoxOpener<RewardBoxType::Common>();
constexpr RuledKey<int> playerUncommonBox = BoxOpener<RewardBoxType::Uncommon>();
constexpr RuledKey<int> playerRareBox = BoxOpener<RewardBoxType::Rare>();
constexpr RuledKey<int> playerEpicBox = BoxOpener<RewardBoxType::Epic>();
constexpr RuledKey<int> playerLegendBox = BoxOpener<RewardBoxType::Legend>();

}  // namespace qm::PlayerPrefsManager
