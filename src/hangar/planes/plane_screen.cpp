/*
 * Draws a list of planes and the one on show, and handles selecting, upgrading and trying it out.
 * Picking a cell leads to ViewItem, which records the index and calls DisplayAirplane; that
 * virtual method reads the plane's progress afresh, so it also serves after a change. BuildList
 * fills the cells that DisplayAirplane redraws, and OnUnview removes them together with the model.
 */
#include "hangar/planes/plane_screen.h"

#include "core/sound/play_default.h"
#include "core/widgets/my_button.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/ui/scroll_view.h"
#include "hangar/planes/plane_cards.h"
#include "hangar/planes/plane_stage.h"
#include "hangar/widgets/roster_cell.h"
#include "hangar/widgets/spending.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {

void PlaneScreen::Describe(Fields& fields) {
    fields.Require("list", list);
    fields.Require("cellTemplate", cellTemplate);
    fields.Require("stage", stage);
    fields.Require("stats", stats);
    fields.Require("nameText", nameText);
    fields.Require("levelText", levelText);
    fields.Require("pilot", pilot);
    fields.Require("selectButton", selectButton);
    fields.Require("upgradeButton", upgradeButton);
    fields.Require("tryoutButton", tryoutButton);
    fields.Require("upgradeEffect", upgradeEffect);
    fields.Operation("OnView", &PlaneScreen::OnView);
    fields.Operation("SelectItem", &PlaneScreen::SelectItem);
    fields.Operation("UpgradePlane", &PlaneScreen::UpgradePlane);
    fields.Operation("TryOut", &PlaneScreen::TryOut);
}

void PlaneScreen::OnEnable() {
    OnView();
}

void PlaneScreen::OnUnview() {
    if (!list || !stage) return;  // The scene is being destroyed.
    itemObjects.clear();
    list->content->node->DestroyChildren();
    stage->Clear();
}

void PlaneScreen::BuildList(int count, int places) {
    itemObjects = FillRoster(*list->content->node, cellTemplate, count, places,
                             {this, [this](int index) { ViewItem(index); }});
    const int viewed = PlayerPrefsManager::viewedPlane();
    // Below 0 no plane has been viewed yet, so the selected one opens. An index beyond this list
    // falls back to plane 0: with `count` 6, a viewed plane 8 opens plane 0.
    const int first = viewed < 0 ? PlayerPrefsManager::selectedAirplane() : viewed;
    ViewItem(first < count ? first : 0);
    // ViewItem has just set currentIndex, so the jump has to follow it. The list needs at least
    // one cell here.
    list->JumpTo(itemObjects.at(currentIndex)->node);
}

void PlaneScreen::ViewItem(int index) {
    currentIndex = index;
    PlayerPrefsManager::viewedPlane.Set(index);
    upgradeEffect->SetActive(false);
    DisplayAirplane();
}

void PlaneScreen::DisplayAirplane() {
    const int selected = PlayerPrefsManager::selectedAirplane();
    for (int i = 0; i < Count(itemObjects); ++i) {
        itemObjects[i]->ShowPlane(i);
        itemObjects[i]->SetHighlight(i == currentIndex);
        itemObjects[i]->SetSelected(i == selected);
    }

    const PlaneProgress plane(currentIndex);
    const bool owned = plane.spec.IsAvailable();
    // A plane that the player lacks is shown in its lowest look, whatever tier it starts in.
    stage->Show(currentIndex, owned ? plane.tier() : 0);
    nameText->SetText(ToUpper(plane.name()));
    pilot->SetPicture(plane.data->pilot);
    tryoutButton->SetActive(!owned);
    selectButton->node->SetActive(owned);
    selectButton->SetInteractable(currentIndex != selected);
    selectButton->node->GetInChildren<Text>(Search::IncludeInactive)
        ->SetTerm(currentIndex == selected ? "hangar_selected" : "select");
    upgradeButton->node->SetActive(plane.canLevelUp());
    // The price is that of the row to be reached. On the last row nextRow() gives that row again,
    // so the lookup stays in range while the button is hidden.
    ShowPrice(*upgradeButton, plane.nextRow().price);
}

void PlaneScreen::SelectItem() {
    if (currentIndex == PlayerPrefsManager::selectedAirplane()) return;
    PlayerPrefsManager::selectedAirplane.Set(currentIndex);
    DisplayAirplane();
}

void PlaneScreen::UpgradePlane() {
    const PlaneProgress plane(currentIndex);
    if (!plane.canLevelUp()) return;
    // LevelUpPlane charges without asking, so LevelUp is handed over as the step to take once the
    // price can be met.
    IfAffordable(plane.nextRow().price, {this, &PlaneScreen::LevelUp}, /*isPlaneScreen=*/true);
}

void PlaneScreen::LevelUp() {
    LevelUpPlane(currentIndex);
    PlayEffect(SoundType::Upgrade);
    Replay(*upgradeEffect);
    // Not ViewItem, which would switch off the effect that has just started.
    DisplayAirplane();
    stats->PlayUpgrade();
}

void PlaneScreen::TryOut() {
    PlayerPrefsManager::viewedPlane.Set(currentIndex);
    MenuSceneController::instance->LoadScene("TryOut", /*isShowLoading=*/true);
}

}  // namespace qm
