#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/rewards/giftable.h"

namespace qm {

// An amount in a pack, and what it was before the sale. Content may give the bare number.
struct IAPAmount {
    int value = 0;
    int orgValue = 0;

    void Read(const Source& source);
};
using IAPGold = IAPAmount;
using IAPGem = IAPAmount;
using IAPMaxEnergy = IAPAmount;
using IAPTicketGacha = IAPAmount;

struct IAPBox {
    RewardBoxType type = RewardBoxType::Common;
    int value = 0;

    void Describe(Fields& fields);
};

struct IAPAircraft {
    GiftPlaneType type = GiftPlaneType::Flare;

    void Describe(Fields& fields);
};

struct IAPPet {
    GiftPetType type = GiftPetType::Engineer;

    void Describe(Fields& fields);
};

struct IAPCard {
    CardType typeCard = CardType::Mutil;
    GiftPlaneType typePlane = GiftPlaneType::Flare;
    int value = 0;

    void Describe(Fields& fields);
};

struct IAPPreitem {
    PreItemType type = PreItemType::Gold;
    int value = 0;

    void Describe(Fields& fields);
};

// The contents of one pack.
class IAPData : public Asset {
public:
    void Describe(Fields& fields) override;

    // Fresh gifts for what the pack hands out at once, and on each later day of a 30-day pack.
    Gifts RewardGiftTable() const;
    Gifts DailyRewardGiftTable() const;
    // Lays a JSON document over the fields, for this run. What does not fit is ignored.
    void SaveContent(std::string_view jsonData);

    std::string key;  // The remote setting that may hold such a document.
    IAPGem energy;
    IAPGold gold;
    IAPGem gem;
    IAPMaxEnergy maxEnergy;
    IAPTicketGacha ticketGacha;
    std::vector<IAPBox> box;
    std::vector<IAPAircraft> aircraft;
    std::vector<IAPPet> pet;
    std::vector<IAPCard> card;
    IAPGem gemDailyReward;
    std::vector<IAPCard> cardDailyReward;
    std::vector<IAPPreitem> preitem{
        {PreItemType::Gold}, {PreItemType::Health}, {PreItemType::Damange}, {PreItemType::DropItem}};
};

}  // namespace qm
