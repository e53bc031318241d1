/*
 * Runs the level-up screen of one device. OnView takes the viewed device as the target, unfits it,
 * lists what may be stocked and empties the six places. Taps fill or clear places, and each change
 * goes through DisplayStock, which redraws the cells, the chance, the price and the button. Fusion
 * checks whether a fusion may start, and RunFusion waits for the effect, combines and returns to
 * OnView. The places hold indexes into deviceSpecList, so the two must be replaced together.
 */
#include "hangar/fusion/fusion_device_scene_controller.h"

#include <algorithm>
#include <memory>

#include "core/popups/info_popup.h"
#include "core/popups/ui_controller.h"
#include "core/sound/play_default.h"
#include "core/widgets/game_item.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "hangar/devices/device_grid.h"
#include "hangar/devices/device_rules.h"
#include "hangar/devices/device_sheet.h"
#include "hangar/fusion/fusion_results.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_steps.h"

namespace qm {
namespace {

// Time between the start of the effect and the combining; OnView switches the effect off
// afterwards.
constexpr float kEffectSeconds = 0.3f;

}  // namespace

QM_REGISTER(FusionEquipmentSceneController);
QM_REGISTER(FusionSubWeaponSceneController);

void FusionDeviceSceneController::Describe(Fields& fields) {
    fields.Require("itemNameText", itemNameText);
    fields.Require("selectedItem", selectedItem);
    fields.Require("fusionItems", fusionItems);
    fields.Require("fusionButton", fusionButton);
    fields.Require("gradeChanceText", gradeChanceText);
    fields.Add("chanceColor", chanceColor);
    fields.Add("noChanceColor", noChanceColor);
    fields.Require("fusionPrice", fusionPrice);
    fields.Require("gradeUpItems", gradeUpItems);
    fields.Require("x2Toggle", x2Toggle);
    fields.Require("fusionEff", fusionEff);
    fields.Require("emptyNotice", emptyNotice);
    fields.Require("successScene", successScene);
    fields.Require("failScene", failScene);
    fields.Require("list", list);
    fields.Operation("UnStock", &FusionDeviceSceneController::UnStock);
    fields.Operation("Fusion", &FusionDeviceSceneController::Fusion);
    fields.Operation("SetUseGem", &FusionDeviceSceneController::SetUseGem);
}

// OnView ends a fusion while its result may still be showing, and the notice is held back then.
// Closing either result has to evaluate it again, or an empty list would stay without its notice.
void FusionDeviceSceneController::OnCreate() {
    for (const Ref<UIController> result : {successScene->Get<UIController>(), failScene->Get<UIController>()})
        result->onHide.Connect(this, &FusionDeviceSceneController::ShowEmptyNotice);
}

void FusionDeviceSceneController::ShowEmptyNotice() {
    const bool showingResult =
        successScene->Get<UIController>()->isShow() || failScene->Get<UIController>()->isShow();
    emptyNotice->SetActive(deviceSpecList.empty() && !showingResult);
}

void FusionDeviceSceneController::OnView() {
    // The type is read from the old target and carried over, since the device looked up by key
    // does not bring it along. It was first set by the constructor.
    target = {OwnedDevice::At(target.type, DeviceInventory::Of(target.type).viewed()), target.type};
    Unfit(target.type, target.key);
    deviceSpecList = StockFor(target);
    // Old places would point into the list that has just been replaced.
    stocks = {};

    // The tutorial's fusion step points at the first device of the list. It is placed as the list is built,
    // and not again whenever a stock tap redraws the cells, which would start the step over each time.
    list->Show({deviceSpecList.begin(), deviceSpecList.end()},
               [this, placing = std::make_shared<bool>(true)](GameItemHasStar& cell, int index) {
                   // An empty place never equals an index, so index 0 is not mistaken for a
                   // vacancy.
                   cell.SetSelected(std::ranges::count(stocks, index) > 0);
                   // The flag lives behind a shared pointer so that all copies of this callable
                   // see the same one. The first drawing of cell 0 clears it, and later redraws
                   // stop here.
                   if (index != 0 || !std::exchange(*placing, false)) return;
                   if (TutorialManager::Place(TutorialStep::kFirstFusionItem, cell.Get<Button>()))
                       TutorialManager::instance->BeginTutorial();
               },
               {this, &FusionDeviceSceneController::ToggleSelectItem});
    ShowEmptyNotice();
    fusionEff->SetActive(false);
    x2Toggle->SetOn(false);
    DisplayTarget();
    DisplayStock();
    // Cleared only after DisplayTarget has read it: a device at the top level is labelled "grade
    // up" on the first view and "fusion" on later ones.
    firstLoad = false;
}

void FusionDeviceSceneController::DisplayTarget() {
    itemNameText->SetTerm(target.data->NameTerm());
    ShowDevice(*selectedItem, target);
    const bool atTop = IsTopLevel(*target.spec);
    fusionButton->mainText->SetText(ToUpper(DeviceText(!atTop      ? "combine"
                                                       : firstLoad ? "grade up"
                                                                   : "fusion")));
    for (const Ref<Node> item : gradeUpItems) item->SetActive(atTop);
}

void FusionDeviceSceneController::DisplayStock() {
    for (int slot = 0; slot < kStockSlots; ++slot) {
        GameItemHasStar& cell = *fusionItems[slot];
        stocks[slot] ? ShowDevice(cell, deviceSpecList[*stocks[slot]]) : ShowNoDevice(cell);
    }
    list->Refresh();

    const std::vector<StockDevice> stock = Stock();
    const PlaneDeviceSpec& device = *target.spec;
    // The gem counts only towards the chance at the top level; below it, the chance depends on the
    // device and the stock alone.
    const float chance =
        IsTopLevel(device) ? GradeUpChance(device, stock, useGem) : CombineChange(device, stock);
    // The cap is for display: a computed 130 reads "100%". The colour needs only to know whether
    // there is any chance at all.
    gradeChanceText->SetText(Format("{0}%", std::min(chance, 100.0f)));
    gradeChanceText->SetColor(chance > 0 ? chanceColor : noChanceColor);
    fusionPrice->SetText(useGem ? ToText(DataManager::Instance().gemFusions.at(device.grade)) : "FREE");
    // The button asks for at least one stocked device, not for a chance above zero.
    fusionButton->SetInteractable(!stock.empty());
}

std::vector<StockDevice> FusionDeviceSceneController::Stock() const {
    std::vector<StockDevice> stock;
    // Vacant places are skipped: with places 0 and 3 filled, the result has two devices, in the
    // order of the places.
    for (const std::optional<int> index : stocks) {
        if (index) stock.push_back(deviceSpecList[*index]);
    }
    return stock;
}

// A second tap on a device takes it out again; a new one goes to the first vacant place. With
// devices 4 and 7 in places 0 and 1, tapping 4 frees place 0 and tapping 9 then fills it. With all
// six places taken, a tap on another device changes nothing.
void FusionDeviceSceneController::ToggleSelectItem(int index) {
    if (const auto held = std::ranges::find(stocks, index); held != stocks.end()) {
        held->reset();
    } else if (const auto vacant = std::ranges::find(stocks, std::optional<int>()); vacant != stocks.end()) {
        *vacant = index;
    }
    DisplayStock();
}

void FusionDeviceSceneController::UnStock(int slot) {
    // Clearing a place that is already vacant is harmless; a slot outside 0 to 5 makes at() throw.
    stocks.at(slot).reset();
    DisplayStock();
}

void FusionDeviceSceneController::SetUseGem(bool value) {
    useGem = value;
    DisplayStock();
}

void FusionDeviceSceneController::Fusion() {
    // The effect takes a moment, and another click in that time must not start a second fusion.
    if (fusing.IsRunning()) return;
    if (IsTopLevel(*target.spec)) {
        InfoPopup::Open(
            {.title = ToUpper(Localize("notice")), .description = ToUpper(Localize("coming_soon"))});
    } else if (!PlayerPrefsManager::warningCombineItem() &&
               WouldOutgrow(PlayerPrefsManager::viewedPlane(), target)) {
        // The flag is stored as the warning opens, so it appears once. Its button merely closes
        // it, and the player has to press fusion again to go ahead.
        PlayerPrefsManager::warningCombineItem.Set(true);
        InfoPopup::Open({.title = ToUpper(DeviceText("warning combine")),
                         .description = DeviceText("warning combine content"),
                         .customAction = {this, [] {}},
                         .customButtonText = ToUpper(Localize("ok")),
                         .customButtonCallHide = true});
    } else {
        fusing = Run(RunFusion());
    }
}

Routine FusionDeviceSceneController::RunFusion() {
    fusionEff->SetActive(true);
    PlayEffect(SoundType::Fusion);
    co_await Seconds(kEffectSeconds);
    // The stock can still be changed during the wait.
    if (const std::vector<StockDevice> stock = Stock(); !stock.empty()) {
        // The result is shown before OnView, which replaces the target.
        Combine(target, stock) ? successScene->DisplayDevice(target) : failScene->DisplayDevice(target);
    }
    // Runs even when the stock was emptied during the wait, since it also hides the effect.
    OnView();
}

}  // namespace qm
