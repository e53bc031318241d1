/*
 * Logs game events through the analytics classes and checks what reaches the service log, the
 * stored player counters and the battle report sent over HTTP. Most tests make their calls first
 * and then use the fixture's Heard, which marks the service as ready, runs frames, reads the log
 * and empties it. Events logged before that are held back, so a test can log several and compare
 * them as one ordered list. Tests that need a server's reply set it through the base class.
 */
#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "services/ads_analytics/analytics/battle_reports.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/game_analytics_v2.h"
#include "services/ads_analytics/analytics/player_data_model.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"
#include "services/ads_analytics/scripted_server_test.h"

namespace qm {
namespace {

using namespace testing;

class AnalyticsTest : public ScriptedServerTest {
protected:
    // What the service has heard since the last call.
    std::vector<std::string> Heard(std::string_view service = "analytics") {
        // Events wait until the service is marked as ready, and the frames that follow let the
        // waiting ones go out before the log is read.
        GameAnalytics::SetFirebaseInitialized(true);
        RunFrames();
        const std::vector<std::string> events = LoggedEvents(service);
        // With the file gone, the next call returns only newer events, so a loop or the second
        // half of a test can match its list exactly. The file goes whatever service was asked for.
        DataFiles::Remove(EventLog::kFileName);
        return events;
    }
    static void EndStage(ResultState result) {
        GameAnalyticsV2::LogStageEnd(3, "campaign", result, 0, "", "", true);
    }
};

TEST_F(AnalyticsTest, EventsAreNumberedAndWaitForTheServiceInOrder) {
    GameAnalytics::LogTutorialBegin();
    GameAnalyticsI::LogEventStartScene("MainPlay");
    // Frames alone must not release the events; only readiness does. Their numbers follow the
    // order of the calls, not the moment of sending.
    RunFrames(2);
    EXPECT_THAT(LoggedEvents("analytics"), IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre(R"(tutorial_begin{"event_sequence":1})",
                                     R"(scene_mainplay{"event_sequence":2})"));
}

TEST_F(AnalyticsTest, TheLastEventsLeaveWithoutAnotherFrame) {
    GameAnalytics::SetFirebaseInitialized(true);
    // No frame runs between the pause and the check, so the pause itself has to bring its event
    // into the log. The same holds for quitting and the shutdown below.
    engine->SetPaused(true);
    EXPECT_THAT(LoggedEvents("analytics"), ElementsAre(StartsWith("application_pause")));
    GameAnalyticsI::LogQuitGame();
    engine->Shutdown();
    EXPECT_THAT(LoggedEvents("analytics"), testing::Contains(StartsWith("quit_game")));
}

TEST_F(AnalyticsTest, TheAllowListGovernsOnlyTheStandardEvents) {
    const struct {
        int status;
        const char* body;
        const char* standardEvent;
    } cases[] = {
        {200, R"({"events": ["play_count_start"]})", "play_count_start"},
        {200, R"({"events": []})", "stage_end"},
        {200, "<html>", "stage_end"},
        {500, R"({"events": ["play_count_start"]})", "stage_end"},
    };
    // Two standard events and one other are logged for each row. A readable list that names
    // play_count_start lets that one through and drops stage_end. An empty list, a body that is
    // not JSON and a status of 500 all give stage_end instead. The world boss event passes each
    // time, as the list has no say over it.
    for (const auto& [status, body, standardEvent] : cases) {
        GameAnalyticsV2::GetEventIDFromServer();
        Answer(status, body);
        GameAnalyticsV2::LogPlayCountStart(1, "campaign");
        EndStage(ResultState::lose);
        GameAnalyticsI::LogStartWorldBoss();
        EXPECT_THAT(Heard(), ElementsAre(StartsWith(standardEvent), StartsWith("start_world_boss"))) << body;
    }
}

TEST_F(AnalyticsTest, OnlyWinsMoveTheStageCounters) {
    EndStage(ResultState::lose);
    EXPECT_EQ(PlayerDataModel::StageMax(), 0);
    EndStage(ResultState::win);
    EndStage(ResultState::win);
    EXPECT_EQ(PlayerDataModel::StageMax(), 3);
    // The comma after the number is part of the pattern, so that 1 does not match 10. The loss
    // reports 0 wins, the first win 1 and a first pass, the second win 2 and no first pass.
    const auto counts = [](int wins, const char* first) {
        return AllOf(HasSubstr(fmt::format(R"("win_count":{},)", wins)),
                     HasSubstr(fmt::format(R"("is_first_pass":"{}")", first)));
    };
    EXPECT_THAT(Heard(), ElementsAre(counts(0, "False"), counts(1, "True"), counts(2, "False")));
}

TEST_F(AnalyticsTest, ImpressionsAddUpInWholeCurrencyUnits) {
    // The unit depends on the source: 12 from this one means millionths and becomes 0.000012,
    // while the 0.002 of the next is taken as it is. The stored sum is 0.000012 + 0.002 =
    // 0.002012.
    GameAnalyticsV2::LogAdsImpression({"admob", AdType::banner, "None"}, 12, "ZZ", "USD");
    GameAnalyticsV2::LogAdsImpression({"maxapplovin", AdType::banner, "None"}, 0.002, "ZZ", "USD");
    EXPECT_THAT(Heard(),
                ElementsAre(HasSubstr(R"("m_value":"0.000012")"), HasSubstr(R"("m_value":"0.002")")));
    EXPECT_EQ(Prefs::GetString("ltv_ad"), "0.002012");
    EXPECT_EQ(Prefs::GetInt("ad_banner_count"), 2);
}

TEST_F(AnalyticsTest, StageEventsCarryThePreviousStageAndNameTheDifficulty) {
    GameAnalyticsI::LogStartStage(3, 1, 0, 0);
    GameAnalyticsI::LogSkipStage(3, 1, 0, 0, 2);
    // Seven figures of difficulty and losses are not needed here: difficulty 0 sends both
    // pass_stage_5 and the easy first pass, difficulty 2 only the hard one. The replay with 0
    // losses sends nothing, so six calls still give six events.
    GameAnalyticsI::LogFirstTimePass(5, 0, 1);
    GameAnalyticsI::LogFirstTimePass(5, 2, 0);
    GameAnalyticsI::LogReplayStage(6, 1, 0);
    GameAnalyticsI::LogReplayStage(6, 1, 2);
    EXPECT_THAT(Heard(),
                ElementsAre(HasSubstr(R"("plane_level":1,"previous_stage":0,"previous_difficult":0)"),
                            HasSubstr(R"("previous_stage":3,"previous_difficult":1,"current_wave":2)"),
                            StartsWith("pass_stage_5{"), StartsWith("first_pass_stage_5_easy{"),
                            StartsWith("first_pass_stage_5_hard{"),
                            StartsWith(R"(replay_stage_6_normal{"lose_count":2)")));
}

TEST_F(AnalyticsTest, BalancesAreMirroredIntoUserProperties) {
    PlayerPrefsManager::AddMoney(GameCurrencyType::Diamond, 40);
    EXPECT_THAT(Heard("user_property"), ElementsAre(R"(current_gems{"value":"40"})"));
}

TEST_F(AnalyticsTest, AWinIsRatedAndReportedAndClearsTheTallies) {
    // The source is asked for its figures when a battle is reported, so it has to be set before
    // the win is emitted.
    BattleReports::SetSource({WholeRun(), [](BattleFigures& battle) {
                                  battle = {.healthFraction = 0.5f,
                                            .kills = 2,
                                            .totalEnemies = 3,
                                            .waveHits = {1, 2},
                                            .waveDamage = {10.5f, 20.5f}};
                              }});
    GameData::Current() = {.countHit = 3,
                           .playerATK = 7,
                           .playerHP = 90,
                           .takeDamgeEnemies = 150,
                           .totalHealthEnemies = 200,
                           .curHealthBoss = 50,
                           .maxHealthBoss = 200,
                           .bossAppear = true};
    DataSignals::Instance().levelWon.Emit({.index = 0, .star = 2});

    EXPECT_THAT(Heard(),
                ElementsAre(HasSubstr(R"("count_hit_wave":"1,2,","count_lose_health_wave":"10.5,20.5,")")));
    // Remaining health is 0.5 as 50 percent. The wave damages become whole numbers before they are
    // added, 10 + 20 = 30 and not 31. Damage dealt is 150 of 200 enemy health plus 200 boss
    // health, 37.5 percent. Kills are 2 of 3, cut to 66, and the boss lost 150 of 200, which is
    // 75.
    EXPECT_EQ(
        server->requests.at(0).body,
        R"({"playerId":-1,"stage":1,"pass":true,"remainedHPpercentage":50,"damageTaken":30,"hitTaken":3,)"
        R"("damageDealPercentage":37.5,"enemiesDefeatPercentage":66,"bossDamageTakenPercentage":75,)"
        R"("playerATK":7,"playerHP":90})");
    // The win clears the tallies, which must happen after the report has read them.
    EXPECT_EQ(GameData::Current().countHit, 0);
    EXPECT_EQ(GameData::FirstPassLevel(0), 1);

    PlayerPrefsManager::selectedLevelDifficulty.Set(2);
    DataSignals::Instance().levelWon.Emit({.index = 0, .difficulty = 2, .star = 7});
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"("star":1,)")));
    EXPECT_EQ(server->requests.size(), 1u) << "only easy battles are rated";
}

