/*
 * Checks how the short form of a stage, with enemy names, formations, gun presets and difficulties
 * that build on one another, expands into StageData, and which mistakes stop the load. StageTest
 * registers a tiny database, base stats and paths; Load and LoadWave wrap a piece of JSON into a
 * stage and return the expanded result. Other tests cover what copies share, how drop rules match,
 * when a bundle's level wins and whether the presets load.
 */
#include "data/data_manager.h"
#include "data/stage/boss_event_data.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_presets.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StageTest : public PlatformTest {
protected:
    StageTest() {
        // Names turn into positions in these lists: Scout 0, Lancer 1, Gunship 2, and Pellet 0,
        // Needle 1. The ids expected below depend on this order.
        Resources::Define("DataManager",
                          R"({"asset": "DataManager", "enemyNames": ["Scout", "Lancer", "Gunship"],
            "listsBullet": {"bulletLists": ["Pellet", "Needle"]}, "gameLevels": ["First"]})");
        // Base stats for enemy 2, Gunship. A group that sets just hp takes its dam and speed from
        // here.
        Resources::Define(StageData::kBaseEnemyPower, R"({"asset": "StageData",
            "diffs": [{"StatSets": {"2": [{"hp": 300, "dam": 80, "speed": 2}]}}]})");
        for (const char* path : {"Paths/Left", "Paths/Right"}) Resources::Define(path, "{}");
    }

    static const StageDiffs& Load(const std::string& diffs) {
        Resources::Define("Stage", R"({"asset": "StageData", "diffs": )" + diffs + "}");
        return Resources::Require<StageData>("Stage")->diffs;
    }
    // `members` lands after a comma, so it must not be empty and must come without outer braces.
    static const StageWave& LoadWave(const std::string& members) {
        return *Load(R"({"Easy": {"waves": [{"time": 0, )" + members + "}]}}")[0].waves[0];
    }
};

template <class Value>
std::vector<Value> Each(const StageWave& wave, Value StageEnemy::*field) {
    std::vector<Value> values;
    for (const StageEnemy& plane : wave.planes) values.push_back(plane.*field);
    return values;
}

TEST_F(StageTest, AGroupOverridesItsFormation) {
    const StageWave& wave =
        LoadWave(R"("enemy": ["Scout", "Lancer"], "path": "Left", "formation": "vee", "count": 3,
        "spacing": [2, 1], "offset": [0, 1], "item": "Super", "gun": {"preset": "aimedFan", "bullet": "Needle", "pause": 4})");

    EXPECT_THAT(Each(wave, &StageEnemy::ID), ElementsAre(0, 1, 0));
    // The middle enemy sits at the group's offset, (0, 1); the outer two are `spacing` away from
    // it, 2 to either side and 1 up in y.
    EXPECT_THAT(Each(wave, &StageEnemy::offset), ElementsAre(Vec2(-2, 2), Vec2(0, 1), Vec2(2, 2)));
    EXPECT_THAT(Each(wave, &StageEnemy::item),
                ElementsAre(PowerUpType::None, PowerUpType::None, PowerUpType::Super));
    const BulletSpawnerData& gun = *wave.planes[0].bulletSpawnerDatas[0];
    EXPECT_TRUE(gun.InUse && gun.findTarget);
    EXPECT_EQ(gun.bulletLevel, 3);
    EXPECT_EQ(gun.bulletPrefabID, 1);
    EXPECT_EQ(gun.fireMinDeltaTime, 4);
    // Enemies of one group must not share a gun object, or a change to one would show in the
    // other.
    EXPECT_NE(&gun, wave.planes[1].bulletSpawnerDatas[0].get());
}

TEST_F(StageTest, AFormationReplacesTheInheritedOne) {
    const StageWave& wave =
        LoadWave(R"("enemy": 0, "path": "Left", "formation": "zigzag", "groups": [{"formation": "pair"}])");
    // ElementsAre fixes the count too: the group's pair gives two enemies, both released at 0.
    EXPECT_THAT(Each(wave, &StageEnemy::time), ElementsAre(0, 0));
}

TEST_F(StageTest, BeamsJoinTheRightEnemiesOnceTheyAreInOrderOfRelease) {
    const StageWave& wave = LoadWave(R"("enemy": "Scout", "path": "Left", "mirror": "Right", "count": 2,
        "interval": 1, "offset": [1, 0], "link": "Chain")");

    EXPECT_THAT(Each(wave, &StageEnemy::path), ElementsAre("Left", "Right", "Left", "Right"));
    EXPECT_EQ(wave.planes[1].offset.x, -1);
    // A beam names its ends by position in `planes`. In order of release the Left enemies are at 0
    // and 2 and the Right ones at 1 and 3; numbers taken before sorting could join a Left enemy to
    // a Right one.
    EXPECT_THAT(wave.lasers.items(), ElementsAre("0,2", "1,3"));
}

