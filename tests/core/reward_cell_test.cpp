/*
 * Fills one reward cell with money, cards, devices, boxes and other gifts, and compares the
 * pictures and texts it draws with an exact list. Within a test the cell is reused, so a leftover
 * from the previous reward shows up as an extra entry. Further tests follow a box through its
 * timed opening, check the dimmed look of a zero amount and check the state of calendar days.
 */
#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "support/platform_test.h"

namespace qm {
namespace {

class RewardCellTest : public PlatformTest {
protected:
    // The names of the pictures and the texts that the cell shows, from back to front.
    std::vector<std::string> Shown() {
        // Reading the cell also moves the game on, which matters to the tests that time an
        // opening.
        RunFrames();
        std::vector<std::string> shown;
        for (const Ref<Graphic>& graphic : cell->node->GetAllInChildren<Graphic>()) {
            const Ref<Image> image = graphic.As<Image>();
            // What is not an Image is taken to be a Text, so the cell must hold no third kind of
            // graphic.
            const std::string what = image ? image->picture().name() : graphic.As<Text>()->text();
            // Keeps what follows the last slash: "icons/currency/diamond_bag" becomes
            // "diamond_bag". Without a slash rfind gives npos, and npos + 1 wraps to 0, which
            // keeps the whole string. Empty names and texts are left out, so unused parts of the
            // cell need no entry in the expected lists.
            if (!what.empty()) shown.push_back(what.substr(what.rfind('/') + 1));
        }
        return shown;
    }
    // Shortens a name the way Shown does, so that the two can be compared.
    static std::string NameOf(const Picture& picture) {
        return picture.name().substr(picture.name().rfind('/') + 1);
    }

