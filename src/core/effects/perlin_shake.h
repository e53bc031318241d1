#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace qm {

// Shakes its node, usually the battle camera, by smooth noise that dies away, then puts it back exactly.
// Others ask for a shake by setting one of the flags; a new shake cuts the running one short.
class PerlinShake : public Component {
public:
    // The main camera's, if it has one.
    static Ref<PerlinShake> OfMainCamera();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

    bool enemyShake = false;    // A short, slow jolt.
    bool testPosition = false;  // The full shake.
    bool testRotation = false;  // The full shake, as a turn.
    bool testProjection =
        false;  // The full shake of the main camera's picture, which moves nothing in the world.

private:
    // Displaces the target by the noise at `time`; strength 0 restores it.
    using Displace = void (PerlinShake::*)(float strength, float time);

    void Start(Displace displace, float share);
    Routine Shake(Displace displace, float seconds, float noiseSpeed);
    void ShakePosition(float strength, float time);
    void ShakeRotation(float strength, float time);
    void ShakeCameraProjection(float strength, float time);

    float duration = 2;
    float speed = 20;
    float magnitude = 2;
    Curve damper{{0, 1, 0, 0}, {0.9f, 0.33f, -2, -2}, {1, 0, -5.65f, -5.65f}};
    Vec2 originalPos{0, 0};
    float originalRot = 0;
};

}  // namespace qm
