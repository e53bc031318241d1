#pragma once

#include <vector>

#include "battle/player/units/hitable.h"
#include "core/pools/pooled_object.h"
#include "data/enums.h"
#include "engine/audio/sound_clip.h"

namespace qm {

class Airplane;
class BaseMove;
class TrailRenderer;

// The projectile of every gun. It flies by the one mover that its gun selects for the shot, damages what it
// touches, credits its shooter, and returns to its pool off screen.
class Bullet : public PooledObject, public IHitable {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnContactEnter(Collider& other) override;
    void ReturnToPool() override;
    // Returns to the pool at once, without a parting animation: what carries the bullet is going away.
    virtual void Recall() { ReturnToPool(); }

    void Hit(int damage) override;
    int GetHP() const override { return hp; }
    // Deals this bullet's damage to a node, if it can be hit.
    virtual void HitObject(Node& target);
    void DisplayAttackEffect();

    // Before activation: enables the mover of this shot and returns it, for its settings. Empty when there is
    // none.
    Ref<BaseMove> SelectMover(BulletMoveType type, float speed);

private:
    // Where the bullet leaves play. Each frame reads it for every bullet, so it comes first, in the lines
    // that the frame's pass over the components brings in.
    Vec2 fieldMin{0, 0};
    Vec2 fieldMax{0, 0};

public:
    int hp = 5;  // Back to the template's whenever the bullet comes into play.
    int bulletDamage = 2;
    int waveIndex = -1;
    bool canHit = false;  // It can be shot down.
    bool stickToGun = false;
    bool destroyOnHit = true;
    BulletMoveType moveType = BulletMoveType::None;
    Ref<Airplane> host;

private:
    // What leaving play switches off. A hit reads the flags above before it spends the bullet, so this lies in
    // their line.
    Ref<BaseMove> shotMover;

public:
    // One mover for each move type from MoveFoward to Ziczac; empty until needed, unless the template lists
    // its own.
    std::vector<Ref<BaseMove>> componentMoveType;
    Ref<BaseMove> currentBaseMove;  // The template's own mover, for the move type None.

protected:
    // How far past the sides, and past the top and bottom, the bullet stays in play.
    virtual Vec2 CullingMargin() const;
    // Scores the damage for a unit, and a kill when it is more than the target has left.
    static void Credit(Airplane& unit, int targetHealth, double damage);
    static bool IsSensor(const Collider& collider);

private:
    void CheckMoveComponent();
    Ref<BaseMove> MoverAt(size_t entry);
    void SetDataBeforeDestroy();
    Ref<Airplane> CreditedUnit() const;

    bool notCheckDestroy = false;
    SoundClip diedSound;
    SoundClip attackSound;
    Ref<PooledObject> diedEffect;

    Ref<TrailRenderer> trail;
    int cachedHP = 0;
    bool soundPlay = false;
};

}  // namespace qm
