// The kinds of reward. Each has a `Make` for the gifts that screens build from amounts.
#pragma once

#include <string>
#include <vector>

#include "data/game_currency.h"
#include "data/rewards/giftable.h"
#include "data/rewards/pre_item.h"
#include "data/rewards/reward_box.h"

namespace qm {

// A gift that may bring its own picture, in place of the usual one of its kind.
class PicturedGift : public Giftable {
public:
    void Describe(Fields& fields) override;
    Picture Thumbnail() override { return thumbnail ? thumbnail : UsualThumbnail(); }

    Picture thumbnail;

protected:
    virtual Picture UsualThumbnail() const = 0;
};

class MoneyGift : public PicturedGift {
public:
    static Ref<MoneyGift> Make(GameCurrencyType type, int value);

    void Describe(Fields& fields) override;
    std::string Total() const override;
    void Apply() override;

    GameCurrency reward;

private:
    Picture UsualThumbnail() const override;
};

// Money that is meant only for the listed machines.
class DeviceGift : public MoneyGift {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> deviceIds;
};

// Applying it grants one device, whatever the amount: whoever shows several boxes opens each.
class BoxGift : public PicturedGift {
public:
    static Ref<BoxGift> Make(RewardBoxType type, int amount = 1);

    void Describe(Fields& fields) override;
    std::string Total() const override;
    void Apply() override;

    RewardBox reward;
    // One box that a popup has opened and shown: it keeps its device for the grant that follows.
    bool isOpened = false;

private:
    Picture UsualThumbnail() const override;
};

using GradeDrop = OrderedMap<RewardBoxType, int>;
using DropLevel = OrderedMap<LevelDiff, int>;

// A box that campaign wins can drop, from one level to another of each difficulty.
class CampaignBoxGift : public BoxGift {
public:
    void Describe(Fields& fields) override;

    GradeDrop gradeDrop;
    DropLevel dropFrom;
    DropLevel dropTo;
};

// One particular device. It always shows the catalogue's picture.
class ItemGift : public PicturedGift {
public:
    static Ref<ItemGift> Make(DeviceType deviceType, int id, int level, DeviceGrade grade);

    void Describe(Fields& fields) override;
    Picture Thumbnail() override { return thumbnail = UsualThumbnail(); }
    std::string Total() const override { return "1"; }
    void Apply() override;

    DeviceType deviceType = DeviceType::SubWeapon;
    int id = 0;
    int level = 0;
    DeviceGrade grade = DeviceGrade::Common;

private:
    Picture UsualThumbnail() const override;
};

class PlaneCardGift;

using WeightPlaneCard = OrderedMap<GiftPlaneType, int>;

struct PlaneRewardStruct {
    GiftPlaneType type = GiftPlaneType::Flare;
    int value = 0;
};

// The odds of each plane's cards.
struct WeightPlaneCardRow {
    WeightPlaneCard weight;

    WeightPlaneCardRow() = default;
    explicit WeightPlaneCardRow(const std::vector<PlaneRewardStruct>& weights);
    void Describe(Fields& fields);

    // Shares `total` cards equally among `typeCount` different planes, drawn by weight.
    std::vector<Ref<PlaneCardGift>> GenerateRandomCard(int typeCount, int total) const;
    // A gift of no cards for each plane that the row can give.
    std::vector<Ref<PlaneCardGift>> GetDetailRandomCard() const;
};

class PlaneCardGift : public Giftable {
public:
    static Ref<PlaneCardGift> Make(CardType cardType, GiftPlaneType typePlane, int value);

    void Describe(Fields& fields) override;
    Picture Thumbnail() override;
    std::string Total() const override;
    void Apply() override;

    std::vector<Ref<PlaneCardGift>> GenerateRandomCardGift() const;
    std::vector<Ref<PlaneCardGift>> GetDetailRandomCardGift() const;

    CardType cardType = CardType::Mutil;
    GiftPlaneType typePlane = GiftPlaneType::Flare;
    int value = 0;
    int typeCount = 0;
    int cardTypeRandom = -1;  // The plane of a random gift: drawn when first shown or granted, then kept.
    WeightPlaneCardRow randomWeight;

private:
    int Plane();
};

struct RewardPlane {
    GiftPlaneType type = GiftPlaneType::Flare;

    void Describe(Fields& fields);
};

class PlaneGift : public PicturedGift {
public:
    static Ref<PlaneGift> Make(GiftPlaneType type);

    void Describe(Fields& fields) override;
    std::string Total() const override { return "1"; }
    void Apply() override;

    RewardPlane reward;

private:
    Picture UsualThumbnail() const override;
};

struct RewardPet {
    GiftPetType type = GiftPetType::Engineer;

    void Describe(Fields& fields);
};

struct PetCardReward {
    GiftPetType giftPetType = GiftPetType::Engineer;
    int amount = 0;

    void Describe(Fields& fields);
};

class PetGift : public PicturedGift {
public:
    static Ref<PetGift> Make(GiftPetType type);

    void Describe(Fields& fields) override;
    std::string Total() const override { return "1"; }
    void Apply() override;

    RewardPet reward;

private:
    Picture UsualThumbnail() const override;
};

class PreItemGift : public PicturedGift {
public:
    static Ref<PreItemGift> Make(PreItemType type, int amount);

    void Describe(Fields& fields) override;
    std::string Total() const override;
    void Apply() override;

    Ref<PreItem> reward;  // Not needed with `allBost`.
    int amount = 0;
    bool allBost = false;  // That amount of each of the four everyday items.
    bool randomItem = false;

private:
    Picture UsualThumbnail() const override;
};

// A gift that raises one stored count.
class CountGift : public PicturedGift {
public:
    void Describe(Fields& fields) override;
    std::string Total() const override;

    int value = 0;
};

class MaxEnergyGift : public CountGift {
public:
    static Ref<MaxEnergyGift> Make(int value);
    void Apply() override;

private:
    Picture UsualThumbnail() const override;
};

// Spins of the lucky wheel.
class TicketGift : public CountGift {
public:
    static Ref<TicketGift> Make(int value);
    void Apply() override;

private:
    Picture UsualThumbnail() const override;
};

// Fights with the world boss.
class TicketBossGift : public CountGift {
public:
    static Ref<TicketBossGift> Make(int value);
    void Apply() override;

private:
    Picture UsualThumbnail() const override;
};

}  // namespace qm
