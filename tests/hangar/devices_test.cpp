/*
 * Fills the inventories with devices and checks how they are fitted, combined and sold. Each test
 * starts with Give, which stores a device and returns it with its key; slots and sales then work
 * by that key, and results are read back from the inventory. A fitted device stays in its
 * inventory, but must be neither used up nor sold.
 */
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "hangar/devices/device_rules.h"
#include "hangar/devices/sell_mode_popup.h"
#include "hangar/fusion/fusion_rules.h"
#include "support/game_test.h"

namespace qm {
namespace {

using enum DeviceGrade;
using enum DeviceType;

class DevicesTest : public GameTest {
protected:
    static StockDevice Give(DeviceType type, DeviceGrade grade, int level = 0) {
        const DeviceInventory& inventory = DeviceInventory::Of(type);
        inventory.Add({PlaneDeviceSpec::Make(0, level, grade)});
        // The newest device has the key just below the next free one.
        return {OwnedDevice::At(type, inventory.nextKey() - 1), type};
    }
};

TEST_F(DevicesTest, AWeightCheckLeavesOutTheSlotItselfAndRefusesAnOverload) {
    const StockDevice heavy = Give(Equipment, Common, 5);
    const DeviceSlot slot{0, Equipment, 2};
    slot.Put(heavy.key);
    EXPECT_THAT(DeviceInventory::Of(Equipment).Slots(0), testing::ElementsAre(-1, -1, heavy.key));
    // The slot already holds this device, so counting it there as well would double the load.
    EXPECT_EQ(slot.CheckWeight(heavy).load, heavy.Row().weight);

    // This ends only because sub weapons use up the same capacity as equipment.
    for (int index = 0; slot.CheckWeight(heavy).fits; ++index) {
        DeviceSlot{0, SubWeapon, index}.Put(Give(SubWeapon, Common, 5).key);
    }
    EXPECT_GT(slot.CheckWeight(heavy).load, slot.CheckWeight(heavy).capacity);
}

TEST_F(DevicesTest, TheStockHoldsSparesOfBothKindsAndIsUsedUpWhateverTheRoll) {
    const StockDevice target = Give(Equipment, Epic, 4);
    Give(Equipment, Common);
    DeviceSlot{6, Equipment, 0}.Put(Give(Equipment, Epic).key);
    const StockDevice higher = Give(Equipment, Uncommon, 1);
    const StockDevice lower = Give(SubWeapon, Rare);

    // The target, the fitted Epic and the Common of level 0 stay out. The Rare of level 0 comes
    // first although it was given last.
    const std::vector<StockDevice> stock = StockFor(target);
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_TRUE(stock[0].spec == lower.spec && stock[1].spec == higher.spec);

    const bool gained = Combine(target, stock);
    EXPECT_EQ(OwnedDevice::At(Equipment, target.key).spec->level, gained ? 5 : 4);
    EXPECT_THAT(StockFor(target), testing::IsEmpty());
}

TEST_F(DevicesTest, ASalePaysOnceAndNeverForAFittedDevice) {
    const StockDevice rare = Give(SubWeapon, Rare);
    const StockDevice fitted = Give(SubWeapon, Legendary);
    DeviceSlot{5, SubWeapon, 0}.Put(fitted.key);
    const Ref<SellModePopup> popup =
        Spawn<SellModePopup>(R"({"base": "devices/SellModePopup", "active": true})");
    Play("press SubWeaponTab\n press Cell");
    // Calling the handler directly offers the fitted device whatever cells the popup shows.
    popup->OnDeviceItemClick(fitted.key);
    Play("legible\n press SellButton\n press SellButton");

    EXPECT_EQ(PlayerPrefsManager::GetMoneyWithType(GameCurrencyType::Gold), 2 * rare.Row().sellPrice.value);
    EXPECT_THAT(DeviceInventory::Of(SubWeapon).order(), testing::ElementsAre(fitted.key));
}

}  // namespace
}  // namespace qm
