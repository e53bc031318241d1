// Sets how many drawings a second the window makes at most; the frames keep their rate whatever it is. It
// removes its own object as it starts, so a developer's scene that holds it reaches `SetFps` only before then,
// from a creation hook of its own.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class ControlPanelFps : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    static void SetFps(int drawingsPerSecond);
};

}  // namespace qm
