/*
 * These tests buy packs and cards and compare the saved balances, purchase counts, clocks and card
 * texts with what each purchase should leave. Some call the Grant functions directly; others drive
 * the shop's controllers in the loaded menu scene. The fixture opens the shop tab and clears gift
 * popups, so a test can count the popups its own grants open. Saved values, pack records and the
 * clock are shared by all steps of a test, which makes the order of grants and clock moves part of
 * what is checked.
 */
#include "core/popups/gift_popup.h"
#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/packs/daily_in_app_popup.h"
#include "economy/packs/pack30day_popup.h"
#include "economy/packs/pack_grants.h"
#include "economy/packs/pack_period.h"
#include "economy/packs/pack_popup.h"
#include "economy/shop/all_item_shop_controller.h"
#include "economy/shop/card_shop_popup.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "shell/menu/menu_scene_controller.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum IAPPackName;
using enum GameCurrencyType;
using testing::ElementsAre;

// In seconds, the unit Clock::Advance takes.
constexpr double kDay = 24 * 3600;

class ShopTest : public GameTest {
protected:
    // Brings each test to the open shop. The base set-up must come first, and the waits give the
    // menu time to settle before the tab is pressed.
    void SetUp() override {
        GameTest::SetUp();
        Scenes::LoadNow("Menu");
        Play("wait 0.5");
        MenuSceneController::instance->BackPhysicalPopup();
        Play("wait 0.5");
        Play("press ShopTabButton");
        // Gift popups left from loading would spoil the counts of Popups(). The frames run
        // afterwards let their removal finish before the test begins.
        for (const Ref<GiftPopup>& popup : Scenes::FindAll<GiftPopup>()) Destroy(popup->node);
        RunFrames();
    }

    // Looks below the menu's own node. Callers use the result unchecked, so the name must exist
    // there.
    static Ref<Node> Named(std::string_view name) { return MenuSceneController::instance->node->Find(name); }
    template <class T>
    static Ref<T> InMenu(std::string_view name) {
        return Named(name)->Get<T>();
    }
    // Popups stay until something closes them, so the number grows over a test: the energy test
    // expects 2 after its first grant and 3 after its second.
    static int Popups() { return Count(Scenes::FindAll<GiftPopup>()); }
    // Reads a card's reward lines from top to bottom. The card must have all six nodes, Line0 to
    // Line5; the hidden ones are skipped, so the result is as long as the pack's content.
    static std::vector<std::string> LineTexts(const Ref<Node>& card) {
        std::vector<std::string> lines;
        for (int i = 0; i < 6; ++i) {
            const Ref<Node> line = card->Find("Line" + std::to_string(i));
            if (line->IsActiveSelf()) lines.push_back(line->GetInChildren<Text>()->text());
        }
        return lines;
    }
};

TEST_F(ShopTest, AOncePackIsGrantedAndCountedOnceWhileItsAdsFreeSideComesEveryTime) {
    const struct {
        IAPPackName pack;
        // A reference to the saved key, so it is read after the grants and not when the table is
        // built.
        const BoolKey& taken;
        bool removesAds;
    } kCases[] = {
        {StarterPack, Saved::starterPack, true},
        {VipPack, Saved::vipPack, false},
        {AirmanPack, Saved::airmanPackAlreadyBuy, true},
        {MarshalPack, Saved::marshalPackAlreadyBuy, true},
    };
    for (const auto& c : kCases) {
        Saved::removeAds.Set(false);
        const int diamonds = Saved::diamond();
        GrantPack(c.pack);
        // Cleared between the grants, so the value checked at the end can come from the second
        // grant alone.
        Saved::removeAds.Set(false);
        GrantPack(c.pack);
        EXPECT_TRUE(c.taken()) << ToString(c.pack);
        EXPECT_EQ(Saved::GetNumberIapPakage(PackProductId(c.pack)), 1) << ToString(c.pack);
        const IAPData& record = *DataManager::Instance().iapPack.at(c.pack);
        // Two grants raise the diamonds by one pack's worth, the immediate gems plus the first
        // daily reward. A second payment would double the difference.
        EXPECT_EQ(Saved::diamond() - diamonds, record.gem.value + record.gemDailyReward.value)
            << ToString(c.pack);
        EXPECT_EQ(Saved::removeAds(), c.removesAds) << ToString(c.pack);
    }
}

