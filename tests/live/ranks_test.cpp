/*
 * Runs the leaderboard page and its manager against scripted replies and checks which scores are
 * sent, which rows are listed and when a world boss score is adopted. The fixture answers the
 * manager's question about the remaining time before it spawns the page, so that the next answer
 * goes to the page's own request. After that a test views the page and answers it, as often as it
 * likes, on the same page.
 */
#include "data/player_prefs_manager.h"
#include "engine/ui/probe.h"
#include "live/ranks/rank_scene_controller.h"
#include "services/ads_analytics/scripted_server_test.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

class RanksTest : public ScriptedServerTest {
protected:
    static constexpr int kOwnId = 7;

    void SetUp() override {
        ScriptedServerTest::SetUp();
        VexmoorPlayerPrefs::PlayerId.Set(kOwnId);
        LeaderboardManager::Instance();
        Answer(200, R"({"remainSeconds": 600})");
        page = Spawn<RankSceneController>(
            R"({"base": "ui/Canvas", "children": {"Page": {"base": "live/RankBoard", "anchor": "fill"}}})");
    }

    // The items are spliced in unchecked, so a test can also break the reply as a whole. Viewing
    // the page comes first, because that is what asks the server.
    void Load(int status, const std::string& items) {
        page->OnView();
        Answer(status, R"({"items": [)" + items + "]}");
    }
    int Rows() const { return page->node->Find("Content")->ChildCount(); }
    // Compares whole texts, so "35" is not found inside a longer one.
    static bool Shows(std::string_view text) { return std::ranges::count(Probe::Texts(), text) > 0; }

    Ref<RankSceneController> page;
};

TEST_F(RanksTest, SendsOnlyPlausibleScores) {
    // A score below 100 million needs no wins, one from there up to a billion needs 20, and one
    // above a billion is refused even with 500. The fraction is cut off and not rounded:
    // 99,999,999.9 is sent as 99,999,999.
    const struct {
        double score;
        int wins;
        int sent;
    } cases[] = {{99'999'999.9, 0, 99'999'999},
                 {1e8, 19, 0},
                 {1e8, 20, 100'000'000},
                 {1e9, 20, 1'000'000'000},
                 {1e9 + 1, 500, 0}};
    for (const auto& [score, wins, sent] : cases) {
        // Reset for each case, so that 0 afterwards means that this score was not reported.
        Saved::ScoreReported.Set(0);
        Saved::campaignWinCount.Set(wins);
        LeaderboardManager::Instance()->ReportScoreNewVersion(LeaderboardType::Campaign, score);
        Answer(200, "{}");
        EXPECT_EQ(Saved::ScoreReported(), sent) << score;
    }
}

TEST_F(RanksTest, ListsTwentyAndPinsThePlayerThroughAFailure) {
    std::string items;
    for (int rank = 1; rank <= 20; ++rank)
        items +=
            fmt::format(R"({{"playerId": {}, "name": "Rival", "rank": {}, "score": 9}},)", 100 + rank, rank);
    // The player's entry, at rank 35, is the 21st in the reply. It gets no row in the list of
    // twenty, but its rank is shown all the same. The failure that follows must leave both
    // standing, whereas an empty list that arrives properly clears the rows.
    Load(200, items + R"({"playerId": 7, "rank": 35, "score": 1})");
    Load(500, "");
    EXPECT_EQ(Rows(), 20);
    EXPECT_TRUE(Shows("35"));
    Load(200, "");
    EXPECT_EQ(Rows(), 0);
}

TEST_F(RanksTest, AHostileReplyHarmsNothing) {
    Load(200, R"(
        {"playerId": 1, "name": "<size=900><b>Boo", "rank": -3, "score": 8999999999999999999, "class": 9999,
         "countryCode": "../../ui/glyph/lock", "metadata": {"planeIndex": 1e30, "winCount": -1e30}},
        {"playerId": 2, "name": "a\nb\u0000)" +
                  std::string(100'000, 'W') + R"(", "rank": 2147483647, "score": -5,
         "class": -7, "countryCode": "de", "metadata": {"planeIndex": -2, "winCount": "many"}},
        {"playerId": 7, "name": null, "rank": 0, "score": 0, "class": 400, "metadata": [1]})");
    // Each odd entry still gets its row, and markup in a name is shown as plain characters. The
    // country code that is a path yields no flag, while "de" in the second row does.
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(Shows("<size=900><b>Boo"));
    EXPECT_FALSE(page->node->Find("Content")->Child(0)->Find("Flag")->IsActive());
    EXPECT_TRUE(page->node->Find("Content")->Child(1)->Find("Flag")->IsActive());

    // A bare number, a rank of the wrong kind and a text that is not JSON must each end the
    // loading sign, or the page would seem to wait for ever.
    for (const char* nonsense : {"7", R"({"rank": "first"})", "[[[["}) {
        Load(200, nonsense);
        EXPECT_FALSE(page->node->Find("Loading")->IsActive()) << nonsense;
    }
}

TEST_F(RanksTest, AdoptsTheWorldBossScoreOnlyWhileTheWeekRuns) {
    page->type = LeaderboardType::WorldBoss;
    Load(200, R"({"playerId": 7, "rank": 1, "score": 500, "metadata": {"winCount": 2}})");
    EXPECT_EQ(Saved::worldBossScore(), 500);
    // The fixture gave the week 600 seconds, so one more puts the second score after its end and
    // the 500 stays.
    Clock::Advance(601);
    Load(200, R"({"playerId": 7, "rank": 1, "score": 900, "metadata": {"winCount": 3}})");
    EXPECT_EQ(Saved::worldBossScore(), 500);

    Saved::lastLogin.Set(Clock::LocalNow());  // No new day, which would bring a free ticket.
    Saved::ticketWorldBossBonus.Set(3);
    LeaderboardManager::Instance()->LoadRemainSeconsWorldBoss();
    // More time remains than was known before, which marks a new week and takes away the 3 bonus
    // tickets.
    Answer(200, R"({"remainSeconds": 600000})");
    EXPECT_EQ(Saved::ticketWorldBossBonus(), 0) << "a new week has begun";
}

}  // namespace
}  // namespace qm
