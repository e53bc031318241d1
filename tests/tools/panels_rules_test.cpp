// The rules of the smaller editor panels: difficulty adjustment, boss shares, drops, the event wave, the
// player's typed level and the balance graphs.
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/format.h"
#include "tools/editor/adjustment/adjustment_rules.h"
#include "tools/editor/bosses/boss_edit_rules.h"
#include "tools/editor/drops/drop_rule_rules.h"
#include "tools/editor/event_wave/event_wave_rules.h"
#include "tools/editor/graphs/balance_graph.h"
#include "tools/editor/player/player_edit_rules.h"

namespace qm {
namespace {

// Builds a wave with one plane for each id, in the given order. The other fields of an entry keep
// their defaults.
std::shared_ptr<StageWave> Wave(std::vector<int> ids) {
    auto wave = std::make_shared<StageWave>();
    for (const int id : ids) {
        StageEnemy entry;
        entry.ID = id;
        wave->planes.push_back(entry);
    }
    return wave;
}

// Empty pieces are skipped, so a trailing or doubled comma does no harm, but a single unreadable
// piece refuses the whole list. An empty list is a valid result and differs from nullopt, the
// refusal.
TEST(Adjustment, ListsReadTheirLastPieceAndRefuseNonsense) {
    const struct {
        const char* text;
        std::optional<std::vector<int>> read;
    } cases[] = {
        {"1,3,", std::vector<int>{1, 3}},
        {"1,3", std::vector<int>{1, 3}},
        {" 4 ", std::vector<int>{4}},
        {"", std::vector<int>{}},
        {"1,,2", std::vector<int>{1, 2}},
        {"1,x,", std::nullopt},
        {"1.5,", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(adjustment::ReadList(c.text), c.read) << c.text;
    EXPECT_EQ(adjustment::ListText({1, 3}), "1,3,");
}

TEST(Adjustment, FreeWavesAreThoseNoRuleOfTheClassClaims) {
    auto table = std::make_shared<DDAData>();
    EXPECT_EQ(adjustment::FreeWaves(table.get(), 3), (std::vector<int>{0, 1, 2}));
    // The rule claims wave 1 of three, which leaves 0 and 2. Without a table no wave is claimed,
    // so all are free.
    auto rule = std::make_shared<DDAWaveInfo>();
    rule->waveIndex = {1};
    table->waveInfos.push_back(rule);
    EXPECT_EQ(adjustment::FreeWaves(table.get(), 3), (std::vector<int>{0, 2}));
    EXPECT_EQ(adjustment::FreeWaves(nullptr, 2), (std::vector<int>{0, 1}));
}

TEST(Adjustment, ClassesAreMadeOnceAndSharedByReference) {
    StageData stage;
    stage.diffs.resize(3);
    // The result tells whether classes were made: the first call makes ten, the second finds them
    // there and adds nothing.
    EXPECT_TRUE(adjustment::EnsureClasses(stage.diffs[2]));
    EXPECT_FALSE(adjustment::EnsureClasses(stage.diffs[2]));
    EXPECT_EQ(stage.diffs[2].dDADatas.size(), 10u);
    EXPECT_EQ(adjustment::ClassLabels(2), (std::vector<std::string>{"Class User 0", "Class User 1"}));

    adjustment::InsertClass(stage.diffs[0]);
    EXPECT_TRUE(stage.diffs[0].dDADatas.empty());

    // Sharing makes difficulty 0 point at the tables of difficulty 2, so a rule added through the
    // one is seen through the other.
    adjustment::ShareClassTable(stage, 2, 0);
    stage.diffs[0].dDADatas[3]->waveInfos.push_back(std::make_shared<DDAWaveInfo>());
    EXPECT_EQ(stage.diffs[2].dDADatas[3]->waveInfos.size(), 1u);
}

TEST(Adjustment, ARuleSavesOnlyWhenEveryFieldReads) {
    DDAWaveInfo rule;
    adjustment::RuleTexts texts{"0.2", "0.1", "0.3", "2", "0.5", "1,3", "4,"};
    EXPECT_EQ(adjustment::SaveRule(rule, texts), adjustment::SaveResult::Saved);
    EXPECT_EQ(rule.waveIndex, (std::vector<int>{1, 3}));
    EXPECT_EQ(rule.enemyId, (std::vector<int>{4}));
    EXPECT_EQ(rule.bulletLevel, 2);
    EXPECT_FLOAT_EQ(rule.hpPercent, 0.2f);

    texts.bulletLevel = "201";  // A fan past the gun editor's bound would stall the next burst.
    texts.waves = "2,";
    // The waves text "2," reads well here, yet a refused save must write nothing at all: the level
    // stays 2, and the check further down still finds waves 1 and 3.
    EXPECT_EQ(adjustment::SaveRule(rule, texts), adjustment::SaveResult::Nonsense);
    EXPECT_EQ(rule.bulletLevel, 2);
    texts.bulletLevel = "2";
    texts.hp = "lots";
    EXPECT_EQ(adjustment::SaveRule(rule, texts), adjustment::SaveResult::Nonsense);
    EXPECT_EQ(rule.waveIndex, (std::vector<int>{1, 3}));
    // The health text is still unreadable at this point, so the result also shows that a missing
    // list is reported ahead of a bad number.
    texts.enemies = "";
    EXPECT_EQ(adjustment::SaveRule(rule, texts), adjustment::SaveResult::ListMissing);
}

TEST(Adjustment, TheEnemyPickerListsTheIdsOfTheChosenWaves) {
    StageDiff diff;
    diff.waves = {Wave({5, 2}), Wave({7}), Wave({2, 9})};
    // Waves 0 and 2 hold 5, 2 and 2, 9, which come back sorted and without the second 2. Wave 8
    // does not exist and is passed over.
    EXPECT_EQ(adjustment::EnemyIdsOfWaves(diff, {0, 2, 8}), (std::vector<int>{2, 5, 9}));
}

TEST(BossEdit, MissingPatternsAreFilledFromTheBoss) {
    auto own = std::make_shared<BulletSpawnerData>();
    own->delay = 7;
    const SharedList<std::shared_ptr<BulletSpawnerData>> records{own};
    const std::vector<std::shared_ptr<BulletSpawnerData>> snapshots = {
        std::make_shared<BulletSpawnerData>(), std::make_shared<BulletSpawnerData>(),
        std::make_shared<BulletSpawnerData>()};

    // The one record keeps its place and the missing two are taken from the snapshots at the same
    // indexes. The input list is left at its single record.
    const auto completed = boss_edit::CompletePatterns(records, snapshots);
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_EQ(completed[0], own);
    EXPECT_EQ(completed[2], snapshots[2]);
    EXPECT_EQ(records.size(), 1u);
    // A list that is already complete comes back with the very same storage, so nothing is copied.
    EXPECT_EQ(&boss_edit::CompletePatterns(completed, snapshots).items(), &completed.items());
}

TEST(BossEdit, SharesAndTotals) {
    // A share is a fraction shown as a whole percentage: 0.125 is 12.5, rounded to 13. A value too
    // large for an int stops at the largest one.
    EXPECT_EQ(boss_edit::ShareText(0.125f), "13");
    EXPECT_EQ(boss_edit::ShareText(1e30f), ToText(kIntMax)) << "a share typed past all sense";
    EXPECT_FLOAT_EQ(boss_edit::ShareFromText("40").value(), 0.4f);
    EXPECT_EQ(boss_edit::ShareFromText("forty"), std::nullopt);
    const float levels[] = {1, 1, 2};
    // (1 + 1 + 2) * 100 = 400; the shares below give (0.25 + 0.5) * 1000 = 750.
    EXPECT_EQ(boss_edit::SumAttack(levels, 100), 400);
    const float shares[] = {0.25f, 0.5f};
    EXPECT_EQ(boss_edit::SumHealth(shares, 1000), 750);
}

TEST(DropRules, RulesAreAddedAndDeletedInTheirDifficultyOnly) {
    StageData stage;
    stage.diffs.resize(2);
    stage.diffs[1].dropItems = stage.diffs[0].dropItems;  // As a copied difficulty shares them.
    // AddRule returns the index of the new rule. It also has to part this list from the one that
    // difficulty 1 holds, or the rules would appear in both.
    EXPECT_EQ(drop_rules::AddRule(stage, 0), 0);
    EXPECT_EQ(drop_rules::AddRule(stage, 0), 1);
    EXPECT_EQ(drop_rules::AddRule(stage, 0), 2);
    EXPECT_TRUE(stage.diffs[1].dropItems.empty());

    stage.diffs[0].dropItems[2].possibility = 0.3f;
    // Removing rule 1 moves the marked rule 2 down to index 1. Index 5 is past the end, so that
    // call removes nothing and returns false.
    EXPECT_TRUE(drop_rules::DeleteRule(stage, 0, 1));
    EXPECT_FALSE(drop_rules::DeleteRule(stage, 0, 5));
    ASSERT_EQ(stage.diffs[0].dropItems.size(), 2u);
    EXPECT_EQ(stage.diffs[0].dropItems[1].possibility, 0.3f);

    DropItems& rule = stage.diffs[0].dropItems[0];
    rule.enemyID = {4, 5};
    // Growing keeps the old values and fills the new places with the last argument; shrinking cuts
    // from the end.
    drop_rules::Resize(rule.enemyID, 4, 0);
    EXPECT_EQ(rule.enemyID.items(), (std::vector<int>{4, 5, 0, 0}));
    drop_rules::Resize(rule.enemyID, 1, 0);
    EXPECT_EQ(rule.enemyID.items(), (std::vector<int>{4}));
}

TEST(EventWave, SettingsFollowTheFirstWave) {
    std::vector<EventEnemyStat> stats(6);
    stats[0].liveTime = 5;
    event_wave::FitEnemyStats(stats, 4);
    EXPECT_EQ(stats.size(), 4u);
    // Entries 4 and 5 were cut off just before, so the ones made here are new and show the
    // defaults: 100, 1 and 30.
    event_wave::FitEnemyStats(stats, 6);
    ASSERT_EQ(stats.size(), 6u);
    EXPECT_EQ(stats[5].damThreshold, 100);
    EXPECT_EQ(stats[5].timeHit, 1);
    EXPECT_EQ(stats[5].liveTime, 30);

    // The first entry cannot go down in index nor the last one up. A move that is possible carries
    // the live time of 5 from index 0 to 1.
    EXPECT_FALSE(event_wave::Move(stats, 0, -1));
    EXPECT_FALSE(event_wave::Move(stats, 5, +1));
    EXPECT_TRUE(event_wave::Move(stats, 0, +1));
    EXPECT_EQ(stats[1].liveTime, 5);
}

TEST(EventWave, SavingTakesTheFirstWaveOfTheFirstDifficulty) {
    BossEventWave eventWave;
    eventWave.maxBossPerDay = 2;
    StageData stage;
    stage.diffs.resize(2);
    stage.diffs[1].waves = {Wave({8})};
    // Only the second difficulty has a wave, and it is not used in place of the first.
    EXPECT_FALSE(event_wave::TakeFirstWave(eventWave, stage));
    EXPECT_TRUE(eventWave.planes.empty());

    stage.diffs[0].waves = {Wave({3, 4})};
    EXPECT_TRUE(event_wave::TakeFirstWave(eventWave, stage));
    EXPECT_EQ(eventWave.planes.size(), 2u);
    EXPECT_EQ(eventWave.maxBossPerDay, 2);
    // The event holds copies of the planes, so a later edit of the stage must not reach it.
    stage.diffs[0].waves[0]->planes[0].ID = 99;
    EXPECT_EQ(eventWave.planes[0].ID, 3);
}

TEST(PlayerEdit, TypedLevelsPickARowOrAreRefused) {
    using player_edit::LevelError;
    // Levels are typed from 1 and rows are indexed from 0, so 180 gives 179. An empty text stands
    // for the first row.
    const struct {
        const char* text;
        std::variant<int, LevelError> index;
    } cases[] = {
        {"", 0}, {"1", 0}, {"180", 179}, {"181", LevelError::AboveTop},
        {"0", LevelError::NoSuchRow}, {"12x", LevelError::NotANumber},
    };
    for (const auto& c : cases) EXPECT_EQ(player_edit::LevelIndex(c.text, 180), c.index) << c.text;
    const std::variant<int, LevelError> beyondTable = LevelError::NoSuchRow;
    // Being within the top level is not enough: 50 is not above it, but a table of 40 rows has no
    // row for it.
    EXPECT_EQ(player_edit::LevelIndex("50", 40), beyondTable);
}

// Makes a run whose health is constant, so an expected average can be worked out from the health
// values alone.
DataGraph Recording(int length, int health) {
    DataGraph run;
    for (int i = 0; i < length; ++i) run.listData.emplace_back(health, i, 0);
    return run;
}

TEST(BalanceGraph, RunsAverageUntilTheShortestEnds) {
    // The point at which the run of 8 has just ended is still averaged, with all three runs in the
    // divisor, which makes 9 points. Runs of equal length end together and add no such point.
    const std::vector<InfoPoint> averaged = Average({Recording(10, 90), Recording(10, 30), Recording(8, 60)});
    ASSERT_EQ(averaged.size(), 9u);
    EXPECT_EQ(averaged[0].health(), 60);
    EXPECT_EQ(averaged[8].health(), 40);  // (90 + 30) / 3
    EXPECT_EQ(Average({Recording(3, 10), Recording(3, 20)}).size(), 3u);
    EXPECT_TRUE(Average({}).empty());
    const int most = std::numeric_limits<int>::max();
    EXPECT_EQ(Average({Recording(1, most), Recording(1, most)})[0].health(), most) << "summed without overflow";
}

TEST(BalanceGraph, SamplesAndRecordedRunsRoundTrip) {
    // The third argument is the health before the sample: 500 - 0 = 500 here, and 450 - 500 = -50
    // in the run below.
    const InfoPoint first = Sample(500, 40, 0);
    EXPECT_EQ(first.consumed(), 500);
    EXPECT_EQ(first.points[1].name, "Damage Enemy");

    DataGraph run;
    run.listData = {first, Sample(450, 10, 500)};
    const std::optional<DataGraph> read = ReadRun(RunText(run));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->listData.size(), 2u);
    EXPECT_EQ(read->listData[1].consumed(), -50);
    // The points are bare numbers instead of named entries, so the whole text is refused.
    EXPECT_FALSE(ReadRun(R"({"listData": [{"points": [1, 2]}]})"));

}

}  // namespace
}  // namespace qm
