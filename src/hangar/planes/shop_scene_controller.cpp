/*
 * Adds the shop's side to the shared plane screen: the offer, the gains of the next level and the
 * fitted devices. DisplayAirplane lets the base draw first and then fills in these parts, while a
 * change of devices redraws the device part alone through DisplayDevices. A purchase runs from
 * UnlockItem through the wallet check to BuyPlane, and ends in ViewItem, which redraws the plane
 * as owned.
 */
#include "hangar/planes/shop_scene_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/info_popup.h"
#include "core/widgets/game_item.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/devices/device_stats.h"
#include "data/devices/plane_load.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_view.h"
#include "hangar/devices/device_rules.h"
#include "hangar/devices/device_sheet.h"
#include "hangar/planes/plane_cards.h"
#include "hangar/widgets/spending.h"

namespace qm {
namespace {

constexpr int kPlanesOnSale = 6;
constexpr int kSampleRow = 2;  // A locked plane advertises the gains after this row.

}  // namespace

QM_REGISTER(ShopSceneController);

void ShopSceneController::Describe(Fields& fields) {
    PlaneScreen::Describe(fields);
    fields.Require("buyButton", buyButton);
    fields.Require("getNowButton", getNowButton);
    fields.Require("buttonQuickGoGacha", buttonQuickGoGacha);
    fields.Require("lockObject", lockObject);
    fields.Require("lockConditionText", lockConditionText);
    fields.Require("equips", equips);
    fields.Require("subWeapons", subWeapons);
    fields.Require("noSlotButtons", noSlotButtons);
    fields.Require("subIndexPrefab", subIndexPrefab);
    fields.Require("subIndexContainer", subIndexContainer);
    fields.Require("bonuses", bonuses);
    fields.Operation("UnlockItem", &ShopSceneController::UnlockItem);
    fields.Operation("ShowPlaneNotBoughtPopup", &ShopSceneController::ShowPlaneNotBoughtPopup);
}

void ShopSceneController::OnCreate() {
    // The slots open the device screens over this one, which change what the plane carries.
    RegisterListener(EventID::OnPlaneChangeEquip, this, &ShopSceneController::DisplayDevices);
    RegisterListener(EventID::OnPlaneChangeSubWeapon, this, &ShopSceneController::DisplayDevices);
}

void ShopSceneController::OnView() {
    BuildList(kPlanesOnSale, kPlanesOnSale);
    // Replaces the jump made by BuildList: planes 0 to 2 put the list at its start, planes 3 to 5
    // at its end. It reads currentIndex, which BuildList sets.
    list->SetNormalizedPosition({currentIndex < kPlanesOnSale / 2 ? 0 : 1, 1});
}

void ShopSceneController::DisplayAirplane() {
    PlaneScreen::DisplayAirplane();
    const PlaneProgress plane(currentIndex);
    // Rows count from 0 and the player's levels from 1, so row 6 reads "LVL 7".
    levelText->SetText(plane.isLastRow() ? "LVL MAX" : Format("LVL {0}", plane.spec.currentLevel + 1));
    DisplayGains(plane);
    DisplayOffer(plane);
    DisplayDevices();
}

void ShopSceneController::DisplayDevices() {
    // Device events can arrive while the shop is switched off or after OnUnview has emptied the
    // list, when there is no plane on show to draw.
    if (!node->IsActive() || itemObjects.empty()) return;
    stats->ShowTotals(PlaneProgress(currentIndex), PlaneTotals::WithoutTier(currentIndex));
    DisplaySlots(DeviceType::Equipment, equips);
    DisplaySlots(DeviceType::SubWeapon, subWeapons);
    DisplaySubIndexFromDevices();
}

// Compares plain level rows, without the evolved stats that PlaneProgress::UpgradeGains takes into
// account. An owned plane on row 4 shows row 5 less row 4; a locked one shows row 3 less row 2, so
// its table needs at least four rows.
void ShopSceneController::DisplayGains(const PlaneProgress& plane) {
    if (plane.isLastRow()) return stats->ShowGains("MAX");
    const int row = plane.spec.IsAvailable() ? plane.spec.currentLevel : kSampleRow;
    stats->ShowGains(PlaneStats::Of(plane.data->levels.at(row + 1)) -
                     PlaneStats::Of(plane.data->levels[row]));
}

// A locked plane gets one way forward: getNowButton while it is too early, the gacha button for
// the prize plane, or else the buy button. An owned plane gets none of them.
void ShopSceneController::DisplayOffer(const PlaneProgress& plane) {
    const bool locked = !plane.spec.IsAvailable();
    // planeActiveLevel counts from 0: at 10 the plane stays shut while playerMaxLevel is 9, opens
    // at 10, and its text says "stage 11".
    const bool tooEarly = locked && PlayerPrefsManager::playerMaxLevel() < plane.data->planeActiveLevel;
    // The cast relies on GiftPlaneType using the same numbers as the plane list.
    const bool isPrize = static_cast<GiftPlaneType>(currentIndex) == GiftPlaneType::NovaEagle;
    lockObject->SetActive(tooEarly);
    lockConditionText->SetText(Format("stage {0}", plane.data->planeActiveLevel + 1));
    getNowButton->SetActive(tooEarly);
    buttonQuickGoGacha->SetActive(locked && !tooEarly && isPrize);
    buyButton->node->SetActive(locked && !tooEarly && !isPrize);
    ShowPrice(*buyButton, plane.data->levels.at(0).price);
    noSlotButtons->SetActive(locked);
}

void ShopSceneController::DisplaySlots(DeviceType type, const std::vector<Ref<GameItemHasStar>>& cells) {
    // The number of cells wired in the scene decides how many slots are read.
    for (int i = 0; i < Count(cells); ++i) {
        const int key = DeviceSlot{currentIndex, type, i}.Key();
        key == kNoDevice ? ShowNoDevice(*cells[i]) : ShowDevice(*cells[i], OwnedDevice::At(type, key));
        // The badge marks a slot that is empty although a device of its type is there to fill it.
        cells[i]->node->Find("Badge")->SetActive(key == kNoDevice && !SpareDevices(type).empty());
    }
}

void ShopSceneController::DisplaySubIndexFromDevices() {
    // The rows are built anew at each redraw; without this they would pile up.
    subIndexContainer->DestroyChildren();
    const std::vector<StatRow> rows = FittedBonusRows(currentIndex);
    for (const StatRow& bonus : rows) {
        const Ref<Node> row = Instantiate(subIndexPrefab, subIndexContainer);
        row->Find("Label")->Get<Text>()->SetText(TitleForType(bonus.type));
        row->Find("Value")->Get<Text>()->SetText(bonus.value);
    }
    // Without bonuses the list would leave an empty band above the planes.
    bonuses->SetActive(!rows.empty());
}

void ShopSceneController::UnlockItem() {
    const auto buy = [this] {
        BuyPlane(currentIndex);
        // ViewItem reaches DisplayAirplane, so the lock, the offer and the slot cover change along
        // with the upgrade button.
        ViewItem(currentIndex);
    };
    const PlaneProgress plane(currentIndex);
    // BuyPlane charges without asking, so an owned plane must not get as far as the wallet.
    if (!plane.spec.IsAvailable())
        IfAffordable(plane.data->levels.at(0).price, {this, buy}, /*isPlaneScreen=*/true);
}

void ShopSceneController::ShowPlaneNotBoughtPopup() {
    InfoPopup::Open({.title = Localize("warning"), .description = "You must buy this plane first"});
}

}  // namespace qm
