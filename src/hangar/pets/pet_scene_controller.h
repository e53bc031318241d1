#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "hangar/pets/pet_progress.h"

namespace qm {

class MyButton;
class RosterCell;
class StatLine;
class Text;
class Toggle;

// The screen on which pets are bought, levelled up, and seated to the left or right of the plane.
class PetSceneController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { OnView(); }
    void OnDisable() override { OnUnview(); }

    // The seat that the select button fills: 0 is the left one, 1 the right.
    void setSelectedSlot(int slotIndex);

    void ViewItem(int index);
    void UnlockItem();
    void UpgradePlane();
    void ToggleSelectItem();

private:
    void OnView();
    void OnUnview();
    void DisplayPet();
    void DisplayStats(const PetProgress& pet);
    void DisplayCells();
    void Buy();
    void LevelUp();

    int currentIndex = 0;
    PetSlot selectedSlot = PetSlot::Left;
    std::vector<Ref<RosterCell>> itemObjects;

    Ref<Node> grid;
    Ref<RosterCell> cellTemplate;
    Ref<Node> holder;
    Ref<Node> upgradeEffect;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> descriptionText;
    Ref<StatLine> attack;
    Ref<StatLine> attackSpeed;
    std::vector<Ref<Toggle>> slotTabs;
    Ref<MyButton> buyButton;
    Ref<MyButton> upgradeButton;
    Ref<MyButton> selectButton;
    Picture normalButton;
    Picture equippedButton;
};

}  // namespace qm
