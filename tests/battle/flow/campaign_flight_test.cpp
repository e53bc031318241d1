// Every campaign level in every difficulty, and every endless phase, flown to its end by the autopilot. A strong
// plane is enough for all of them, so what fails here is the content: an error, a wave that never lets the battle
// go on, or a battle far longer than it was written to be.

#include "battle/flow/endless/endless_rules.h"
#include "battle/flow/endless/endless_scene_controller.h"
#include "battle/flow/game_controller.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"
#include "platform/clock.h"
#include "support/game_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr int kLevelsPerChapter = 5;
constexpr int kStrongPlane = 179;
// Longer than any level's waves and boss, with the briefing and the boss's warning.
constexpr double kLongestLevel = 240;

class Flight : public GameTest {
protected:
    static Ref<GameController> battle() { return GameController::Instance; }
    static bool Alive() { return battle()->playerController->RemainPercentPlayerHP() > 0; }

    // Game seconds from take-off to the end of the battle, or nullopt if it has not ended by then.
    std::optional<double> FlyUntil(FunctionRef<bool()> ended, double limit) {
        battle()->playerController->playerLevel = kStrongPlane;
        Play("wait 3\nautopilot on");
        const double start = Time::Now();
        if (!RunUntil([&] { return ended() || !Alive(); }, limit)) return std::nullopt;
        return Time::Now() - start;
    }
};

class CampaignChapter : public Flight, public testing::WithParamInterface<int> {};

TEST_P(CampaignChapter, FliesEveryLevelInEveryDifficultyToAWin) {
    const DataManager& data = DataManager::Instance();
    ASSERT_LE((GetParam() + 1) * kLevelsPerChapter, Count(data.gameLevels));
    playerMaxLevel.Set(Count(data.gameLevels));
    for (int level = GetParam() * kLevelsPerChapter; level < (GetParam() + 1) * kLevelsPerChapter; ++level) {
        for (int difficulty = 0; difficulty < Count(data.CampaignLevel(level)->diffs); ++difficulty) {
            SCOPED_TRACE(fmt::format("level {}, difficulty {}", level + 1, difficulty));
            selectedLevel.Set(level);
            selectedLevelDifficulty.Set(difficulty);
            Scenes::LoadNow("MainPlay");
            const std::optional<double> seconds = FlyUntil([] { return battle()->gameEnded(); }, kLongestLevel);
            ASSERT_TRUE(seconds) << "the battle did not end";
            EXPECT_TRUE(Alive()) << "a strong plane fell after " << *seconds << " s";
            // A boss that parts in two is still one boss.
            const bool bossLevel = level % kLevelsPerChapter == kLevelsPerChapter - 1;
            EXPECT_EQ(battle()->bossKillTotal, bossLevel ? 1 : 0) << "a chapter ends with its boss, and only it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slow, CampaignChapter, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Chapter{}", info.param + 1); });

// An endless run draws each phase's difficulty by lot; here every phase is given one difficulty, and the run is
// flown through all six.
class EndlessDifficulty : public Flight, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Flight::SetUp();
        lastLogin.Set(Clock::LocalNow());  // Or the first daily reset would clear the day's record.
        for (const auto& phase : DataManager::Instance().endlessData.bossLevels) {
            StageDiffs& diffs = phase->diffs;
            saved.push_back(diffs);
            diffs.assign(diffs.size(), StageDiff(diffs.at(GetParam())));
        }
    }
    void TearDown() override {
        for (size_t phase = 0; phase < saved.size(); ++phase)
            DataManager::Instance().endlessData.bossLevels[phase]->diffs = saved[phase];
        Flight::TearDown();
    }

    std::vector<StageDiffs> saved;
};

TEST_P(EndlessDifficulty, FliesAllSixPhasesToAFullClear) {
    Scenes::LoadNow("Endless");
    const std::optional<double> seconds =
        FlyUntil([] { return endlessDone() > 0; }, Endless::kPhaseCount * kLongestLevel);
    ASSERT_TRUE(seconds) << "the run did not end; it reached wave " << endlessHighestWave();
    EXPECT_TRUE(Alive()) << "a strong plane fell at wave " << endlessHighestWave();
    EXPECT_EQ(endlessHighestPhase(), Endless::kPhaseCount);
}

INSTANTIATE_TEST_SUITE_P(Slow, EndlessDifficulty, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(ToString(static_cast<LevelDiff>(info.param)));
                         });

}  // namespace
}  // namespace qm
