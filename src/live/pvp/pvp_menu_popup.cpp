/*
 * Fills a row with the planes on offer when the popup opens, then shows one plane at a time with
 * its model, name, stats and carried weight. A click goes to ViewItem, which saves the viewed
 * plane, redraws the details and, for an available plane, also moves the saved selection. Viewed
 * and selected indexes live in the saved preferences; the items are built from them in OnEnable
 * and removed in OnDisable. A second component keeps one instance across scene loads and locks or
 * frees its two buttons together.
 */
#include "live/pvp/pvp_menu_popup.h"

#include "battle/player/player.h"
#include "core/popups/info_popup.h"
#include "core/popups/ui_controller.h"
#include "core/widgets/game_item.h"
#include "data/data_manager.h"
#include "data/devices/plane_load.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

const PlayerPlane& PlaneAt(int index) {
    return *DataManager::Instance().playerPlanes.at(index);
}

const PlaneSpec& SpecOf(int index) {
    return Saved::playerPlaneDataList().at(index);
}

// currentLevel counts from 0, so a plane at index 2 reads the third row and is shown as LVL 3.
const PlaneLevel& RowOf(int index) {
    return PlaneAt(index).levels.at(SpecOf(index).currentLevel);
}

}  // namespace

QM_REGISTER(PvPMenuPopup);
QM_REGISTER(PvPOnlineManager);

void PvPMenuPopup::Describe(Fields& fields) {
    fields.Require("uiController", uiController);
    fields.Add("buttons", buttons);
    fields.Require("loading", loading);
    fields.Require("itemContainer", itemContainer);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("planeThumb", planeThumb);
    fields.Require("avatar", avatar);
    fields.Require("nameText", nameText);
    fields.Require("playerNameText", playerNameText);
    fields.Require("levelText", levelText);
    fields.Require("healthText", healthText);
    fields.Require("attackText", attackText);
    fields.Require("capacityText", capacityText);
    fields.Require("upgradeHealthText", upgradeHealthText);
    fields.Require("upgradeAttackText", upgradeAttackText);
    fields.Require("upgradeCapacityText", upgradeCapacityText);
}

void PvPMenuPopup::OnEnable() {
    SetOnline(Device::IsReachable());
    if (!Device::IsReachable()) {
        InfoPopup::Open({.title = "",
                         .description = Localize("no_internet"),
                         .onHideAction = {this, [this] { uiController->Hide(); }}});
        return;
    }
    // Items come before ViewItem, which ignores an index that has no item yet.
    for (int i = 0; i < kPlanes; ++i) SetUpItem(i);
    // A negative viewedPlane means that none is stored, so the selected plane is shown.
    ViewItem(Saved::viewedPlane() < 0 ? Saved::selectedAirplane() : Saved::viewedPlane());
    playerNameText->SetText(VexmoorPlayerPrefs::PlayerName().value_or(""));
}

void PvPMenuPopup::OnDisable() {
    // Looking at an unavailable plane ends with the popup: with plane 1 selected and plane 3
    // viewed, closing stores 1 as viewed.
    Saved::viewedPlane.Set(Saved::selectedAirplane());
    // The references go together with their nodes. Kept, they would shift the next four items to
    // positions 4 to 7, and position would no longer equal plane index.
    itemObjects.clear();
    itemContainer->DestroyChildren();
    planeThumb->DestroyChildren();
}

void PvPMenuPopup::SetOnline(bool online) {
    loading->SetActive(!online);
    for (const Ref<Button> button : buttons) button->SetInteractable(online);
}

void PvPMenuPopup::SetUpItem(int index) {
    const Ref<GameItem> item = Instantiate(itemPrefab, itemContainer);
    item->itemImage->SetPicture(PlaneAt(index).thumbArray.at(Saved::GetIndexSkill(index)));
    item->SetUnavailable(!SpecOf(index).IsAvailable());
    item->SetSelected(index == Saved::selectedAirplane());
    item->Get<Button>()->onClick.Connect(this, [this, index] { ViewItem(index); });
    itemObjects.push_back(item);
}

