/*
 * Turns reward objects into pictures, amount texts and changes to the player's saved state. A gift
 * comes either from data, through Describe, or from code, through Make; screens ask it for
 * Thumbnail and Total, and Apply makes the grant. Money, cards, tickets and pre-battle items add
 * to saved amounts, boxes and single devices go to the inventory of their device kind, and planes
 * and pets are marked as available. A box or a random card keeps its roll inside the gift object,
 * so the showing and the grant must use the same object to agree. Apply keeps no record of having
 * run: a second call on a counted gift adds again.
 */
#include "data/rewards/gifts.h"

#include "core/util/display_format.h"
#include "core/util/random_choice.h"
#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/planes/pet_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/base/log.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Shared by the Make functions of the CountGift kinds. It leaves the thumbnail unset, so these
// gifts show the usual picture of their kind.
template <class Gift>
Ref<Gift> MakeCountGift(int value) {
    const Ref<Gift> gift = CreateAsset<Gift>();
    gift->value = value;
    return gift;
}

// Support has no saved counter, so asking for it logs an error and grants nothing.
void AddPreItems(PreItemType type, int amount) {
    switch (type) {
        case PreItemType::Damange: return Saved::playerPreItemAmmo.Add(amount);
        case PreItemType::Health: return Saved::playerPreItemHealth.Add(amount);
        case PreItemType::Skill: return Saved::playerPreItemSkill.Add(amount);
        case PreItemType::Gold: return Saved::playerPreItemGold.Add(amount);
        case PreItemType::DropItem: return Saved::playerPreItemDrop.Add(amount);
        case PreItemType::Support: return Log::Error("support items cannot be held");
    }
}

}  // namespace

QM_REGISTER(MoneyGift);
QM_REGISTER(DeviceGift);
QM_REGISTER(BoxGift);
QM_REGISTER(CampaignBoxGift);
QM_REGISTER(ItemGift);
QM_REGISTER(PlaneCardGift);
QM_REGISTER(PlaneGift);
QM_REGISTER(PetGift);
QM_REGISTER(PreItemGift);
QM_REGISTER(MaxEnergyGift);
QM_REGISTER(TicketGift);
QM_REGISTER(TicketBossGift);

void PicturedGift::Describe(Fields& fields) {
    fields.Add("thumbnail", thumbnail);
}

// ---- Money

Ref<MoneyGift> MoneyGift::Make(GameCurrencyType type, int value) {
    const auto gift = CreateAsset<MoneyGift>();
    gift->reward = {type, value};
    return gift;
}

// An override has to call its parent's Describe first, as here, or the parent's fields, such as
// the thumbnail, would no longer be described.
void MoneyGift::Describe(Fields& fields) {
    PicturedGift::Describe(fields);
    fields.Require("reward", reward);
}

Picture MoneyGift::UsualThumbnail() const {
    return DataManager::Instance().currencySprites.at(reward.type);
}

std::string MoneyGift::Total() const {
    return ToShortNumberString(reward.value);
}

void MoneyGift::Apply() {
    Saved::AddMoney(reward);
}

// The inherited Apply pays out without looking at deviceIds, so matching the machine against the
// list is up to whoever grants the gift.
void DeviceGift::Describe(Fields& fields) {
    MoneyGift::Describe(fields);
    fields.Add("deviceIds", deviceIds);
}

// ---- Devices

Ref<BoxGift> BoxGift::Make(RewardBoxType type, int amount) {
    const auto gift = CreateAsset<BoxGift>();
    gift->reward = {type, amount};
    return gift;
}

void BoxGift::Describe(Fields& fields) {
    PicturedGift::Describe(fields);
    fields.Require("reward", reward);
}

Picture BoxGift::UsualThumbnail() const {
    return DataManager::Instance().RewardBoxSprites.at(reward.type);
}

std::string BoxGift::Total() const {
    return ToShortNumberString(reward.amount);
}

void BoxGift::Apply() {
    // Rolls only when no device is held yet, so a device that was already generated and shown is
    // the one granted. A second Apply on the same gift adds another copy of that device; a new
    // roll needs GenerateGiftDevice first.
    if (reward.giftDevice.empty()) reward.GenerateGiftDevice();
    const auto& [kind, device] = *reward.giftDevice.begin();
    // A copy: the roll stays in the gift, and two inventory entries must never be one device.
    DeviceInventory::Of(kind).Add({std::make_shared<PlaneDeviceSpec>(*device)});
}

void CampaignBoxGift::Describe(Fields& fields) {
    BoxGift::Describe(fields);
    fields.Add("gradeDrop", gradeDrop);
    fields.Add("dropFrom", dropFrom);
    fields.Add("dropTo", dropTo);
}

Ref<ItemGift> ItemGift::Make(DeviceType deviceType, int id, int level, DeviceGrade grade) {
    const auto gift = CreateAsset<ItemGift>();
    gift->deviceType = deviceType;
    gift->id = id;
    gift->level = level;
    gift->grade = grade;
    return gift;
}