TEST_F(AnalyticsTest, OnlyAGoodRatingChangesTheClassAndAnEmptyBattleSendsZeros) {
    const struct {
        int status;
        const char* body;
        int userClass;
    } cases[] = {{500, R"({"rating": 2})", -1},
                 {200, "{}", -1},
                 {200, R"({"rating": "high"})", -1},
                 {200, R"({"rating": 2})", 2}};
    // The class outlives a row, so the one good rating comes last; before it, each row must leave
    // the -1 in place.
    for (const auto& [status, body, userClass] : cases) {
        BattleReports::Report(0, false, 0, 1);
        Answer(status, body);
        EXPECT_EQ(GameData::UserClass(), userClass) << body;
    }
    // No source is set in this test, so the totals are zero, and the percentages must come out as
    // 0 rather than as a division by zero.
    EXPECT_THAT(server->requests.at(0).body,
                HasSubstr(R"("damageDealPercentage":0.0,"enemiesDefeatPercentage":0,)"));
}

TEST_F(AnalyticsTest, RetentionCountsDaysOfPlayAndLeavesTheGamesFirstRunMark) {
    PlayerPrefsManager::firstRun.Set(12345);
    const struct {
        double hoursLater;
        std::array<int, 4> sessionDayEngagedAndToday;
    } starts[] = {
        {0, {0, 0, 1, 1}}, {20, {1, 0, 1, 2}}, {25, {2, 1, 2, 1}}, {1, {3, 1, 2, 2}}, {96, {4, 5, 3, 1}}};
    using namespace SDKLogsPrefs;
    // The hours are steps from the start before, not totals. The starts fall at 0, 20, 45, 46 and
    // 142 hours, which gives 0, 0, 1, 1 and 5 days from the install. The days of play rise only to
    // 3, since the days skipped do not count, and the count of today's starts begins again at 1 on
    // a new day.
    for (const auto& [hours, expected] : starts) {
        Clock::Advance(hours * 3600);
        PlayerDataModel::CheckRetention();
        EXPECT_EQ((std::array{SessionID(), DayFromInstall(), EngageDay(), EngageTimePerDay()}), expected);
    }
    EXPECT_EQ(PlayerPrefsManager::firstRun(), 12345);
    EXPECT_THAT(Heard("attribution"),
                ElementsAre("af_complete_registration{}", R"(af_login{"session_id":"1"})", _, _, _));
}

}  // namespace
}  // namespace qm
