/*
 * Moves scaled time on by frames and lets fixed steps catch up: after BeginFrame, BeginStep
 * succeeds until the next step would lie past now.
 */
#include "engine/base/time.h"

#include "engine/base/math.h"

namespace qm {

float Time::StepFraction() {
    return Clamp01(static_cast<float>(state.now / kExactStep - state.steps));
}

void Time::BeginFrame() {
    ++state.frame;
    state.delta = state.scale * kFrame;
    state.now += static_cast<double>(state.scale) / kFramesPerSecond;
}

bool Time::BeginStep() {
    constexpr double kRoundingSlack = 1e-6;
    // Summed frames may fall just short of a step's time; the slack keeps that step from coming a
    // frame late.
    if (state.scale == 0 || (state.steps + 1) * kExactStep > state.now + kRoundingSlack) return false;
    ++state.steps;
    state.inStep = true;
    return true;
}

void Time::SetDrawingRate(int perSecond) {
    state.drawingRate = perSecond > 0 ? perSecond : 0;
    state.drawingSlot = state.frame * state.drawingRate / kFramesPerSecond;
}

bool Time::TakeDrawing() {
    if (state.drawingRate <= 0 || state.drawingRate >= kFramesPerSecond) return true;
    // At 20 a second the slot changes on each third frame.
    const int64_t slot = (state.frame + 1) * state.drawingRate / kFramesPerSecond;
    if (slot == state.drawingSlot) return false;
    state.drawingSlot = slot;
    return true;
}

}  // namespace qm
