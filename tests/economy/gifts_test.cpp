/*
 * Checks the rules by which the game hands out login, online and gift code rewards and prices
 * energy refills. The rule tests mostly replace a table in DataManager, set the saved progress,
 * call the rule and read the balances back through Saved. Gift codes are tried at three depths: a
 * reply handed straight to GiftCodeRewards, a run through the menus, and the gift code screen
 * alone with each answer scripted by the test. In the scripted tests balances carry over from one
 * answer to the next, so the order of the answers matters.
 */
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

#include "core/popups/ui_controller.h"
#include "core/util/time_stamp.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/gifts/login_calendar.h"
#include "economy/gifts/energy_prices.h"
#include "economy/gifts/gift_code_controller.h"
#include "economy/gifts/gift_code_rewards.h"
#include "economy/gifts/online_ladder.h"
#include "engine/base/json.h"
#include "engine/text/localization.h"
#include "services/ads_analytics/scripted_server_test.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "support/event_log_reader.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum GameCurrencyType;

class GiftsTest : public GameTest {};

// ---- The login calendar

TEST_F(GiftsTest, OnlyTheDueDayPaysAndOnlyOnce) {
    // The amounts differ so that the balance tells which day has paid: 200 can only be the second
    // day, once.
    DataManager::Instance().dailyGifts = {MoneyGift::Make(Gold, 100), MoneyGift::Make(Gold, 200),
                                          MoneyGift::Make(Gold, 400)};
    // loginDay counts from one while Claim takes an index from zero. On day 2 with one reward
    // received, index 1 is the one that is due.
    Saved::loginDay.Set(2);
    Saved::receivedLoginReward.Set(1);

    EXPECT_FALSE(LoginCalendar::Claim(0)) << "taken yesterday";
    EXPECT_FALSE(LoginCalendar::Claim(2)) << "still to come";
    EXPECT_TRUE(LoginCalendar::Claim(1));
    EXPECT_FALSE(LoginCalendar::Claim(1)) << "the popup's button repeats the claim";
    EXPECT_EQ(Saved::gold(), 200);
    EXPECT_EQ(Saved::receivedLoginReward(), 2);
    EXPECT_FALSE(Saved::isDailyGiftNotify());

    // A calendar that has shrunk since the day was set pays nothing beyond its end.
    Saved::loginDay.Set(4);
    Saved::receivedLoginReward.Set(3);
    // By the counters index 3 is due, but the table ends at index 2, so the claim has to be
    // checked against the table as well.
    EXPECT_FALSE(LoginCalendar::Claim(3));
}

TEST_F(GiftsTest, AClaimPlansThreeRemindersAndOnlyTheFirstHasAText) {
    DataManager::Instance().dailyGifts = {MoneyGift::Make(Gold, 100)};
    ASSERT_TRUE(LoginCalendar::Claim(0));

    std::map<int, std::string> texts;  // Of each planned reminder, by its id.
    for (const std::string& event : LoggedEvents("notifications")) {
        if (!event.starts_with("schedule")) continue;
        // A planned reminder is logged as the word "schedule" followed by its JSON, so the word is
        // cut off before parsing.
        const Json planned = TryParseJson(std::string_view(event).substr(std::strlen("schedule"))).value();
        texts[planned.at("id").get<int>()] = planned.at("text").get<std::string>();
    }
    EXPECT_EQ(texts, (std::map<int, std::string>{{1, Localize("noti_daily_gift")}, {2, ""}, {3, ""}}));
    // If the localized text were empty, the comparison above would still hold, since both sides
    // would be empty.
    EXPECT_FALSE(texts.at(1).empty());
}

TEST(LoginCalendarRules, RemindersAimAtHalfPastTenOfTheNextDay) {
    // From 23:00 to 10:30 the next day is 11.5 hours, and from 9:00 it is 25.5. A claim at exactly
    // 10:30 waits the full 24 hours, here across the end of a month.
    const struct {
        DateTime claimed;
        double firstInHours;
    } cases[] = {{{2026, 3, 2, 23, 0}, 11.5}, {{2026, 3, 2, 9, 0}, 25.5}, {{2026, 3, 31, 10, 30}, 24}};
    for (const auto& [claimed, firstInHours] : cases) {
        const std::array<double, 3> delays = LoginCalendar::ReminderDelays(ToJavaTimeStamp(claimed));
        EXPECT_DOUBLE_EQ(delays[0], firstInHours * kSecondsPerHour);
        EXPECT_DOUBLE_EQ(delays[1], delays[0] + kSecondsPerDay);
        EXPECT_DOUBLE_EQ(delays[2], delays[0] + 2 * kSecondsPerDay);
    }
}

