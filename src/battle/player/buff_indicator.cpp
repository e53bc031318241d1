/*
 * Wraps the game controller's heal and shield signs in small handles whose methods test for an
 * empty sign.
 */
#include "battle/player/buff_indicator.h"

#include "battle/flow/game_controller.h"
#include "core/effects/fade_in.h"

namespace qm {

BuffIndicator BuffIndicator::Health() {
    // Without a game controller the handle is simply empty.
    return BuffIndicator(GameController::Instance ? GameController::Instance->heathBuff : nullptr);
}

BuffIndicator BuffIndicator::Shield() {
    return BuffIndicator(GameController::Instance ? GameController::Instance->shieldBuff : nullptr);
}

void BuffIndicator::Show() const {
    if (sign) sign->SetActive(true);
}

void BuffIndicator::Hide() const {
    if (sign) sign->SetActive(false);
}

// Only sets a flag on the effect; unlike Hide, it leaves the node active.
void BuffIndicator::StopBlinking() const {
    if (sign) sign->Get<FadeIn>()->stopLoop = true;
}

}  // namespace qm
