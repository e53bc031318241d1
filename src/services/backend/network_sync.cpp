/*
 * Two endless routines share the stored preferences. One compares the local date with the last
 * login and, on a new day, clears the daily values and moves the login calendar on; the other adds
 * up the time played and notes which online gifts it has earned. The daily reset also restarts the
 * count of time, through countedUntil. Events go out through Announce or a guarded signal, so a
 * failing listener does not break off the work around it.
 */
#include "services/backend/network_sync.h"

#include "core/events/event_dispatcher.h"
#include "core/util/time_stamp.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/offers/condition_data.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "platform/prefs.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr double kDateCheckSeconds = 2;
constexpr double kGiftCheckSeconds = 1;
constexpr int kQuestStageSpan = 10;  // The day's quest is on one of this many latest levels.
constexpr int kLastLevelWithoutEndless = 9;

struct DaySignals {
    Signal<> newQuestsDue;
};

// A listener that fails must neither leave the day half reset nor stop the watch.
void Announce(EventID event) {
    Guard("an event of the day", [event] { PostEvent(event); });
}

// The condition data may be absent; then only its own daily counters are left as they are.
void ResetGiftsAndPrompts() {
    PlayerPrefsManager::onlineTime.Set(0);
    maxOnlineReward.Set(0);
    receivedOnlineReward.Set({});
    rateViewDaily.Set(0);
    gachaDailyGift.Set(false);
    receivedWinGift.Set(0);
    dailyBuyGold.Set(false);
    dailyBuyDiamond.Set(false);
    dailyBuyEnergy.Set(false);
    dailyInviteFriends.Set({});
    dailyInappPackIndex.Set(0);
    if (const Ref<ConditionData> offers = DataManager::Instance().conditionGameData)
        offers->ResetShowsToday();
}

void ResetDailyQuest() {
    for (const DailyQuestCounter counter : EnumValues<DailyQuestCounter>()) {
        // The two PvP counters keep their values through the daily reset; every other counter goes
        // back to 0.
        const bool isPvP =
            counter == DailyQuestCounter::DailyPlayPvP || counter == DailyQuestCounter::DailyWinPvP;
        if (!isPvP) SetIntValue(ToString(counter), 0);
    }
    // For a highest level of 25 the bounds are 15 and 25; for level 4 the lower one is held at 0
    // instead of -6.
    dailyQuestStageRandom.Set(Random::Int(std::max(0, playerMaxLevel() - kQuestStageSpan), playerMaxLevel()));
}

void ResetEndless() {
    endlessHighestPhase.Set(1);
    endlessHighestWave.Set(0);
    endlessHighestPoint.Set(0);
    endlessDone.Set(0);
    endlessDoneFirst.Set(false);
    endlessScore.Set(0);
    endlessScoreHighestWave.Set(0);
    endlessRewardedItem.Set(0);
}

// Grants one free ticket a day up to the weekly limit. With a limit of 3, the first three resets
// each add a ticket and the fourth adds none, until ResetWorldBossEachWeek clears the bonus count.
void ResetWorldBoss() {
    if (ticketWorldBossBonus() < DataManager::Instance().maxFreeTicketWorldBossOneWeek) {
        ticketWorldBoss.Add(1);
        ticketWorldBossBonus.Add(1);
    }
    worldBossSkill.Set({0, 0, 0});
    updateTimeWorldBoss.Set(false);
    checkNoticeReward.Set(false);
}

void ResetPack30DailyReward() {
    // The stored keys are built from the pack's text form, so a change to that text would leave
    // the old flags behind.
    for (const IAPPackName pack :
         {IAPPackName::AirBornePack, IAPPackName::GeneralPack, IAPPackName::MarshalPack}) {
        SetBoolValue(Constants::checkBool + ToString(pack), false);
    }
}

void RestartLoginCalendar() {
    loginDay.Set(1);
    receivedLoginReward.Set(0);
}

// Days away are not skipped: the calendar goes on from the last gift claimed.
void AdvanceLoginCalendar() {
    // With 7 gifts and 3 claimed, the day becomes 4 however long the player was away. With all 7
    // claimed it would be 8, past the end, so the calendar restarts at day 1 with nothing claimed.
    loginDay.Set(SaturatingAdd(receivedLoginReward(), 1));
    if (loginDay() > Count(DataManager::Instance().dailyGifts)) RestartLoginCalendar();
}

}  // namespace

QM_REGISTER(NetworkSync);

// The signal lives in the run's state, so a listener can connect without calling Instance, whose
// first use starts the watch.
Signal<>& NetworkSync::NewQuestsDue() {
    return RunState<DaySignals>().newQuestsDue;
}

void NetworkSync::OnStart() {
    Run(WatchTheDate());
    Run(WatchTheOnlineGifts());
}

