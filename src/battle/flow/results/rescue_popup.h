#pragma once

#include "engine/scene/component.h"

namespace qm {

class Button;
class Image;
class MainPlaySceneController;
class Text;
class UIController;

// Gives a fallen player five seconds to revive, for a video or for diamonds. The countdown stands still while
// either is being handled, and while anything covers the offer.
class RescuePopup : public Component {
public:
    static constexpr int kPrice = 10;

    void Describe(Fields& fields) override;

    // Exactly one of the two is called, once the popup has been told to hide.
    void Show(Action onPass, Action onSuccess);

private:
    Routine CountDown();
    bool IsHeld() const;
    bool CanRevive() const { return !disable && !purchasing && !watchAded; }
    void GiveUp();

    void WatchAd();
    void OnVideoWatched();
    void PayForLife();
    void OnBalanceChecked(bool suffices);
    void Revive();

    Ref<UIController> panel;
    Ref<MainPlaySceneController> sceneController;
    Ref<Text> timeText;
    Ref<Image> timeRing;
    Ref<Button> watchVideo;
    Ref<Text> gemCostText;

    Action pass;
    Action success;
    RoutineHandle countDown;
    bool purchasing = false;
    bool watchAded = false;
    bool isInvisible = false;
    bool disable = false;  // It is too late to revive.
};

}  // namespace qm
