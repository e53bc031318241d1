/*
 * Writes the opacity to the visual of the component's own node.
 */
#include "battle/enemies/hazards/screen_impediment.h"

#include "engine/tween/visual.h"

namespace qm {

QM_REGISTER(ScreenImpediment);

void ScreenImpediment::SetOpacity(float alpha) {
    Visual::Of(*node)->SetAlpha(alpha);
}

}  // namespace qm