TEST_F(StageTest, HarderDifficultiesBuildOnEasierOnesWithoutChangingThem) {
    const StageDiffs& diffs = Load(R"({
        "Easy": {"background": "Lava2", "itemRate": {"Upgrade": 4}, "adjust": [[], {"waves": "escort", "hpPercent": 0.2}],
            "waves": [
            {"time": 2, "name": "opener", "enemy": "Scout", "path": "Left", "gun": "off"},
            {"after": 5, "name": "escort", "path": "Left", "groups": [{"enemy": "Gunship", "hp": 900}, {"enemy": "Scout"}]}]},
        "Normal": {"HPMultiplier": 2, "swapGuns": {"off": "aimed"}, "swapEnemies": {"Scout": "Lancer", "Lancer": "Gunship"}},
        "Hard": {"remove": "opener", "change": {"escort": {"count": 2, "warn": true}},
                 "add": [{"time": 1, "enemy": 0, "path": "Right"}, {"after": 1, "enemy": 0, "path": "Right"}]}})");
    ASSERT_EQ(diffs.size(), 3u);
    const auto& [easy, normal, hard] = std::tie(diffs[0], diffs[1], diffs[2]);

    // `after` counts from the wave before: 2 + 5 = 7.
    EXPECT_EQ(easy.waves[1]->time, 7);
    // Gunship's own hp gives it a stat set, index 0; Scout sets no stats and gets -1.
    EXPECT_THAT(Each(*easy.waves[1], &StageEnemy::SetIndex), ElementsAre(0, -1));
    EXPECT_EQ(*easy.StatSets.at(2)->Values.at(0), (EnemyStatSet{.dam = 80, .hp = 900, .speed = 2}));
    EXPECT_FALSE(easy.waves[0]->planes[0].bulletSpawnerDatas[0]->InUse);
    EXPECT_TRUE(normal.waves[0]->planes[0].bulletSpawnerDatas[0]->findTarget);

    EXPECT_EQ(hard.background, StageBackground::Lava2);
    EXPECT_EQ(hard.HPMultiplier, 2);
    EXPECT_EQ(hard.itemRate[2].rate, 4);
    // The added waves come at 1 and 1 + 1 = 2 and opener is gone, so escort, at 7, is now index 2.
    // Its count of 2 applies to both groups. The enemy swap is not chained: Scout becomes Lancer,
    // 1, and does not go on to Gunship, 2.
    EXPECT_TRUE(hard.waves[2]->warn);
    EXPECT_THAT(Each(*hard.waves[2], &StageEnemy::ID), ElementsAre(2, 2, 1, 1));
    EXPECT_EQ(hard.StatSets.at(2)->Values.size(), 1u);
    // `adjust` names the wave, so the index follows it: escort was 1 in Easy and is 2 here.
    EXPECT_THAT(hard.dDADatas[1]->waveInfos[0]->waveIndex, ElementsAre(2));
}

TEST_F(StageTest, MistakesAreLoadErrorsThatSayWhere) {
    // Left open after a comma; a case adds the last member and closes the brackets itself.
    const std::string wave = R"({"Easy": {"waves": [{"time": 0, "enemy": "Scout", "path": "Left", )";
    const std::pair<std::string, const char*> kCases[] = {
        {wave + R"("formation": "blob"}]}})", "Easy.waves[0].formation: there is no preset"},
        {wave + R"("gun": {"bullet": "Brick"}}]}})", "gun.bullet: the database does not list"},
        {wave + R"("mirror": "Nowhere"}]}})", "there is no path"},
        {wave + R"("cuont": 2}]}})", "cuont: unknown field"},
        {wave + R"("count": 2000000000}]}})", "1 to 200"},
        {wave + R"("groups": [{"enemy": []}]}]}})", "needs an enemy"},
        {wave + R"("name": "a"}], "adjust": [[{}, {"waves": "a"}]]}})", "adjusted twice"},
        {R"({"Easy": {}, "Normal": {"change": {"boss": {}}}})", "there is no wave"},
        {R"({"Easy": {}, "Hard": {}})", "in this order"},
        {R"([{"itemRate": [{"rate": 5}]}])", "seven"},
        {R"([{"waves": [null]}])", "an entry is missing"},
        {R"([{"StatSets": {"0": []}, "waves": [{"planes": [{"path": "Left"}]}]}])", "SetIndex"},
    };
    for (const auto& [diffs, complaint] : kCases) {
        EXPECT_THAT([&] { Load(diffs); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)))
            << diffs;
    }
}

