/*
 * Carries a projectile through one life out of the pool and back. The gun picks a mover with
 * SelectMover, activation restores health and clears the trail, and OnUpdate watches the edges of
 * the field. A contact credits the shooter, deals the damage and, if the bullet is spent by it,
 * shows the effect and returns it. shotMover ties the ends together: SelectMover sets it and
 * ReturnToPool switches it off and clears it.
 */
#include "battle/player/guns/bullet.h"

#include "battle/enemies/movement/boomerang.h"
#include "battle/enemies/movement/find_target.h"
#include "battle/enemies/movement/move_forward.h"
#include "battle/enemies/movement/move_slow_fast_forward.h"
#include "battle/enemies/movement/move_toward_ziczac.h"
#include "battle/flow/game_controller.h"
#include "battle/player/units/airplane.h"
#include "battle/player/units/play_area.h"
#include "core/sound/sound_manager.h"
#include "data/constants.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "engine/scene/scenes.h"

namespace qm {

namespace {

constexpr int kLayerItemHole = 22;
constexpr Vec2 kMargin{1, 0};
constexpr Vec2 kWideMargin{4, 4};
constexpr float kQuietestShot = 0.3f;
constexpr float kLoudestShot = 0.6f;

// By move type, from MoveFoward on.
constexpr std::array kMoverTypes{&kTypeOf<MoveForward>, &kTypeOf<FindTarget>, &kTypeOf<MoveSlowFastForward>,
                                 &kTypeOf<Boomerang>, &kTypeOf<MoveTowardZiczac>};

}  // namespace

QM_REGISTER(Bullet);

void Bullet::Describe(Fields& fields) {
    PooledObject::Describe(fields);
    fields.Add("hp", hp);
    fields.Add("bulletDamage", bulletDamage);
    fields.Add("canHit", canHit);
    fields.Add("stickToGun", stickToGun);
    fields.Add("destroyOnHit", destroyOnHit);
    fields.Add("notCheckDestroy", notCheckDestroy);
    fields.Add("moveType", moveType);
    fields.Add("componentMoveType", componentMoveType);
    fields.Add("currentBaseMove", currentBaseMove);
    fields.Add("host", host);
    fields.Add("diedSound", diedSound);
    fields.Add("AttackSound", attackSound);
    fields.Add("diedEffect", diedEffect);
    fields.Operation("DisplayAttackEffect", &Bullet::DisplayAttackEffect);
}

void Bullet::OnCreate() {
    // Hits use up hp, so the template's value is kept here for OnEnable to restore.
    cachedHP = hp;
    // CullingMargin is virtual and is asked only here, so whatever an override reads must be set
    // before creation.
    fieldMin = PlayArea().min - CullingMargin();
    fieldMax = PlayArea().max + CullingMargin();
    trail = node->GetInChildren<TrailRenderer>();
    CheckMoveComponent();
}

void Bullet::CheckMoveComponent() {
    // OnCreate and SelectMover both call this, and whichever comes first does the work. A filled
    // list, whether made here or given by the template, ends it early.
    if (!componentMoveType.empty()) return;
    currentBaseMove = Get<BaseMove>();
    if (currentBaseMove) currentBaseMove->SetEnabled(false);
    componentMoveType.resize(kMoverTypes.size());
}

void Bullet::OnEnable() {
    // The instance is reused at a new place, and an old trail would be drawn as a streak across
    // the screen.
    if (trail) trail->Clear();
    hp = cachedHP;
    // The first enabling is only the pool making the instance.
    if (std::exchange(soundPlay, true) && attackSound) {
        PlayClip(attackSound, Random::Float(kQuietestShot, kLoudestShot));
    }
}

Vec2 Bullet::CullingMargin() const {
    return notCheckDestroy ? kWideMargin : kMargin;
}

void Bullet::OnUpdate() {
    const Vec2 at = node->Position();
    if (at.x > fieldMax.x || at.x < fieldMin.x || at.y > fieldMax.y || at.y < fieldMin.y) ReturnToPool();
}

Ref<BaseMove> Bullet::SelectMover(BulletMoveType type, float speed) {
    CheckMoveComponent();
    moveType = type;
    // None has no entry in the list, so the others are shifted by one: type value 3 is entry 2,
    // MoveSlowFastForward. None must be caught first, as 0 - 1 would wrap to a huge index.
    shotMover = type == BulletMoveType::None ? currentBaseMove : MoverAt(static_cast<size_t>(type) - 1);
    if (currentBaseMove) currentBaseMove->speed = speed;
    if (!shotMover) return nullptr;
    shotMover->speed = speed;
    shotMover->SetEnabled(true);
    return shotMover;
}

// A mover is added when a shot first needs it: five idle ones on each of thousands of bullets crowd the
// cache.
Ref<BaseMove> Bullet::MoverAt(size_t entry) {
    // A template's own list may be shorter or longer than the table of types, so the entry must
    // lie within both.
    if (entry >= std::min(componentMoveType.size(), kMoverTypes.size())) return nullptr;
    // A reference, so that a mover added below stays in the list and serves later shots of the
    // same type.
    Ref<BaseMove>& mover = componentMoveType[entry];
    if (!mover) mover = static_cast<BaseMove*>(&node->Add(*kMoverTypes[entry]));
    return mover;
}

void Bullet::SetDataBeforeDestroy() {
    // The next shot may choose another type, and a mover left enabled would then drive the bullet
    // alongside the new one.
    if (shotMover) shotMover->SetEnabled(false);
    shotMover = nullptr;
}

void Bullet::ReturnToPool() {
    SetDataBeforeDestroy();
    PooledObject::ReturnToPool();
}

void Bullet::OnContactEnter(Collider& other) {
    if (IsSensor(other) || other.node->layer == kLayerItemHole) return;
    // A spent bullet switches its mover off last, and the shot that chose it is long past: the hit gives the
    // lookup time to arrive.
    if (destroyOnHit) shotMover.Prefetch();
    HitObject(*other.node);
    // A bullet that is not destroyed on hit flies on and can damage further targets.
    if (!destroyOnHit) return;
    DisplayAttackEffect();
    ReturnToPool();
}

bool Bullet::IsSensor(const Collider& collider) {
    const int layer = collider.node->layer;
    return layer == Constants::kLayerEnemySensor || layer == Constants::kLayerPlayerSensor;
}

void Bullet::HitObject(Node& target) {
    const Ref<IHitable> victim = target.Get<IHitable>();
    if (!victim) return;
    // The credit comes before the hit because it needs the health the target had left before the
    // blow.
    if (const Ref<Airplane> unit = CreditedUnit()) Credit(*unit, victim->GetHP(), bulletDamage);
    victim->Hit(bulletDamage);
    if (target.layer == Constants::kLayerPlayer && GameController::Instance) {
        GameController::Instance->RecordPlayerHit(waveIndex, bulletDamage);
    }
}

Ref<Airplane> Bullet::CreditedUnit() const {
    // A pet's hits count for the player's plane. A bullet without a host still does damage, but
    // nobody scores for it.
    if (!host || host->airplaneType != AirplaneType::Pet) return host;
    const Ref<Node> player = Scenes::FindWithTag(Constants::kTagPlayer);
    return player ? player->Get<Airplane>() : nullptr;
}

void Bullet::Credit(Airplane& unit, int targetHealth, double damage) {
    // Overkill is not scored: health 5 against damage 8 gives 5 points and a kill. Health 10
    // against 3.7 gives 3 points, and health already below zero gives none.
    if (targetHealth < damage) {
        unit.Score(std::max(targetHealth, 0));
        ++unit.killCount;
    } else {
        unit.Score(FloorToInt(damage));
    }
}

void Bullet::Hit(int damage) {
    // Saturating, because a huge hit on health that is already negative would overflow an int.
    hp = SaturatingSubtract(hp, damage);
    if (hp > 0) return;
    DisplayAttackEffect();
    if (destroyOnHit) ReturnToPool();
}

void Bullet::DisplayAttackEffect() {
    PlayClip(diedSound);
    // The effect appears where the bullet is now, so this has to run before the bullet goes back
    // to the pool.
    if (diedEffect) diedEffect->GetPooledInstance(node->Position());
}

}  // namespace qm
