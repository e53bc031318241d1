#pragma once

#include "engine/ui/button.h"

namespace qm {

class Image;

// A skill button, which a cover uncovers as its cooldown runs out.
class ProgressButton : public Button {
public:
    void Describe(Fields& fields) override;

    // Locks the button for some scaled time.
    void ActiveAfter(float duration);
    // Ends the last cool-down started, and frees the button at once.
    void ResetSkill();

    Ref<Image> image;

private:
    Routine CoolDown(float duration);

    Ref<Image> maskImage;
    float timeStep = 0.1f;
    RoutineHandle coolDown;
};

}  // namespace qm
