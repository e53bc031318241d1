#pragma once

#include "engine/scene/component.h"

namespace qm {

class Slider;

// Covers a scene change for a fixed time, which its bar follows, and swallows all input meanwhile.
class LoadingPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Run(CountTime()); }
    void OnUpdate() override;

    bool loadingDone() const { return countTime > minTime; }

private:
    Routine CountTime();

    Ref<Slider> loadingSlider;
    float minTime = 0.5f;
    float countTime = 0;
};

}  // namespace qm
