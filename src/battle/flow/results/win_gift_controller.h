#pragma once

#include "engine/scene/component.h"

namespace qm {

class Animator;

// The chest beside a win's results. It opens once, on the offer of a gift for a video.
class WinGiftController : public Component {
public:
    void Describe(Fields& fields) override;

    void ReceiveGift();

private:
    Routine Open();
    // Static, because the chest has gone by the time the video ends.
    static void WatchAd();
    static void OnFinishVideoReward();

    Ref<Animator> animator;
    bool received = false;
};

}  // namespace qm
