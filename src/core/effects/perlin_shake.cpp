/*
 * Shakes a node or the main camera's lens with Perlin noise. Other code sets a flag, OnUpdate
 * consumes it and Start replaces the running shake with a new one. Shake then displaces the target
 * every frame, scaled by the damper curve, and closes with a call of zero strength, which removes
 * the offset.
 */
#include "core/effects/perlin_shake.h"

#include "engine/render/camera.h"
#include "engine/tween/noise.h"

namespace qm {
namespace {

constexpr float kEnemyShakeShare = 0.25f;
constexpr float kNoiseCentre = 0.5f;

Vec2 NoiseOffset(float strength, float time) {
    // Subtracting the centre lets the offset go both ways: a strength of 2 and a noise value of
    // 0.75 give 0.5. Each axis reads the noise along a different line, so x and y do not move as
    // one.
    return strength * (Vec2(PerlinNoise(time, 0), PerlinNoise(0, time)) - kNoiseCentre);
}

}  // namespace

QM_REGISTER(PerlinShake);

Ref<PerlinShake> PerlinShake::OfMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<PerlinShake>() : nullptr;
}

void PerlinShake::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("speed", speed);
    fields.Add("magnitude", magnitude);
    fields.Add("damper", damper);
}

void PerlinShake::OnEnable() {
    // Shakes add their offset to this resting pose rather than to the current one, so the offsets
    // do not pile up.
    originalPos = node->LocalPosition();
    originalRot = node->LocalRotation();
}

void PerlinShake::OnUpdate() {
    // One flag is consumed per frame. Another that was set at the same time waits for the next
    // frame, and its shake then cuts this one short.
    if (std::exchange(testPosition, false)) {
        Start(&PerlinShake::ShakePosition, 1);
    } else if (std::exchange(testRotation, false)) {
        Start(&PerlinShake::ShakeRotation, 1);
    } else if (std::exchange(testProjection, false)) {
        Start(&PerlinShake::ShakeCameraProjection, 1);
    } else if (std::exchange(enemyShake, false)) {
        // A quarter of both the duration and the noise speed.
        Start(&PerlinShake::ShakePosition, kEnemyShakeShare);
    }
}

void PerlinShake::Start(Displace displace, float share) {
    StopAllRoutines();
    Run(Shake(displace, duration * share, speed * share));
}

Routine PerlinShake::Shake(Displace displace, float seconds, float noiseSpeed) {
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += Time::Delta();
        // Without a curve the shake keeps its full strength until it stops.
        const float damping = damper.empty() ? 1 : damper.Evaluate(elapsed / seconds);
        (this->*displace)(magnitude * damping, static_cast<float>(Time::Now() * noiseSpeed));
        co_await NextFrame();
    }
    (this->*displace)(0, 0);
}

void PerlinShake::ShakePosition(float strength, float time) {
    node->SetLocalPosition(originalPos + NoiseOffset(strength, time));
}

void PerlinShake::ShakeRotation(float strength, float time) {
    // Halving the time makes the turning change more slowly than the position does.
    node->SetLocalRotation(originalRot + strength * (PerlinNoise(0.5f, time * 0.5f) - kNoiseCentre));
}

void PerlinShake::ShakeCameraProjection(float strength, float time) {
    Camera::Main()->SetLensShift(NoiseOffset(strength, time));
}

}  // namespace qm
