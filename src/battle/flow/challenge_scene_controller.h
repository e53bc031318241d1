#pragma once

#include <array>

#include "battle/flow/main_play_scene_controller.h"
#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

class Image;
class PausePopup;

// What the endless run and the world-boss fight share: three bought skills, no revive, and the choice between
// a rematch and going home.
class ChallengeSceneController : public MainPlaySceneController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void PauseGame() override;
    // The results.
    std::vector<Ref<Node>> EndSights() const override;

protected:
    // Shows the icon of each skill whose level is above zero.
    void SetupSkill(const std::vector<int>& levels);
    // From the last shot until the plane has left, in real time.
    Routine WindDown(float seconds);
    void ReplayAfterAd(InterstitialPositionType position);
    void BackAfterAd(InterstitialPositionType position);
    static bool HasScorePerk();

    Ref<UIController> endPanel;

private:
    Ref<PausePopup> pausePanel;
    Ref<UIController> prepareCanvas;
    Ref<Image> avatar;
    std::array<Ref<Node>, 3> skillIcon;
};

}  // namespace qm
