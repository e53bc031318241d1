/*
 * Checks that RepairStage leaves a sound stage alone and brings values its readers can't take back
 * within limits. Each test takes the JSON in kStage, usually alters it, registers it as a resource
 * and loads it as StageData; RepairStage then edits that object in place and returns notes on what
 * it changed. Single bad values sit in the kHostile table, one to a row. Call Repaired before
 * looking at `notes`, which holds the result of the latest call alone.
 */
#include "data/stage/stage_repair.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/stage/stage_data.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// One sound difficulty with one of everything, in the form that a downloaded bundle may give.
constexpr char kStage[] = R"({"asset": "StageData", "starRequired": 2, "FormatVersion": "1.0", "diffs": [{
    "StatSets": {"1": [{"hp": 80, "dam": 10, "speed": 2}, {"hp": 90, "dam": 12, "speed": 3}]},
    "background": "Lava2", "HPMultiplier": 1.5, "ATKMultiplier": 1,
    "mission": [{"type": "KillTotal", "value": 5}, {"type": "KillPC", "value": 0.5}, {"type": "HPPC", "value": 0.3}],
    "itemRate": [{"rate": 5}, {"rate": 1}, {"rate": 1}, {"rate": 1}, {"rate": 0}, {"rate": 0}, {"rate": 0}],
    "dropItems": [{"enemyID": [-2, 0], "possibility": 0.5, "ratioHP": 1, "noPassCount": [0], "powerUp": ["Health"]}],
    "applyDDA": true, "dDADatas": [{"id": 0, "waveInfos": [{"waveIndex": [0], "hpPercent": 0.2, "bulletLevel": 3}]}],
    "waves": [{"time": 4, "warn": true, "lasers": [], "planes": [
        {"ID": 1, "SetIndex": 1, "path": "Left", "offset": [1, 2], "time": 0.5, "coin": 3, "item": "Shield",
         "bossGunData": [{"hpLevelData": 0.25}],
         "bulletSpawnerDatas": [{"bulletPrefabID": 1, "InUse": true, "delay": 1, "fireMinDeltaTime": 1,
             "fireMaxDeltaTime": 2, "bulletLevel": 3, "concurrentBullet": 2, "bulletSpeed": 4, "findTime": -1}]},
        {"ID": 2, "SetIndex": -1, "path": "Right"}]}]}]})";

class StageRepairTest : public PlatformTest {
protected:
    StageRepairTest() {
        // Ids are positions in these lists, so valid enemies are 0 to 2 and valid bullets 0 to 1.
        // The table relies on this: enemy 3 and bullet 2 are the first past the end, and longer
        // lists would make them valid.
        Resources::Define("DataManager", R"({"asset": "DataManager", "enemyNames": ["Scout", "Lancer", "Gunship"],
            "listsBullet": {"bulletLists": ["Pellet", "Needle"]}, "gameLevels": ["First", "Second"]})");
        // kStage uses Left and Right; P1 is what the unknown-path test expects as the replacement.
        for (const char* path : {"Paths/Left", "Paths/Right", "Paths/P1"}) Resources::Define(path, "{}");
    }

    // The stage with `pointer` set to `value`, and what repairing it said.
    StageData& Repaired(const std::string& pointer, const Json& value) {
        Json stage = Stage();
        // An empty JSON pointer means the whole document, so without the guard the stage itself
        // would be replaced. A pointer to something absent creates it: /diffs/0/mission/3, one
        // past the last of three, appends a fourth mission.
        if (!pointer.empty()) stage[Json::json_pointer(pointer)] = value;
        return Repaired(stage);
    }
    // The stage with its difficulty three times over.
    static Json Stage() {
        Json stage = Json::parse(kStage);
        // Table rows edit difficulty 0, and the two copies stay sound. A campaign stage with a
        // lone difficulty is itself repaired, which would add a note to a row's count.
        for (int i = 0; i < 2; ++i) stage["diffs"].push_back(stage["diffs"][0]);
        return stage;
    }
    StageData& Repaired(const Json& stage) {
        // A new name per call, Stage1, Stage2 and so on, gives each loaded stage its own resource.
        // `made` then still names the latest one, so a test can fetch it again.
        Resources::Define("Stage" + std::to_string(++made), DumpJson(stage));
        StageData& data = *Resources::Require<StageData>("Stage" + std::to_string(made));
        notes = RepairStage(data, StageCatalogue::Current("Campaign3"));
        return data;
    }

    std::vector<std::string> notes;
    int made = 0;
};

