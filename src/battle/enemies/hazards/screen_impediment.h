#pragma once

#include "engine/scene/component.h"

namespace qm {

// Hides what is behind its node's picture, and thins out while something is inside its collider.
class ScreenImpediment : public Component {
public:
    void OnEnable() override { SetOpacity(1); }
    void OnContactEnter(Collider& /*other*/) override { SetOpacity(kThinned); }
    void OnContactExit(Collider& /*other*/) override { SetOpacity(1); }

private:
    static constexpr float kThinned = 0.3f;

    void SetOpacity(float alpha);
};

}  // namespace qm
