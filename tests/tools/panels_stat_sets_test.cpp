/*
 * Tests the rules for enemy stat sets and for editing one plane entry, without opening the editor.
 * A difficulty maps each enemy ID to a list of shared stat sets, and wave entries refer to them by
 * index, with -1 meaning the default. Adding, deleting or repairing sets must therefore keep list
 * and indices in step. The plane tests cover the conversion between entries, list positions and
 * typed text.
 */
#include <gtest/gtest.h>

#include "data/stage/base_enemy_data.h"
#include "tools/editor/enemies/stat_set_rules.h"
#include "tools/editor/planes/plane_edit_rules.h"

namespace qm {
namespace {

// Every call makes a new object, so two equal sets still differ when their pointers are compared.
std::shared_ptr<EnemyStatSet> Set(int dam, int hp) {
    auto set = std::make_shared<EnemyStatSet>();
    set->dam = dam;
    set->hp = hp;
    return set;
}

StageEnemy Entry(int id, int setIndex) {
    StageEnemy entry;
    entry.ID = id;
    entry.SetIndex = setIndex;
    return entry;
}

// A difficulty whose one wave flies enemies 1 and 2, with a base stage that knows both.
class StatSetTest : public testing::Test {
protected:
    // The difficulty starts with no sets of its own, although its entries already use indices 0 to
    // 2. Tests add the sets they need.
    StatSetTest() {
        StageDiff base;
        base.StatSets[1]->Values = {Set(10, 100)};
        base.StatSets[2]->Values = {Set(20, 200)};
        basePower.diffs.push_back(base);
        auto wave = std::make_shared<StageWave>();
        wave->planes = {Entry(1, 0), Entry(1, 1), Entry(1, 2), Entry(2, 0)};
        diff.waves = {wave};
    }

    std::vector<int> SetIndices() const {
        std::vector<int> indices;
        for (const StageEnemy& entry : diff.waves[0]->planes) indices.push_back(entry.SetIndex);
        return indices;
    }

