/*
 * Checks when a new local day is announced, what it resets and how it copes with a clock that
 * jumps. The fixture starts a minute before local midnight. Pass moves the clock and then runs
 * frames, so that NetworkSync notices the jump and raises OnNewDay, which newDays counts. Time
 * carries over from one Pass to the next, so expectations depend on the passes before them.
 */
#include "services/backend/network_sync.h"

#include "core/events/event_dispatcher.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

// Nine hours ahead of UTC, a minute before Monday's midnight.
class DayChangeTest : public PlatformTest {
protected:
    DayChangeTest() {
        UseTimeZone("EAST-9", Clock::Parse("2026-03-02 23:59:00"));

        DataManager::Instance().dailyGifts.resize(7);
        DataManager::Instance().maxFreeTicketWorldBossOneWeek = 3;
        sync = NetworkSync::Instance();
        // An empty store has its first day at once. These frames let it come before the listener
        // is connected, or newDays would start at 1.
        RunFrames();
        RegisterListener(EventID::OnNewDay, WholeRun(), [this] { ++newDays; });
    }
    void Pass(double seconds) {
        Clock::Advance(seconds);
        RunFor(2.1);
    }

    Ref<NetworkSync> sync;
    int newDays = 0;
};

TEST_F(DayChangeTest, ComesAtLocalMidnightAndWaitsForTheBattlesEnd) {
    Pass(50);
    EXPECT_EQ(newDays, 0);

    sync->isPlaying = true;
    Pass(20);
    EXPECT_EQ(newDays, 0);
    sync->isPlaying = false;
    Pass(0);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(GetIntValue("LoginOn_firstRule"), 3) << "Tuesday here, still Monday in UTC";

    Pass(10 * kSecondsPerHour);
    EXPECT_EQ(newDays, 1) << "midnight in UTC is no new day";
}

// The notes place the resets: the gift flag is cleared before the quests fall due, the kill count
// only after the day's listeners have run. The listener that fails must not stop the steps after
// it.
TEST_F(DayChangeTest, ResetsInOrderWhateverAListenerDoes) {
    gachaDailyGift.Set(true);
    SetIntValue("DailyKilledEnemy", 40);
    SetIntValue("DailyWinPvP", 2);
    SetBoolValue("check_bool_GeneralPack", true);
    SetNumberSuggestInDay("starter_first_wins", 2);
    std::vector<std::string> steps;
    const auto note = [&](const char* step) {
        steps.push_back(fmt::format("{} {} {}", step, gachaDailyGift(), GetIntValue("DailyKilledEnemy")));
    };
    NetworkSync::NewQuestsDue().Connect(WholeRun(), [&] { note("quests"); });
    RegisterListener(EventID::OnNewDay, WholeRun(), [&] { note("day"), Fail("a broken screen"); });
    RegisterListener(EventID::OnPlayerDailyRewardArchieved, WholeRun(), [&] { note("gift"); });

    Pass(kSecondsPerMinute);
    ExpectError("a broken screen");
    EXPECT_THAT(steps, testing::ElementsAre("quests false 40", "day false 40", "gift false 0"));
    EXPECT_EQ(GetIntValue("DailyWinPvP"), 2);
    EXPECT_FALSE(GetBoolValue("check_bool_GeneralPack"));
    EXPECT_EQ(GetNumberSuggestInDay("starter_first_wins"), 0) << "an offer's daily cap is for the day";
}

