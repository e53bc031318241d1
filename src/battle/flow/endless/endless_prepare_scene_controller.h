#pragma once

#include <array>

#include "core/widgets/game_item.h"

namespace qm {

class Button;
class SceneController;
class Toggle;

// A slot of the line-up. Its plain background makes way for the selected or the locked look.
class EndlessTeamMember : public GameItem {
public:
    void Describe(Fields& fields) override;
    void SetSelected(bool value) override;
    void SetUnavailable(bool value) override;

private:
    Ref<Node> backgroundImage;
};

// The screen before a rematch: a line-up of planes, of which the first is flown, and the start.
class EndlessPrepareSceneController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    static constexpr int kSlotCount = 4;
    static constexpr int kEmpty = -1;

    void ListPlanes();
    void TogglePlane(int plane);
    void SelectMember(int slot);
    void BuyExtraMember();
    void Reset();
    void DrawLineUp();
    void Play();
    void Start(bool fromHighScore);

    Ref<SceneController> sceneController;
    std::array<Ref<EndlessTeamMember>, kSlotCount> members;
    Ref<GameItem> itemPrefab;
    Ref<Node> itemContainer;
    Ref<Toggle> supportToggle;
    Ref<Button> playButton;
    Ref<Text> energyCostText;

    std::vector<Ref<GameItem>> items;
    int selectedMemberIndex = 0;
    std::vector<int> selectedPlaneIndexes;
};

}  // namespace qm
