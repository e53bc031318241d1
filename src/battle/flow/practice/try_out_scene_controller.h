#pragma once

#include "battle/flow/main_play_scene_controller.h"
#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

class StageData;

// Lends the player the plane that the hangar shows, well upgraded, for a battle that counts for nothing.
class TryOutSceneController : public MainPlaySceneController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void StartGame() override;
    void FinishGame(bool /*canRevive*/) override { Run(Finish()); }
    void PauseGame() override;
    void UpdateCombo() override {}

private:
    Routine Finish();
    void LeaveAfterAd(InterstitialPositionType position);
    void Back();

    Ref<StageData> levelData;
    bool popupQuit = false;
};

}  // namespace qm