TEST_F(ShopTest, EveryPackHasAnIdentifierOfItsOwn) {
    // Seeded with identifiers that do not come from the pack records, so a record that clashes
    // with one of these is caught too.
    std::set<std::string> ids = {kNoAdsProductId, kPremiumProductId, PlanePackProductId(2),
                                 PlanePackProductId(3), AmountPackProductId(Energy, 20)};
    for (const auto& [pack, record] : DataManager::Instance().iapPack) {
        // insert reports false in second when the identifier is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(ids.insert(PackProductId(pack)).second) << ToString(pack);
        EXPECT_NE(record->key, PackProductId(pack));
    }
    // A fixed count: adding or removing a pack record means changing this number.
    EXPECT_EQ(Count(DataManager::Instance().iapPack), 25);
    // None of them may land on a stored setting of the game's own.
    for (const std::string& id : ids) EXPECT_FALSE(Prefs::Has(id)) << id;
}

TEST_F(ShopTest, TheVipTicketStartsAPremiumPeriodThatASecondGrantLeavesAlone) {
    // With the record's own list emptied, the 30 of each booster below must come from the ticket's
    // grant itself. Skill boosters are not part of it and stay at 0.
    DataManager::Instance().iapPack.at(Vipticket)->preitem.clear();
    GrantPack(Vipticket);
    EXPECT_EQ(Popups(), 1);
    EXPECT_THAT(
        (std::array{Saved::playerPreItemAmmo(), Saved::playerPreItemGold(), Saved::playerPreItemHealth(),
                    Saved::playerPreItemDrop(), Saved::playerPreItemSkill()}),
        ElementsAre(30, 30, 30, 30, 0));
    EXPECT_TRUE(Saved::isPremium());
    // The period is 30 days, and the text starts one second below that.
    EXPECT_EQ(PremiumLeftText(), "29day 23:59:59");
    Clock::Advance(1);
    EXPECT_EQ(PremiumLeftText(), "29day 23:59:58");

    Clock::Advance(kDay);
    // One day and one second after the first grant. A renewed period would read 29 days again; 28
    // days left, one popup and one counted purchase show that nothing happened.
    GrantPack(Vipticket);
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(Saved::GetNumberIapPakage(PackProductId(Vipticket)), 1);
    EXPECT_EQ(PremiumLeftText(), "28day 23:59:58");

    // 1 second + 1 day + 29 days puts the clock one second past the end, where the text becomes
    // empty.
    Clock::Advance(29 * kDay);
    EXPECT_EQ(PremiumLeftText(), "");
    EXPECT_FALSE(Saved::isPremium());
}

TEST_F(ShopTest, TheNoAdsAndPremiumPacksLastBeyondTheirGrant) {
    GrantNoAdsPack();
    EXPECT_TRUE(Saved::noAd());
    EXPECT_TRUE(Saved::removeAds());

    GrantPremiumPack();
    // Both values are read a day later, so premium has to rest on a stored period and not just on
    // the moment of the grant.
    Clock::Advance(kDay);
    EXPECT_TRUE(Saved::isPremium());
    EXPECT_EQ(Saved::GetNumberIapPakage(kPremiumProductId), 1);
}

// The first grant pays 50 twice and opens two popups, the second pays 50 with one: 100 + 50 = 150.
// The doubled payment still counts as one purchase, hence 2 and not 3.
TEST_F(ShopTest, OnlyTheFirstEnergyPackPaysTwice) {
    const int energy = Saved::energy();
    GrantAmountPack(Energy, 50);
    EXPECT_EQ(Popups(), 2);
    GrantAmountPack(Energy, 50);
    EXPECT_EQ(Popups(), 3);
    EXPECT_EQ(Saved::energy() - energy, 150);
    EXPECT_EQ(Saved::GetNumberIapPakage(AmountPackProductId(Energy, 50)), 2);
}

TEST_F(ShopTest, ACurrencyPackIsFoundByItsSubtypeAndItsCurrency) {
    GrantCurrencyPack(Gold, "gold_bag");
    EXPECT_EQ(Saved::gold(), DataManager::Instance().iapPack.at(GoldBag)->gold.value);
    // "gem_chest" exists, but not as a gold pack, so it pays neither gold nor diamonds. The
    // purchase is still counted under "pack_gem_chest".
    GrantCurrencyPack(Gold, "gem_chest");
    GrantCurrencyPack(Diamond, "gem_nothing");
    EXPECT_EQ(Saved::diamond(), 0);
    EXPECT_EQ(Popups(), 3) << "a subtype that names no pack of its currency opens an empty popup";
    EXPECT_EQ(Saved::GetNumberIapPakage("pack_gem_chest"), 1);
}