TEST_F(DayChangeTest, TheCalendarFollowsClaimsAndFreeTicketsStopAtTheWeeksShare) {
    // With seven daily gifts, claiming day 7 wraps to day 1 and clears the claims. Three days in
    // one Pass bring one ticket: 2, 3, then still 3 at the week's share. After the weekly reset
    // the total reaches 4, so the share limits tickets given, not held.
    const struct {
        int claimed, day, claimedAfter, tickets;
    } days[] = {{2, 3, 2, 2}, {6, 7, 6, 3}, {7, 1, 0, 3}};
    for (const auto& expected : days) {
        receivedLoginReward.Set(expected.claimed);
        Pass(3 * kSecondsPerDay);
        EXPECT_EQ(loginDay(), expected.day);
        EXPECT_EQ(receivedLoginReward(), expected.claimedAfter);
        EXPECT_EQ(ticketWorldBoss(), expected.tickets);
    }
    sync->ResetWorldBossEachWeek();
    Pass(kSecondsPerDay);
    EXPECT_EQ(ticketWorldBoss(), 4);
}

TEST_F(DayChangeTest, AWipedStoreGetsItsFirstDayAtOnce) {
    Prefs::DeleteAll();
    RunFrames();
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(ticketWorldBoss(), 1);
}

// A clock that once ran a year ahead, or a copy from one, must not hold the days back until then.
TEST_F(DayChangeTest, ComesAfterALastLoginThatRanAhead) {
    for (const double ahead : {365.0 * kSecondsPerDay, 1e35}) {
        // lastLogin is in milliseconds, so 1e35 seconds becomes 1e38, far past any 64-bit integer.
        // The first Pass crosses midnight in the first round, yet brings no day.
        lastLogin.Set(Clock::LocalNow() + ahead * kMillisPerSecond);
        Pass(kSecondsPerHour);
        EXPECT_EQ(newDays, 0) << "the login counts as now";
        Pass(kSecondsPerDay);
        EXPECT_EQ(newDays, 1);
        newDays = 0;
    }
}

// A day already had does not come again when the clock goes back and forth, by up to the limit.
TEST_F(DayChangeTest, ADayAlreadyHadIsNotNewAgainAfterTheClockWentBack) {
    Pass(2 * kSecondsPerMinute);
    ASSERT_EQ(newDays, 1);
    receivedLoginReward.Set(loginDay());
    // Each round ends six hours later than it began: 00:01 on Tuesday becomes 18:01 after three,
    // still the same day. The last 18 hours then reach Wednesday.
    for (const double back :
         {double{kSecondsPerDay}, 366.0 * kSecondsPerDay, GameClock::kSetBackLimit - kSecondsPerHour}) {
        Pass(-back);
        EXPECT_EQ(newDays, 1) << back;
        Pass(back + 6 * kSecondsPerHour);
        EXPECT_EQ(newDays, 1) << back;
        EXPECT_EQ(loginDay(), receivedLoginReward()) << "no gift waits, " << back;
    }
    Pass(18 * kSecondsPerHour);
    EXPECT_EQ(newDays, 2);
}

// A clock further back than the limit is counted from, and its own days come.
TEST_F(DayChangeTest, AClockBeyondTheLimitBringsItsDays) {
    Pass(2 * kSecondsPerMinute);
    Pass(-GameClock::kSetBackLimit - kSecondsPerDay);
    EXPECT_EQ(newDays, 1) << "the login counts as now";
    Pass(kSecondsPerDay);
    EXPECT_EQ(newDays, 2);
}

TEST_F(DayChangeTest, TimePlayedReachesOnlineGiftsEvenAtTimeScaleZero) {
    // The thresholds are milliseconds of play: 5.5 seconds pass 2000 and 4000 but not 60'000,
    // hence 2. The later Pass crosses midnight, which starts the count again.
    DataManager::Instance().onlineGifts = {{2000, {}}, {4000, {}}, {60'000, {}}};
    Time::SetScale(0);
    RunFor(5.5);
    EXPECT_EQ(maxOnlineReward(), 2);
    EXPECT_NEAR(sync->onlineTime(), 5500, 50);

    Pass(kSecondsPerMinute);
    EXPECT_LE(sync->onlineTime(), 2100);
    EXPECT_EQ(maxOnlineReward(), 0);
}

}  // namespace
}  // namespace qm
