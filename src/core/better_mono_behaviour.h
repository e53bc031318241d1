#pragma once

#include "engine/scene/component.h"

namespace qm {

// A component whose clean-up is skipped while the application quits, when the services it would talk to may
// be gone already.
class BetterMonoBehaviour : public Component {
public:
    void OnAppQuit() override { applicationQuit = true; }
    void OnDisable() override {
        if (!applicationQuit) OnDisableBeforeQuit();
    }
    void OnDestroy() final {
        if (!applicationQuit) OnDestroyBeforeQuit();
    }

protected:
    virtual void OnDisableBeforeQuit() {}
    virtual void OnDestroyBeforeQuit() {}

private:
    bool applicationQuit = false;
};

}  // namespace qm