// The gift watch stores the time about once a second; this last call keeps the part of a second
// since then.
void NetworkSync::OnDestroy() {
    Singleton::OnDestroy();
    StoreOnlineTime();
}

Routine NetworkSync::WatchTheDate() {
    for (;;) {
        // During a battle the check is skipped and tried again on the next round, so the reset
        // comes soon after the battle ends.
        if (!isPlaying) Guard("the daily reset", [this] { CheckNewDay(); });
        // A store that has been wiped or restored should not wait for its day to be set up.
        const double due = Time::RealNow() + kDateCheckSeconds;
        // Taken after the check, so a change of generation made by the check itself does not cut
        // the wait short.
        const int generation = Prefs::Generation();
        co_await Until([&] { return Time::RealNow() >= due || Prefs::Generation() != generation; });
    }
}

void NetworkSync::CheckNewDay() {
    const double now = GameClock::LocalNow();
    // A first login sets up day 1 and does not post the event for a newly earned daily gift. A
    // clock turned back gives a difference below 1 and changes nothing.
    if (lastLogin() == TimeKey::kNever) {
        lastLogin.Set(now);
        RestartLoginCalendar();
        ResetEachDay();
    } else if (DeltaDay(now, lastLogin()) >= 1) {
        // Stored before the reset: if a later step throws, the next check does not repeat the
        // reset two seconds later.
        lastLogin.Set(now);
        ResetEachDay();
        AdvanceLoginCalendar();
        Announce(EventID::OnPlayerDailyRewardArchieved);
    }
}

void NetworkSync::ResetEachDay() {
    // Moved together with the stored total, so seconds played before the reset are not counted
    // towards the new day.
    countedUntil = Time::RealNow();
    ResetGiftsAndPrompts();
    Announce(EventID::OnPlayerOnlineRewardReceived);
    Announce(EventID::OnPlayerDailyRewardReceived);
    NewQuestsDue().EmitGuarded("drawing the day's quests");
    Announce(EventID::OnNewDay);

    dailyWatchAd.Set(0);
    energyRechargeCount.Set(0);
    SetIntValue(FirstRuleKey(SpecialPackCounter::LoginOn), ToDayOfWeek(GameClock::LocalNow()));
    ResetDailyQuest();
    // Set after the events above, so in the first reset of a run their listeners still see
    // isResetToday() as false.
    hasReset = true;
    videoAdsDailyReward.Set(0);
    sockVideosToday.Set(0);
    freeRespawnPremium.Set(0);
    ResetEndless();
    ResetWorldBoss();
    starRankDailyGift.Set(true);
    for (const ShopVideoType row : EnumValues<ShopVideoType>()) SetTimesWatchVideoShop(row, 0);
    ResetPack30DailyReward();
    gachaRowOpenVideo.Set(1);
    notifyUpgradePlane.Set(false);
    bossEventShowInDay.Set(0);
    notifyEndless.Set(playerMaxLevel() > kLastLevelWithoutEndless);
    notifyWorldBoss.Set(true);
    checkFirstShowDailyGift.Set(!isTutorial());
}

// Clears the count of free tickets given, which lets the daily reset grant them again; tickets the
// player still holds are not touched.
void NetworkSync::ResetWorldBossEachWeek() {
    ticketWorldBossBonus.Set(0);
    worldBossScore.Set(0);
    WorldBossWinCount.Set(0);
}

// No frames run while the application is paused, so only time in front of the game counts.
double NetworkSync::onlineTime() const {
    // The stored total plus the span not yet stored: 60000 ms stored and 1.5 seconds since
    // countedUntil give 61500.
    return PlayerPrefsManager::onlineTime() + std::round((Time::RealNow() - countedUntil) * kMillisPerSecond);
}

void NetworkSync::StoreOnlineTime() {
    // The sum must be stored before countedUntil moves, or the open span would shrink to nothing
    // and be lost. The qualified name is the stored preference, the plain one this class's method.
    PlayerPrefsManager::onlineTime.Set(onlineTime());
    countedUntil = Time::RealNow();
}

Routine NetworkSync::WatchTheOnlineGifts() {
    for (;;) {
        co_await RealSeconds(kGiftCheckSeconds);
        StoreOnlineTime();
        const std::vector<OnlineGift>& ladder = DataManager::Instance().onlineGifts;
        // Counts the gifts from the start of the ladder up to the first one not yet earned, so the
        // ladder has to be in rising order of time. With steps at 60000 and 300000 ms, 70000 ms
        // played gives 1.
        int reached = 0;
        while (reached < Count(ladder) && ladder[reached].milisec <= onlineTime()) ++reached;
        // The stored maximum makes each step count once a day. Passing two steps between checks
        // posts a single event.
        if (reached > maxOnlineReward()) {
            maxOnlineReward.Set(reached);
            Announce(EventID::OnPlayerOnlineRewardArchieved);
        }
    }
}

}  // namespace qm