TEST_F(ShopTest, APlanePackUnlocksThePlaneAtTheLevelItHad) {
    // The plane is locked but already has level 7 and its skill. The pack must switch it to
    // available without resetting either, and adds the 40000 gold.
    Saved::UpdatePlayerPlane(3, 7, PlayerPlaneState::Unavailable, true);
    GrantPlanePack(3, 40000);
    const PlaneSpec& plane = Saved::playerPlaneDataList().at(3);
    EXPECT_TRUE(plane.IsAvailable());
    EXPECT_EQ(plane.currentLevel, 7);
    EXPECT_TRUE(plane.unlockSkill);
    EXPECT_EQ(Saved::gold(), 40000);
}

// A roll wins the first entry whose running total is not below it. With totals 10, 30 and 100,
// rolls 0 to 10 go to the first entry (11), 11 to 30 to the second (20) and 31 to 99 to the third
// (69).
TEST_F(ShopTest, TheBoxDrawFavoursTheFirstEntryByOne) {
    const std::vector<int> weights = {10, 20, 70};
    std::array<int, 3> wins{};
    for (int roll = 0; roll < 100; ++roll) ++wins.at(BoxGiftProbabilities::PickEntry(weights, roll));
    EXPECT_THAT(wins, ElementsAre(11, 20, 69));
    EXPECT_EQ(BoxGiftProbabilities::PickEntry(std::vector{5}, 4), 0);
    // With all weights at zero, roll 0 already meets the first total, so the first entry wins and
    // the draw still has a result.
    EXPECT_EQ(BoxGiftProbabilities::PickEntry(std::vector{0, 0}, 0), 0);
}

