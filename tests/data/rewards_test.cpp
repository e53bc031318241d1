/*
 * Applies gifts, boxes, packs, quests and star ranks, and checks both what they show and what they
 * leave in the saved state. Most subjects are built from JSON through Load, as the game's assets
 * are, and their effect is read back through PlayerPrefsManager or straight from Prefs. What a
 * gift shows and what it grants are tied together: a random choice made for display has to be the
 * one that Apply grants. Quests and ranks also depend on earlier progress, so the tests set that
 * progress first.
 */
#include <set>

#include "data/data_manager.h"
#include "data/data_signals.h"
#include "data/live/daily_quest.h"
#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/text/localization.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public PlatformTest {
protected:
    // Takes the members without their braces. The name Subject is defined anew for each call, so a
    // loop can load one kind after another.
    template <class T>
    Ref<T> Load(const std::string& members) {
        Resources::Define("Subject", "{" + members + "}");
        return Resources::Require<T>("Subject");
    }
};

std::vector<std::string> Totals(const Gifts& gifts) {
    std::vector<std::string> totals;
    for (const Ref<Giftable> gift : gifts) totals.push_back(gift->Total());
    return totals;
}

TEST_F(RewardsTest, EveryKindShowsItselfAndGrantsOnce) {
    // Totals are shortened from some size on: 150000 reads 150K while 99999 is written out. Each
    // row reads a key of its own, so what earlier rows granted cannot disturb it.
    const struct {
        const char* json;
        const char* total;
        const char* key;
        int stored;
    } kCases[] = {
        {R"("MoneyGift", "reward": {"Gold": 150000})", "150K", "player_gold", 150000},
        {R"("DeviceGift", "reward": {"type": 2, "value": 99999})", "99,999", "player_diamond", 99999},
        {R"("BoxGift", "reward": {"type": "Legend", "amount": 3})", "3", "GotLegendaryEquipment", 1},
        {R"("ItemGift", "deviceType": "SubWeapon", "id": 9, "grade": "Epic")", "1", "GotEpicEquipment", 1},
        {R"("PlaneCardGift", "cardType": "Mutil", "value": 4)", "4", "player_multicard_", 4},
        {R"("PlaneCardGift", "cardType": "Unique", "typePlane": "Santa", "value": 5)", "5", "plane_unique_6",
         5},
        {R"("PlaneGift", "reward": {"type": "Raven"})", "1", "plane_state_5", 1},
        {R"("PetGift", "reward": {"type": "Gigabit"})", "1", "pet_state_6", 1},
        {R"("PreItemGift", "amount": 2, "allBost": true)", "2", "player_preitem_drop", 2},
        {R"("PreItemGift", "amount": 3, "reward": {"asset": "PreItem", "type": "Skill"})", "3",
         "player_preitem_skill", 3},
        {R"("MaxEnergyGift", "value": 5)", "5", "player_energy_recharge", 5},
        {R"("TicketGift", "value": 10)", "10", "player_ticket", 10},
        {R"("TicketBossGift", "value": 2)", "2", "ticket_world_boss", 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.json);
        const auto gift = Load<Giftable>(std::string("\"asset\": ") + c.json);
        EXPECT_TRUE(gift->Thumbnail());
        EXPECT_EQ(gift->Total(), c.total);
        gift->Apply();
        EXPECT_EQ(Prefs::GetInt(c.key), c.stored);
    }
}

TEST_F(RewardsTest, APlaneOrPetThatIsOwnedKeepsItsLevel) {
    // Dazzle and Jetbot both have index 1, so the gifts meet a plane at level 12 and a pet at
    // level 7 that are already owned. Granting them as new would put the levels back.
    UpdatePlayerPlane(1, 12, PlayerPlaneState::Available, true);
    UpdatePet(1, 7, PlayerPlaneState::Available);
    PlaneGift::Make(GiftPlaneType::Dazzle)->Apply();
    PetGift::Make(GiftPetType::Jetbot)->Apply();

    EXPECT_EQ(planeLevel(1), 12);
    EXPECT_EQ(petLevel(1), 7);
}

