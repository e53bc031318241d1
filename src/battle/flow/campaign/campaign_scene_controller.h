#pragma once

#include "battle/flow/main_play_scene_controller.h"
#include "data/campaign/player_level_data.h"
#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

class FirstTimePopup;
class LevelPanel;
class PausePopup;
class RescuePopup;
class StageData;
class SteeringLesson;
class WebImage;
struct BattleResult;

// Plays the selected campaign level: the briefing, the judging by missions, the revives, the results, and the
// ways out of them.
class CampaignSceneController : public MainPlaySceneController {
public:
    // Empty in other scenes.
    static inline Ref<CampaignSceneController> campaign;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void StartGame() override;
    void FinishGame(bool canRevive) override;
    void PauseGame() override;
    bool BeginMovePlayerTutorial(Ref<Player> plane) override;
    bool UsesDropRules() const override { return true; }
    // The results, won or lost, the first clear's gift and the offer of a revive.
    std::vector<Ref<Node>> EndSights() const override;

    // The buttons of the results, which say whether the battle was won, and of the pause panel.
    void OnClickNext(bool gameWin);
    void OnClickReplay(bool gameWin);
    void OnCLickBackMap(bool gameWin);
    void OnCLickBackHome(bool gameWin);
    void OnCLickBackUpgrade();
    void RematchPause();
    void HomePause();

    // Opens a level's panel, or says why the level is locked.
    void SelectLevel(int index);

private:
    const StageDiff& stage() const;
    void ShowPilot();
    Routine ShowMissions();
    Routine AwaitUnpaused();
    int CheckMissions();

    Routine LoseGame(bool canRevive);
    void OfferRevive();
    Routine WinGame();
    void CollectLeftovers();
    void GiveFirstClearGift();

    void ShowResultsAfterAd(InterstitialPositionType position);
    void ShowLosePanel();
    void ShowWinPanel();
    BattleResult TotalWithBonuses() const;

    void ShowIntersialAdNew(InterstitialPositionType position, std::function<void()> continuation);
    void SelectNextLevel();

    Ref<PausePopup> pausePanel;
    Ref<UIController> missionText;
    Ref<UIController> ReadyText;
    Ref<UIController> winPanel;
    Ref<UIController> losePanel;
    Ref<Node> winText;
    Ref<Node> loseText;
    Ref<RescuePopup> rescuePanel;
    Ref<LevelPanel> levelPanel;
    Ref<UIController> levelCanvas;
    Ref<FirstTimePopup> firstTimePopup;
    Ref<SteeringLesson> steeringLesson;
    Ref<WebImage> avatar;
    Ref<Node> preitemGold;
    Ref<Node> preitemHeath;
    Ref<Node> preitemAmmo;
    Ref<Node> preitemDrop;
    int revive = 2;  // The most that one battle offers.

    int level = 0;
    int difficulty = 0;
    Ref<StageData> currentLevel;
    MissionFlags missionPassed{};
    int revivedCount = 0;
    bool first_Reward = false;  // This battle is the difficulty's first clear.
};

}  // namespace qm
