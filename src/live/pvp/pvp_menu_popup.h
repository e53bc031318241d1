#pragma once

#include "engine/prelude.h"

namespace qm {

class Button;
class GameItem;
class Image;
class Text;
class UIController;

// Where the player picks one of the first four planes for a duel. No match follows yet.
class PvPMenuPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows a plane, and selects it if the player owns it.
    void ViewItem(int index);

private:
    static constexpr int kPlanes = 4;

    void SetOnline(bool online);
    void SetUpItem(int index);
    void SelectItem();
    void DisplayAirplane();
    void DisplayStats();
    void DisplayCap();

    Ref<UIController> uiController;
    std::vector<Ref<Button>> buttons;
    Ref<Node> loading;
    Ref<Node> itemContainer;
    Ref<GameItem> itemPrefab;
    Ref<Node> planeThumb;
    Ref<Image> avatar;
    Ref<Text> nameText;
    Ref<Text> playerNameText;
    Ref<Text> levelText;
    Ref<Text> healthText;
    Ref<Text> attackText;
    Ref<Text> capacityText;
    Ref<Text> upgradeHealthText;
    Ref<Text> upgradeAttackText;
    Ref<Text> upgradeCapacityText;

    std::vector<Ref<GameItem>> itemObjects;
    int currentIndex = 0;
};

// The matching screen, whose buttons stay locked while there is nobody to match with.
class PvPOnlineManager : public Component {
public:
    static inline Ref<PvPOnlineManager> Instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { SetButtonInteractable(false); }

    void SetButtonInteractable(bool interactable);

private:
    Ref<Button> matchPlayerButton;
    Ref<Button> backButton;
};

}  // namespace qm
