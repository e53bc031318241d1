/*
 * Holds the shipped tables of planes, pets and devices to the rules that progress depends on, then
 * checks the arithmetic built on them. The first tests walk the tables that DataManager loads; the
 * later ones put their own numbers into rows or shared tables, so that the expected result can be
 * worked out by hand. The load test also goes through PlayerPrefsManager, which must own the
 * devices before a plane can carry them.
 */
#include <set>

#include "data/data_manager.h"
#include "data/devices/device_stats.h"
#include "data/devices/plane_load.h"
#include "data/planes/pet_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

using HangarTablesTest = PlatformTest;

TEST_F(HangarTablesTest, PlanesClimbThroughFiveTiers) {
    const auto& planes = DataManager::Instance().playerPlanes;
    ASSERT_EQ(planes.size(), 7u);
    for (int index = 0; index < Count(planes); ++index) {
        SCOPED_TRACE(index);
        const PlayerPlane& plane = *planes[index];
        ASSERT_EQ(plane.levels.size(), 180u);
        std::vector<int> evolveRows;
        // Stops one short of the 180 rows, because each step also reads the row after it.
        for (int level = 0; level < 179; ++level) {
            const PlaneLevel& row = plane.levels[level];
            const PlaneLevel& next = plane.levels[level + 1];
            if (row.mustEvolve) evolveRows.push_back(level);
            // Evolving previews the next tier, and the preview stays at 4 once the top is reached.
            EXPECT_EQ(row.dataEvolve.indexSkill, std::min(row.indexSkill + 1, 4));
            // The flag counts as 0 or 1, so a tier rises only right after a row that must evolve.
            // Four such rows make five tiers: from tier 0, rows 0 to 19 share it and row 20 opens
            // tier 1.
            EXPECT_EQ(next.indexSkill, row.indexSkill + row.mustEvolve);
            // No purchase makes the plane weaker.
            EXPECT_GT(next.attackPoint, row.mustEvolve ? row.dataEvolve.attackPoint : row.attackPoint);
            // Capacity may stay level where attack must rise. After an evolve the comparison is
            // with the evolved values, since those are what the player has by then.
            EXPECT_GE(next.capacityPoint, row.mustEvolve ? row.dataEvolve.capacityPoint : row.capacityPoint);
            EXPECT_GT(next.price.value, row.price.value);
        }
        EXPECT_THAT(evolveRows, ElementsAre(19, 59, 99, 139));
        EXPECT_EQ(plane.unlockPlane.unlockEvent.isUnlock, index == 4 || index == 6);
        EXPECT_EQ(plane.thumbArray.size(), 5u);
    }
}

TEST_F(HangarTablesTest, EveryPetLevelIsAGainAndReachesThePerk) {
    const auto& pets = DataManager::Instance().pets;
    ASSERT_EQ(pets.size(), 7u);
    for (const Ref<PetData> pet : pets) {
        // More than 26 rows means that index 26 exists.
        ASSERT_GT(Count(pet->levels), 26);
        for (int level = 1; level < Count(pet->levels); ++level) {
            EXPECT_GT(pet->levels[level].attackPoint, pet->levels[level - 1].attackPoint);
        }
    }
}

TEST_F(HangarTablesTest, EveryDeviceCanRollFourDifferentSubIndexes) {
    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.equipments.size(), 12u);
    EXPECT_EQ(data.subWeapons.size(), 10u);
    for (const DeviceType type : EnumValues<DeviceType>()) {
        for (int id = 0; id < data.DeviceCount(type); ++id) {
            const Ref<DeviceData> entry = data.Device(type, id);
            SCOPED_TRACE(entry->name);
            PlaneDeviceSpec device{id, 5, DeviceGrade::Legendary, {}};
            // Rolls once more than the limit of four, so this shows both that the fifth adds
            // nothing and that the table has enough different kinds to fill four.
            for (int roll = 0; roll < 5; ++roll) device.RollSubIndex(entry->subIndexTable);
            EXPECT_EQ(device.subIndexes.size(), 4u);
            for (const auto& [kind, weight] : entry->subIndexTable)
                EXPECT_TRUE(data.subIndexConditions.contains(kind));
            // The first plane can carry whatever its first box holds.
            EXPECT_LE(entry->deviceLevel.front().weight, data.playerPlanes[0]->levels[0].capacityPoint);
        }
    }
}

TEST_F(HangarTablesTest, AStockTwoGradesDownStillHelpsAFusion) {
    const DataManager& data = DataManager::Instance();
    for (const DeviceGrade target : {DeviceGrade::Rare, DeviceGrade::Epic, DeviceGrade::Legendary}) {
        const auto stock = static_cast<DeviceGrade>(static_cast<int>(target) - 2);
        // The stock's factor is the lower one, so the difference pulls the sum down; yIndex has to
        // outweigh it, or the fusion would gain nothing.
        EXPECT_GT(data.yIndex + data.itemFactor.at(stock) - data.itemFactor.at(target), 0);
    }
}

TEST_F(HangarTablesTest, ARollIsAMultipleOfTheSmallest) {
    const auto rolls = [](IndexCondition condition) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(condition.RandomValue());
        return seen;
    };
    // From 5 up to 12 the multiples are 5 and 10, as 15 is too much. When the top lies below the
    // smallest, as 3 does below 5, the smallest still comes out.
    EXPECT_THAT(rolls({5, 12}), ElementsAre(5, 10));
    EXPECT_THAT(rolls({5, 3}), ElementsAre(5));
}

TEST_F(HangarTablesTest, StatRowsShowWhatALevelHas) {
    // 7 times 1.5 is 10.5, which the row shows as 10. Stats left at their defaults get no row.
    DataManager::Instance().attackPointIndex[DeviceGrade::Rare] = 1.5f;
    DeviceLevel row;
    row.weight = 12;
    row.attackPoint = 7;
    row.hpBonus = 0.05f;
    EXPECT_THAT(MainStatRows(row, DeviceGrade::Rare),
                ElementsAre(StatRow{IndexType::Attack, "10"}, StatRow{IndexType::HpBonus, "5%"},
                            StatRow{IndexType::Weight, "12"}));
}

TEST_F(HangarTablesTest, WeightDownIsCappedForEachDeviceAndCapUpForThePlane) {
    DataManager& data = DataManager::Instance();
    data.subIndexConditions[IndexType::WeightDown].maxCap = 20;
    data.subIndexConditions[IndexType::CapUp].maxCap = 15;
    data.subWeapons[0]->deviceLevel[0].weight = 50;
    for (int i = 0; i < 2; ++i) {
        const auto device = PlaneDeviceSpec::Make(0, 0, DeviceGrade::Rare);
        // Sub-indexes are fractions and caps are percentages. Each device may shed 20 of its 30
        // percent, so 50 becomes 40 and two weigh 80. Their capacity gains add up to 20 percent
        // and are cut to 15 together, which turns 100 into 115; a cap for each device would leave
        // 120.
        device->subIndexes = {{IndexType::WeightDown, 0.3f}, {IndexType::CapUp, 0.1f}};
        PlayerPrefsManager::AddSubWeapon({device});
    }
    // The numbers are inventory keys, and -1 leaves a slot empty.
    PlayerPrefsManager::UseSubWeapon(0, {1, -1, 0});

    const PlaneLoad load = PlaneLoad::Of(0);
    EXPECT_EQ(load.usedWeight, 80);
    EXPECT_EQ(load.Capacity(100), 115);
}

}  // namespace
}  // namespace qm
