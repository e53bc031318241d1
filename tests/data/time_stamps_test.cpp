#include <cmath>
#include <string>

#include "core/util/time_stamp.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "services/backend/sdk_player_prefs.h"
#include "shell/menu/top_panel.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kMillisPerDay = double{kSecondsPerDay} * kMillisPerSecond;
constexpr double kYear = 365 * kMillisPerDay;

class TimeStampTest : public PlatformTest {
protected:
    static double Now() { return Clock::LocalNow(); }

    // What a cloud copy, a damaged file or a hand may leave under a key.
    static void Store(std::string_view key, const std::string& text) {
        if (text == "<int>") return Prefs::SetInt(key, 5);
        Prefs::SetString(key, text);
    }
};

// Each stamp reads as the nearest value that play could have written, and the store is put right with it.
TEST_F(TimeStampTest, HostileStampsReadAsWhatPlayCouldHaveWritten) {
    const double now = Now();
    const double kNow = -2;  // Stands for the clock's reading in the table.
    const struct {
        std::string stored;
        double sinceUntilNow;    // What a stamp of the moment something happened reads as.
        double sincePaidPeriod;  // What a stamp that starts a paid period reads as.
    } kCases[] = {
        {"NaN", kNow, TimeKey::kNever},
        {"nan", kNow, TimeKey::kNever},
        {"seven", kNow, TimeKey::kNever},
        {"", kNow, TimeKey::kNever},
        {"<int>", kNow, TimeKey::kNever},
        {std::string(200 * 1024, '7'), kNow, TimeKey::kNever},
        {"inf", kNow, TimeKey::kNever},
        {"-inf", kNow, TimeKey::kNever},
        {"1e38", kNow, kNow},
        {std::to_string(now + 10 * kYear), kNow, kNow},
        {"-1e38", kEarliestStamp, kEarliestStamp},
        {"0", 0, 0},
        {"-5", -5, -5},
        {"-1", TimeKey::kNever, TimeKey::kNever},
        {std::to_string(now - kMillisPerDay), now - kMillisPerDay, now - kMillisPerDay},
        // Two honest clocks may differ by a little.
        {std::to_string(now + 30'000), now + 30'000, now + 30'000},
    };
    for (const auto& item : kCases) {
        const std::string shown = item.stored.substr(0, 20);
        for (const auto& [key, expected] : {std::pair{lastLogin, item.sinceUntilNow},
                                            std::pair{lastBuyPremiumTime, item.sincePaidPeriod}}) {
            Store(key.name(), item.stored);
            const double wanted = expected == kNow ? now : expected;
            EXPECT_EQ(key(), wanted) << key.name() << " at " << shown;
            EXPECT_EQ(key(), wanted) << key.name() << " read again at " << shown;
            EXPECT_LE(Prefs::GetString(key.name()).size(), 20u) << shown;
        }
    }
    lastLogin.Delete();
    EXPECT_EQ(lastLogin(), TimeKey::kNever);
}

// The week's end is on the universal clock and may lie a week ahead, but no further.
TEST_F(TimeStampTest, AnEndLiesNoFurtherAheadThanItsPeriod) {
    const double week = 7 * kMillisPerDay;
    timeEndWorldBoss.Set(Clock::UtcNow() + week);
    EXPECT_EQ(timeEndWorldBoss(), Clock::UtcNow() + week);
    for (const char* far : {"1e38", "1e15"}) {
        Prefs::SetString(timeEndWorldBoss.name(), far);
        EXPECT_EQ(timeEndWorldBoss(), Clock::UtcNow() + 8 * kMillisPerDay) << far;
    }
    Prefs::SetString(timeEndWorldBoss.name(), "NaN");
    EXPECT_EQ(timeEndWorldBoss(), TimeKey::kNever);
}

// A refill that waits on a stamp from the future waits one period from now, and then refills.
TEST_F(TimeStampTest, ARefillNeverWaitsLongerThanItsPeriod) {
    for (const char* stored : {"1e38", "NaN", "inf"}) {
        Prefs::SetString(lastEnergyTime.name(), stored);
        EXPECT_EQ(lastEnergyTime.SecondsSince(), 0) << stored;
        Clock::Advance(90);
        EXPECT_EQ(lastEnergyTime.SecondsSince(), 90) << stored;
    }
    lastEnergyTime.Set(Clock::LocalNow() + 30'000);
    EXPECT_EQ(lastEnergyTime.SecondsSince(), 0) << "within a clock's error of now";
}

// The game's time holds at the latest reading that it has seen while the clock lies behind it, up to a limit
// beyond which the clock is taken for one that was wrong before and is right now.
TEST_F(TimeStampTest, TheGameTimeHoldsAtTheLatestReadingWithinTheLimit) {
    const double seen = Now();
    const double limit = GameClock::kSetBackLimit * kMillisPerSecond;
    const struct {
        double clock, latestSeen, expected;
        const char* what;
    } kCases[] = {
        {seen, -DoubleKey::kExact, seen, "nothing seen yet"},
        {seen + 5'000, seen, seen + 5'000, "the clock runs on"},
        {seen - kMillisPerDay, seen, seen, "a day back"},
        {seen - kYear - kMillisPerDay, seen, seen, "a leap year back"},
        {seen - limit, seen, seen, "at the limit"},
        {seen - limit - 1, seen, seen - limit - 1, "beyond the limit"},
        {kEarliestStamp, kLatestStamp, kEarliestStamp, "from the end of the calendar to its start"},
    };
    for (const auto& item : kCases)
        EXPECT_EQ(GameClock::Reading(item.clock, item.latestSeen), item.expected) << item.what;
}

// A clock turned back neither fills a refill nor lets its stamp put the refill's wait back, however far the
// clock went; and a stamp written meanwhile is counted from the time that the game has already had.
TEST_F(TimeStampTest, AClockTurnedBackFillsNoRefill) {
    for (const double back : {double{kSecondsPerDay}, kYear / kMillisPerSecond, GameClock::kSetBackLimit}) {
        lastEnergyTime.SetToNow();
        const std::string stamp = Prefs::GetString(lastEnergyTime.name());
        Clock::Advance(600);
        ASSERT_EQ(lastEnergyTime.SecondsSince(), 600);
        Clock::Advance(-back);
        EXPECT_EQ(lastEnergyTime.SecondsSince(), 600) << back;
        EXPECT_EQ(Prefs::GetString(lastEnergyTime.name()), stamp) << "the game's own stamp stays, " << back;
        Clock::Advance(back / 2);
        EXPECT_EQ(lastEnergyTime.SecondsSince(), 600) << back;
        lastGachaRefreshTime.SetToNow();
        Clock::Advance(back / 2 + 60);
        EXPECT_EQ(lastEnergyTime.SecondsSince(), 660) << "back at the time already had, " << back;
        EXPECT_EQ(lastGachaRefreshTime.SecondsSince(), 60) << back;
    }
}

// A clock further back than the limit is counted from: what the game stamped before waits no longer.
TEST_F(TimeStampTest, AClockBeyondTheLimitIsCountedFrom) {
    lastEnergyTime.SetToNow();
    lastLogin.SetToNow();
    Clock::Advance(-GameClock::kSetBackLimit - kSecondsPerDay);
    EXPECT_EQ(lastEnergyTime.SecondsSince(), 0);
    EXPECT_EQ(lastLogin(), Now()) << "the day starts again from the clock";
    Clock::Advance(90);
    EXPECT_EQ(lastEnergyTime.SecondsSince(), 90);
}

// Local stamps are held at the latest local reading: a start nine hours west takes the local clock back by as
// much, which pays no more than a clock turned back does.
TEST_F(TimeStampTest, ATimeZoneMovedWestFillsNoRefill) {
    UseDataFolder();
    UseTimeZone("EAST-9");
    lastEnergyTime.SetToNow();
    Clock::Advance(600);
    ASSERT_EQ(lastEnergyTime.SecondsSince(), 600);
    UseTimeZone("UTC0", Now() - 9 * 3'600'000);
    EXPECT_EQ(lastEnergyTime.SecondsSince(), 600);
    Clock::Advance(9 * kSecondsPerHour + 60);
    EXPECT_EQ(lastEnergyTime.SecondsSince(), 660);
}

TEST_F(TimeStampTest, AStampAloneBuysNoMonthlyPack) {
    for (const char* stored : {"1e38", "-1e38", "0", "NaN"}) {
        for (const IAPPackName pack :
             {IAPPackName::AirBornePack, IAPPackName::GeneralPack, IAPPackName::MarshalPack}) {
            Prefs::SetString(videoTime[ToString(pack)].name(), stored);
            EXPECT_EQ(GetTimeBuyPack(pack), TimeKey::kNever) << ToString(pack) << " at " << stored;
            EXPECT_EQ(GetTimesCountTakeReward(pack), -1) << ToString(pack) << " at " << stored;
        }
        Prefs::SetString(lastTimeUnlimitedEnergy.name(), stored);
        EXPECT_FALSE(HasUnlimitedEnergy()) << stored;
    }

    // One that was bought keeps paying whatever becomes of its stamp, until its thirty days are taken.
    SetTimeBuyPack30(IAPPackName::GeneralPack);
    EXPECT_TRUE(HasUnlimitedEnergy());
    Prefs::SetString(videoTime["GeneralPack"].name(), "1e38");
    EXPECT_EQ(GetTimeBuyPack(IAPPackName::GeneralPack), Now());
    EXPECT_EQ(GetTimesCountTakeReward(IAPPackName::GeneralPack), 1);
}

TEST_F(TimeStampTest, OnlineTimeIsNoMoreThanTheDayHasHad) {
    EXPECT_EQ(onlineTime(), 0) << "no day has begun";
    lastLogin.Set(Now() - 3'600'000);
    for (const char* stored : {"1e38", "3.6e9"}) {
        Prefs::SetString("player_online_time", stored);
        EXPECT_EQ(onlineTime(), 3'600'000) << stored;
    }
    for (const char* stored : {"-1e38", "NaN", "inf"}) {
        Prefs::SetString("player_online_time", stored);
        EXPECT_EQ(onlineTime(), 0) << stored;
    }
    onlineTime.Set(1000);
    EXPECT_EQ(onlineTime(), 1000);
}

TEST_F(TimeStampTest, ScoresAreFiniteAndNotNegative) {
    const std::pair<const char*, double> kCases[] = {
        {"NaN", 0}, {"inf", 0}, {"-1e38", 0}, {"1e38", DoubleKey::kExact}, {"seven", 0}, {"2500.5", 2500.5}};
    for (const auto& [stored, expected] : kCases) {
        for (const DoubleKey& score : {endlessScore, worldBossScore}) {
            Prefs::SetString(score.name(), stored);
            EXPECT_EQ(score(), expected) << score.name() << " at " << stored;
        }
    }
}

TEST_F(TimeStampTest, AnOfferShownInTheFutureWasShownNow) {
    Prefs::SetString("time_suggest_package_starter", "31 December 9999 11:59:59 PM");
    EXPECT_EQ(GetTimeSuggestPackageStamp("starter"), Clock::DeviceLocalNow());
    for (const std::string& stored : {std::string("NaN"), std::string(200 * 1024, '9'), std::string()}) {
        Prefs::SetString("time_suggest_package_starter", stored);
        EXPECT_EQ(GetTimeSuggestPackageStamp("starter"), std::nullopt) << stored.substr(0, 10);
    }
}

// A local date is stored as its universal instant with the local kind on top, and read back with the offset
// of the day it is read on; the plain ticks that earlier versions wrote still read as the same wall clock.
class PackedDateTest : public TimeStampTest {
protected:
    PackedDateTest() { UseTimeZone("EAST-9"); }
};

TEST_F(PackedDateTest, StoresTheUniversalInstantWithTheLocalKind) {
    ASSERT_EQ(Clock::UtcOffset(), 9 * 3'600'000);
    const double noon = Now();
    const DateTimeKey saved("profiled_last_save_time");
    saved.Set(noon);
    const std::int64_t packed = std::stoll(Prefs::GetString(saved.name()));
    EXPECT_LT(packed, 0);
    EXPECT_EQ(static_cast<std::uint64_t>(packed) >> 62, 2u);
    const std::int64_t universalTicks = (packed & ((std::int64_t{1} << 62) - 1));
    EXPECT_EQ(static_cast<double>(universalTicks / 10'000) + DateTimeKey::kEarliest, Clock::UtcNow());
    EXPECT_EQ(saved(), noon);

    const std::int64_t plainTicks = std::llround(noon - DateTimeKey::kEarliest) * 10'000;
    Prefs::SetString(saved.name(), std::to_string(plainTicks));
    EXPECT_EQ(saved(), noon) << "an earlier version's wall clock";
    Prefs::SetString(saved.name(), std::to_string((plainTicks - 9 * 3'600'000 * std::int64_t{10'000}) |
                                                  (std::int64_t{1} << 62)));
    EXPECT_EQ(saved(), noon) << "the same instant, stored as universal time";
}

TEST_F(PackedDateTest, WhatDoesNotReadOrLiesAheadIsTheCallersDefault) {
    const double fallback = 1234;
    const std::string kCases[] = {
        "",
        "NaN",
        "seven",
        std::string(200 * 1024, '9'),
        "9223372036854775807",
        "1e38",
        "-1.5",
        std::to_string(std::llround(Now() - DateTimeKey::kEarliest + kYear) * 10'000)};
    for (const std::string& stored : kCases) {
        Prefs::SetString("rewarded_last_shown", stored);
        EXPECT_EQ(SDKPlayerPrefs::GetDateTime("rewarded_last_shown", fallback), fallback)
            << stored.substr(0, 20);
    }
    Prefs::SetString("rewarded_last_shown", "-9223372036854775808");
    EXPECT_EQ(SDKPlayerPrefs::GetDateTime("rewarded_last_shown", fallback),
              DateTimeKey::kEarliest + Clock::UtcOffset());
}

TEST_F(TimeStampTest, ArraysKeepEveryPieceButTheLast) {
    const std::pair<const char*, std::vector<int>> kInts[] = {
        {"3|5|7|", {3, 5, 7}}, {"3|5|7", {3, 5}}, {"4|", {4}}, {"4", {}}, {"", {}}};
    for (const auto& [stored, expected] : kInts) {
        Prefs::SetString("ints", stored);
        EXPECT_EQ(SDKPlayerPrefs::GetIntArray("ints"), expected) << stored;
    }
    Prefs::SetString("flags", "True|False");
    EXPECT_THAT(SDKPlayerPrefs::GetBoolArray("flags"), ElementsAre(true));
    EXPECT_THAT(SDKPlayerPrefs::GetIntArray("missing"), IsEmpty());
}

}  // namespace
}  // namespace qm