// ---- The online ladder

TEST_F(GiftsTest, ARungPaysOnceAndOnlyOnceReached) {
    DataManager::Instance().onlineGifts = {{60'000, {Gold, 100}}, {120'000, {Diamond, 5}}, {180'000, {Gold, 400}}};
    // Two rungs are reached and the first is already collected, so index 1 is the only one that
    // can pay.
    Saved::maxOnlineReward.Set(2);
    Saved::receivedOnlineReward.Set({1});

    // The taps run in order on the same saved state: the second tap on 1 is refused because the
    // first was paid. -1 and 7 lie outside the table and must be turned away before they index
    // anything.
    const struct {
        int rung;
        bool pays;
    } taps[] = {{0, false}, {2, false}, {-1, false}, {7, false}, {1, true}, {1, false}};
    for (const auto& [rung, pays] : taps) EXPECT_EQ(OnlineLadder::Collect(rung), pays) << rung;
    EXPECT_EQ(Saved::gold(), 0);
    EXPECT_EQ(Saved::diamond(), 5);
    EXPECT_EQ(Saved::receivedOnlineReward(), (std::vector<int>{1, 1}));
    EXPECT_FALSE(OnlineLadder::HasUncollected());

    // The next rung is the first one not reached yet, counted from zero: index 2 after two rungs,
    // and none once all three are reached. A rung already reached has no time left to report.
    EXPECT_EQ(OnlineLadder::NextRung(), 2);
    EXPECT_FALSE(OnlineLadder::SecondsUntil(1).has_value());
    Saved::maxOnlineReward.Set(3);
    EXPECT_TRUE(OnlineLadder::HasUncollected());
    EXPECT_FALSE(OnlineLadder::NextRung().has_value());
}

// ---- Energy refills

TEST_F(GiftsTest, RefillsGetDearerAndExtraOnesCostTheFifthPrice) {
    DataManager::Instance().energyRecharge.energyRechargeCosts = {
        {10, 5}, {20, 6}, {30, 7}, {40, 8}, {50, 9}};
    // Turns "no refill for sale" into 0, which no price in the table uses.
    const auto price = [](std::optional<EnergyRechargeCost> cost) { return cost ? cost->gemCost : 0; };
    // bought is the number of refills already taken, so 4 asks for the fifth price, 50. After
    // five, nothing is shown; one extra refill still charges 50 for the sixth, though Shown stays
    // empty. A negative extra counts as none.
    const struct {
        int extra, bought, shown, charged;
    } cases[] = {{0, 0, 10, 10}, {0, 4, 50, 50}, {0, 5, 0, 0}, {1, 5, 0, 50}, {1, 6, 0, 0}, {-3, 5, 0, 0}};
    for (const auto& [extra, bought, shown, charged] : cases) {
        Saved::playerEnergyLimitBuyCount.Set(extra);
        EXPECT_EQ(price(EnergyPrices::Shown(bought)), shown) << extra << " " << bought;
        EXPECT_EQ(price(EnergyPrices::Charged(bought)), charged) << extra << " " << bought;
    }
}

TEST_F(GiftsTest, UnlimitedEnergySellsNothing) {
    Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
    // Gives the purchase something to take, so an unchanged balance means that nothing was sold.
    Saved::diamond.Set(100);
    Scenes::LoadNow("Menu");
    Play("wait 0.5\ncall \"Menu/Menu.BackPhysicalPopup\"\nwait 0.5");
    Saved::SetTimeBuyPack30(IAPPackName::GeneralPack);
    Saved::SetBoolValue(std::string(Constants::checkBool) + "GeneralPack", true);  // Paid with the purchase.
    // The script waits for the unlimited state to appear before it presses the buy button, so the
    // press meets the popup as it is with the pack active.
    Play("press EnergyButton\nuntil text \"0/0\" 1\nuntil node EnergyRecharge/Unlimited 1\npress BuyButton");
    EXPECT_EQ(Saved::diamond(), 100);
    EXPECT_EQ(Saved::energyRechargeCount(), 0);
}

// ---- Gift codes

class GiftCodeTest : public GiftsTest {
protected:
    // An empty optional means that the reply could not be used at all; an empty list means that it
    // was read but granted nothing.
    std::optional<std::vector<GiftCodeRow>> Redeem(std::string_view reply) {
        return GiftCodeRewards::Redeem(reply, *Resources::Require<GiftCodeData>("GiftCodeData"));
    }
};

TEST_F(GiftCodeTest, EveryKeyIsCreditedAlsoAfterAnOwnedPlane) {
    // This is the plane that the reply names as "Raven". Already owned at level 3, it must neither
    // be reset nor stop the keys after it from being credited.
    Saved::UpdatePlayerPlane(5, 3, PlayerPlaneState::Available, true);
    const std::optional<std::vector<GiftCodeRow>> rows = Redeem(R"({
        "Gold": 500, "Diamond": 20, "Energy": 4, "Stone": 6, "LuckyTicket": 1, "WorldBossTicket": 2,
        "Item": {"Health": 2, "Support": 9, "Skill": 1},
        "Mainship": "Raven", "MainCard": {"Multi": 3, "Raven": 2, "Random": 7, "Nobody": 1},
        "Pet": "Jetbot", "Gear": {"Epic": 3, "None": 1, "Golden": 1}})");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 13u);
    EXPECT_EQ(Saved::gold(), 500);
    EXPECT_EQ(Saved::diamond(), 20);
    EXPECT_EQ(Saved::stoneWorldBoss(), 6);
    EXPECT_EQ(Saved::ticket(), 1);
    EXPECT_EQ(Saved::ticketWorldBoss(), 2);
    EXPECT_EQ(Saved::playerPreItemHealth(), 2);
    EXPECT_EQ(Saved::playerPreItemSkill(), 1);
    EXPECT_EQ(Saved::playerPlaneDataList()[5].currentLevel, 3) << "an owned plane is left as it is";
    EXPECT_EQ(Saved::MultiCard(), 3);
    EXPECT_EQ(Saved::GetUniqueCard(5), 2);
    EXPECT_EQ(Saved::petDataList()[1].state, PlayerPlaneState::Available);

    // Three alike devices of one kind, shown in one row.
    const GiftCodeRow& gear = rows->back();
    EXPECT_EQ(gear.kind, GiftCodeRow::Kind::Device);
    EXPECT_EQ(gear.amount, 3);
    // The row says which kind of device was granted, and each kind is saved in its own dictionary,
    // so the one to inspect is chosen from the row.
    const DeviceDictionary& devices =
        gear.deviceType == DeviceType::SubWeapon ? Saved::playerSubWeaponDict() : Saved::playerEquipmentDict();
    ASSERT_EQ(devices.size(), 3u);
    for (const auto& [key, device] : devices) {
        EXPECT_EQ(device->grade, DeviceGrade::Epic);
        EXPECT_EQ(device->level, 0);
        // The three devices have separate keys in the dictionary but share one id, which is why a
        // single row with the amount 3 can show them.
        EXPECT_EQ(device->id, devices.begin()->second->id);
    }
}

TEST_F(GiftCodeTest, AReplyThatIsNoObjectOrHoldsNoGoodAmountCreditsNothing) {
    // Either the text does not parse, as with the object that is never closed, or it parses to
    // something other than an object.
    for (const char* reply : {"", "[]", "42", "\"Gold\"", "{\"Gold\": 5", "null"})
        EXPECT_FALSE(Redeem(reply)) << reply;
    // Here the object is good and its members are not: a string, a negative, a fraction, a number
    // too large for an int. The 2000000000 does fit an int, so it takes a limit on the amount, not
    // just a check of the type, to refuse it.
    const std::optional<std::vector<GiftCodeRow>> rows =
        Redeem(R"({"Gold": "500", "Diamond": -20, "Energy": 2.5, "Stone": 99999999999, "Mainship": 3, "Item": [1],
                   "Gear": {"Epic": 2000000000}})");
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
    EXPECT_TRUE(Saved::playerEquipmentDict().empty() && Saved::playerSubWeaponDict().empty());
    EXPECT_EQ(Saved::gold(), 0);
    EXPECT_EQ(Saved::diamond(), 0);
    EXPECT_EQ(Saved::stoneWorldBoss(), 0);
}

