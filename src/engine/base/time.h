#pragma once

#include <cstdint>

namespace qm {

// Simulated time. A frame is always 1/60 s of real time; scaled time runs at the time scale.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.0f / kFramesPerSecond;
    static constexpr float kFixedStep = 0.02f;

    // Scaled seconds of this frame; inside a fixed step, of the step.
    static float Delta() { return state.inStep ? kFixedStep : state.delta; }
    static float RealDelta() { return kFrame; }
    // Seconds since the run began.
    static double Now() { return state.inStep ? state.steps * kExactStep : state.now; }
    static double RealNow() { return static_cast<double>(state.frame) / kFramesPerSecond; }

    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    static int64_t Frame() { return state.frame; }
    // The number of fixed steps begun so far.
    static int64_t Step() { return state.steps; }
    static bool InFixedStep() { return state.inStep; }
    // How far scaled time has run into the next fixed step, from 0 to 1.
    static float StepFraction();

    // The most drawings a second, for a developer who watches a slower window; 0 draws every frame.
    static int DrawingRate() { return state.drawingRate; }
    static void SetDrawingRate(int perSecond);
    // Whether the coming frame is drawn at that rate; it counts as drawn when it is.
    static bool TakeDrawing();

private:
    friend class Engine;

    static constexpr double kExactStep = 0.02;

    struct State {
        int64_t frame;
        int64_t steps;
        double now;
        float delta;
        float scale;
        bool inStep;
        int drawingRate;
        int64_t drawingSlot;  // Of the last drawing, counted in drawings since the run began.
    };
    static constexpr State kStart{0, 0, 0, 0, 1, false, 0, -1};

    static void BeginFrame();
    // Enters the next fixed step if one is due.
    static bool BeginStep();
    static void EndStep() { state.inStep = false; }

    static inline State state = kStart;
};

}  // namespace qm