// Leaves out PicturedGift::Describe, so data cannot give this gift a picture of its own. Thumbnail
// would overwrite it with the catalogue's picture anyway.
void ItemGift::Describe(Fields& fields) {
    fields.Require("deviceType", deviceType);
    fields.Require("id", id);
    fields.Add("level", level);
    fields.Add("grade", grade);
}

// The type and id together must name a device in the catalogue, because the result is used at
// once.
Picture ItemGift::UsualThumbnail() const {
    return DataManager::Instance().Device(deviceType, id)->thumbnail;
}

void ItemGift::Apply() {
    DeviceInventory::Of(deviceType).Add({PlaneDeviceSpec::Make(id, level, grade)});
}

// ---- Plane cards

WeightPlaneCardRow::WeightPlaneCardRow(const std::vector<PlaneRewardStruct>& weights) {
    // If the list names a plane twice, the later value replaces the earlier one; they are not
    // summed.
    for (const auto& [type, value] : weights) weight[type] = value;
}

void WeightPlaneCardRow::Describe(Fields& fields) {
    fields.Add("weight", weight);
}

// Draws without replacement, so the planes in the result are all different. With weights 50, 30
// and 20, if the plane of 30 comes out first, the second draw is between 50 and 20 only. A
// typeCount of 0 gives an empty list and never reaches the division.
std::vector<Ref<PlaneCardGift>> WeightPlaneCardRow::GenerateRandomCard(int typeCount, int total) const {
    WeightPlaneCard candidates;
    for (const auto& [plane, chance] : weight) {
        // Planes without a chance are left out before the count is checked; otherwise a row with
        // two usable planes and one of weight 0 would pass for three.
        if (chance > 0) candidates[plane] = chance;
    }
    if (typeCount > Count(candidates)) Fail("the card row cannot give {} different planes", typeCount);

    std::vector<Ref<PlaneCardGift>> cards;
    for (int drawn = 0; drawn < typeCount; ++drawn) {
        const GiftPlaneType plane = WeightedRandomizer(candidates).TakeOne();
        // Must follow each draw: the randomizer is rebuilt from candidates on every pass, and a
        // plane left in could be drawn again.
        candidates.erase(plane);
        // Integer division gives every plane the same whole number of cards: 12 cards over 3
        // planes make 4 each, and 10 over 3 make 3 each.
        cards.push_back(PlaneCardGift::Make(CardType::Unique, plane, total / typeCount));
    }
    return cards;
}

std::vector<Ref<PlaneCardGift>> WeightPlaneCardRow::GetDetailRandomCard() const {
    std::vector<Ref<PlaneCardGift>> cards;
    for (const auto& entry : weight) cards.push_back(PlaneCardGift::Make(CardType::Unique, entry.first, 0));
    return cards;
}

Ref<PlaneCardGift> PlaneCardGift::Make(CardType cardType, GiftPlaneType typePlane, int value) {
    const auto gift = CreateAsset<PlaneCardGift>();
    gift->cardType = cardType;
    gift->typePlane = typePlane;
    gift->value = value;
    return gift;
}

// Which fields matter depends on the use. Apply reads value as the number of cards to grant, while
// GenerateRandomCardGift reads it as the total to share among typeCount planes drawn from
// randomWeight.
void PlaneCardGift::Describe(Fields& fields) {
    fields.Require("cardType", cardType);
    fields.Add("typePlane", typePlane);
    fields.Require("value", value);
    fields.Add("typeCount", typeCount);
    fields.Add("randomWeight", randomWeight);
}

// Settles which plane the cards are for. A Random gift draws once and stores the result in
// cardTypeRandom, where a negative number means not drawn yet, so Thumbnail and a later Apply name
// the same plane. That stored draw is why this method and Thumbnail are not const.
int PlaneCardGift::Plane() {
    if (cardType != CardType::Random) return static_cast<int>(typePlane);
    // The seasonal plane is never drawn.
    if (cardTypeRandom < 0) cardTypeRandom = Random::Int(0, static_cast<int>(GiftPlaneType::Santa));
    return cardTypeRandom;
}

Picture PlaneCardGift::Thumbnail() {
    const DataManager& data = DataManager::Instance();
    // Mutil cards share one picture, so typePlane plays no part for them.
    return cardType == CardType::Mutil ? data.planeMutilCardSprite : data.planeSprites.at(Plane());
}

std::string PlaneCardGift::Total() const {
    return ToShortNumberString(value);
}

// Mutil cards go to a single shared counter, the others to the counter of their plane. A Random
// gift that was never shown draws its plane here.
void PlaneCardGift::Apply() {
    if (cardType == CardType::Mutil) return Saved::MultiCard.Add(value);
    Saved::planeUniqueCards[Plane()].Add(value);
}

std::vector<Ref<PlaneCardGift>> PlaneCardGift::GenerateRandomCardGift() const {
    return randomWeight.GenerateRandomCard(typeCount, value);
}

std::vector<Ref<PlaneCardGift>> PlaneCardGift::GetDetailRandomCardGift() const {
    return randomWeight.GetDetailRandomCard();
}