TEST_F(RewardsTest, ABoxGrantsTheDeviceItShowedAndNeverTheSameObjectTwice) {
    const auto box = BoxGift::Make(RewardBoxType::Rare);
    // Chooses the device before the box is opened; Apply must then grant this one and not roll
    // again.
    box->reward.GenerateGiftDevice();
    // Copies the pair out of the dictionary, so it stays usable whatever Apply does to the box.
    const auto [kind, shown] = *box->reward.giftDevice.begin();
    box->Apply();
    const DeviceDictionary& owned = DeviceInventory::Of(kind).devices();
    // Marks the first device. If the second opening stored the same object again, key 1 would show
    // level 3 as well.
    owned.at(0)->level = 3;
    box->Apply();

    EXPECT_EQ(owned.at(0)->id, shown->id);
    EXPECT_EQ(owned.at(1)->level, 0);
}

TEST_F(RewardsTest, ACommonBoxIsBetterAboutOneTimeInTen) {
    const RewardBox box{RewardBoxType::Common};
    int better = 0;
    for (int i = 0; i < 2000; ++i) better += box.GetDeviceGrade() == DeviceGrade::Uncommon;
    // A tenth of 2,000 is 200 with a standard deviation of about 13, so a margin of 50 leaves
    // chance little room.
    EXPECT_NEAR(better, 200, 50);
}

TEST_F(RewardsTest, RandomCardsCreditThePlaneShownAndARowNeverRepeatsOne) {
    const auto gift = PlaneCardGift::Make(CardType::Random, GiftPlaneType::Random, 4);
    // Asking for the picture settles which plane the random card is for, and Apply must credit
    // that same plane.
    const Picture shown = gift->Thumbnail();
    gift->Apply();
    EXPECT_TRUE(DataManager::Instance().planeSprites.at(gift->cardTypeRandom) == shown);
    EXPECT_EQ(GetUniqueCard(gift->cardTypeRandom), 4);

    using enum GiftPlaneType;
    // With a weight of 1000 beside two of 1, drawing with repeats would nearly always give Dazzle
    // three times. Flare weighs 0 and must never come. The 100 cards are split evenly and the
    // remainder is dropped: 100 / 3 = 33.
    const WeightPlaneCardRow row({{Flare, 0}, {Dazzle, 1000}, {Aurora, 1}, {Raven, 1}});
    std::set<GiftPlaneType> planes;
    for (const auto card : row.GenerateRandomCard(3, 100)) {
        planes.insert(card->typePlane);
        EXPECT_EQ(card->value, 33);
    }
    EXPECT_THAT(planes, ElementsAre(Dazzle, Aurora, Raven));
}

TEST_F(RewardsTest, APackTakesAnOverlayMemberByMember) {
    const auto pack =
        Load<IAPData>(R"("asset": "IAPData", "gem": 100, "box": [{"type": "Rare", "value": 9}])");
    // Members merge one by one: gem gets the value 300 but keeps 100 as its original one. A list
    // is replaced as a whole, so the built-in 9 is gone from the totals. The unknown member news
    // does no harm, and text that is not JSON changes nothing.
    pack->SaveContent(R"({"gem": {"value": 300}, "energy": {"value": 7}, "box": [{"type": "Epic"}],
                          "card": [{"value": 0}], "news": 1})");
    pack->SaveContent("not JSON");

    EXPECT_EQ(pack->gem.orgValue, 100);
    EXPECT_THAT(Totals(pack->RewardGiftTable()), ElementsAre("7", "300", "0"));
}

TEST_F(RewardsTest, ASpecialPackWaitsForItsRulesAndIgnoresAnAbsentOne) {
    const auto pack =
        Load<SpecialIAPPack>(R"("asset": "SpecialIAPPack", "title": "Rich", "iapData": {"asset": "IAPData"},
        "secondType": "GotGold", "secondActivationRule": "Greater", "secondActivationValue": 10)");
    // No first rule is given, so the second decides alone. It asks for more than 10, and 11 gold
    // is the least that meets it.
    EXPECT_FALSE(pack->CanShowGiftBox());
    AddMoney(GameCurrencyType::Gold, 11);
    EXPECT_TRUE(pack->CanShowGiftBox());
    pack->SetHasBought(true);
    EXPECT_FALSE(pack->CanShowGiftBox());
}