    Ref<DailyGiftItem> cell =
        Spawn<DailyGiftItem>(R"({"base": "ui/Canvas", "children": {"Cell": {"base": "items/RewardCell"}}})");
};

TEST_F(RewardCellTest, EachKindShowsItsPictureAndAmountAndNothingOfTheLastReward) {
    const auto ownPicture = MoneyGift::Make(GameCurrencyType::Diamond, 500);
    // The cell does not use this picture for money: the case below expects "diamond_pile".
    ownPicture->thumbnail = Picture::Named("icons/currency/diamond_bag");
    const auto device = ItemGift::Make(DeviceType::Equipment, 1, 1, DeviceGrade::Epic);
    const auto card = PlaneCardGift::Make(CardType::Unique, GiftPlaneType::Aurora, 12);
    const auto plane = PlaneGift::Make(GiftPlaneType::Santa);
    const auto pet = PetGift::Make(GiftPetType::Hallo);

    // The order matters: a coin follows the framed card, and a plane without a number follows
    // three boxes, so a frame, star or amount that is not cleared fails the next case. A box made
    // without a count shows no number, while a single coin or pet shows 1.
    const std::pair<Ref<Giftable>, std::vector<std::string>> cases[] = {
        {card, {"card_frame", NameOf(card->Thumbnail()), "x12"}},
        {MoneyGift::Make(GameCurrencyType::Gold, 1), {"plate_coin", "gold_pile", "1"}},
        {device, {"epic", NameOf(device->Thumbnail()), "band", "star", "star"}},
        {ownPicture, {"plate_gem", "diamond_pile", "500"}},
        {MoneyGift::Make(GameCurrencyType::Stone, 150'000), {"plate_reward", "stone", "150K"}},
        {BoxGift::Make(RewardBoxType::Rare), {"plate_energy", "rare"}},
        {BoxGift::Make(RewardBoxType::Legend, 3), {"plate_reward", "legend", "3"}},
        {plane, {"plate_gem", NameOf(plane->Thumbnail())}},
        {pet, {"plate_coin", NameOf(pet->Thumbnail()), "1"}},
        {PreItemGift::Make(PreItemType::Health, 2), {"plate_gem", "pre_health", "2"}},
        {TicketGift::Make(4), {"plate_energy", "ticket", "4"}},
        {TicketBossGift::Make(5), {"plate_energy", "ticket_boss", "5"}},
        {MaxEnergyGift::Make(10), {"plate_coin", "max_energy", "10"}},
    };
    for (const auto& [reward, expected] : cases) {
        cell->UpdateView(reward);
        EXPECT_EQ(Shown(), expected);
    }
}

// Without a card face to show them on, cards keep the icon: the cell would otherwise be a bare number.
TEST_F(RewardCellTest, ACellWithoutACardFaceShowsCardsByTheirPicture) {
    const auto card = PlaneCardGift::Make(CardType::Unique, GiftPlaneType::Aurora, 12);
    // Without this sprite the frame disappears and the amount loses its x: "12" instead of "x12".
    cell->planeSprite = nullptr;
    cell->UpdateView(card);
    EXPECT_EQ(Shown(), (std::vector<std::string>{NameOf(card->Thumbnail()), "12"}));
}

TEST_F(RewardCellTest, ABoxFilledWhileHiddenOpensInAPausedGameAndLeavesItPaused) {
    const auto box = BoxGift::Make(RewardBoxType::Legend);
    // Drawing the devices beforehand tells the test which one has to come out of the box.
    box->reward.GenerateGiftDevice();
    const auto [type, device] = *box->reward.giftDevice.begin();
    Time::SetScale(0);
    // The opening is asked for while the node is inactive, so it has to start when the cell is
    // switched on again.
    cell->node->SetActive(false);
    cell->UpdateView(box, true);
    cell->node->SetActive(true);

    RunFor(1);
    EXPECT_THAT(Shown(), testing::ElementsAre("legend"));
    // The opening must run on real time. Raising the scale to animate would set the paused game
    // going.
    EXPECT_EQ(Time::Scale(), 0);
    RunFor(1.5);
    EXPECT_THAT(Shown(),
                testing::ElementsAre("burst", "legendary",
                                     NameOf(DataManager::Instance().Device(type, device->id)->thumbnail),
                                     "band", "star"));
}

TEST_F(RewardCellTest, ANewRewardCutsAnOpeningShort) {
    cell->UpdateView(BoxGift::Make(RewardBoxType::Common), true);
    // Stops partway: in the test above the box is still closed after one second.
    RunFor(1.2);
    cell->UpdateView(TicketGift::Make(1));
    // Long enough for an opening that was not stopped to draw its device over the ticket.
    RunFor(2);
    EXPECT_THAT(Shown(), testing::ElementsAre("plate_energy", "ticket", "1"));
    // The picture must be back at full size, whatever the opening had done to its scale.
    EXPECT_EQ(cell->itemImage->node->LocalScale(), Vec2(1, 1));
}

TEST_F(RewardCellTest, NoneOfACurrencyLooksEmptyUntilTheCellShowsSomething) {
    const Ref<Image> plate = cell->node->Find("CoinBackground")->Get<Image>();
    cell->UpdateView(MoneyGift::Make(GameCurrencyType::Gold, 0));
    // The picture fades through its alpha while the plate darkens in its color, so both have to be
    // put back to white by the next amount.
    EXPECT_LT(cell->itemImage->color().a, 0.5f);
    EXPECT_LT(plate->color().r, 0.5f);
    cell->UpdateView(MoneyGift::Make(GameCurrencyType::Gold, 30));
    EXPECT_EQ(cell->itemImage->color(), kWhite);
    EXPECT_EQ(plate->color(), kWhite);
}

TEST_F(RewardCellTest, OnlyTodaysUnclaimedCalendarDayIsHighlighted) {
    // On login day 2 with one reward received, index 0 is claimed, index 1 is today's and index 2
    // is still to come.
    PlayerPrefsManager::loginDay.Set(2);
    PlayerPrefsManager::receivedLoginReward.Set(1);
    for (const int day : {0, 1, 2}) {
        EXPECT_EQ(cell->UpdateView(day, TicketGift::Make(1), false), day == 1);
        // Selected marks the claimed day, not today's; the highlight is the value UpdateView
        // returns. Only the claimed day has its button switched off, so the day to come still
        // reacts.
        EXPECT_EQ(cell->isSelected(), day == 0);
        EXPECT_EQ(cell->buttonComponent->interactable(), day != 0);
    }
}

}  // namespace
}  // namespace qm
