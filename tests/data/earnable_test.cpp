// Every plane and pet can be had by playing: from first clears, the wheel, star boxes, quests, achievements, the
// calendar and endless runs, or with the currency that those pay. Packs are left out on purpose.

#include "data/data_manager.h"
#include "data/live/achievement.h"
#include "data/live/daily_quest.h"
#include "data/offers/gacha_group.h"
#include "data/planes/pet_data.h"
#include "data/planes/player_plane.h"
#include "data/rewards/gifts.h"
#include "support/platform_test.h"

namespace qm {
namespace {

constexpr int kFirstPlane = 0;  // Given at the first start.

// Gathers into one list the gifts that play can pay out, so that the tests need not know which
// table a gift came from. A gift that stands in several tables appears several times, which
// matters where card values are added up.
Gifts EarnableGifts(const DataManager& data) {
    Gifts gifts;
    const auto add = [&](const Gifts& more) { gifts.insert(gifts.end(), more.begin(), more.end()); };
    // A row maps each difficulty to its card; the difficulty is dropped, because a clear on any of
    // them counts as a source.
    for (const FirstGiftCards& row : data.firstGiftCard) {
        for (const auto& [difficulty, card] : row) gifts.push_back(card);
    }
    for (const StarBoxGifts& box : data.starBoxGifts) add(box.gifts);
    for (const Ref<GachaGroup> group : data.gacha) {
        for (const GachaItem& slot : group->list) gifts.push_back(slot.item);
    }
    for (const Ref<DailyQuest> quest : data.dailyQuests) add(quest->giftBox);
    for (const Ref<AchievementGroup> chain : data.achievements) {
        for (const Ref<Achievement> step : chain->achievements) add(step->giftBox);
    }
    add(data.dailyGifts);
    add(data.endlessGifttable);
    // Table slots may hold no gift, so the empty references are taken out here and the callers can
    // look into each entry without asking first.
    std::erase_if(gifts, [](const Ref<Giftable>& gift) { return !gift; });
    return gifts;
}

// A row whose max is 0 pays nothing and does not make its currency earnable.
bool PaysCurrency(const DataManager& data, GameCurrencyType type) {
    return std::ranges::any_of(data.winGifts, [type](const WinGift& gift) { return gift.type == type && gift.max > 0; });
}

using EarnableTest = PlatformTest;

TEST_F(EarnableTest, EveryPlaneAndPetHasASourceBesidesPacks) {
    const DataManager& data = DataManager::Instance();
    const Gifts gifts = EarnableGifts(data);
    ASSERT_TRUE(PaysCurrency(data, GameCurrencyType::Gold));
    const bool paysDiamonds = PaysCurrency(data, GameCurrencyType::Diamond);

    for (int plane = 0; plane < Count(data.playerPlanes); ++plane) {
        SCOPED_TRACE(fmt::format("plane {}", plane));
        // Adds up the values of this plane's own cards: two gifts of 5 and 10 make 15. Each table
        // entry counts once, however often play may pay it.
        int cards = 0;
        for (const Ref<Giftable>& gift : gifts) {
            // The cast gives null for a gift of another kind. Cards of other types than Unique are
            // left out too, so they cannot hide that a plane lacks cards of its own.
            const Ref<PlaneCardGift> card = gift.As<PlaneCardGift>();
            if (card && card->cardType == CardType::Unique && static_cast<int>(card->typePlane) == plane)
                cards += card->value;
        }
        // Its own cards are what every plane evolves with, so each needs a source of them.
        EXPECT_GT(cards, 0) << "no earnable cards";
        // The first plane needs no unlocking, but its cards were checked above all the same.
        if (plane == kFirstPlane) continue;
        const UnLockPlane& unlock = data.playerPlanes[plane]->unlockPlane;
        // One of two ways is enough. The cards must reach the whole unlock value, so 29 towards 30
        // fail. The other way needs the gem unlock switched on, priced in diamonds, and diamonds
        // among the win gifts.
        const bool byCards = cards >= unlock.unlockCard.value;
        const bool byDiamonds = unlock.unlockGem.isUnlock && unlock.unlockGem.typeUnlock == GameCurrencyType::Diamond &&
                                paysDiamonds;
        EXPECT_TRUE(byCards || byDiamonds) << cards << " earnable cards of the " << unlock.unlockCard.value
                                           << " that unlock it, and no diamond price";
    }

    for (int pet = 0; pet < Count(data.pets); ++pet) {
        SCOPED_TRACE(fmt::format("pet {}", pet));
        // Buying a pet means paying the price of its first level, so a pet without levels makes
        // at() throw and fails the test.
        const GameCurrency price = data.pets[pet]->levels.at(0).price;
        const bool given = std::ranges::any_of(gifts, [pet](const Ref<Giftable>& gift) {
            const Ref<PetGift> gifted = gift.As<PetGift>();
            return gifted && static_cast<int>(gifted->reward.type) == pet;
        });
        // A price of 0 does not count as a way to buy, so such a pet must be among the gifts.
        EXPECT_TRUE(given || (price.value > 0 && PaysCurrency(data, price.type)))
            << "neither given nor bought with earned currency";
    }
}

}  // namespace
}  // namespace qm
