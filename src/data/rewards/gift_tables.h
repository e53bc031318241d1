// The rows of the database's reward tables.
#pragma once

#include <string>
#include <vector>

#include "data/game_currency.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace qm {

class Giftable;
class PlaneCardGift;

// A rung of the ladder of rewards for time played today.
struct OnlineGift {
    double milisec = 0;
    GameCurrency reward;

    void Describe(Fields& fields);
};

// What the chest after a win may hold.
struct WinGift {
    GameCurrencyType type = GameCurrencyType::Gold;
    int max = 0;
    int min = 0;

    void Describe(Fields& fields);
};

// A gift that a campaign win may drop.
struct CampaignGifts {
    Ref<Giftable> gift;
    int percent = 0;

    void Describe(Fields& fields);
};

struct StarBoxGifts {
    int starNumber = 0;  // The total of stars that opens the box.
    std::vector<Ref<Giftable>> gifts;

    void Describe(Fields& fields);
};

struct InviteGift {
    int inviteTotal = 0;
    GameCurrency reward;

    void Describe(Fields& fields);
};

struct EnergyRechargeCost {
    int gemCost = 0;
    int energyReceived = 0;

    void Describe(Fields& fields);
};

// The day's energy purchases, in the order they are offered.
struct EnergyRecharge {
    std::vector<EnergyRechargeCost> energyRechargeCosts;

    void Describe(Fields& fields);
};

// The cards for a level's first clear.
using FirstGiftCards = OrderedMap<LevelDifficult, Ref<PlaneCardGift>>;

}  // namespace qm
