/*
 * Rolls the device that a reward box holds: first its kind, then an id of that kind, then a grade
 * by the odds of the box type. The result stays in giftDevice until the next roll.
 */
#include "data/rewards/reward_box.h"

#include "data/data_manager.h"
#include "engine/base/random.h"

namespace qm {

BoxOdds BoxOdds::Of(RewardBoxType type) {
    using enum DeviceGrade;
    switch (type) {
        case RewardBoxType::Common: return {Common, Uncommon, 10};
        case RewardBoxType::Uncommon: return {Uncommon, Rare, 20};
        case RewardBoxType::Rare: return {Rare, Epic, 20};
        case RewardBoxType::Epic: return {Epic, Legendary, 20};
        case RewardBoxType::Legend: return {Legendary, Legendary, 0};
    }
    return {Common, Common, 0};
}

void RewardBox::Describe(Fields& fields) {
    fields.Require("type", type);
    fields.Add("amount", amount);
}

void RewardBox::GenerateGiftDevice() {
    const DeviceType kind = Random::Int(0, 100) >= 50 ? DeviceType::Equipment : DeviceType::SubWeapon;
    // The kind must be drawn before the id, because each kind has its own number of devices.
    const int id = Random::Int(0, DataManager::Instance().DeviceCount(kind));
    giftDevice = {{kind, PlaneDeviceSpec::Make(id, 0, GetDeviceGrade())}};
}

DeviceGrade RewardBox::GetDeviceGrade() const {
    const BoxOdds odds = BoxOdds::Of(type);
    // For an Uncommon box a draw of 1 to 20 gives Rare and a higher one Uncommon. With
    // betterPercent at 0 the usual grade always results, as the lowest draw is 1.
    return Random::Int(1, 100) <= odds.betterPercent ? odds.better : odds.usual;
}

}  // namespace qm
