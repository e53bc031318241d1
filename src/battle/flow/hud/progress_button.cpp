/*
 * Runs a button's cool-down: ActiveAfter starts a coroutine that locks the button, shrinks the
 * mask step by step, then frees the button and tells the battle's mode. ResetSkill stops the
 * latest cool-down and starts one of no length, so that the closing steps still run.
 */
#include "battle/flow/hud/progress_button.h"

#include "battle/flow/game_controller.h"
#include "engine/render/particle_system.h"
#include "data/player_prefs_manager.h"
#include "engine/ui/image.h"
#include "shell/tutorial/tutorial_manager.h"

namespace qm {

QM_REGISTER(ProgressButton);

void ProgressButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Require("image", image);
    fields.Require("maskImage", maskImage);
    fields.Add("timeStep", timeStep);
}

// A cool-down started on a cooling button runs beside the first; the first to end frees the button.
void ProgressButton::ActiveAfter(float duration) {
    coolDown = Run(CoolDown(duration));
}

void ProgressButton::ResetSkill() {
    coolDown.Stop();
    ActiveAfter(0);
}

Routine ProgressButton::CoolDown(float duration) {
    SetInteractable(false);
    // timeStep must be above 0, or the loop never ends. With a duration of 2 and steps of 0.5 the
    // mask shows 0.75, 0.5, 0.25 and 0. A duration of 0 skips the loop and so the division.
    for (float timeCount = 0; timeCount < duration;) {
        timeCount += timeStep;
        maskImage->SetFillAmount(1 - timeCount / duration);
        co_await Seconds(timeStep);
    }
    maskImage->SetFillAmount(0);
    if (const Ref<ParticleSystem> sparkle = node->GetInChildren<ParticleSystem>()) sparkle->Play();
    SetInteractable(true);
    if (const Ref<IGameController> mode = GameController::Mode()) mode->BeginUseSkill();
    if (PlayerPrefsManager::isTutorial()) TutorialManager::ShowSkillHint(node);
}

}  // namespace qm