TEST_F(GiftCodeTest, ACodeAnsweredAfterItsScreenHasGoneIsCreditedAllTheSame) {
    // The start registers the player with the backend.
    Scenes::LoadNow("Splash");
    Play("include steps/to_menu.play\npress SettingsButton\npress GiftCodeButton\n"
         "tap Code\ntype \"welcome\"\ntap RedeemButton");
    EXPECT_EQ(Saved::gold(), 0) << "the answer comes later";
    // Loading the menu afresh takes away the screen that sent the code while the answer is still
    // on its way, so the crediting cannot depend on that screen.
    Scenes::LoadNow("Menu");
    Play("wait 1");
    EXPECT_EQ(Saved::gold(), 2000);
    EXPECT_EQ(Saved::diamond(), 20);
}

// What the screen makes of each answer to a code that it sends.
class GiftCodeAnswerTest : public ScriptedServerTest {};

TEST_F(GiftCodeAnswerTest, AnAcceptedCodeShowsWhatItGrantsAndAnyOtherAnswerTurnsItAway) {
    const Ref<Node> screen = Spawn(R"({"base": "gifts/GiftCode"})");
    screen->Get<UIController>()->Show();
    const Ref<UIController> result = screen->Find("CodeRewards")->Get<UIController>();
    const Ref<Node> rows = screen->Find("CodeRewards/Rewards/Content");
    const Ref<Node> rejected = screen->Find("Rejected");

    // A wide answer keeps its rewards, wherever they stand among members that grant nothing.
    std::string wide = R"({"Stone": 3)";
    // The forty members stand between the two rewards, so a reader that kept only the first
    // members of the reply would lose the lucky ticket.
    for (int i = 0; i < 40; ++i) wide += fmt::format(R"(, "x{}": {})", i, i);
    wide += R"(, "LuckyTicket": 2})";

    // Only the first answer moves gold and diamonds, which is why the loop expects 500 and 20
    // after every row. The wide answer grants other things, and the last one is refused for its
    // status although its body names gold.
    const struct {
        int status;
        const char* body;
        bool accepted;
        int rows;
    } answers[] = {{200, R"({"Gold": 500, "Diamond": 20})", true, 2},
                   {200, "", true, 0},  // A code that grants nothing.
                   {200, wide.c_str(), true, 2},
                   {200, "<html>", false, 0},
                   {404, R"({"Gold": 500})", false, 0}};
    for (const auto& [status, body, accepted, shownRows] : answers) {
        Play("tap Code\ntype \"WELCOME\"\npress RedeemButton");
        Answer(status, body);
        EXPECT_EQ(result->isShow(), accepted) << body;
        EXPECT_EQ(rejected->IsActive(), !accepted) << body;
        if (accepted) {
            EXPECT_EQ(rows->ChildCount(), shownRows) << body;
        }
        EXPECT_EQ(Saved::gold(), 500) << body;
        EXPECT_EQ(Saved::diamond(), 20) << body;
        result->Hide();
        // Both panels must be gone before the next code is typed, or the next row could read the
        // state left by this one.
        Play("until no node CodeRewards 2\nuntil no node Rejected 2");
    }
}

