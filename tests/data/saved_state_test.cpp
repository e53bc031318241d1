/*
 * Checks the saved state behind PlayerPrefsManager: the exact stored text, how damaged or extreme
 * text is read, and the rules for money, energy, planes, inventories and levels. Values are cached
 * in memory, so a test that cares about the stored form calls Restart or reads Prefs directly.
 * With UseDataFolder called first, the store outlives that restart. Several getters also write,
 * delete or settle something when read, so the order of the reads is part of what is tested.
 * Reminders are observed through signals, with time moved by Clock.
 */
#include "core/events/event_dispatcher.h"
#include "core/util/time_stamp.h"
#include "data/campaign/first_gift.h"
#include "data/data_manager.h"
#include "data/data_signals.h"
#include "data/devices/device_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using enum GameCurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kAvailable = PlayerPlaneState::Available;

class SavedStateTest : public PlatformTest {
protected:
    // The delays of the notifications of one kind that are planned from now on.
    const std::vector<double>& WatchNotifications(NotificationType kind) {
        // The kind is captured by value, because the signal fires after this call has returned.
        // The delays live in the fixture, and the caller gets a reference that keeps filling.
        DataSignals::Instance().notificationScheduled.Connect(WholeRun(),
                                                              [=, this](NotificationType type, double delay) {
                                                                  if (type == kind) delays.push_back(delay);
                                                              });
        return delays;
    }

    std::vector<double> delays;
};

TEST_F(SavedStateTest, StoredFormsAreExactAndSurviveARestart) {
    UseDataFolder();
    todayQuests.Set({1, 0, -5});
    // Each entry is followed by a bar, the last one too, so the empty name in the middle survives
    // the way back.
    inviteFriends.Set({"ann", "", "bo"});
    lastLogin.Set(1772452800123.5);
    worldBossScore.Set(2500000);
    ProfileLastSaved.Set(1000);
    // Missions are kept as three for each of three difficulties, so the three results given become
    // nine numbers.
    UpdatePlayerLevelData(500, 2, 0, {1, 0, 1});
    AddEquipment({PlaneDeviceSpec::Make(3, 1, DeviceGrade::Rare)});
    auto rolled = PlaneDeviceSpec::Make(0, 0, DeviceGrade::Epic);
    // A float is widened to double before it is written, hence 0.05000000074505806. Reading it
    // narrows it to the same float again, so the exact comparison at the end holds.
    rolled->subIndexes = {{IndexType::GoldRate, 0.05f}, {IndexType::CapUp, 0.1f}};
    AddEquipment({rolled});
    // Removing nothing still writes the inventory, and an empty one is stored as an object, not as
    // a list.
    RemoveSubWeapons({});
    // Empties the caches, so that what follows comes from the store.
    Restart();

    const std::pair<const char*, const char*> kStored[] = {
        {"today_quests", "1|0|-5|"},
        {"player_invite_friends", "ann||bo|"},
        {"last_login", "1772452800123.5"},
        {"world_boss_score", "2500000"},
        {"profiled_last_save_time", "-8602016068844775808"},
        {"level_highscore_0", "500|0|0|"},
        {"level_mission_passed_0", "1,0,1,0,0,0,0,0,0"},
        {"player_sub_weapon", R"({"devices":{}})"},
        {"player_equipment",
         R"({"devices":[{"Key":0,"Value":{"id":3,"level":1,"grade":"Rare","subIndexes":{}}},)"
         R"({"Key":1,"Value":{"id":0,"level":0,"grade":"Epic",)"
         R"("subIndexes":{"GoldRate":0.05000000074505806,"CapUp":0.10000000149011612}}}]})"},
    };
    for (const auto& [key, text] : kStored) EXPECT_EQ(Prefs::GetString(key), text) << key;
    EXPECT_THAT(inviteFriends(), ElementsAre("ann", "", "bo"));
    EXPECT_EQ(lastLogin(), 1772452800123.5);
    EXPECT_EQ(ProfileLastSaved(), 1000);
    EXPECT_EQ(playerEquipmentDict().at(1)->subIndexes, rolled->subIndexes);
}

