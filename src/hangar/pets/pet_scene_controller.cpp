/*
 * Drives the pet screen around one current index and one selected slot. OnView builds the cells
 * and picks a pet, and ViewItem makes a pet current, shows its model and leaves the rest to
 * DisplayPet. Purchases and upgrades are checked here, pass through IfAffordable, and change the
 * saved values in Buy or LevelUp. DisplayPet then reads everything anew, so it has to follow each
 * change.
 */
#include "hangar/pets/pet_scene_controller.h"

#include <cmath>

#include "core/sound/play_default.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"
#include "hangar/widgets/roster_cell.h"
#include "hangar/widgets/spending.h"
#include "hangar/widgets/stat_line.h"
#include "shell/menu/menu_scene_controller.h"
#include "shell/menu/showcase.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kGridPlaces = 16;
// Applied to the speed and to its gain alike, so that the two shown numbers add up on one scale.
constexpr float kShownSpeedFactor = 10;

}  // namespace

QM_REGISTER(PetSceneController);

void PetSceneController::Describe(Fields& fields) {
    fields.Require("grid", grid);
    fields.Require("cellTemplate", cellTemplate);
    fields.Require("holder", holder);
    fields.Require("upgradeEffect", upgradeEffect);
    fields.Require("nameText", nameText);
    fields.Require("levelText", levelText);
    fields.Require("descriptionText", descriptionText);
    fields.Require("attack", attack);
    fields.Require("attackSpeed", attackSpeed);
    fields.Require("slotTabs", slotTabs);
    fields.Require("buyButton", buyButton);
    fields.Require("upgradeButton", upgradeButton);
    fields.Require("selectButton", selectButton);
    fields.Require("normalButton", normalButton);
    fields.Require("equippedButton", equippedButton);
    fields.Operation("setSelectedSlot", &PetSceneController::setSelectedSlot);
    fields.Operation("UnlockItem", &PetSceneController::UnlockItem);
    fields.Operation("UpgradePlane", &PetSceneController::UpgradePlane);
    fields.Operation("ToggleSelectItem", &PetSceneController::ToggleSelectItem);
}

// The index is both the enum's value and the tab's place, so the tabs must stand in the enum's
// order, left at 0 and right at 1.
void PetSceneController::setSelectedSlot(int slotIndex) {
    selectedSlot = static_cast<PetSlot>(slotIndex);
    slotTabs.at(slotIndex)->SetOn(true);
}

void PetSceneController::OnView() {
    itemObjects = FillRoster(*grid, cellTemplate, Count(DataManager::Instance().pets), kGridPlaces,
                             {this, [this](int index) { ViewItem(index); }});
    // An empty seat holds -1, which fails the range check and brings up the first pet. The cells
    // have to exist by now, since ViewItem goes on to draw them.
    const int seated = selectedSlot == PetSlot::Right ? Saved::rightPet() : Saved::leftPet();
    ViewItem(seated >= 0 && seated < Count(itemObjects) ? seated : 0);
}

void PetSceneController::OnUnview() {
    if (!grid || !holder) return;  // The scene is being destroyed.
    itemObjects.clear();
    grid->DestroyChildren();
    holder->DestroyChildren();
}

void PetSceneController::ViewItem(int index) {
    currentIndex = index;
    Saved::petNewList.Remove(index);
    // Hides an effect that was started for the pet shown before.
    upgradeEffect->SetActive(false);
    ShowPetModel(holder, index);
    DisplayPet();
}

