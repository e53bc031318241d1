#pragma once

#include <array>
#include <optional>

#include "data/campaign/player_level_data.h"
#include "engine/scene/component.h"
#include "shell/level/pre_item_choice.h"

namespace qm {

class Button;
class GameItem;
class Image;
class ItemFirstWin;
class LevelDiffButton;
class SceneController;
class StageData;
class Text;
class Toggle;

// Passing any mission of a difficulty opens the next.
int HighestOpenDifficulty(const MissionFlags& missionPassed);

// The last stop before a campaign battle: the player picks a difficulty and pre-battle items, and pays.
class LevelPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // `number` counts from 1. `play` starts the battle, once it has been paid for.
    void UpdateViewWithLevel(const PlayerLevelData& record, Ref<StageData> stage, int number, Action play);
    void SelectDiff(int difficulty);
    void TogglePreItem(Ref<PreItem> item);
    void Play();

    int CurrentDiff() const { return HighestOpenDifficulty(playerLevelData.missionPassed); }
    int preItemPrice() const { return preItems.price(); }
    // The level on show, from 0.
    int selectedIndex = 0;

private:
    // A pre-battle item and its cell. The price shows while the player owns none.
    struct Supply {
        void Describe(Fields& fields);

        Ref<PreItem> item;
        Ref<GameItem> cell;
    };

    void Reset();
    void ShowMissions();
    void ShowPreItems();
    void UpdateFirstRewardItem();
    void CheckNotify();
    int EnergyCost() const;
    void Start();
    void ReportStart() const;

    Ref<Text> level;
    Ref<Text> starNumberText;
    Ref<Image> scenery;
    Ref<LevelDiffButton> easyButton;
    Ref<LevelDiffButton> normalButton;
    Ref<LevelDiffButton> hardButton;
    Ref<Node> diffInfo;
    // A mission shows its light text once it is passed, and its dark one until then.
    std::array<Ref<Text>, kMissionsPerDifficulty> descriptionText;
    std::array<Ref<Text>, kMissionsPerDifficulty> descriptionTextDark;
    std::array<Ref<Toggle>, kMissionsPerDifficulty> checkmarks;
    std::vector<Supply> supplies;
    Ref<Text> preItemDes;
    Ref<Text> preItemPriceButton;
    Ref<Text> energyText;
    Ref<Button> playButton;
    Ref<ItemFirstWin> firstRewardItem;
    Ref<Node> firstRewardTranform;
    Ref<Node> notifyUpgrade;
    Ref<Node> notifyNewEquip;
    Ref<SceneController> sceneController;

    Ref<StageData> levelData;
    PlayerLevelData playerLevelData;
    int diff = 0;
    PreItemChoice preItems;
    Action playBlock;
    // Put back if the panel closes unplayed: a paused battle behind it is booked under the stored difficulty.
    std::optional<int> difficultyBefore;
};

}  // namespace qm
