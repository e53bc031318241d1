/*
 * Holds the fixture for tests that fly a sortie. Choose and Fit write the player's prefs and
 * device inventory, so they come before Launch or TakeOff, which spawn the controller and start
 * the game from them. After TakeOff a test works through plane, puts up enemies with Target and
 * measures them with DamageOver.
 */
#pragma once

#include "battle/player/guns/bullet.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/planes/pet_data.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "support/game_test.h"

namespace qm {

// The player's side of a battle and nothing else: a test chooses a plane, takes off, and brings the enemies.
class SortieTest : public GameTest {
protected:
    // High enough that an ordinary target outlasts a test, yet within an int, so DamageOver can
    // subtract two readings.
    static constexpr int kSturdy = 100'000'000;
    // Unscoped, so that a name passes straight to Choose as the plane's index, with Kestrel as 0.
    enum Plane { Kestrel, Halcyon, Petrel, Condor, Sunhawk, Nightjar, Yulewing };

    void SetUp() override {
        GameTest::SetUp();
        Instantiate(Resources::Require("Battle/Camera"));
    }

    // The first level of a tier.
    static void Choose(int plane, int tier = 0) {
        PlayerPrefsManager::selectedAirplane.Set(plane);
        // Tier 0 starts at level 0, and a later tier at the cap of the one before: tier 2 takes
        // kTierLevelCaps.at(1).
        PlayerPrefsManager::UpdatePlayerPlane(plane, tier == 0 ? 0 : kTierLevelCaps.at(tier - 1),
                                              PlayerPlaneState::Available, false);
        PlayerPrefsManager::SetIndexSkill(plane, tier);
    }

    // Adds a device to the chosen plane.
    static void Fit(DeviceType type, PlaneDeviceSpec spec) {
        // The plane is the selected one, so Choose goes first. The new key is read before Add, and
        // Use gets it together with the keys already in the slots.
        const DeviceInventory& inventory = DeviceInventory::Of(type);
        std::vector<int> keys = inventory.Slots(PlayerPrefsManager::selectedAirplane());
        keys.push_back(inventory.nextKey());
        inventory.Add({std::make_shared<PlaneDeviceSpec>(spec)});
        inventory.Use(PlayerPrefsManager::selectedAirplane(), keys);
    }
    static void FitEquipment(std::string_view name) {
        const auto& catalogue = DataManager::Instance().equipments;
        for (int id = 0; id < Count(catalogue); ++id) {
            if (catalogue[id]->name == name)
                Fit(DeviceType::Equipment, *PlaneDeviceSpec::Make(id, 0, DeviceGrade::Common));
        }
    }

    // Sends the plane in.
    void Launch() {
        controller = Spawn<PlayerController>(R"({"children": {
            "Pilot": {"base": "Battle/PlayerController"},
            "Purse": {"base": "Battle/CurrencyController"},
            "Hud": {"base": "ui/Canvas", "children": {"SkillPanel": {"base": "ui/Column", "anchor": "left"}}}}})");
        controller->StartGame();
    }

    // Runs until the plane has flown in and opened fire.
    void TakeOff() {
        Launch();
        // A failed ASSERT leaves only this function, so the calling test goes on with plane unset.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(controller->player); }, 3));
        plane = controller->player;
    }

    void DieAndRevive() {
        plane->skillTierActice = true;
        plane->Hit(kIntMax);
        ASSERT_EQ(Time::Scale(), 0);
        RunFrames();
        // Death leaves the time scale at 0, and the wait below for firing needs game time to run
        // again.
        Time::SetScale(1);
        controller->RegeneratePlayer();
        // Taken from the controller again, because reviving may put another player there.
        plane = controller->player;
        ASSERT_TRUE(RunUntil([&] { return plane->isFiring(); }, 3));
    }

    // An enemy that only stands there.
    Ref<Airplane> Target(Vec2 position, int health = kSturdy) {
        return Spawn<Airplane>(fmt::format(
            R"({{"tag": "Enemy", "layer": 8, "position": [{}, {}], "CircleCollider": {{"radius": 0.8}},
                 "Airplane": {{"airplaneType": "Enemy", "maxHealthPoint": {}}}}})",
            position.x, position.y, health));
    }

    int DamageOver(Ref<Airplane> target, double seconds) {
        const int before = target->healthPoint();
        RunFor(seconds);
        return before - target->healthPoint();
    }

    Ref<PlayerController> controller;
    Ref<Player> plane;
};

}  // namespace qm