TEST_F(StageTest, ACopySharesItsListsAndADeepCloneOnlyItsGuns) {
    const StageDiff& original = Load(R"([{"StatSets": {"0": {"Values": [{"hp": 5}]}},
        "waves": [{"planes": [{"path": "Left", "bulletSpawnerDatas": [{"delay": 1}]}]}]}])")[0];
    // The copy shares its waves and stat sets with the original, so both changes made through it
    // show there.
    StageDiff copy = original;
    copy.waves[0]->planes[0].coin = 7;
    copy.StatSets[1];
    EXPECT_EQ(original.waves[0]->planes[0].coin, 7);
    EXPECT_TRUE(original.StatSets.contains(1));

    BossEventWave clone;
    // The clone gets its own enemies and gun lists, but the lists point to the same guns. So coin
    // 8 and the added null stay in the clone, while delay 2 reaches the source.
    clone.CloneFromStageWave(*original.waves[0]);
    clone.planes[0].coin = 8;
    clone.planes[0].bulletSpawnerDatas[0]->delay = 2;
    clone.planes[0].bulletSpawnerDatas.push_back(nullptr);
    const StageEnemy& source = original.waves[0]->planes[0];
    EXPECT_EQ(source.coin, 7);
    EXPECT_EQ(source.bulletSpawnerDatas.size(), 1u);
    EXPECT_EQ(source.bulletSpawnerDatas[0]->delay, 2);
}

TEST_F(StageTest, ADropRuleListsNumbersOrGivesARange) {
    // A leading -1 gives an inclusive range, so {-1, 2, 3} matches 2 and 3; a leading -2 means
    // from that number up, so {-2, 3} matches 3 and 4 of the 0 to 4 tried. An empty rule, or a
    // range without its end, matches nothing.
    const std::pair<std::vector<int>, std::vector<int>> kRuleAndMatches[] = {
        {{1, 4}, {1, 4}}, {{-1, 2, 3}, {2, 3}}, {{-2, 3}, {3, 4}}, {{}, {}}, {{-1, 2}, {}}};
    for (const auto& [rule, expected] : kRuleAndMatches) {
        DropItems drop;
        drop.enemyID = rule;
        std::vector<int> matches;
        for (int number = 0; number < 5; ++number) {
            if (drop.MatchesEnemy(number)) matches.push_back(number);
        }
        EXPECT_EQ(matches, expected);
    }
}

TEST_F(StageTest, ABundleReplacesALevelOnlyWithAStage) {
    Resources::Define("LevelData/Campaign/First", R"({"asset": "StageData", "diffs": []})");
    DataManager& data = DataManager::Instance();
    // Level index 0 goes with the key Campaign1. An asset of another type under that key is passed
    // over for the level defined above.
    data.assetData.assetsData["Campaign1"] = CreateAsset<BossEventData>();
    EXPECT_EQ(data.CampaignLevel(0)->name, "First");
    data.assetData.assetsData["Campaign1"] = CreateAsset<StageData>("Downloaded");
    EXPECT_EQ(data.CampaignLevel(0)->name, "Downloaded");
}

// A preset is read only when a stage names it, so nothing else would notice a broken one.
using StagePresetsTest = PlatformTest;

TEST_F(StagePresetsTest, EveryPresetExpands) {
    // StageTest's data is not set up here; adding a name makes sure that enemy 0 exists.
    DataManager::Instance().enemyNames.push_back("Spare");
    Resources::Define("Paths/Spare", "{}");
    const auto presets = Resources::Require<StagePresets>(StagePresets::kPath);
    const auto expand = [](std::string_view field, std::string_view name) {
        Resources::Define("Stage", fmt::format(R"({{"asset": "StageData", "diffs": {{"Easy": {{"waves": [
            {{"time": 0, "enemy": 0, "path": "Spare", "{}": "{}"}}]}}}}}})",
                                               field, name));
        // The result is not needed: a preset that can't be expanded throws, and the test framework
        // reports that as a failure.
        Resources::Require<StageData>("Stage");
    };
    for (const auto& formation : presets->formations) expand("formation", formation.first);
    for (const auto& gun : presets->guns) expand("gun", gun.first);
}

}  // namespace
}  // namespace qm
