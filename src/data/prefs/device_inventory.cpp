/*
 * Keeps the player's devices of both kinds, each kind as one JSON text in the store and as a chest
 * in memory that is parsed on first use. Reads are served from the chest. Adding, removing and
 * fusing edit the chest together with the stored order and "new" marks, then write the whole chest
 * back. The methods are const because an inventory object only describes keys, while the state
 * lives in the store and the run's cache. Events are posted after the writes, so listeners find
 * the new state.
 */
#include "data/prefs/device_inventory.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "core/events/event_dispatcher.h"
#include "data/data_manager.h"
#include "data/data_signals.h"
#include "data/devices/device_data.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/store_cache.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "platform/prefs.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr DeviceInventory kSubWeapons{.type = DeviceType::SubWeapon,
                                      .stored = TextKey("player_sub_weapon"),
                                      .nextKey = playerSubWeaponMaxIndex,
                                      .order = playerSubWeaponSort,
                                      .unseen = subweaponNewList,
                                      .viewed = viewedSubWeapon,
                                      .slots = planeSubWeapons,
                                      .changed = EventID::OnPlaneChangeSubWeapon};

constexpr DeviceInventory kEquipment{.type = DeviceType::Equipment,
                                     .stored = TextKey("player_equipment"),
                                     .nextKey = playerEquipmentMaxIndex,
                                     .order = playerEquipmentSort,
                                     .unseen = equipmentNewList,
                                     .viewed = viewedEquipment,
                                     .slots = planeEquipment,
                                     .changed = EventID::OnPlaneChangeEquip};

using InventoryCaches = std::array<StoreCache<PlaneExtraChest>, 2>;

// Tuples compare from left to right, so the level decides first, then the grade, then the id.
auto Rank(const PlaneDeviceSpec& device) {
    return std::tuple(device.level, device.grade, device.id);
}

// Add calls this for both kinds, so sub-weapons raise the "Equipment" counters as well.
void CountObtained(DeviceGrade grade) {
    AddIntValue("GotEquipment", 1);
    AddIntValue(DailyQuestCounter::DailyGotEquipment, 1);
    if (grade >= DeviceGrade::Rare) AddIntValue("Got" + ToString(grade) + "Equipment", 1);
}

// The device's id must be in the catalogue. Chest therefore calls this only for devices that
// passed isKnown.
int LevelCount(DeviceType type, const PlaneDeviceSpec& device) {
    return Count(DataManager::Instance().Device(type, device.id)->deviceLevel);
}

}  // namespace

const DeviceInventory& DeviceInventory::Of(DeviceType type) {
    return type == DeviceType::Equipment ? kEquipment : kSubWeapons;
}

const DeviceDictionary& DeviceInventory::devices() const {
    return Cache();
}

DeviceDictionary& DeviceInventory::Cache() const {
    return Chest().devices;
}

// What this version has no catalogue entry for stays in the stored text, out of the game's sight.
PlaneExtraChest& DeviceInventory::Chest() const {
    // The enum's number picks the cache, so the kinds must be numbered 0 and 1 to stay within the
    // array.
    return RunState<InventoryCaches>()[static_cast<size_t>(type)].Get([this] {
        const DataManager& data = DataManager::Instance();
        const auto isKnown = [&](const PlaneDeviceSpec& device) {
            return IsPlayable(device, data.DeviceCount(type), data.subIndexConditions);
        };
        const std::string text = stored().value_or("");
        std::optional<PlaneExtraChest> chest = PlaneExtraChest::FromJson(text, isKnown);
        if (!chest) {
            chest = PlaneExtraChest::Salvage(text, isKnown);
            if (!text.empty()) KeepDamagedText(text, *chest);
        }
        // Runs after either way of reading, so salvaged devices are held to the same limits as the
        // others.
        for (const auto& [key, device] : chest->devices) {
            KeepWithinPlay(*device, LevelCount(type, *device), data.subIndexConditions);
        }
        return std::move(*chest);
    });
}

