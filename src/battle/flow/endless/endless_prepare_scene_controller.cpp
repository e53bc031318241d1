/*
 * Lets the player put together a line-up of planes and starts the endless scene with it. Taps on
 * plane cells and slots change selectedPlaneIndexes and selectedMemberIndex, and DrawLineUp then
 * redraws the slots, the highlight and the play button from those two. Play checks the balances,
 * and Start debits them and saves the line-up and the kind of start. The battle scene picks the
 * kind of start up from the saved values.
 */
#include "battle/flow/endless/endless_prepare_scene_controller.h"

#include "core/scenes/scene_controller.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "hangar/planes/plane_progress.h"
#include "hangar/widgets/spending.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kVeteranSlot = 2;
constexpr int kVeteranLevel = 9;
constexpr int kExtraSlot = 3;
constexpr GameCurrency kExtraSlotPrice{GameCurrencyType::Diamond, 100};
constexpr GameCurrency kHighScorePrice{GameCurrencyType::Diamond, 5};

GameCurrency EntryCost() {
    return {GameCurrencyType::Energy, DataManager::Instance().energyCostEndless};
}

// Slots 0 and 1 are never locked. Slot 2 opens at player level 9, and slot 3 once it has been
// bought.
bool IsLocked(int slot) {
    return (slot == kVeteranSlot && Saved::playerMaxLevel() < kVeteranLevel) ||
           (slot == kExtraSlot && !Saved::extraMember());
}

}  // namespace

QM_REGISTER(EndlessTeamMember);
QM_REGISTER(EndlessPrepareSceneController);

void EndlessTeamMember::Describe(Fields& fields) {
    GameItem::Describe(fields);
    fields.Require("backgroundImage", backgroundImage);
}

void EndlessTeamMember::SetSelected(bool value) {
    GameItem::SetSelected(value);
    backgroundImage->SetActive(!value);
}

void EndlessTeamMember::SetUnavailable(bool value) {
    GameItem::SetUnavailable(value);
    backgroundImage->SetActive(!value);
}

void EndlessPrepareSceneController::Describe(Fields& fields) {
    fields.Require("sceneController", sceneController);
    fields.Require("members", members);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("itemContainer", itemContainer);
    // This one may be missing, which Play treats like a toggle that is off.
    fields.Add("supportToggle", supportToggle);
    fields.Require("playButton", playButton);
    fields.Require("energyCostText", energyCostText);
    fields.Operation("SelectMember", &EndlessPrepareSceneController::SelectMember);
    fields.Operation("PlayEndless", &EndlessPrepareSceneController::Play);
    fields.Operation("Reset", &EndlessPrepareSceneController::Reset);
}

void EndlessPrepareSceneController::OnEnable() {
    energyCostText->SetText(ToText(EntryCost().value));
    // The order matters. Reset draws the line-up and needs the cells, and it gives
    // selectedPlaneIndexes its four entries, which TogglePlane indexes. As all slots are then
    // empty and slot 0 is selected, the toggle puts the last flown plane there.
    ListPlanes();
    Reset();
    TogglePlane(Saved::selectedAirplane());
}

void EndlessPrepareSceneController::ListPlanes() {
    itemContainer->DestroyChildren();
    items.clear();
    const auto& planes = DataManager::Instance().playerPlanes;
    for (int i = 0; i < Count(planes); ++i) {
        // Cells are added in plane order, so an index into items is also the plane's number;
        // DrawLineUp depends on that for pictures and highlight.
        const Ref<GameItem> cell = items.emplace_back(Instantiate(itemPrefab, itemContainer));
        cell->node->name = "PlaneCell" + ToText(i);
        cell->itemImage->SetPicture(planes[i]->thumbArray.at(PlaneProgress(i).tier()));
        const bool isOwned = Saved::playerPlaneDataList().at(i).state == PlayerPlaneState::Available;
        cell->SetUnavailable(!isOwned);
        // A plane that is not owned gets no handler, so tapping it cannot bring it into the
        // line-up.
        if (isOwned) cell->Get<Button>()->onClick.Connect(this, [this, i] { TogglePlane(i); });
    }
}

