#pragma once

#include "engine/scene/component.h"

namespace qm {

class Slider;

// Covers a scene change for a fixed time, which its bar follows, and swallows all input meanwhile. The bar
// never runs ahead of the load, so that a slow load does not sit at a full bar.
class LoadingPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Run(CountTime()); }
    void OnUpdate() override;

    bool loadingDone() const { return countTime > minTime; }
    // From 0 to 1, where 1 is ready to show.
    void UpdateProgress(float progress) { loadProgress = progress; }

private:
    Routine CountTime();

    Ref<Slider> loadingSlider;
    float minTime = 0.5f;
    float countTime = 0;
    float loadProgress = 0;
};

}  // namespace qm