// A text that does not read, such as one that a write cut short, would be lost at the next change of a
// device. It is kept under a key of its own, for whoever may want to rescue it, and the devices read from it
// replace it.
void DeviceInventory::KeepDamagedText(const std::string& text, const PlaneExtraChest& salvaged) const {
    std::string aside;
    // Takes the first free number: if damaged-1 exists already, the text goes to damaged-2, and no
    // earlier copy is overwritten.
    for (int number = 1; aside.empty() || Prefs::Has(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", stored.name(), number);
    }
    Log::Warning("{} is damaged: {} devices read, and the text kept as {}", stored.name(),
                 salvaged.devices.size(), aside);
    // The copy is written before the original is replaced, so the text is never missing from both
    // keys. The salvaged chest comes as a parameter because Store() would ask for the cache while
    // Chest() is still filling it.
    Prefs::SetString(aside, text);
    stored.Set(salvaged.ToJson());
    DataSignals::Instance().savedDevicesDamaged.Emit();
}

void DeviceInventory::Add(const std::vector<std::shared_ptr<PlaneDeviceSpec>>& added) const {
    // While no key has been given out, the order starts empty, whatever list is stored.
    std::vector<int> keys = nextKey() > 0 ? order() : std::vector<int>();
    for (const auto& device : added) {
        device->level = KnownLevel(device->level, LevelCount(type, *device));
        // A damaged store may count fewer keys than the inventory holds, or up to the last number, where the
        // count starts again from 0: a device is never written over, and there is always a key free.
        int key = nextKey();
        while (Cache().contains(key)) key = key == std::numeric_limits<int>::max() ? 0 : key + 1;
        // The count moves past the key just used: if it stood at 7 with 7 and 8 taken, the device
        // gets 9 and the count becomes 10.
        nextKey.Set(SaturatingAdd(key, 1));
        // The device has to be in the chest before InsertInOrder, which looks up its rank there.
        Cache()[key] = device;
        unseen.AddUnique(key);
        InsertInOrder(keys, key);
        CountObtained(device->grade);
    }
    order.Set(keys);
    Store();
}

void DeviceInventory::Remove(const std::vector<int>& keys) const {
    Discard(keys);
    Store();
    PostEvent(changed);
}

void DeviceInventory::Fuse(int key, std::shared_ptr<PlaneDeviceSpec> device,
                           const std::vector<int>& consumed) const {
    // Discarding comes first, so the new device stays under its key even if the consumed keys
    // include that key.
    Discard(consumed);
    Cache()[key] = std::move(device);
    // Read after Discard, which edits the stored order. The key is taken out and put in again
    // because the new device may rank differently.
    std::vector<int> keys = order();
    std::erase(keys, key);
    InsertInOrder(keys, key);
    order.Set(keys);
    Store();
    PostEvent(changed);
}

void DeviceInventory::Use(int plane, const std::vector<int>& keys) const {
    slots[plane].Set(keys);
    PostEvent(changed);
}

// The order and the marks are stored at once, but the chest changes only in memory, so the caller
// must call Store afterwards.
void DeviceInventory::Discard(const std::vector<int>& keys) const {
    for (const int key : keys) {
        Cache().erase(key);
        order.Remove(key);
        unseen.Remove(key);
    }
}

// Behind every device that ranks the same.
void DeviceInventory::InsertInOrder(std::vector<int>& keys, int key) const {
    // Expects keys to be in order already. Among levels 1, 3, 3, 5, a new device of level 3 that
    // ties with both goes before the 5. Keys without a device are passed over, and if nothing
    // ranks higher the key goes last.
    const DeviceDictionary& owned = devices();
    const auto rank = Rank(*owned.at(key));
    const auto ranksHigher = [&](int other) {
        const auto* device = owned.Find(other);
        return device != nullptr && rank < Rank(**device);
    };
    keys.insert(std::ranges::find_if(keys, ranksHigher), key);
}

// Writes the chest and not just its devices, so entries that are hidden from the game are kept.
void DeviceInventory::Store() const {
    stored.Set(Chest().ToJson());
}

}  // namespace qm