void EndlessPrepareSceneController::Reset() {
    selectedPlaneIndexes.assign(kSlotCount, kEmpty);
    selectedMemberIndex = 0;
    DrawLineUp();
}

void EndlessPrepareSceneController::TogglePlane(int plane) {
    // Read before the replace, which removes the plane from whichever slot holds it, so that no
    // plane is listed twice. With {2, -1, 5, -1} and slot 1 selected, toggling 5 moves it and
    // gives {2, 5, -1, -1}; toggling 5 again leaves {2, -1, -1, -1}.
    const bool wasHere = selectedPlaneIndexes[selectedMemberIndex] == plane;
    std::ranges::replace(selectedPlaneIndexes, plane, kEmpty);
    if (!wasHere) selectedPlaneIndexes[selectedMemberIndex] = plane;
    DrawLineUp();
}

void EndlessPrepareSceneController::SelectMember(int slot) {
    if (!IsLocked(slot)) {
        selectedMemberIndex = slot;
        DrawLineUp();
    } else if (slot == kExtraSlot) {
        // A locked slot 3 offers its purchase, while a tap on a locked slot 2 does nothing.
        IfAffordable(kExtraSlotPrice, sceneController,
                     {this, &EndlessPrepareSceneController::BuyExtraMember});
    }
}

void EndlessPrepareSceneController::BuyExtraMember() {
    Spend(kExtraSlotPrice, "member", CategorizeName::endless);
    // This must be set before SelectMember, which would otherwise still find the slot locked and
    // offer the purchase again.
    Saved::extraMember.Set(true);
    SelectMember(kExtraSlot);
}

void EndlessPrepareSceneController::DrawLineUp() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EndlessTeamMember& member = *members[slot];
        const int plane = selectedPlaneIndexes[slot];
        member.SetUnavailable(IsLocked(slot));
        // SetSelected(false) turns the plain background on, which would undo what
        // SetUnavailable(true) has just done, so a locked slot is left out.
        if (!IsLocked(slot)) member.SetSelected(slot == selectedMemberIndex);
        member.itemImage->node->SetActive(plane != kEmpty);
        if (plane != kEmpty) member.itemImage->SetPicture(items.at(plane)->itemImage->picture());
    }
    // If the selected slot is empty, its -1 matches no index and no cell is highlighted.
    for (int i = 0; i < Count(items); ++i)
        items[i]->SetHighlight(i == selectedPlaneIndexes.at(selectedMemberIndex));
    // At least one slot must hold a plane, since Start needs one to fly.
    playButton->SetInteractable(std::ranges::count(selectedPlaneIndexes, kEmpty) < kSlotCount);
}

// Both balances are checked before either is debited, so that a paid start is never paid for a run that the
// energy then refuses.
void EndlessPrepareSceneController::Play() {
    if (sceneController->IsLeaving()) return;
    const auto withEnergy = [this] {
        // Before a higher phase is reached today there is nowhere for a paid start to go.
        if (!supportToggle || !supportToggle->isOn() || Saved::endlessHighestPhase() <= 1)
            return Start(false);
        IfAffordable(kHighScorePrice, sceneController, {this, [this] { Start(true); }});
    };
    IfAffordable(EntryCost(), sceneController, {this, withEnergy});
}

void EndlessPrepareSceneController::Start(bool fromHighScore) {
    // Written for both kinds of start, so that a true left from before cannot turn a plain start
    // into a teleport.
    Saved::startFromHighScore.Set(fromHighScore);
    if (fromHighScore) Spend(kHighScorePrice, "high_score", CategorizeName::endless);
    Saved::selectedPlaneIndexes.Set(selectedPlaneIndexes);
    // The first filled slot is flown, not necessarily slot 0: {-1, 4, 1, -1} selects plane 4.
    const auto leader = std::ranges::find_if(selectedPlaneIndexes, [](int plane) { return plane != kEmpty; });
    if (leader != selectedPlaneIndexes.end()) Saved::selectedAirplane.Set(*leader);
    Saved::SubtractMoney(EntryCost());
    sceneController->LoadScene(Constants::SCENE_ENDLESS, true);
}

}  // namespace qm
