// The week's ranking reward: what the panel offers and pays, against a backend whose answers the test gives.
#include "battle/flow/world_boss/world_boss_menu.h"
#include "battle/flow/world_boss/world_boss_reward_panel.h"
#include "data/player_prefs_manager.h"
#include "engine/ui/button.h"
#include "live/ranks/leaderboard_manager.h"
#include "platform/clock.h"
#include "services/ads_analytics/scripted_server_test.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

class WorldBossRewards : public ScriptedServerTest {
protected:
    static constexpr int kOwnId = 7;

    void SetUp() override {
        ScriptedServerTest::SetUp();
        VexmoorPlayerPrefs::PlayerId.Set(kOwnId);
        Saved::lastLogin.Set(Clock::LocalNow());
        LeaderboardManager::Instance();
        Answer(200, R"({"remainSeconds": 600})");
        panel = Spawn<WorldBossRewardPanel>(
            R"({"base": "ui/Canvas", "children": {"Rewards": {"base": "modes/WorldBossRewards"}}})");
    }
    // The panel is opened on a board where the player stands at this rank, or is missing.
    void Open(std::optional<int> rank) {
        panel->UpdateView();
        const std::string own =
            rank ? fmt::format(
                       R"({{"playerId": 7, "rank": {}, "score": 500, "metadata": {{"winCount": 2}}}})", *rank)
                 : "";
        Answer(200, R"({"items": [)" + own + "]}");
    }
    void NewWeek() {
        LeaderboardManager::Instance()->LoadRemainSeconsWorldBoss();
        Answer(200, R"({"remainSeconds": 600000})");
    }
    bool CanClaim() const { return panel->node->Find("ClameButton")->Get<Button>()->interactable(); }
    // Claims, and answers the diamonds that it paid.
    int Claim() {
        const int before = Saved::GetMoneyWithType(GameCurrencyType::Diamond);
        panel->node->Find("ClameButton")->Get<Button>()->onClick.Emit();
        RunFrames(3);
        return Saved::GetMoneyWithType(GameCurrencyType::Diamond) - before;
    }

    Ref<WorldBossRewardPanel> panel;
};

// A finished board goes away some hours after it is first seen; the rank that it showed is paid all the same,
// once, and then the new week's board, without the player, offers nothing.
TEST_F(WorldBossRewards, AWeeksRewardOutlastsItsBoardAndIsPaidOnce) {
    Open(57);
    EXPECT_FALSE(CanClaim()) << "the week runs";
    Clock::Advance(601);
    Open(57);
    ASSERT_TRUE(CanClaim());

    NewWeek();
    Open(std::nullopt);
    ASSERT_TRUE(CanClaim());
    EXPECT_EQ(Claim(), 10) << "the band of ranks 51 to 100";
    Open(std::nullopt);
    EXPECT_FALSE(CanClaim());
    EXPECT_EQ(Claim(), 0);
}

// A claim marks only the week that it pays: a week fought after it, whose reward panel was never opened while
// it ran, is paid at its end.
TEST_F(WorldBossRewards, TheWeekAfterAClaimIsPaidAtItsEnd) {
    Clock::Advance(601);
    Open(57);
    EXPECT_EQ(Claim(), 10);
    NewWeek();
    Clock::Advance(600'001);
    Open(3);
    ASSERT_TRUE(CanClaim());
    EXPECT_EQ(Claim(), 40);
    EXPECT_EQ(Claim(), 0);
}

// The days are whole days of the time left, whatever the dates of its two ends.
TEST_F(WorldBossRewards, TheWeekLeftCountsWholeDaysOfTheTimeLeft) {
    const std::pair<double, std::string_view> cases[] = {
        {2 * 86400 + 3 * 3600 + 4 * 60 + 5, "2d 3:04:05"}, {46 * 3600, "1d 22:00:00"}, {59, "0d 0:00:59"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(WorldBossMenu::WeekLeft(seconds), text) << seconds;
}

}  // namespace
}  // namespace qm
