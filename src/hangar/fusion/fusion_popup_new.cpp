/*
 * Unlocks one more sub-index on a top-level device, paid for in gold and stones. Open stores the
 * device and the callback and fills the view before showing it. A click checks the level, then the
 * gold, and Fuse checks the stones before it takes payment, rolls and stores the device. The view
 * is then redrawn for the next sub-index, so the popup can be used again without reopening. The
 * number already held is the index into both cost tables.
 */
#include "hangar/fusion/fusion_popup_new.h"

#include "core/popups/info_popup.h"
#include "core/widgets/game_item.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "hangar/devices/device_sheet.h"
#include "hangar/fusion/fusion_results.h"
#include "hangar/fusion/fusion_rules.h"
#include "hangar/widgets/spending.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

constexpr std::string_view kWaiting = "<color=#323232FF>WAIT FUSION</color>";
constexpr std::string_view kUnlocked = "<color=yellow>UNLOCKED</color>";
constexpr std::string_view kNext = "<color=yellow>UNLOCK</color>";

void OfferWorldBoss() {
    const Ref<MenuSceneController> menu = MenuSceneController::instance;
    // The menu is captured by value because the action runs after this function has returned.
    InfoPopup::Open({.title = ToUpper(Localize("notice")),
                     .description = Localize("not enought stone"),
                     .customAction = {menu, [menu] { menu->QuickGoToScreen(QuickViewScreen::WorldBoss); }},
                     .customButtonText = ToUpper(Localize("Go")),
                     .customButtonCallHide = true});
}

}  // namespace

QM_REGISTER(FusionPopupNew);

void FusionPopupNew::Describe(Fields& fields) {
    fields.Require("goldCostFusion", goldCostFusion);
    fields.Require("stoneCostFusion", stoneCostFusion);
    fields.Require("fusionButton", fusionButton);
    fields.Require("fusionButtonMax", fusionButtonMax);
    fields.Require("goldTextFusion", goldTextFusion);
    fields.Require("fusionTextButton", fusionTextButton);
    fields.Require("stoneText", stoneText);
    fields.Require("stoneSlider", stoneSlider);
    fields.Require("itemFusion1", itemFusion1);
    fields.Require("itemFusion2", itemFusion2);
    fields.Require("valueFusion1", valueFusion1);
    fields.Require("valueFusion2", valueFusion2);
    fields.Require("successScene", successScene);
    fields.Operation("OnClickFusion", &FusionPopupNew::OnClickFusion);
}

bool FusionPopupNew::CheckFusionItem(const PlaneDeviceSpec& candidate) const {
    // The next sub-index is priced by the count so far: a device with two looks up entry 2, the
    // third price. The room test stands before the at() lookups, so a full device is turned down
    // before its count is used as an index.
    const size_t next = candidate.subIndexes.size();
    return IsTopLevel(candidate) && HasRoomForSubIndex(candidate) &&
           PlayerPrefsManager::GetMoneyWithType(GameCurrencyType::Gold) >= goldCostFusion.at(next) &&
           PlayerPrefsManager::stoneWorldBoss() >= stoneCostFusion.at(next);
}

void FusionPopupNew::Open(DeviceType type, int key, Action onFused) {
    deviceType = type;
    device = OwnedDevice::At(type, key);
    // Kept until the next Open and called after each fusion, so several fusions in one visit call
    // it several times.
    callBack = std::move(onFused);
    UpdateView();
    Get<UIController>()->Show();
}

void FusionPopupNew::UpdateView() {
    ShowDevice(*itemFusion1, device);
    ShowDevice(*itemFusion2, device);
    // Must follow ShowDevice, which writes the present count into the same text. The bool adds 0
    // or 1: two held with room left reads "+3", while a full device shows the same count on both
    // sides.
    itemFusion2->fusionText->SetText(SubIndexCountText(held() + HasRoomForSubIndex(*device.spec)));
    DisplayRows(valueFusion1, held(), /*marksNext=*/false);
    DisplayRows(valueFusion2, held(), /*marksNext=*/true);
    DisplayPrice();
}

void FusionPopupNew::DisplayRows(const Rows& rows, int unlocked, bool marksNext) const {
    for (int row = 0; row < kMostSubIndexes; ++row) {
        // For a grade of value 4 with two unlocked, rows 0 and 1 read as unlocked, row 2 as next
        // if marksNext is set, row 3 as waiting, and later rows are hidden. When unlocked equals
        // the grade, the next mark falls on a hidden row.
        rows[row]->node->Parent()->SetActive(row < static_cast<int>(device.spec->grade));
        rows[row]->SetText(row < unlocked ? kUnlocked : row == unlocked && marksNext ? kNext : kWaiting);
    }
}

void FusionPopupNew::DisplayPrice() {
    const bool hasRoom = HasRoomForSubIndex(*device.spec);
    const int needed = hasRoom ? stoneCostFusion.at(held()) : 0;
    // Capped at the need, so 12 stones against a need of 5 read "5/5".
    const int owned = std::min(PlayerPrefsManager::stoneWorldBoss(), needed);
    goldTextFusion->SetText(ToText(hasRoom ? goldCostFusion.at(held()) : 0));
    fusionTextButton->SetText(hasRoom ? "FUSION" : "MAX");
    stoneText->SetText(Format("{0}/{1}", owned, needed));
    // A full device needs 0 stones; the maximum of 1 keeps the slider's range from being empty,
    // and it then stands at 0 of 1.
    stoneSlider->SetMaxValue(std::max(needed, 1));
    stoneSlider->SetValue(owned);
    fusionButton->SetInteractable(hasRoom);
    fusionButtonMax->SetActive(!hasRoom);
}

void FusionPopupNew::OnClickFusion() {
    if (IsTopLevel(*device.spec)) {
        // This relies on DisplayPrice having disabled the fusion button for a device without room,
        // as room is not tested again here.
        IfAffordable({GameCurrencyType::Gold, goldCostFusion.at(held())}, {this, &FusionPopupNew::Fuse});
    } else {
        InfoPopup::Open({.title = ToUpper(Localize("notice")),
                         .description = ToUpper(DeviceText("noti combine item 6 star"))});
    }
}

void FusionPopupNew::Fuse() {
    // Both costs are read before the roll, because the new sub-index moves held() on to the next
    // entry and the gold is spent after it.
    const int gold = goldCostFusion.at(held());
    const int stones = stoneCostFusion.at(held());
    // Leaves before anything is spent or rolled, so a lack of stones costs the player nothing.
    if (PlayerPrefsManager::stoneWorldBoss() < stones) return OfferWorldBoss();

    const std::string name = LocalizeIn("English", device.data->NameTerm());
    PlayerPrefsManager::stoneWorldBoss.Add(-stones);
    GameAnalyticsI::LogSpendVirtualCurrency(GameCurrencyType::Stone, name, stones, 0, CategorizeName::fusion);
    device.spec->RollSubIndex(device.data->subIndexTable);
    // Comes after the roll, so that the spec stored under this key includes the new sub-index.
    DeviceInventory::Of(deviceType).Fuse(device.key, device.spec, {});
    Spend({GameCurrencyType::Gold, gold}, name, CategorizeName::fusion);

    successScene->DisplayDevice(device);
    UpdateView();
    // Called last, when the device is stored and both costs are paid, so the caller can refresh
    // from the final state.
    callBack();
}

}  // namespace qm
