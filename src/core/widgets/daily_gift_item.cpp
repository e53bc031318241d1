/*
 * Fills a reward cell and plays the opening of a box in it. Both UpdateView overloads pick a plate
 * and go through ShowReward, which clears the last render before it shows the new one; each then
 * adds its own touches on top. A box to open is held in boxToOpen, and the ShowBoxItem routine
 * animates it until RevealBoxDevice takes it and puts the device in its place. Since cells are
 * reused, each render has to set again whatever an earlier one may have changed.
 */
#include "core/widgets/daily_gift_item.h"

#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"

namespace qm {
namespace {

// The opening of a box, in real seconds: it rests, rattles, swells, lifts its lid, and gives up its device.
constexpr float kRestSeconds = 0.5f;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 40;
constexpr float kShakeRandomness = 100;
// The swell fills the second half of the shake, so both end together.
constexpr float kSwellSeconds = 0.5f;
constexpr float kSwollenScale = 1.3f;
constexpr float kLidOpenSeconds = 0.25f;
constexpr float kRevealSeconds = 0.7f;
constexpr float kRevealStartScale = 0.1f;
// A currency of which nothing came in, as after a battle without a coin: a grey plate and the shadow of a heap.
constexpr Color kNonePlateTint{0.45f, 0.5f, 0.6f, 1};
constexpr Color kNoneIconTint{0.55f, 0.6f, 0.7f, 0.4f};

bool IsMoney(Ref<Giftable> reward, GameCurrencyType type) {
    const Ref<MoneyGift> money = reward.As<MoneyGift>();
    return money && money->reward.type == type;
}

// A single box, plane or device needs no number.
std::string AmountText(Ref<Giftable> reward) {
    // Two boxes still show their number, and one coin shows "1", as money is not among these
    // kinds.
    const std::string total = reward->Total();
    const bool isThing = reward.As<BoxGift>() || reward.As<PlaneGift>() || reward.As<ItemGift>();
    return isThing && total == "1" ? "" : total;
}

Ref<Node> DeviceCellTemplate(DeviceType type, bool gachaPopup) {
    const DataManager& data = DataManager::Instance();
    // Any type other than Equipment gets the subweapon cell.
    if (type == DeviceType::Equipment) return gachaPopup ? data.equipmentItemGacha : data.equipmentItem;
    return gachaPopup ? data.subweaponItemGacha : data.subweaponItem;
}

}  // namespace

QM_REGISTER(DailyGiftItem);

void DailyGiftItem::Describe(Fields& fields) {
    GameItem::Describe(fields);
    // The required parts are used below without a test for null. Those added with Add are tested
    // first or go through ShowPart.
    fields.Require("buttonComponent", buttonComponent);
    fields.Require("coinBackground", coinBackground);
    fields.Require("gemBackground", gemBackground);
    fields.Require("energyBackground", energyBackground);
    fields.Require("rewardBackground", rewardBackground);
    fields.Require("boxTransformDailyGift", boxTransformDailyGift);
    fields.Add("BoxFX", BoxFX);
    fields.Add("indexText", indexText);
    fields.Add("gemFX", gemFX);
    fields.Add("highlightBorder", highlightBorder);
    fields.Add("buttonIndex", buttonIndex);
}

void DailyGiftItem::OnEnable() {
    GameItem::OnEnable();
    // The box stays pending until its reveal, so enabling the cell starts the opening unless it is
    // already running.
    if (boxToOpen && !opening.IsRunning()) opening = Run(ShowBoxItem());
}

bool DailyGiftItem::UpdateView(Ref<Giftable> reward, bool openBox, bool gachaPopup) {
    ShowReward(reward, PlateOf(reward), openBox);

    using enum GameCurrencyType;
    // This has to follow ShowReward, which sets the reward's own thumbnail. Gold and Diamond get
    // their Multi pictures, while Energy has just the one.
    for (const auto& [currency, picture] :
         {std::pair(Gold, MultiGold), {Diamond, MultiDiamond}, {Energy, Energy}}) {
        if (IsMoney(reward, currency))
            itemImage->SetPicture(DataManager::Instance().currencySprites.at(picture));
    }
    const Ref<MoneyGift> money = reward.As<MoneyGift>();
    const bool none = money && money->reward.value == 0;
    // White is set as well as grey, so that a reused cell loses the tint of an earlier empty
    // reward.
    itemImage->SetColor(none ? kNoneIconTint : kWhite);
    for (const Ref<Node>& plate : {coinBackground, gemBackground, energyBackground, rewardBackground})
        plate->Get<Image>()->SetColor(none ? kNonePlateTint : kWhite);
    if (const Ref<ItemGift> item = reward.As<ItemGift>()) {
        // ShowCard has just switched the icon on, so it is hidden only now, and the device's cell
        // stands in for it.
        itemImage->node->SetActive(false);
        AddDeviceCell(item->deviceType, {item->id, item->level, item->grade, {}}, gachaPopup);
    }
    // This overload leaves the highlight as it was and reports the last value set.
    return isHighlight();
}

bool DailyGiftItem::UpdateView(int day, Ref<Giftable> reward, bool openBox) {
    index = buttonIndex = day;
    gift = reward;
    ShowReward(reward, CalendarPlateOf(reward), openBox);
    if (indexText) indexText->SetText(Localize("day", day + 1));

    // With 3 rewards received and a login day of 4, days 0 to 2 are ticked and day 3 is
    // highlighted, as 3 + 1 is 4. Later days get neither mark but stay interactable.
    const bool claimed = day < PlayerPrefsManager::receivedLoginReward();
    SetSelected(claimed);
    SetHighlight(!claimed && day + 1 == PlayerPrefsManager::loginDay());
    buttonComponent->SetInteractable(!claimed);
    ShowPart(gemFX, !claimed && IsMoney(reward, GameCurrencyType::Diamond));
    return isHighlight();
}

DailyGiftItem::Plate DailyGiftItem::PlateOf(Ref<Giftable> reward) {
    if (const auto money = reward.As<MoneyGift>()) {
        switch (money->reward.type) {
            case GameCurrencyType::Gold: return Plate::Coin;
            case GameCurrencyType::Diamond: return Plate::Gem;
            case GameCurrencyType::Energy: return Plate::Energy;
            default: return Plate::Reward;
        }
    }
    if (const auto box = reward.As<BoxGift>()) {
        switch (box->reward.type) {
            case RewardBoxType::Uncommon: return Plate::Coin;
            case RewardBoxType::Common: return Plate::Gem;
            case RewardBoxType::Legend: return Plate::Reward;
            default: return Plate::Energy;
        }
    }
    if (const auto preItem = reward.As<PreItemGift>()) {
        // A gift without a reward is treated as Support, which falls to the default plate.
        switch (preItem->reward ? preItem->reward->type : PreItemType::Support) {
            case PreItemType::Damange: return Plate::Coin;
            case PreItemType::Health: return Plate::Gem;
            case PreItemType::Gold:
            case PreItemType::DropItem: return Plate::Energy;
            default: return Plate::Reward;
        }
    }
    if (const auto plane = reward.As<PlaneGift>()) {
        switch (plane->reward.type) {
            case GiftPlaneType::Flare: return Plate::Coin;
            case GiftPlaneType::Aurora:
            case GiftPlaneType::Destroyer: return Plate::Energy;
            default: return Plate::Gem;
        }
    }
    // A device and a plane card get no plate: the one has a cell of its own, the other a card
    // face.
    if (reward.As<ItemGift>() || reward.As<PlaneCardGift>()) return Plate::None;
    return reward.As<TicketGift>() || reward.As<TicketBossGift>() ? Plate::Energy : Plate::Coin;
}

DailyGiftItem::Plate DailyGiftItem::CalendarPlateOf(Ref<Giftable> reward) {
    const Ref<PlaneGift> plane = reward.As<PlaneGift>();
    // The range follows the order of the enumerators, so a plane type placed between these two
    // would gain a plate in the calendar.
    const bool isEarlyPlane =
        plane && plane->reward.type >= GiftPlaneType::Flare && plane->reward.type <= GiftPlaneType::Destroyer;
    const bool hasPlate =
        isEarlyPlane || reward.As<MoneyGift>() || reward.As<BoxGift>() || reward.As<PreItemGift>();
    return hasPlate ? PlateOf(reward) : Plate::None;
}

void DailyGiftItem::ShowReward(Ref<Giftable> reward, Plate plate, bool openBox) {
    // This must come before boxToOpen is set below, because it clears it. It also halts an opening
    // that would otherwise act on the new reward.
    StopOpening();
    // Removes the device cell that an earlier render or reveal has added.
    boxTransformDailyGift->DestroyChildren();
    ShowPlate(plate);
    mainText->SetText(AmountText(reward));
    itemImage->SetPicture(reward->Thumbnail());
    ShowCard(reward.As<PlaneCardGift>());

    // For a gift that is not a box the cast gives null, and nothing opens.
    if (openBox) boxToOpen = reward.As<BoxGift>();
    if (boxToOpen) opening = Run(ShowBoxItem());
}

void DailyGiftItem::ShowPlate(Plate plate) {
    coinBackground->SetActive(plate == Plate::Coin);
    gemBackground->SetActive(plate == Plate::Gem);
    energyBackground->SetActive(plate == Plate::Energy);
    rewardBackground->SetActive(plate == Plate::Reward);
}

// The card face takes the place of the icon and its caption. No card, or no face to show it on, leaves those.
void DailyGiftItem::ShowCard(Ref<Giftable> card) {
    const bool showsFace = card && planeSprite;
    itemImage->node->SetActive(!showsFace);
    ShowPart(objectHideIncard, !showsFace);
    if (planeSprite) planeSprite->node->Parent()->SetActive(showsFace);
    if (!showsFace) return;
    // A template with a planeSprite needs a numberCard too, as that is used untested.
    planeSprite->SetPicture(card->Thumbnail());
    numberCard->SetText("x" + card->Total());
}

Ref<Node> DailyGiftItem::AddDeviceCell(DeviceType type, const PlaneDeviceSpec& device, bool gachaPopup) {
    const auto cell =
        Instantiate(DeviceCellTemplate(type, gachaPopup), boxTransformDailyGift)->Get<GameItemHasStar>();
    // The template's GameItemHasStar must have an itemImage, which is optional in its own
    // description.
    cell->itemImage->SetPicture(DataManager::Instance().Device(type, device.id)->thumbnail);
    cell->DisplayStar(device.level, device.grade);
    return cell->node;
}

// Counted from the start: the shake begins at 0.5 s, the swell at 1 s, the lid opens at 1.25 s,
// and the device appears at 1.5 s and is full size at 2.2 s. Real time is used throughout.
Routine DailyGiftItem::ShowBoxItem() {
    const Ref<Node> icon = itemImage->node;
    ShowPlate(Plate::None);
    co_await RealSeconds(kRestSeconds);

    Tween::Shake(icon, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness).Unscaled();
    Tween::Scale(icon, kSwollenScale, kSwellSeconds).Delayed(kShakeSeconds - kSwellSeconds).Unscaled();
    co_await RealSeconds(kShakeSeconds - kLidOpenSeconds);

    // A box without an "_open" picture keeps its closed one until the reveal.
    if (const Picture open = Picture::Find(itemImage->picture().name() + "_open"))
        itemImage->SetPicture(open);
    co_await RealSeconds(kLidOpenSeconds);
    RevealBoxDevice();
}

// Takes the box out of boxToOpen, so that enabling the cell later does not play the opening again.
void DailyGiftItem::RevealBoxDevice() {
    const auto& rolled = std::exchange(boxToOpen, nullptr)->reward.giftDevice;
    ShowPart(BoxFX, true);
    itemImage->node->SetActive(false);
    // With nothing rolled, the effect shows and the icon stays hidden, but no cell is added.
    if (rolled.empty()) return;

    // Just the first rolled device is shown, in the ordinary cell and not the gacha one.
    const Ref<Node> cell = AddDeviceCell(rolled.begin()->first, *rolled.begin()->second, false);
    cell->SetLocalScale(kRevealStartScale);
    Tween::Scale(cell, 1, kRevealSeconds).Eased(Ease::OutBack).Unscaled();
}

void DailyGiftItem::StopOpening() {
    opening.Stop();
    boxToOpen = nullptr;
    // The tweens are completed before the scale is reset, since a completed swell would leave the
    // icon at 1.3.
    Tween::CompleteAll(itemImage->node);
    itemImage->node->SetLocalScale(1);
    ShowPart(BoxFX, false);
}

}  // namespace qm