// ---- Planes and pets

void RewardPlane::Describe(Fields& fields) {
    fields.Require("type", type);
}

Ref<PlaneGift> PlaneGift::Make(GiftPlaneType type) {
    const auto gift = CreateAsset<PlaneGift>();
    gift->reward = {type};
    return gift;
}

void PlaneGift::Describe(Fields& fields) {
    PicturedGift::Describe(fields);
    fields.Require("reward", reward);
}

// The picture follows the skill index saved for the plane, so the same gift can look different
// once that index changes.
Picture PlaneGift::UsualThumbnail() const {
    const int plane = static_cast<int>(reward.type);
    return DataManager::Instance().playerPlanes.at(plane)->thumbArray.at(Saved::GetIndexSkill(plane));
}

void PlaneGift::Apply() {
    const int plane = static_cast<int>(reward.type);
    // UpdatePlayerPlane takes the level and the skill along with the state. Passing the saved
    // values back means that granting a plane changes its state without resetting the progress
    // already made on it.
    const PlaneSpec spec = Saved::playerPlaneDataList().at(plane);
    Saved::UpdatePlayerPlane(plane, spec.currentLevel, PlayerPlaneState::Available, spec.unlockSkill);
}

void RewardPet::Describe(Fields& fields) {
    fields.Require("type", type);
}

void PetCardReward::Describe(Fields& fields) {
    fields.Require("giftPetType", giftPetType);
    fields.Require("amount", amount);
}

Ref<PetGift> PetGift::Make(GiftPetType type) {
    const auto gift = CreateAsset<PetGift>();
    gift->reward = {type};
    return gift;
}

void PetGift::Describe(Fields& fields) {
    PicturedGift::Describe(fields);
    fields.Require("reward", reward);
}

Picture PetGift::UsualThumbnail() const {
    return DataManager::Instance().pets.at(static_cast<int>(reward.type))->thumb;
}

// As with planes, the saved level is handed back unchanged, so that a pet granted again does not
// lose it.
void PetGift::Apply() {
    const int pet = static_cast<int>(reward.type);
    Saved::UpdatePet(pet, Saved::petDataList().at(pet).currentLevel, PlayerPlaneState::Available);
}

// ---- Pre-battle items

Ref<PreItemGift> PreItemGift::Make(PreItemType type, int amount) {
    const auto gift = CreateAsset<PreItemGift>();
    // The new PreItem has only its type set. Its value stays 0, so it is fit for the grant and the
    // picture, but its Description would speak of 0 percent.
    gift->reward = CreateAsset<PreItem>();
    gift->reward->type = type;
    gift->amount = amount;
    return gift;
}

void PreItemGift::Describe(Fields& fields) {
    PicturedGift::Describe(fields);
    fields.Add("reward", reward);
    fields.Require("amount", amount);
    fields.Add("allBost", allBost);
    fields.Add("randomItem", randomItem);
}

// The choice hangs on reward, not on allBost: a gift with a reward shows that item's picture even
// if it grants the whole set.
Picture PreItemGift::UsualThumbnail() const {
    return reward ? DataManager::Instance().PreItemSprites.at(reward->type)
                  : Picture::Named("icons/items/pre_all");
}

// Writes the number out in full, where most other gifts shorten it.
std::string PreItemGift::Total() const {
    return std::to_string(amount);
}

void PreItemGift::Apply() {
    using enum PreItemType;
    // Without allBost the gift must have a reward, since its type is read here. With it, reward is
    // ignored and each of the four types gets the full amount: an amount of 2 adds 2 of each, 8
    // items in all.
    if (!allBost) return AddPreItems(reward->type, amount);
    for (const PreItemType type : {Damange, Health, Gold, DropItem}) AddPreItems(type, amount);
}

// ---- Counts

void CountGift::Describe(Fields& fields) {
    PicturedGift::Describe(fields);
    fields.Require("value", value);
}

// Shows the same value that the Apply of each kind adds to its own saved counter.
std::string CountGift::Total() const {
    return ToShortNumberString(value);
}

Ref<MaxEnergyGift> MaxEnergyGift::Make(int value) {
    return MakeCountGift<MaxEnergyGift>(value);
}

Picture MaxEnergyGift::UsualThumbnail() const {
    return Picture::Named("icons/items/max_energy");
}

void MaxEnergyGift::Apply() {
    Saved::playerEnergyRecharge.Add(value);
}

Ref<TicketGift> TicketGift::Make(int value) {
    return MakeCountGift<TicketGift>(value);
}

Picture TicketGift::UsualThumbnail() const {
    return Picture::Named("icons/items/ticket");
}

void TicketGift::Apply() {
    Saved::ticket.Add(value);
}

Ref<TicketBossGift> TicketBossGift::Make(int value) {
    return MakeCountGift<TicketBossGift>(value);
}

Picture TicketBossGift::UsualThumbnail() const {
    return Picture::Named("icons/items/ticket_boss");
}

void TicketBossGift::Apply() {
    Saved::ticketWorldBoss.Add(value);
}

}  // namespace qm
