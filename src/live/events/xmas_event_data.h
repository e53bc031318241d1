#pragma once

#include "data/game_currency.h"
#include "data/rewards/gifts.h"
#include "live/events/special_event_data.h"

namespace qm {

// A gift that socks can buy.
struct SpecialEventResource {
    struct Tickets {
        int value = 0;

        void Describe(Fields& fields) { fields.Add("value", value); }
    };
    // A plane, its cards, or its weight in a draw.
    struct Planes {
        GiftPlaneType type = GiftPlaneType::Flare;
        int value = 0;
        int typeCount = 0;
        std::vector<Planes> weights;

        void Describe(Fields& fields);
    };

    int eventPointRequire = 0;
    std::vector<GameCurrency> currencies;
    Tickets luckeyTicket;
    DeviceGrade gearGrade = DeviceGrade::None;
    std::vector<Planes> ships;
    std::vector<Planes> shipCards;

    void Describe(Fields& fields);
};

struct XmasEventData {
    std::vector<SpecialEventResource> allEventGiftResource;
    int totalResetTime = 0;   // Seconds until the first free reshuffle.
    int socksReset = 0;       // The price of one at once.
    int stageEnableBoss = 0;  // The level from which a player takes part.
    float multiplierHp = 1;
    int maxSock = 0;  // The price of the event's plane.

    void Describe(Fields& fields);
};

// The seasonal event's data, and the rules of its board of gifts.
class XmasEventResourceData : public SpecialEventResourceData {
public:
    static constexpr int kBoardSize = 6;

    void SaveDataEvent(const Json& document) override { Overlay(document, data); }
    void SaveResourceData(const Json& document) override;

    Gifts GenerateGiftableReward(int index) const;
    // An entry sells only its first reward. Empty for an entry that is missing or has none.
    Ref<Giftable> GetGift(int index) const;

    // The entries on the board, without those that the table lacks.
    std::vector<int> Board() const;
    void Shuffle() const;

    // Opens or closes the event for battles, by its window. False when there is no event to show.
    bool ApplyWindow() const;
    bool IsOpenToPlayer() const;

    XmasEventData data;
};

// Debits socks, unless the player has too few.
bool SpendSocks(int price);

}  // namespace qm
