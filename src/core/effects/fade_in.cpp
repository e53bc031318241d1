/*
 * Lowers the alpha of a node in steps of real time. OnEnable notes the current alpha and starts
 * either Fade or Pulse; both draw through ShowStep and end in Finish, which puts the node away.
 * OnDisable stops the routine and restores the noted alpha.
 */
#include "core/effects/fade_in.h"

#include "core/pools/pooled_object.h"
#include "engine/tween/visual.h"

namespace qm {
namespace {

constexpr int kStepsToClear = 10;
constexpr int kStepsPerPulse = 2 * kStepsToClear;
// A single fade is cut off halfway.
constexpr int kFadeSteps = 5;

}  // namespace

QM_REGISTER(FadeIn);

void FadeIn::Describe(Fields& fields) {
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("destroyOnComplete", destroyOnComplete);
    fields.Add("loopFade", loopFade);
}

void FadeIn::OnEnable() {
    group = Visual::Of(*node);
    oriAlpha = group->alpha();
    stopLoop = false;
    Run(loopFade ? Pulse() : Fade());
}

// However the fade ends, the next showing starts from the same alpha.
void FadeIn::OnDisable() {
    StopAllRoutines();
    if (group) group->SetAlpha(oriAlpha);
}

Routine FadeIn::Fade() {
    co_await RealSeconds(delay);
    // Five steps of a tenth of the duration each: with 0.5 seconds, the alpha reaches 0.5 after
    // five waits of 0.05.
    for (int step = 1; step <= kFadeSteps; ++step) {
        ShowStep(step);
        co_await RealSeconds(duration / kStepsToClear);
    }
    Finish();
}

Routine FadeIn::Pulse() {
    co_await RealSeconds(delay);
    // The step runs from 0 to 19 and wraps, and its second half is mirrored: step 15 shows as 5,
    // an alpha of 0.5.
    for (int step = 1; !stopLoop; step = (step + 1) % kStepsPerPulse) {
        ShowStep(std::min(step, kStepsPerPulse - step));
        co_await RealSeconds(duration / kStepsPerPulse);
    }
    Finish();
}

void FadeIn::ShowStep(int step) {
    group->SetAlpha(1 - static_cast<float>(step) / kStepsToClear);
}

void FadeIn::Finish() {
    if (destroyOnComplete) {
        ReturnOrDestroy(node);
    } else {
        node->SetActive(false);
    }
}

}  // namespace qm