TEST_F(RewardsTest, AQuestPaysByProgressOnEveryDayItIsClaimed) {
    const auto quest = Load<DailyQuest>(R"("asset": "DailyQuest", "title": "", "type": "DailyKilledBoss",
        "activationValue": 2, "giftBox": [{"asset": "MoneyGift", "reward": {"Gold": 5}},
                                          {"asset": "MoneyGift", "reward": {"Diamond": 1}}])");
    // The amounts follow the highest level reached, not just the 5 and 1 in the gift box: level 30
    // already pays more than 29.
    for (const auto& [level, goldPaid, gemsPaid] :
         {std::tuple(29, "1,800", "10"), std::tuple(30, "2,500", "20")}) {
        playerMaxLevel.Set(level);
        // In the second round the counter stands at 2 and the quest is claimed. Reset has to clear
        // both, or the weight would not return to 0.
        quest->Reset();
        EXPECT_EQ(quest->weight(), 0);
        AddIntValue(DailyQuestCounter::DailyKilledBoss, 2);
        EXPECT_EQ(quest->weight(), kWeightClaimable);
        // Reward pays as well as lists, so it may be called once a round. The two payments make
        // 1,800 + 2,500 = 4,300.
        EXPECT_THAT(Totals(quest->Reward()), ElementsAre(goldPaid, gemsPaid));
        EXPECT_EQ(quest->weight(), kWeightClaimed);
    }
    EXPECT_EQ(gold(), 4300);
}

TEST_F(RewardsTest, SeveralRanksAtOnceAnnounceTheNextAndStoreTheHighest) {
    StarRankData ranks;
    for (const int stars : {0, 2, 3, 9}) ranks.starRank.emplace_back().startStar = stars;
    std::vector<int> announced;
    DataSignals::Instance().starRankReached.Connect(WholeRun(), [&](int rank) { announced.push_back(rank); });
    // Earns three stars, which pass the steps at 2 and 3 at once. The rank becomes 2, but the one
    // announced is 1, the next after the stored 0. The second reading finds 2 stored and is
    // silent.
    UpdatePlayerLevelData(1, 3, 0, {1, 1, 1});

    EXPECT_EQ(ranks.CurrentStarRank(), 2);
    EXPECT_EQ(ranks.CurrentStarRank(), 2);
    EXPECT_THAT(announced, ElementsAre(1));
}

TEST_F(RewardsTest, AStoredRankThatTheTableLacksBecomesTheEarnedOneUnannounced) {
    StarRankData ranks;
    for (const int stars : {0, 2, 9}) ranks.starRank.emplace_back().startStar = stars;
    std::vector<int> announced;
    DataSignals::Instance().starRankReached.Connect(WholeRun(), [&](int rank) { announced.push_back(rank); });
    UpdatePlayerLevelData(1, 3, 0, {1, 1, 1});

    // The table has ranks 0 to 2, so 3 is the first number past its end. Three stars earn rank 1,
    // which replaces the stored number without a signal.
    for (const int stored : {-3, 3, 9999}) {
        starRank.Set(stored);
        EXPECT_EQ(ranks.CurrentStarRank(), 1) << stored;
    }
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(RewardsTest, ARankReadsInThePlayersLanguageAndOneWithoutATermByItsStoredName) {
    Localization::SetLanguage("ru");
    EXPECT_EQ(StarRankMedal{.nameRank = "Sky Marshal"}.Title(), "МАРШАЛ АВИАЦИИ");
    EXPECT_EQ(StarRankMedal{.nameRank = "Wing Commander"}.Title(), "WING COMMANDER");
    // The language is shared by the whole program, so it is put back for the tests that follow.
    Localization::SetLanguage("en");
}

}  // namespace
}  // namespace qm
