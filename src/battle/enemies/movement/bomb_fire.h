#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace qm {

class Bullet;
class FindTargetNear;

// The two moments of a homing bomb's animation: it goes off, and it is spent.
class BombFire : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    void Fire();
    void ReturnToPool();

private:
    Ref<FindTargetNear> findTarget;
    Ref<Bullet> bullet;
    SoundClip bomb;
    bool fired = false;
};

}  // namespace qm