// A server that refuses every second redeem of a code, as servers did before they answered a repeat, leaves a
// lost answer unpaid, and its refusal settles the code; a repeat that the game did not ask for grants nothing.
TEST_F(GiftCodeAnswerTest, ARefusedOrUnaskedRepeatGrantsNothing) {
    using VexmoorPlayerPrefs::GiftCodeToSettle;
    const Ref<Node> screen = Spawn(R"({"base": "gifts/GiftCode"})");
    screen->Get<UIController>()->Show();
    const Ref<Node> rejected = screen->Find("Rejected");
    // Waits out the previous refusal before it redeems, so the value returned belongs to this
    // answer and not to the last one.
    const auto press = [&](int status, const char* body) {
        Play("until no node Rejected 2\ntap Code\ntype \"WELCOME\"\npress RedeemButton");
        Answer(status, body);
        return rejected->IsActive();
    };

    // Status 0 plays the lost answer: the screen turns the code away, yet the code stays marked as
    // one to settle. The 409 then clears that mark without paying.
    EXPECT_TRUE(press(0, ""));
    EXPECT_TRUE(GiftCodeToSettle().has_value());
    EXPECT_TRUE(press(409, ""));
    EXPECT_FALSE(GiftCodeToSettle().has_value());
    // Nothing is waiting to be settled by now, so a reply marked as a repeat is refused even with
    // status 200 and gold in its body.
    EXPECT_TRUE(press(200, R"({"Gold": 500, "repeat": true})"));
    EXPECT_FALSE(GiftCodeToSettle().has_value());
    std::string wide = R"({"Gold": 500)";
    for (int member = 0; member < 20; ++member) wide += fmt::format(R"(, "k{}": 0)", member);
    EXPECT_TRUE(press(200, (wide + R"(, "repeat": true})").c_str())) << "the mark outlasts a wide reply's cut";
    EXPECT_EQ(Saved::gold(), 0);
    // Four presses, four requests: the game sends nothing again on its own, and the unsettled code
    // does not hold back the next press.
    EXPECT_EQ(server->requests.size(), 4);
}

}  // namespace
}  // namespace qm