// Each helper builds on the one before, down to the first gun of the first enemy, which is where
// the pointers under /diffs/0/waves/0/planes/0 write.
const StageDiff& Easy(const StageData& stage) { return stage.diffs.at(0); }
const StageWave& Wave(const StageData& stage) { return *Easy(stage).waves.at(0); }
const StageEnemy& Enemy(const StageData& stage) { return Wave(stage).planes.at(0); }
const BulletSpawnerData& Gun(const StageData& stage) { return *Enemy(stage).bulletSpawnerDatas.at(0); }

// The baseline for the table: the unchanged stage draws no note, so a note in a row's run comes
// from the value that row replaced.
TEST_F(StageRepairTest, ASoundStageIsLeftAsItIs) {
    Repaired("", nullptr);
    EXPECT_THAT(notes, IsEmpty());
}

struct Hostile {
    const char* pointer;
    Json value;
    // A plain function pointer, so the lambdas in the table can't capture. The field read may
    // differ from the one written, as where a bad ID is set and SetIndex is read.
    double (*read)(const StageData&);
    // Compared exactly, as a double. A limit held in a float field is therefore written as a
    // float: 0.02f widened to double does not equal 0.02.
    double expected;
};

// The largest numbers that read as floats; anything beyond is refused with the bundle.
constexpr double kHuge = 3e38;

// Every id, index and number that a reader trusts, out of range in turn.
const Hostile kHostile[] = {
    {"/diffs/0/waves/0/planes/0/ID", 3, [](auto& s) { return double(Enemy(s).ID); }, 0},
    {"/diffs/0/waves/0/planes/0/ID", -1, [](auto& s) { return double(Enemy(s).ID); }, 0},
    {"/diffs/0/waves/0/planes/0/ID", 2147483647, [](auto& s) { return double(Enemy(s).ID); }, 0},
    // Enemy 0 has no stat sets of the stage's own, so the index is let be: it takes the base stats.
    {"/diffs/0/waves/0/planes/0/ID", 9, [](auto& s) { return double(Enemy(s).SetIndex); }, 1},
    {"/diffs/0/waves/0/planes/0/time", -5, [](auto& s) { return double(Enemy(s).time); }, 0},
    {"/diffs/0/waves/0/planes/0/time", kHuge, [](auto& s) { return double(Enemy(s).time); }, 600},
    {"/diffs/0/waves/0/planes/0/offset", Json::array({2, -kHuge}), [](auto& s) { return double(Enemy(s).offset.y); }, -12},
    {"/diffs/0/waves/0/planes/0/coin", -2147483648LL, [](auto& s) { return double(Enemy(s).coin); }, 0},
    {"/diffs/0/waves/0/planes/0/item", 99, [](auto& s) { return double(Enemy(s).item); }, 0},
    {"/diffs/0/waves/0/planes/0/bossGunData/0/hpLevelData", -3, [](auto& s) {
         return double(Enemy(s).bossGunData[0].hpLevelData); }, 0},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/bulletPrefabID", 2, [](auto& s) {
         return double(Gun(s).bulletPrefabID); }, 0},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/bulletPrefabID", -7, [](auto& s) {
         return double(Gun(s).bulletPrefabID); }, 0},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/typeMove", -1, [](auto& s) {
         return double(Gun(s).typeMove); }, 0},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/bulletLevel", 2147483647, [](auto& s) {
         return double(Gun(s).bulletLevel); }, 72},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/concurrentBullet", 1000000, [](auto& s) {
         return double(Gun(s).concurrentBullet); }, 60},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/fireMinDeltaTime", 0, [](auto& s) {
         return double(Gun(s).fireMinDeltaTime); }, 0.02f},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/delay", -10, [](auto& s) { return double(Gun(s).delay); }, -10},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/delay", -1, [](auto& s) { return double(Gun(s).delay); }, 0},
    {"/diffs/0/waves/0/planes/0/bulletSpawnerDatas/0/bulletSpeed", -kHuge, [](auto& s) {
         return double(Gun(s).bulletSpeed); }, -10000},
    {"/diffs/0/waves/0/time", kHuge, [](auto& s) { return double(Wave(s).time); }, 600},
    {"/diffs/0/waves/0/planes", Json::array(), [](auto& s) { return double(Wave(s).warn); }, 0},
    {"/diffs/0/waves/0/lasers", Json::array({"0,1", "1,5", "x", ""}), [](auto& s) {
         // Four entries go in and three are left, with a single note for the list.
         return double(Wave(s).lasers.size()); }, 3},
    {"/diffs/0/StatSets/-4", Json::array({{{"hp", 1}}}), [](auto& s) {
         return double(Easy(s).StatSets.entries().size()); }, 1},
    {"/diffs/0/StatSets/1/0/hp", -50, [](auto& s) { return double(Easy(s).StatSets.at(1)->Values[0]->hp); }, 1},
    {"/diffs/0/StatSets/1/0/speed", 0, [](auto& s) {
         return double(Easy(s).StatSets.at(1)->Values[0]->speed); }, 0.05f},
    {"/diffs/0/background", 36, [](auto& s) { return double(Easy(s).background); }, 0},
    {"/diffs/0/mission/3", {{"type", "KillTotal"}, {"value", 1}}, [](auto& s) {
         return double(Easy(s).mission.size()); }, 3},
    {"/diffs/0/mission/2/type", 7, [](auto& s) { return double(Easy(s).mission[2].type); }, 2},
    {"/diffs/0/mission/1/value", kHuge, [](auto& s) { return double(Easy(s).mission[1].value); }, 1},
    {"/diffs/0/itemRate/0/rate", -kHuge, [](auto& s) { return double(Easy(s).itemRate[0].rate); }, 0},
    {"/diffs/0/dropItems/0/possibility", kHuge, [](auto& s) {
         return double(Easy(s).dropItems[0].possibility); }, 1},
    {"/diffs/0/dropItems/0/powerUp/0", 12, [](auto& s) { return double(Easy(s).dropItems[0].powerUp[0]); }, 0},
    {"/diffs/0/dDADatas/0/waveInfos/0/hpPercent", -2, [](auto& s) {
         // The lower limit is about -0.99, so 1 + hpPercent stays above zero.
         return double(Easy(s).dDADatas[0]->waveInfos[0]->hpPercent); }, 0.01f - 1},
    {"/diffs/0/dDADatas/0/waveInfos/0/bulletLevel", 100000, [](auto& s) {
         return double(Easy(s).dDADatas[0]->waveInfos[0]->bulletLevel); }, 72},
    {"/diffs/0/HPMultiplier", 0, [](auto& s) { return double(Easy(s).HPMultiplier); }, 0.01f},
    {"/diffs/0/ATKMultiplier", kHuge, [](auto& s) { return double(Easy(s).ATKMultiplier); }, 1000},
    {"/starRequired", 2147483647, [](auto& s) { return double(s.starRequired); }, 18},
    {"/starRequired", -1, [](auto& s) { return double(s.starRequired); }, 0},
};