    StageData basePower;
    StageDiff diff;
};

TEST_F(StatSetTest, AFirstSetIsTheBaseRecordAndLaterOnesAreCopies) {
    EXPECT_EQ(stat_sets::AddSet(diff, basePower, 1), 0);
    // Writes through the difficulty and reads through the base stage: 15 in both places shows that
    // the first set is the same object, not a copy.
    diff.StatSets.at(1)->Values[0]->dam = 15;
    EXPECT_EQ(stat_sets::BaseSet(basePower, 1)->dam, 15);

    // From the second set on the data is cloned, so 99 in set 1 leaves the 15 in set 0 as it was.
    EXPECT_EQ(stat_sets::AddSet(diff, basePower, 1), 1);
    diff.StatSets.at(1)->Values[1]->dam = 99;
    EXPECT_EQ(diff.StatSets.at(1)->Values[0]->dam, 15);
}

TEST_F(StatSetTest, DeletingASetRenumbersOnlyThatEnemysEntries) {
    diff.StatSets[1]->Values = {Set(1, 1), Set(2, 2), Set(3, 3)};
    EXPECT_EQ(stat_sets::DeleteSet(diff, 1, 1), 1);
    // With set 1 of three gone, index 0 stays, the entry that used 1 falls back to -1, and 2
    // slides down to 1. Enemy 2 keeps its 0.
    EXPECT_EQ(SetIndices(), (std::vector<int>{0, -1, 1, 0}));

    diff.StatSets[2]->Values = {Set(5, 5)};
    // Deleting the last remaining set returns -1, as there is no index left to point at.
    EXPECT_EQ(stat_sets::DeleteSet(diff, 2, 0), -1);
    EXPECT_EQ(SetIndices(), (std::vector<int>{0, -1, 1, -1}));
}

TEST_F(StatSetTest, RepairGivesEveryUsedEnemyASetAndDropsTheRest) {
    diff.StatSets[1]->Values = {Set(1, 1)};
    diff.StatSets[7]->Values = {Set(7, 7)};
    diff.waves[0]->planes.push_back(Entry(3, -1));  // A map object: left alone.
    // The callback marks enemy 3 as a map object, so it gets no set. Enemy 7 flies in no wave and
    // loses its set.
    stat_sets::FillAndRepairSets(diff, basePower, [](int id) { return id == 3; });

    EXPECT_FALSE(diff.StatSets.contains(7));
    EXPECT_FALSE(diff.StatSets.contains(3));
    // Compares pointers: the repaired enemy shares the base record.
    EXPECT_EQ(diff.StatSets.at(2)->Values[0], stat_sets::BaseSet(basePower, 2));
    // Enemy 1 has a single set, so its entries at 1 and 2 are pulled back to 0.
    EXPECT_EQ(SetIndices(), (std::vector<int>{0, 0, 0, 0, -1}));
}

TEST_F(StatSetTest, ALevelWithoutARowLeavesTheSetAlone) {
    BaseEnemyData sheet;
    sheet.EnemyStatColumns[IntRange{0, 0}].Values = {1};
    CampaignStatInfo row;
    row.Name = "Campaign4";
    // The first number is hp and the second dam, as the last two checks show.
    row.Stats[IntRange{0, 0}] = EnemyStat{444, 44};
    sheet.Campaigns.push_back(row);
    diff.StatSets[1]->Values = {Set(1, 1)};

    // Level 5 finds no "Campaign5" row, so the call reports false and must leave the set
    // untouched. Level 4 matches the row above.
    EXPECT_FALSE(stat_sets::ApplyLevel(diff, sheet, 1, 0, 5));
    EXPECT_EQ(*diff.StatSets.at(1)->Values[0], *Set(1, 1));
    EXPECT_TRUE(stat_sets::ApplyLevel(diff, sheet, 1, 0, 4));
    EXPECT_EQ(diff.StatSets.at(1)->Values[0]->dam, 44);
    EXPECT_EQ(diff.StatSets.at(1)->Values[0]->hp, 444);
}

TEST(StatSetPercent, TypedPercentagesBecomeMultipliersAndReadBack) {
    // A percentage is a change from 1: 1 + 50 / 100 = 1.5. Both expected values are exact in
    // binary, so plain equality works.
    EXPECT_EQ(stat_sets::MultiplierFromPercent("50"), 1.5f);
    EXPECT_EQ(stat_sets::MultiplierFromPercent("-25"), 0.75f);
    EXPECT_EQ(stat_sets::MultiplierFromPercent(" "), std::nullopt);
    // The second character is the letter O, so the text must be refused as a whole and not read as
    // 5.
    EXPECT_EQ(stat_sets::MultiplierFromPercent("5O"), std::nullopt);
    EXPECT_EQ(stat_sets::PercentText(1.5f), "50");
    // 1.3f is stored slightly below 1.3, so the result has to be rounded; cutting off the fraction
    // would give 29.
    EXPECT_EQ(stat_sets::PercentText(1.3f), "30");
}

TEST(PlaneEdit, StatSetListAndPathColours) {
    EXPECT_EQ(plane_edit::StatSetLabels(2), (std::vector<std::string>{"Default", "Set 1", "Set 2"}));
    // List position is set index plus one, because "Default" takes position 0 and stands for index
    // -1.
    EXPECT_EQ(plane_edit::StatSetPosition(-1), 0);
    EXPECT_EQ(plane_edit::StatSetPosition(2), 3);
    EXPECT_EQ(plane_edit::SetIndexAt(0), -1);

    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    // N points give N - 1 segments, the first green and the last red. A lone segment would be
    // both, and is white instead.
    EXPECT_EQ(plane_edit::PathSegmentColours(3), (std::vector<Color>{green, red}));
    EXPECT_EQ(plane_edit::PathSegmentColours(4), (std::vector<Color>{green, kWhite, red}));
    EXPECT_EQ(plane_edit::PathSegmentColours(2), (std::vector<Color>{kWhite}));
    EXPECT_TRUE(plane_edit::PathSegmentColours(1).empty());
}

TEST(PlaneEdit, FieldsThatDoNotReadChangeNothing) {
    StageEnemy entry = Entry(4, 1);
    entry.time = 2.5f;
    std::vector<std::string> texts = plane_edit::TextsOf(entry);  // time, coin, offset x and y, layer
    EXPECT_EQ(texts[0], "2.5");
    texts[1] = "30";
    EXPECT_EQ(plane_edit::ReadTexts(texts, entry)->coin, 30);
    texts[3] = "1..2";
    // One unreadable text rejects the whole entry, even though the coin text "30" is still good.
    EXPECT_EQ(plane_edit::ReadTexts(texts, entry), std::nullopt);
}

TEST(PlaneEdit, APresetLoadedWithoutEverythingBringsOnlyTheTemplateAndGuns) {
    StageEnemy preset = Entry(9, 2);
    preset.path = "Loop";
    preset.bulletSpawnerDatas = {std::make_shared<BulletSpawnerData>()};
    StageEnemy entry = Entry(4, 1);
    entry.path = "Dive";
    entry.offset = {1, 2};
    entry.coin = 5;

    // With the last argument false, the ID and guns come from the preset, while path, set index
    // and coin stay with the entry.
    const StageEnemy partial = plane_edit::MergePreset(preset, entry, false);
    EXPECT_EQ(partial.ID, 9);
    EXPECT_EQ(partial.bulletSpawnerDatas.size(), 1u);
    EXPECT_EQ(partial.path, "Dive");
    EXPECT_EQ(partial.SetIndex, 1);
    EXPECT_EQ(partial.coin, 5);
    EXPECT_EQ(plane_edit::MergePreset(preset, entry, true).path, "Loop");
}

}  // namespace
}  // namespace qm