void PvPMenuPopup::ViewItem(int index) {
    if (index >= Count(itemObjects)) return;
    for (int i = 0; i < Count(itemObjects); ++i) itemObjects[i]->SetHighlight(i == index);
    // Set before the calls below, because DisplayAirplane and SelectItem read currentIndex instead
    // of taking a parameter.
    currentIndex = index;
    Saved::viewedPlane.Set(index);
    DisplayAirplane();
    // An unavailable plane is highlighted but not selected, so the two marks can sit on different
    // items.
    if (SpecOf(index).IsAvailable()) SelectItem();
}

void PvPMenuPopup::SelectItem() {
    if (Saved::selectedAirplane() == currentIndex) return;
    for (int i = 0; i < Count(itemObjects); ++i) itemObjects[i]->SetSelected(i == currentIndex);
    Saved::selectedAirplane.Set(currentIndex);
}

void PvPMenuPopup::DisplayAirplane() {
    // Without this, the models of all planes viewed so far would pile up under one parent.
    planeThumb->DestroyChildren();
    const Ref<Node> prefab = PlaneAt(currentIndex).planePrefab.ref();
    const Ref<Player> model = Instantiate(prefab, planeThumb)->Get<Player>();
    // True just when the two levels are equal; a current level above or below the evolve level
    // gives false.
    const bool evolved = Saved::GetLevelEvolve(currentIndex) == SpecOf(currentIndex).currentLevel;
    model->ShowInMenu();
    model->ChangeSkinPlane(SkinName(RowOf(currentIndex), evolved));
    avatar->SetPicture(DataManager::Instance().avatar.at(currentIndex));
    // The displayed name is the prefab's own name, so renaming the prefab changes this text.
    nameText->SetText(ToUpper(prefab->name));
    DisplayStats();
    DisplayCap();
}

void PvPMenuPopup::DisplayStats() {
    const std::vector<PlaneLevel>& levels = PlaneAt(currentIndex).levels;
    const int level = SpecOf(currentIndex).currentLevel;
    // With 10 levels, index 9 is the last, since 9 + 1 >= 10.
    const bool isLast = level + 1 >= Count(levels);
    // A member pointer lets one lambda serve three stats. The last-level test must come first, as
    // at(level + 1) would throw there. Health of 120 now and 150 in the next row gives +30.
    const auto gainOf = [&](int PlaneLevel::*stat) -> std::string {
        if (isLast) return "MAX";
        if (!SpecOf(currentIndex).IsAvailable()) return "";
        return Format("+{0}", levels.at(level + 1).*stat - levels.at(level).*stat);
    };
    levelText->SetText(isLast ? "LVL MAX" : Format("LVL {0}", level + 1));
    healthText->SetText(ToText(levels.at(level).healthPoint));
    attackText->SetText(ToText(levels.at(level).attackPoint));
    upgradeHealthText->SetText(gainOf(&PlaneLevel::healthPoint));
    upgradeAttackText->SetText(gainOf(&PlaneLevel::attackPoint));
    upgradeCapacityText->SetText(gainOf(&PlaneLevel::capacityPoint));
}

// Tier skills do not count in a duel.
void PvPMenuPopup::DisplayCap() {
    // Both calls add to one load, so the first number shown is the weight of sub-weapons and
    // equipment together.
    PlaneLoad load;
    load.AddFitted(currentIndex, DeviceType::SubWeapon);
    load.AddFitted(currentIndex, DeviceType::Equipment);
    capacityText->SetText(
        Format("{0}/{1}", load.usedWeight, load.Capacity(RowOf(currentIndex).capacityPoint)));
}

void PvPOnlineManager::Describe(Fields& fields) {
    fields.Require("matchPlayerButton", matchPlayerButton);
    fields.Require("backButton", backButton);
    fields.Operation("SetButtonInteractable", &PvPOnlineManager::SetButtonInteractable);
}

void PvPOnlineManager::OnCreate() {
    // A second copy, as from loading its scene again, destroys its own node and leaves the first
    // one registered.
    if (Instance) return Destroy(node);
    Instance = this;
    Scenes::KeepAcrossLoads(node);
}

// OnEnable locks both buttons, so a later call with true is needed to free them.
void PvPOnlineManager::SetButtonInteractable(bool interactable) {
    matchPlayerButton->SetInteractable(interactable);
    backButton->SetInteractable(interactable);
}

}  // namespace qm