TEST_F(StageRepairTest, EachValueThatNoReaderCouldTakeBecomesTheNearestThatItCan) {
    for (const Hostile& hostile : kHostile) {
        const std::string label = fmt::format("{} = {}", hostile.pointer, DumpJson(hostile.value));
        StageData& stage = Repaired(hostile.pointer, hostile.value);
        EXPECT_EQ(hostile.read(stage), hostile.expected) << label;
        // Json compares integers and floats by value, so a delay of -10 equals the expected -10.0
        // and calls for no note, while -1 becomes 0 and calls for one. Where another field is read
        // the count is still one: ID 9 differs from the SetIndex of 1.
        const size_t changes = hostile.value == Json(hostile.expected) ? 0 : 1;  // Only the mark of a held gun.
        EXPECT_EQ(notes.size(), changes) << label << ": " << fmt::format("{}", fmt::join(notes, "; "));
    }
}

// The campaign and the endless mode pick any of the three.
TEST_F(StageRepairTest, ALevelHasEachDifficultyOnce) {
    Json stage = Stage();
    stage["diffs"].push_back(stage["diffs"][0]);
    EXPECT_EQ(Repaired(stage).diffs.size(), 3u);
    EXPECT_EQ(notes.size(), 1u);

    // Now the stage has a single difficulty. Its 7 is within limits and draws no note of its own,
    // and it reaches the third entry by being copied.
    stage = Json::parse(kStage);
    stage["diffs"][0]["HPMultiplier"] = 7;
    const StageData& easyOnly = Repaired(stage);
    ASSERT_EQ(easyOnly.diffs.size(), 3u);
    EXPECT_EQ(easyOnly.diffs[2].HPMultiplier, 7);
    EXPECT_THAT(notes, testing::ElementsAre(HasSubstr("the difficulties after Easy are copies of it")));

    StageData& battle = *Resources::Require<StageData>("Stage" + std::to_string(made));
    // Under WorldBoss a lone difficulty is accepted, where Campaign3 had it copied up to three.
    battle.diffs.resize(1);
    battle.starRequired = 0;  // Only a campaign level asks for stars.
    EXPECT_THAT(RepairStage(battle, StageCatalogue::Current("WorldBoss")), IsEmpty());
    EXPECT_EQ(battle.diffs.size(), 1u);
}

TEST_F(StageRepairTest, AnUnknownPathTakesTheFallbackAndTheNoteSaysWhere) {
    const StageData& stage = Repaired("/diffs/0/waves/0/planes/1/path", "../../etc");
    EXPECT_EQ(Wave(stage).planes[1].path, "P1");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_THAT(notes[0], HasSubstr("Easy wave 0 enemy 1: path '../../etc' became 'P1'"));
}

}  // namespace
}  // namespace qm