void PetSceneController::DisplayPet() {
    // Made afresh on each call, because an older one would keep the level and ownership from
    // before a purchase.
    const PetProgress pet(currentIndex);
    nameText->SetTerm(pet.NameTerm());
    descriptionText->SetTerm("Pet/" + pet.data->description);
    DisplayStats(pet);
    DisplayCells();

    buyButton->node->SetActive(!pet.spec.IsAvailable());
    ShowPrice(*buyButton, pet.price());
    upgradeButton->node->SetActive(pet.canLevelUp());
    // Can be filled in even while the button is hidden: at the last row nextRow gives that row
    // again, so the lookup stays within the table.
    ShowPrice(*upgradeButton, pet.nextRow().price);
    selectButton->node->SetActive(pet.spec.IsAvailable());
    selectButton->mainText->SetTerm(pet.isSeated() ? "unSelect" : "select");
    selectButton->backgroundImage->SetPicture(pet.isSeated() ? equippedButton : normalButton);
}

void PetSceneController::DisplayStats(const PetProgress& pet) {
    const PetLevel& row = pet.row();
    // Bars are measured against the pet's own last row, not against other pets. An attack of 30
    // with a best of 120 fills a quarter.
    const PetLevel& best = pet.data->levels.back();
    attack->SetValue(ToText(row.attackPoint), Ratio(row.attackPoint, best.attackPoint));
    attackSpeed->SetValue(ToText(row.attackSpeed * kShownSpeedFactor, "F0"),
                          Ratio(row.attackSpeed, best.attackSpeed));

    const std::string max = ToUpper(Localize("max"));
    // Levels are saved from zero and shown from one, so a saved 0 reads as LVL 1.
    levelText->SetText("LVL " + (pet.isLastRow() ? max : ToText(pet.spec.currentLevel + 1)));
    // Speeds of 1.0 and 1.25 differ by 2.5 on the shown scale, which is given as 2, while a
    // difference of 7.5 is given as 8.
    if (pet.canLevelUp()) {
        attack->SetGain(pet.nextRow().attackPoint - row.attackPoint);
        // Halves go to the even neighbour.
        attackSpeed->SetGain(
            ToInt(std::nearbyint((pet.nextRow().attackSpeed - row.attackSpeed) * kShownSpeedFactor)));
    } else {
        // A pet at its last row shows the word for the maximum, and one that is not owned and has
        // rows ahead shows no gain.
        for (const Ref<StatLine>& line : {attack, attackSpeed}) line->SetGain(pet.isLastRow() ? max : "");
    }
}

void PetSceneController::DisplayCells() {
    for (int i = 0; i < Count(itemObjects); ++i) {
        RosterCell& cell = *itemObjects[i];
        cell.ShowPet(i);
        cell.SetHighlight(i == currentIndex);
        cell.SetSelected(PetProgress(i).isSeated());
        // Every pet outside the left seat gets a 2, seated or not, so the number means something
        // only together with the selected mark.
        cell.mainText->SetText(i == Saved::leftPet() ? "1" : "2");
    }
}

void PetSceneController::UnlockItem() {
    const PetProgress pet(currentIndex);
    // Ownership is checked here because BuyPet charges without looking at it.
    if (!pet.spec.IsAvailable()) IfAffordable(pet.price(), {this, &PetSceneController::Buy});
}

void PetSceneController::Buy() {
    BuyPet(currentIndex);
    PlayEffect(SoundType::UpgradeSuccess);
    Replay(*upgradeEffect);
    DisplayPet();
}

void PetSceneController::UpgradePlane() {
    const PetProgress pet(currentIndex);
    if (pet.canLevelUp()) IfAffordable(pet.nextRow().price, {this, &PetSceneController::LevelUp});
}

void PetSceneController::LevelUp() {
    LevelUpPet(currentIndex);
    PlayEffect(SoundType::Upgrade);
    Replay(*upgradeEffect);
    // The new values are put in before the stat lines play their upgrade.
    DisplayPet();
    attack->PlayUpgrade();
    attackSpeed->PlayUpgrade();
}

void PetSceneController::ToggleSelectItem() {
    TogglePetSeat(currentIndex, selectedSlot);
    DisplayPet();
    // The menu shows the seated pets as well, and is told to redraw once the seats are saved.
    MenuSceneController::instance->DisplayPet();
}

}  // namespace qm