TEST_F(SavedStateTest, TextThatDoesNotParseReadsAsTheDefault) {
    // Opens one level, so that there is level data to read from the broken text.
    playerMaxLevel.Set(1);
    for (const char* key : {"endless_skill", "last_login", "profiled_last_save_time", "player_equipment",
                            "level_highscore_0", "level_mission_passed_0"}) {
        Prefs::SetString(key, "7|seven|");
    }
    // 2 reads as off, so a stored number does not switch this on merely by not being zero.
    Prefs::SetInt("notify_endless_open", 2);

    EXPECT_THAT(endlessSkill(), ElementsAre(0, 0, 0));
    // Defaults differ by meaning: an unreadable login counts as now, an unreadable save time as
    // the earliest possible.
    EXPECT_EQ(lastLogin(), Clock::LocalNow());
    EXPECT_EQ(ProfileLastSaved(), DateTimeKey::kEarliest);
    EXPECT_TRUE(playerEquipmentDict().empty());
    EXPECT_EQ(PlayerTotalScore(), 0);
    EXPECT_TRUE(playerLevelDataList().at(0).IsFirstTime(0));
    EXPECT_FALSE(notifyEndless());
}

TEST_F(SavedStateTest, StoredNumbersBeyondTheDatabaseStayWithinIt) {
    const DataManager& data = DataManager::Instance();
    // A level beyond the table becomes its last row, Count - 1, and a negative one becomes 0, so
    // it can be used as an index.
    Prefs::SetInt("plane_level_1", 100'000);
    Prefs::SetInt("pet_level_0", -4);
    EXPECT_EQ(playerPlaneDataList().at(1).currentLevel, Count(data.playerPlanes.at(1)->levels) - 1);
    EXPECT_EQ(petDataList().at(0).currentLevel, 0);

    // Shrinks the campaign to three levels, which then limits the list however high the stored
    // maximum is.
    DataManager::Instance().gameLevels = {"A", "B", "C"};
    playerMaxLevel.Set(100'000);
    EXPECT_EQ(Count(playerLevelDataList()), 3);

    // Count is the first index past the end. Unlike a level, a plane out of range falls back to 0
    // and not to the nearest one.
    selectedAirplane.Set(Count(data.playerPlanes));
    EXPECT_EQ(selectedAirplane(), 0);
    selectedAirplane.Set(-1);
    EXPECT_EQ(selectedAirplane(), 0);
    selectedAirplane.Set(2);
    EXPECT_EQ(selectedAirplane(), 2);
}

TEST_F(SavedStateTest, AnInventoryMayAlsoBeAnObjectByKey) {
    // Here the keys are member names, which are text and are read as numbers. Writing uses the
    // list form for an inventory that is not empty.
    Prefs::SetString("player_sub_weapon", R"({"devices":{"7":{"grade":"Epic","id":2}}})");
    EXPECT_EQ(playerSubWeaponDict().at(7)->grade, DeviceGrade::Epic);
}

// As a copy made by a later version might hold them: a grade and a catalogue entry that this one lacks.
TEST_F(SavedStateTest, AnInventoryKeepsTheEntriesThatItCannotUse) {
    // Has no subIndexes on purpose: if the entry were parsed and written anew, the member would
    // appear and the comparison below would fail.
    constexpr std::string_view kUnknownGrade = R"({"Key":1,"Value":{"id":0,"level":0,"grade":"Mythic"}})";
    constexpr std::string_view kUnknownId =
        R"({"Key":2,"Value":{"id":999,"level":0,"grade":"Common","subIndexes":{}}})";
    Prefs::SetString(
        "player_equipment",
        fmt::format(R"({{"devices":[{{"Key":0,"Value":{{"id":3,"level":1,"grade":"Rare"}}}},{},{}]}})",
                    kUnknownGrade, kUnknownId));
    Prefs::SetString("player_sub_weapon", R"({"devices":{"7":{"grade":"Epic","id":2},"8":{"grade":9}}})");
    // The next key is 3, so the new device cannot take 1 or 2, which belong to entries that the
    // dictionary does not show.
    playerEquipmentMaxIndex.Set(3);

    EXPECT_EQ(playerEquipmentDict().size(), 1u);
    EXPECT_TRUE(playerEquipmentDict().Find(0));
    EXPECT_EQ(playerSubWeaponDict().size(), 1u);
    // Both changes force a write, the moment at which hidden entries could be lost.
    AddEquipment({PlaneDeviceSpec::Make(1, 0, DeviceGrade::Common)});
    RemoveSubWeapons({7});

    // Devices in use come first and in full form, with subIndexes filled in; the entries kept
    // aside follow, letter for letter.
    EXPECT_EQ(Prefs::GetString("player_equipment"),
              fmt::format(
                  R"({{"devices":[{{"Key":0,"Value":{{"id":3,"level":1,"grade":"Rare","subIndexes":{{}}}}}},)"
                  R"({{"Key":3,"Value":{{"id":1,"level":0,"grade":"Common","subIndexes":{{}}}}}},{},{}]}})",
                  kUnknownGrade, kUnknownId));
    // The entry came from the object form and moves to the list form, but its value stays as it
    // was.
    EXPECT_EQ(Prefs::GetString("player_sub_weapon"), R"({"devices":[{"Key":8,"Value":{"grade":9}}]})");
}

// Each field of a stored device at its worst. A level or a sub-index beyond its bounds reads as the nearest
// that play makes; a device that nothing near would stand for without granting more stays aside, as it was.
TEST_F(SavedStateTest, ADeviceReadsAsPlayMakesItOrStaysAside) {
    // Taken from the table of device 3, the id that the level cases use, so the bound follows the
    // data.
    const int lastLevel = Count(DataManager::Instance().equipments.at(3)->deviceLevel) - 1;
    struct Case {
        const char* value;         // Of the device with key 0, beside a plain one with key 1.
        std::optional<int> level;  // Nothing when the device is kept aside.
        std::vector<std::pair<IndexType, float>> subIndexes;
    };
    // Values beyond a bound move to it: GoldRate 1e38 becomes 0.1, CapUp -1e38 becomes 0.02 and
    // WeightDown 0 becomes 0.05, while GoldRate 0.04 is within its range and stays. An unusable
    // grade, id or kind has no nearest value, nor has a Common device that carries a sub-index, so
    // those are kept aside.
    const Case kCases[] = {
        {R"({"id":3,"level":-2147483648,"grade":"Rare","subIndexes":{}})", 0, {}},
        {R"({"id":3,"level":2147483647,"grade":"Rare","subIndexes":{}})", lastLevel, {}},
        {R"({"id":3,"level":1,"grade":"Rare","subIndexes":{"GoldRate":1e38,"CapUp":-1e38}})",
         1,
         {{IndexType::GoldRate, 0.1f}, {IndexType::CapUp, 0.02f}}},
        {R"({"id":3,"level":1,"grade":"Rare","subIndexes":{"WeightDown":0,"GoldRate":0.04}})",
         1,
         {{IndexType::WeightDown, 0.05f}, {IndexType::GoldRate, 0.04f}}},
        {R"({"id":3,"level":1,"grade":"None","subIndexes":{}})", std::nullopt, {}},
        {R"({"id":3,"level":1,"grade":-1})", std::nullopt, {}},
        {R"({"id":3,"level":1,"grade":-2147483648})", std::nullopt, {}},
        {R"({"id":-1,"level":1,"grade":"Rare"})", std::nullopt, {}},
        {R"({"id":3,"level":1,"grade":"Common","subIndexes":{"GoldRate":0.02}})", std::nullopt, {}},
        {R"({"id":3,"level":1,"grade":"Rare","subIndexes":{"Attack":0.05}})", std::nullopt, {}},
        {R"({"id":3,"level":1,"grade":"Rare","subIndexes":{"None":0.05}})", std::nullopt, {}},
        {R"({"id":3,"level":1,"grade":"Rare","subIndexes":{"99":0.05}})", std::nullopt, {}},
    };
    const std::string plain = R"({"Key":1,"Value":{"id":2,"level":0,"grade":"Common","subIndexes":{}}})";
    for (const Case& test : kCases) {
        // Clears the previous case, including the entries it kept aside.
        Prefs::DeleteAll();
        const std::string text =
            fmt::format(R"({{"devices":[{{"Key":0,"Value":{}}},{}]}})", test.value, plain);
        Prefs::SetString("player_equipment", text);
        const auto* device = playerEquipmentDict().Find(0);
        // Stops the test on a mismatch, because the branch below uses both the device and the
        // expected level.
        ASSERT_EQ(device != nullptr, test.level.has_value()) << test.value;
        // An entry that is kept aside must not take its neighbour with it.
        EXPECT_TRUE(playerEquipmentDict().Find(1)) << test.value;
        if (device) {
            EXPECT_EQ((*device)->level, *test.level) << test.value;
            EXPECT_THAT((*device)->subIndexes, testing::ElementsAreArray(test.subIndexes)) << test.value;
        } else {
            // Removing the plain device forces a write, after which the odd entry must stand alone
            // and unchanged.
            RemoveEquipments({1});
            EXPECT_EQ(Prefs::GetString("player_equipment"),
                      fmt::format(R"({{"devices":[{{"Key":0,"Value":{}}}]}})", test.value));
        }
    }
}

// Two entries under one key, as an edit by hand may leave them: the device first read is the one held, and
// writing back loses neither.
TEST_F(SavedStateTest, AnInventoryKeepsASecondEntryUnderAKeyAside) {
    constexpr std::string_view kSecond =
        R"({"Key":0,"Value":{"id":2,"level":0,"grade":"Epic","subIndexes":{}}})";
    Prefs::SetString(
        "player_equipment",
        fmt::format(R"({{"devices":[{{"Key":0,"Value":{{"id":3,"level":1,"grade":"Rare"}}}},{}]}})",
                    kSecond));
    EXPECT_EQ(playerEquipmentDict().at(0)->id, 3);
    // Key 1 is not there, so no device goes, but the inventory is written back, which is the step
    // under test.
    RemoveEquipments({1});
    EXPECT_EQ(Prefs::GetString("player_equipment"),
              fmt::format(R"({{"devices":[{{"Key":0,"Value":{{"id":3,"level":1,"grade":"Rare",)"
                          R"("subIndexes":{{}}}}}},{}]}})",
                          kSecond));
}

// A store that counts its keys to the end of the numbers still finds a free key, rather than looking for one
// for ever, and writes over nothing.
TEST_F(SavedStateTest, AnInventoryWhoseNextKeyIsTheLastNumberStillTakesADevice) {
    constexpr int kLast = std::numeric_limits<int>::max();
    Prefs::SetString("player_equipment",
                     fmt::format(R"({{"devices":{{"0":{{"id":3}},"{}":{{"id":4}}}}}})", kLast));
    // The next key is already taken, and adding 1 to it would overflow an int. The search has to
    // begin again from the bottom, where 0 is taken too, so the two devices get 1 and 2.
    playerEquipmentMaxIndex.Set(kLast);
    AddEquipment(
        {PlaneDeviceSpec::Make(1, 0, DeviceGrade::Common), PlaneDeviceSpec::Make(2, 0, DeviceGrade::Common)});
    EXPECT_EQ(playerEquipmentDict().size(), 4u);
    EXPECT_EQ(playerEquipmentDict().at(kLast)->id, 4);
    EXPECT_EQ(playerEquipmentDict().at(0)->id, 3);
    EXPECT_EQ(playerEquipmentDict().at(1)->id, 1);
    EXPECT_EQ(playerEquipmentDict().at(2)->id, 2);
}

// A write that the disk did not finish leaves the text cut short. The whole entries before the cut are still
// the player's, the text itself is kept for a rescue, and no later change of a device writes over either.
TEST_F(SavedStateTest, ADamagedInventoryKeepsWhatReadsAndSetsTheTextAside) {
    // The restarts below read the store back from files, so a data folder is needed before
    // anything is saved.
    UseDataFolder();
    AddEquipment({PlaneDeviceSpec::Make(3, 1, DeviceGrade::Rare),
                  PlaneDeviceSpec::Make(1, 0, DeviceGrade::Common),
                  PlaneDeviceSpec::Make(2, 0, DeviceGrade::Epic)});
    const std::string whole = Prefs::GetString("player_equipment");
    int told = 0;
    // Each text comes with the number of devices that can still be read. Without its last brace
    // all three are whole; a cut inside the entry of key 2 leaves two; a cut within the first
    // leaves none. The object form is rescued in the same way, and text that is no JSON yields
    // nothing.
    const std::pair<std::string, size_t> kDamaged[] = {
        {whole.substr(0, whole.size() - 1), 3},
        {whole.substr(0, whole.find(R"({"Key":2)") + 10), 2},
        {whole.substr(0, whole.find(R"("subIndexes")")), 0},
        {R"({"devices":{"7":{"grade":"Epic","id":2},"8":{"gra)", 1},
        {"7|seven|", 0},
    };
    for (const auto& [text, kept] : kDamaged) {
        Prefs::DeleteAll();
        // Connected again in each round, because the restart ends the earlier connection.
        // Otherwise later rounds would be counted more than once and the total would pass five.
        DataSignals::Instance().savedDevicesDamaged.Connect(WholeRun(), [&] { ++told; });
        Prefs::SetString("player_equipment", text);
        EXPECT_EQ(playerEquipmentDict().size(), kept) << text;
        // The first write after the damage: it must add to the rescued devices and leave the copy
        // of the text alone.
        AddEquipment({PlaneDeviceSpec::Make(0, 0, DeviceGrade::Common)});
        Restart();
        EXPECT_EQ(playerEquipmentDict().size(), kept + 1) << text;
        EXPECT_EQ(Prefs::GetString("player_equipment.damaged-1"), text);
        // After the restart the stored text is whole again, so no second copy may be made.
        EXPECT_FALSE(Prefs::Has("player_equipment.damaged-2"));
    }
    EXPECT_EQ(told, std::size(kDamaged));

    // A wipe takes the rescue copy as well, so nothing of the old state comes back.
    Prefs::DeleteAll();
    EXPECT_TRUE(playerEquipmentDict().empty());
    EXPECT_FALSE(Prefs::Has("player_equipment.damaged-1"));
}

TEST_F(SavedStateTest, SomeReadsStoreTheirDefaultAndSomeDeleteTheirKey) {
    EXPECT_EQ(energy(), 20);
    EXPECT_EQ(lastEnergyTime(), Clock::LocalNow());
    // These three are called for what the reading itself does: each stores its default, which is
    // then looked up in Prefs.
    cardShopValue();
    gachaRefresh();
    GetLevelEvolve(2);
    EXPECT_EQ(Prefs::GetString("card_shop_daily"), "0|0|0|0|0|0|");
    EXPECT_EQ(Prefs::GetInt("gacha_refresh"), 5);
    EXPECT_EQ(Prefs::GetInt("plane_evolve_tier_2"), -1);

    playerMaxLevel.Set(9);
    viewedLevel.Set(0);
    quickViewScreen.Set(QuickViewScreen::WorldBoss);
    // The first read returns the stored 0 and uses it up; the second falls back to the highest
    // level, 9.
    EXPECT_EQ(viewedLevel(), 0);
    EXPECT_EQ(viewedLevel(), 9);
    viewedLevel.Set(40);  // beyond the open levels, as a copy from elsewhere may hold
    EXPECT_EQ(viewedLevel(), 9);
    EXPECT_EQ(quickViewScreen(), QuickViewScreen::WorldBoss);
    EXPECT_EQ(quickViewScreen(), QuickViewScreen::None);
}

TEST_F(SavedStateTest, AWipeDropsEveryCache) {
    // Fills each cache before the wipe. A list that was never loaded would pass without proving
    // anything.
    UpdatePlayerPlane(1, 5, kAvailable, false);
    UpdatePet(1, 5, kAvailable);
    UpdatePlayerLevelData(500, 1, 0, {1});
    AddEquipment({PlaneDeviceSpec::Make(0, 0, DeviceGrade::Common)});
    AddSubWeapon({PlaneDeviceSpec::Make(0, 0, DeviceGrade::Common)});

    Prefs::DeleteAll();
    // Written straight to the store, so the 30 can only be seen if the plane list is read again.
    Prefs::SetInt("plane_level_1", 30);

    EXPECT_EQ(playerPlaneDataList().at(1).currentLevel, 30);
    EXPECT_FALSE(petDataList().at(1).IsAvailable());
    EXPECT_THAT(playerLevelDataList(), IsEmpty());
    EXPECT_TRUE(playerEquipmentDict().empty());
    EXPECT_TRUE(playerSubWeaponDict().empty());
}

TEST_F(SavedStateTest, MoneyKeepsItsCountersAndNeverOverflows) {
    int changes = 0;
    RegisterListener(EventID::OnPlayerGoldChanged, WholeRun(), [&] { ++changes; });
    // The third argument multiplies: 100 twice, less 50, leaves 150. The counter of gold received
    // takes the 100 without the factor. The cards do not raise the gold event, so two changes are
    // heard.
    AddMoney(Gold, 100, 2);
    SubtractMoney(Gold, 50);
    AddMoney(Card, 5);

    EXPECT_EQ(gold(), 150);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(GetIntValue("GotGold"), 100);
    EXPECT_EQ(GetIntValue("SpentGold"), 50);
    EXPECT_EQ(GetIntValue("DailySpentGold"), 50);
    EXPECT_EQ(GetIntValue("GotGold_secondRule"), 150);

    // Twice the largest int would wrap around to a negative number; the balance stops at the
    // largest int instead.
    AddMoney(Gold, kIntMax, 2);
    EXPECT_EQ(gold(), kIntMax);
}

TEST_F(SavedStateTest, ADebitThatWouldTakeABalanceBelowZeroIsRefusedAndChangesNothing) {
    AddMoney(Gold, 30);
    // Brings the energy to exactly 3, whatever the starting amount is.
    AddMoney(Energy, 3 - energy());
    EXPECT_FALSE(SubtractMoney(Gold, 31));
    // The factor counts before the check: 10 could be paid from 30, but 4 times 10 could not. In
    // the same way 4 energy times -1 asks for more than the 3 there are.
    EXPECT_FALSE(AddMoney(Gold, -10, 4));
    EXPECT_FALSE(AddMoney(Energy, 4, -1));
    AddMoney(Diamond, kIntMax);
    // The largest int plus the smallest is -1, so even a full balance cannot cover this debit.
    EXPECT_FALSE(AddMoney(Diamond, kIntMin));
    EXPECT_EQ(diamond(), kIntMax);
    EXPECT_EQ(gold(), 30);
    EXPECT_EQ(energy(), 3);
    // A refused debit must not count as spending either.
    EXPECT_EQ(GetIntValue("SpentGold"), 0);

    // Spending down to exactly 0 is allowed.
    EXPECT_TRUE(SubtractMoney(Gold, 30));
    EXPECT_EQ(gold(), 0);
    EXPECT_TRUE(SubtractMoney(Card, 5));     // No balance is kept for cards here.
    EXPECT_TRUE(SubtractMoney(Energy, -2));  // A negative debit is a gain, as the energy refill makes.
    EXPECT_EQ(energy(), 5);
}

TEST_F(SavedStateTest, EnergyRestartsItsIntervalUnlessItStaysOverTheCap) {
    const auto& planned = WatchNotifications(NotificationType::FullEnergy);
    // Takes the energy from 20 to 25, above the cap of 20.
    AddMoney(Energy, 5);
    const double filled = lastEnergyTime();

    // Moves the clock, so that an interval left alone can be told from one started again now.
    Clock::Advance(60);
    SubtractMoney(Energy, 3);
    EXPECT_EQ(lastEnergyTime(), filled);
    EXPECT_THAT(planned, IsEmpty());

    // 25 less 3 was 22, still above the cap, so nothing was timed. Now 15 remain, the interval
    // starts, and five missing units at 180 seconds each put the reminder 900 seconds away.
    SubtractMoney(Energy, 7);
    EXPECT_EQ(lastEnergyTime(), Clock::LocalNow());
    EXPECT_THAT(planned, ElementsAre(5 * 180));
}

TEST_F(SavedStateTest, TheUpgradeReminderComesAtHalfPastThreeOnceGoldExceedsThePrice) {
    const auto& planned = WatchNotifications(NotificationType::UpgradePlane);
    AddMoney(Diamond, 1);
    // Gives exactly the price of the next level, which is not yet more than the price, so no
    // reminder is planned.
    AddMoney(DataManager::Instance().playerPlanes[0]->levels[1].price);
    EXPECT_THAT(planned, IsEmpty());

    AddMoney(Gold, 1);  // At noon.
    AddMoney(Gold, 1);  // Calls it off.
    Clock::Advance(3 * kSecondsPerHour);
    // It is now three o'clock. Half past three today is only half an hour off, so the reminder
    // goes to the next day, 24.5 hours ahead; from noon it was 3.5.
    AddMoney(Gold, 1);
    EXPECT_THAT(planned, ElementsAre(3.5 * kSecondsPerHour, 24.5 * kSecondsPerHour));
}

TEST_F(SavedStateTest, PremiumTakesItsEnergyBackWhenItLapses) {
    // Reads the premium state from within an energy change. The read that ends the premium changes
    // the energy itself, so it may be entered again and must still take its share back once.
    RegisterListener(EventID::OnPlayerEnergyChanged, WholeRun(), [] { isPremium(); });
    playerEnergyRecharge.Set(40);
    // A second period shows any energy that the first one failed to take back or took twice.
    for (int period = 0; period < 2; ++period) {
        isPremium.Set(true);
        lastBuyPremiumTime.SetToNow();
        Clock::Advance(30 * kSecondsPerDay);
        EXPECT_TRUE(isPremium());
        EXPECT_EQ(maxEnergy(), 90);

        // The thirtieth day still counts to its last second; one second more ends it. The maximum
        // then falls from 90 to 60, the base of 20 plus the 40 recharged.
        Clock::Advance(1);
        EXPECT_FALSE(isPremium());
        // The premium has already lapsed, so switching it off must not lower the maximum again.
        isPremium.Set(false);
        EXPECT_EQ(maxEnergy(), 60);
    }
}

TEST_F(SavedStateTest, UnlockingAPlaneMarksItNewOnceAndWithdrawsItsOffers) {
    CurrentSpecialPackId.Set(15);
    // Plane 3 is unlocked twice but may be listed as new only once.
    for (const int plane : {3, 3, 4}) UpdatePlayerPlane(plane, 0, kAvailable, false);

    EXPECT_THAT(planeNewList(), ElementsAre(3, 4));
    EXPECT_EQ(CurrentSpecialPackId(), -1);
    EXPECT_THAT(gachaRowSuperPrizeItem(), ElementsAre(1, 0, 0, 0, 0, 0));
}

TEST_F(SavedStateTest, TheSkillTierFollowsLevelAndEvolve) {
    // Rows give the level, the level evolved at and the tier. Level 19 is in tier 0 and evolving
    // there lifts it to 1; level 20 is in tier 1 anyway, so an evolve at 19 adds nothing more,
    // while one at 20 makes 2. At 150 the tier is already 4 and stays there.
    const std::array<int, 3> kLevelEvolvedAtTier[] = {
        {19, -1, 0}, {19, 19, 1}, {20, 19, 1}, {20, 20, 2}, {150, 150, 4}};
    for (const auto& [level, evolvedAt, tier] : kLevelEvolvedAtTier) {
        SetLevelEvolve(0, evolvedAt);
        UpdatedataIndexSkill(0, level);
        // Stores a wrong tier last, so the getter passes only if it works from level and evolve.
        SetIndexSkill(0, 5);
        EXPECT_EQ(GetIndexSkill(0), tier) << level;
    }
}

TEST_F(SavedStateTest, AnInventoryStaysSortedAndNeverReusesAKey) {
    using enum DeviceGrade;
    const auto make = PlaneDeviceSpec::Make;
    // The devices get the keys 0 to 4 in this order. Keys 1 and 3 are alike in every respect, and
    // the sorted list keeps them in key order.
    AddSubWeapon(
        {make(0, 1, Common), make(5, 0, Rare), make(2, 0, Rare), make(5, 0, Rare), make(9, 0, Uncommon)});
    EXPECT_THAT(playerSubWeaponSort(), ElementsAre(4, 2, 1, 3, 0));
    EXPECT_EQ(GetIntValue("GotRareEquipment"), 3);

    // Puts the improved device back under key 2 and uses up key 3; the -1 is an empty slot and is
    // skipped. Of the keys removed next only 4 exists.
    FusionSubWeapon(2, make(2, 1, Rare), {-1, 3});
    RemoveSubWeapons({-1, 4, 77});
    // Gets key 5 although 3 and 4 are free, so an old key that is still noted somewhere cannot
    // come to mean another device.
    AddSubWeapon({make(0, 0, Common)});
    EXPECT_THAT(playerSubWeaponSort(), ElementsAre(5, 1, 0, 2));
    EXPECT_THAT(subweaponNewList(), ElementsAre(0, 1, 2, 5));
    EXPECT_EQ(playerSubWeaponDict().size(), 4u);
    EXPECT_TRUE(playerEquipmentDict().empty());
}

TEST_F(SavedStateTest, ResultsOnlyGrow) {
    selectedLevelDifficulty.Set(1);
    // On difficulty 1 the missions begin at index 3, so this passes its first one. The result says
    // whether the score is a new best.
    EXPECT_TRUE(UpdatePlayerLevelData(500, 1, 0, {0, 0, 0, 1}));
    // A lower score is no record, hence false, but the mission newly passed at index 5 is still
    // added.
    EXPECT_FALSE(UpdatePlayerLevelData(400, 2, 0, {0, 0, 0, 1, 0, 1}));
    EXPECT_TRUE(UpdatePlayerLevelData(600, 1, 0, {0, 0, 0, 1}));

    const PlayerLevelData level = playerLevelDataList().at(0);
    EXPECT_THAT(level.highScore, ElementsAre(0, 600, 0));
    EXPECT_THAT(level.GetSelectedLevelPassedData(1), ElementsAre(1, 0, 1));
    EXPECT_EQ(PlayerTotalStar(), 2);
    // The two stars belong to difficulty 1, so they must not show up under 0.
    EXPECT_EQ(PlayerTotalStarInDifficult(0), 0);
}

TEST_F(SavedStateTest, LossesOnTheNewestLevelAddUpAcrossRuns) {
    UseDataFolder();
    playerMaxLevel.Set(3);
    IncreasePlayerLevelLoseCount(3, 0);
    // Drops the caches between two losses; a count kept only in memory would never get past 1.
    Restart();
    IncreasePlayerLevelLoseCount(3, 0);
    Restart();
    // Clearing the level afterwards leaves the count of 2 in place.
    UpdatePlayerLevelData(100, 1, 3, {1});

    EXPECT_EQ(Prefs::GetString("level_diff_lose_count_3"), "2|0|0|");
}

TEST_F(SavedStateTest, TheNewestLevelOpensWithEnoughStars) {
    Resources::Define("LevelData/Campaign/Gate", R"({"asset": "StageData", "diffs": [], "starRequired": 3})");
    DataManager::Instance().gameLevels = {"Gate", "Gate", "Gate"};
    UpdatePlayerLevelData(100, 1, 0, {1});
    playerMaxLevel.Set(1);

    int missing = 0;
    // One star of the three required is there, so the second argument reports 2 missing.
    EXPECT_FALSE(isLevelAvailable(1, missing));
    EXPECT_EQ(missing, 2);
    // Three stars now in all, not four: the star earned before is part of the better result.
    UpdatePlayerLevelData(100, 3, 0, {1, 1, 1});
    EXPECT_TRUE(isLevelAvailable(1));
    // There are stars enough for it, but level 2 lies beyond the highest level reached, 1.
    EXPECT_FALSE(isLevelAvailable(2));
}

TEST_F(SavedStateTest, FirstClearGiftsDependOnLevelAndDifficulty) {
    const auto card = PlaneCardGift::Make(CardType::Unique, GiftPlaneType::Dazzle, 2);
    // Ten rows, one for each level from 0 to 9, hold a card for easy alone, so on hard the card
    // must come from elsewhere and is of type Mutil.
    DataManager::Instance().firstGiftCard.assign(10, {{LevelDifficult::easy, card}});

    const FirstGift hard = GetFirstGifts(4, 2);
    EXPECT_EQ(hard.coinGift->reward.value, 540);
    EXPECT_EQ(hard.gemGift->reward.value, 6);
    EXPECT_EQ(hard.boxGift->reward.type, RewardBoxType::Rare);
    EXPECT_EQ(hard.cardGift->cardType, CardType::Mutil);

    const FirstGift normal = GetFirstGifts(9, 1);
    EXPECT_EQ(normal.coinGift->reward.value, 420);
    // Some of the gifts may be absent, and All leaves those out, so normal gives two here.
    EXPECT_EQ(normal.All().size(), 2u);
    // Without a difficulty the easy row is used, and the very object from the table comes back,
    // not a copy.
    EXPECT_TRUE(GetFirstGifts(0).cardGift == card);
}

TEST_F(SavedStateTest, ARefillStartsAtTheFirstUseAndAThirtyDayPackEnds) {
    // Leaves the full count, which starts the refill clock. The second use ten seconds later must
    // not move that start, or the time already waited would be lost.
    gachaRefresh.Add(-1);
    const double firstUse = Clock::LocalNow();
    Clock::Advance(10);
    gachaRefresh.Add(-1);
    EXPECT_EQ(lastGachaRefreshTime(), firstUse);

    // -1 means that no pack is running, before the purchase as well as after the last day.
    EXPECT_EQ(GetTimesCountTakeReward(IAPPackName::AirBornePack), -1);
    SetTimeBuyPack30(IAPPackName::AirBornePack);
    EXPECT_EQ(lastTimeUnlimitedEnergy(), -1);
    // Takes the reward on days 1 to 29. The last one raises the stored count to 30, which ends the
    // pack, so the getter answers -1 while Prefs still holds 30.
    for (int day = 1; day < 30; ++day) {
        EXPECT_EQ(GetTimesCountTakeReward(IAPPackName::AirBornePack), day);
        AddTimesCountTakeReward(IAPPackName::AirBornePack);
    }
    EXPECT_EQ(GetTimesCountTakeReward(IAPPackName::AirBornePack), -1);
    EXPECT_EQ(Prefs::GetInt("watch_times_video_AirBornePack"), 30);
}

}  // namespace
}  // namespace qm
