// What a redeemed gift code grants: the backend's reply, credited in full, and the rows that show it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/database_tables.h"
#include "engine/assets/asset.h"

namespace qm {

// The pictures of the rows of a redeemed code.
class GiftCodeData : public Asset {
public:
    void Describe(Fields& fields) override;

    CurrencySprite currencySprites;
    Picture luckyTicketSprite;
    Picture worldBossTicketSprite;
    PreItemSprite preItemSprites;
    OrderedMap<GiftPlaneType, Picture> mainshipSprites;
    OrderedMap<GiftPetType, Picture> petSprites;
    OrderedMap<GiftPlaneType, Picture> mainshipCardSprites;
};

struct GiftCodeRow {
    enum class Kind { Item, Card, Device };

    Kind kind = Kind::Item;
    Picture picture;
    int amount = 0;
    DeviceType deviceType = DeviceType::Equipment;  // Of a device row.
    DeviceGrade grade = DeviceGrade::Common;
};

namespace GiftCodeRewards {

// Credits every reward of the reply, in the order of its keys, and returns a row for each. A plane or pet
// that is already owned shows its row and is not granted again; the keys after it are credited all the same.
// Names that are no plane, pet, item or grade, and amounts that are no positive whole number, are skipped.
// None, and nothing credited, when the reply is no JSON object.
std::optional<std::vector<GiftCodeRow>> Redeem(const Json& reply, const GiftCodeData& pictures);
std::optional<std::vector<GiftCodeRow>> Redeem(std::string_view reply, const GiftCodeData& pictures);
// Sends again a code whose answer was lost, and credits what it grants once the backend has answered.
void SettleOpenCode();

}  // namespace GiftCodeRewards
}  // namespace qm
