/*
 * Builds lists of planes or pets from one cell template. FillRoster makes the cells and wires
 * their taps; the caller then fills each with ShowPlane or ShowPet, and both of these end in
 * SetMarks.
 */
#include "hangar/widgets/roster_cell.h"

#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "hangar/pets/pet_progress.h"
#include "hangar/planes/plane_progress.h"
#include "shell/menu/upgrade_badges.h"

namespace qm {

QM_REGISTER(RosterCell);

void RosterCell::Describe(Fields& fields) {
    // The base class describes the fields it owns, such as the picture, before this class adds its
    // own.
    GameItem::Describe(fields);
    fields.Require("button", button);
    fields.Require("newMark", newMark);
    fields.Require("upgradeHint", upgradeHint);
}

void RosterCell::ShowPlane(int index) {
    const PlaneProgress plane(index);
    itemImage->SetPicture(plane.thumbnail());
    SetUnavailable(!plane.spec.IsAvailable());
    uniqueCardText->SetText(ToText(PlayerPrefsManager::GetUniqueCard(index)));
    // An unavailable plane is not marked as new even if it is in the list. The upgrade check is
    // made separately.
    SetMarks(plane.spec.IsAvailable() && PlayerPrefsManager::planeNewList.Contains(index),
             CheckPlaneUpgradeFX::CheckPlaneCanUpgrade(index));
}

void RosterCell::ShowPet(int index) {
    const PetProgress pet(index);
    itemImage->SetPicture(pet.data->thumb);
    SetUnavailable(!pet.spec.IsAvailable());
    // A pet is bought, not pieced together from cards, so a cell that shows planes' cards shows none for it.
    ShowPart(cardNumber, false);
    SetMarks(pet.spec.IsAvailable() && PlayerPrefsManager::petNewList.Contains(index), pet.suggestsUpgrade());
}

void RosterCell::SetMarks(bool isNew, bool canUpgrade) {
    newMark->SetActive(isNew);
    // The hint stays hidden while the cell is new, even if an upgrade is possible.
    upgradeHint->SetActive(canUpgrade && !isNew);
}

// The result holds just the real cells, in index order, so callers can pair cells[i] with entry i.
// With a count of 3 and 5 places, two empty cells follow in the list but three are returned.
std::vector<Ref<RosterCell>> FillRoster(Node& list, Ref<RosterCell> cellTemplate, int count, int places,
                                        Callback<int> onTap) {
    list.DestroyChildren();
    std::vector<Ref<RosterCell>> cells;
    for (int i = 0; i < count; ++i) {
        const Ref<RosterCell> cell = cells.emplace_back(Instantiate(cellTemplate, &list));
        cell->node->name = Format("{0}{1}", cellTemplate->node->name, i);
        // Each handler keeps its own copy of `onTap` and `i`, so it still works after this
        // function has returned.
        cell->button->onClick.Connect(cell, [onTap, i] { onTap(i); });
    }
    for (int i = count; i < places; ++i) {
        const Ref<RosterCell> empty = Instantiate(cellTemplate, &list);
        empty->SetgameItemEmtry();
        empty->button->SetInteractable(false);
    }
    return cells;
}

}  // namespace qm
