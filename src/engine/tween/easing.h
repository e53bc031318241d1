#pragma once

#include "engine/base/enum.h"

namespace qm {

// How progress is spread over time. The families come in threes (In, Out, InOut), which `Eased` relies on.
QM_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
        OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
        OutBounce, InOutBounce);

// The progress at time `t`, which is clamped to 0..1. Both ends are exact; back and elastic overshoot
// between.
float Eased(Ease ease, float t);

}  // namespace qm
