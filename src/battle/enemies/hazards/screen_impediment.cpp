#include "battle/enemies/hazards/screen_impediment.h"

#include "engine/tween/tween.h"

namespace qm {

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

QM_REGISTER(ScreenImpediment);

void ScreenImpediment::SetOpacity(float alpha) {
    Tween::KillAll(node);
    Tween::Fade(node, alpha, kFadeSeconds);
}

}  // namespace qm
