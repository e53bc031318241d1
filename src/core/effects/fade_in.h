#pragma once

#include "engine/scene/component.h"

namespace qm {

class Visual;

// Fades its node out in real time whenever it is enabled, or pulses it until `stopLoop` is set, then puts it
// away.
class FadeIn : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool loopFade = false;
    bool stopLoop = false;

private:
    Routine Fade();
    Routine Pulse();
    void ShowStep(int step);
    void Finish();

    float delay = 0;
    float duration = 0.5f;
    bool destroyOnComplete = false;
    Ref<Visual> group;
    float oriAlpha = 1;
};

}  // namespace qm