TEST_F(ShopTest, ACardCycleStartsAtItsFirstPurchaseAndIsHalvedForPremium) {
    Saved::gold.Set(100000);
    Saved::diamond.Set(1000);
    const auto shop = InMenu<AllItemShopController>("Shop");
    shop->SelectTab(AllItemShopController::kCardTab);
    const auto cards = InMenu<CardShopPopup>("SuppliesPanel");
    const Ref<Node> restock = Named("Restock");
    EXPECT_FALSE(restock->IsActiveSelf()) << "a restock clock before anything is bought";

    cards->OnClickBuyButton(3);
    EXPECT_TRUE(restock->IsActiveSelf());
    // Taken right after the first purchase; the later ones must leave it alone, or each would push
    // the restock further away.
    const double start = Saved::lastTimeBuyCardShop();
    Clock::Advance(3600);
    cards->OnClickBuyButton(5);
    // The slot is already sold, so this click takes no payment: after three clicks 1000 - 40 - 80
    // = 880 diamonds are left and the slot still reads 1.
    cards->OnClickBuyButton(5);
    EXPECT_EQ(Saved::lastTimeBuyCardShop(), start);
    EXPECT_THAT(Saved::cardShopValue(), ElementsAre(0, 0, 0, 1, 0, 1));
    EXPECT_EQ(Saved::diamond(), 1000 - 40 - 80);
    EXPECT_EQ(Saved::GetUniqueCard(5), 5);

    // The tab is closed when the cycle ends; opening it shows every slot for sale at once.
    shop->SelectTab(AllItemShopController::kSpecialTab);
    // Premium begins in the middle of the cycle and shortens the one already running.
    Saved::isPremium.Set(true);
    Saved::lastBuyPremiumTime.SetToNow();
    // An hour of the cycle has already passed, so it is subtracted: in total, half the normal
    // length plus one second. Without premium the slots would still be sold.
    Clock::Advance(DataManager::Instance().cardShopResetDeltaSec / 2 - 3600 + 1);
    // No frames run between this and the checks, so opening the tab must itself reset the slots
    // and hide the clock.
    shop->SelectTab(AllItemShopController::kCardTab);
    EXPECT_THAT(Saved::cardShopValue(), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(restock->IsActiveSelf());
}

TEST_F(ShopTest, ARefusedPaymentChangesNothing) {
    const auto shop = InMenu<AllItemShopController>("Shop");
    shop->SelectTab(AllItemShopController::kCardTab);
    const auto cards = InMenu<CardShopPopup>("SuppliesPanel");
    // No balance is set in this test, so neither the card nor the box can be paid for.
    cards->OnClickBuyButton(0);
    cards->OnClickBuyBoxButton(1);
    Play("wait 1");
    EXPECT_THAT(Saved::cardShopValue(), ElementsAre(0, 0, 0, 0, 0, 0));
    // The restock cycle must not start either, since it begins with a purchase that went through.
    EXPECT_EQ(Saved::lastTimeBuyCardShop(), TimeKey::kNever);
    EXPECT_EQ(Popups(), 0);
}

TEST_F(ShopTest, CardsListWhatTheirPacksHold) {
    const auto shop = InMenu<AllItemShopController>("Shop");
    shop->SelectTab(AllItemShopController::kGoldTab);
    // GoldBag carries the sale badge and GoldPack does not, so the badge has to follow the pack
    // and not the tab.
    const Ref<Node> goldBag = Named("GoldBag");
    EXPECT_EQ(goldBag->Find("Amount")->Get<Text>()->text(), "30000 G");
    EXPECT_TRUE(goldBag->Find("BestSale")->IsActiveSelf());
    EXPECT_FALSE(goldBag->Find("Instant")->IsActiveSelf());
    EXPECT_FALSE(Named("GoldPack")->Find("BestSale")->IsActiveSelf());

    EXPECT_THAT(LineTexts(Named("StarterPack")), ElementsAre("10000 GOLD", "100 DIAMOND", "HALCYON PLANE"));
    EXPECT_THAT(LineTexts(Named("MarshalPack")),
                ElementsAre("60000 GOLD", "900 GEMS", "1 EPIC BOX", "4  MULTICARD", "60 GEMS"));
    // Its boosters come four of a kind, so one line tells them all.
    shop->SelectTab(AllItemShopController::kCardTab);
    EXPECT_EQ(Named("SupplyPack")->Find("Line0")->GetInChildren<Text>()->text(), "5\nALL BOOSTER");
}

TEST_F(ShopTest, AMonthlyCardCountsDownAndGoesOnceItsMonthIsOver) {
    const Ref<Node> card = Named("AirBornePack");
    GrantPack(AirBornePack);
    card->Get<Pack30dayPopup>()->Refresh();
    EXPECT_FALSE(card->Find("Take")->IsActiveSelf());
    EXPECT_EQ(card->Find("EndsAt")->Get<Text>()->text(), "29day 23:59:59");
    Clock::Advance(1);
    card->Get<Pack30dayPopup>()->Refresh();
    EXPECT_EQ(card->Find("EndsAt")->Get<Text>()->text(), "29day 23:59:58");

    // Twelve takes are far from 31, so the 31 read at the end comes from the month running out and
    // not from the takes.
    for (int day = 0; day < 12; ++day) Saved::AddTimesCountTakeReward(AirBornePack);
    Clock::Advance(31 * kDay);
    // Refresh is not called this time: the card has to notice the end of its month by itself
    // within 1.5 seconds.
    Play("wait 1.5");
    EXPECT_FALSE(card->IsActiveSelf());
    EXPECT_EQ(Saved::videoCount(ToString(AirBornePack)), 31);
}

TEST_F(ShopTest, TheFirstShortageGrantsItsPackageAndAnswersOnceWhetherThatIsEnough) {
    // The shipped package holds 50 diamonds; an equal balance can pay.
    const struct {
        const char* button;
        int balance;
        int after;
        bool answer;
    } kCases[] = {{"Grant", 400, 450, false}, {"Grant", 450, 500, true}, {"Done", 450, 450, false}};
    // The price is 500. From 400 the grant gives 450, still too little; from 450 it gives exactly
    // 500, which is enough. Done leaves 450 as it is and answers no.
    for (const auto& c : kCases) {
        Saved::diamond.Set(c.balance);
        const Ref<Node> popup = Instantiate(DataManager::Instance().dailyInAppPopupPrefab.ref());
        std::vector<bool> answers;
        popup->Get<DailyInAppPopup>()->Show(Diamond, 500,
                                            {popup, [&answers](bool canPay) { answers.push_back(canPay); }});
        Play("wait 1");
        Play(std::string("press ") + c.button);
        Play("wait 1");
        // Matches a list of exactly one answer, so a callback that never runs or runs twice fails
        // as well.
        EXPECT_THAT(answers, ElementsAre(c.answer)) << c.button << c.balance;
        EXPECT_EQ(Saved::diamond(), c.after) << c.button << c.balance;
        // A Ref reads as false once its object is destroyed, so this tells a removed popup from
        // one that is merely hidden.
        EXPECT_FALSE(popup) << "the popup goes once it is hidden";
    }
}

}  // namespace
}  // namespace qm
