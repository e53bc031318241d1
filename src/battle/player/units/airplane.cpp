/*
 * Runs a unit's life from OnEnable to ReturnToPool. Damage enters through Hit, which lowers health
 * by way of SetHealthPoint and calls Die once nothing is left. Die plays the effects and hands
 * over to OnKilledAirplane, which raises onKilled and returns the unit to the pool, where
 * OnDeathAirplane raises onDied. Subclasses can override these last steps. As units are reused,
 * OnEnable has to clear whatever the previous life left behind.
 */
#include "battle/player/units/airplane.h"

#include "battle/player/units/airplane_animation.h"
#include "battle/player/units/airplane_behavior.h"
#include "battle/player/units/play_area.h"
#include "core/effects/perlin_shake.h"
#include "core/sound/sound_manager.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/render/world_bar.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace qm {

namespace {

constexpr float kQuietestDeath = 0.8f;

}  // namespace

QM_REGISTER(Airplane);

void Airplane::Describe(Fields& fields) {
    PooledObject::Describe(fields);
    fields.Add("name", name);
    fields.Add("airplaneType", airplaneType);
    fields.Add("bulletDamage", bulletDamage);
    fields.Add("maxHealthPoint", maxHealthPoint);
    fields.Add("goldReward", goldReward);
    fields.Add("powerUp", powerUp);
    fields.Add("present", present);
    fields.Add("manualTurn", manualTurn);
    fields.Add("shakeCamera", shakeCamera);
    fields.Add("animator", animator);
    fields.Add("skeletonAnimatorPlane", skeletonAnimatorPlane);
    fields.Add("animationDriver", animationDriver);
    fields.Add("behavior", behavior);
    fields.Add("renderer", renderer);
    fields.Add("hpSlider", hpSlider);
    fields.Add("diedEffect", diedEffect);
    fields.Add("diedSound", diedSound);
}

void Airplane::OnCreate() {
    playArea = PlayArea();
    // Kept so that ReturnToPool can undo a change of layer made during play.
    if (renderer) cachedRendererLayer = renderer->sortingOrder();
}

void Airplane::OnEnable() {
    isActiveAirplane = false;
    killed = false;
    setActiveAirplaneCheck = false;
    bonusLocalEulTank = 0;
    SetHealthPoint(maxHealthPoint);
    if (present) {
        Fire(false);
        CeaseFire();
    }
    // SetHealthPoint only ever shows the bar, so one left visible by an earlier life is hidden
    // here.
    if (hpSlider) hpSlider->node->SetActive(false);
}

void Airplane::OnFixedStep() {
    const Vec2 at = node->Position();
    // The first entry is latched: a unit that later leaves the area can still be hit.
    if (!setActiveAirplaneCheck && IsInside(playArea, at)) {
        isActiveAirplane = true;
        setActiveAirplaneCheck = true;
    }
    // The exchange yields the x of the last banked step, so the difference is positive when the
    // unit moves right.
    if (!manualTurn) Turn(at.x - std::exchange(lastX, at.x));
}

void Airplane::SetupAirplane(int hp, int dam, int /*waveIndex*/) {
    // The maximum must come first because SetHealthPoint caps at it: with the default of 100, an
    // hp of 250 would be cut to 100.
    maxHealthPoint = hp;
    SetHealthPoint(hp);
    bulletDamage = dam;
    UpdateHealthBar();
}

void Airplane::SetHealthPoint(int value) {
    // Runs while the old health still stands. Going from 100 to 70 passes 30; a gain in health
    // passes a negative number.
    OnHealthChange(SaturatingSubtract(health, value));
    health = std::min(value, maxHealthPoint);
    // Giving health back to a killed unit revives it, so Hit works on it again.
    if (health > 0) killed = false;
    onUpdateHealthPoint.Emit(static_cast<float>(health));

    UpdateHealthBar();
    if (hpSlider && health < maxHealthPoint && !bossSwitch) hpSlider->node->SetActive(true);
}

void Airplane::UpdateHealthBar() {
    if (!hpSlider) return;
    hpSlider->SetMaxValue(maxHealthPoint);
    hpSlider->SetValue(health);
}

bool Airplane::isVisible() const {
    // Asks for the area afresh instead of using the one stored at creation, so a camera that has
    // moved since is taken into account.
    return node->IsActive() && IsInside(PlayArea(), node->Position());
}

void Airplane::Turn(float value) {
    if (animator) animator->SetFloat(Constants::kAnimParamPose, value);
    if (animationDriver) animationDriver->Turn(value);
}

void Airplane::StartSound(SoundClip clip) {
    PlayClip(clip);
}

void Airplane::Hit(int damage) {
    if (!isActiveAirplane || killed || IsInPool()) return;
    SetHealthPoint(SaturatingSubtract(health, damage));
    // A fatal hit adds the enemy's whole maximum health, not the damage of that hit. The sum
    // saturates rather than overflowing.
    if (node->layer == Constants::kLayerEnemy && health <= 0) {
        int& tally = GameData::Current().takeDamgeEnemies;
        tally = SaturatingAdd(tally, maxHealthPoint);
    }

    if (animator) {
        animator->SetTrigger(Constants::kAnimParamHit);
    } else if (animationDriver) {
        animationDriver->HitTrigger();
    }
    // Listeners of onUpdateHealthPoint have run by now and may have restored health or finished
    // the unit, so both values are read again.
    if (health <= 0 && !killed) Die();
}

void Airplane::Die() {
    // Set before anything else, so that a hit arriving during the sequence is turned away by the
    // guard in Hit.
    killed = true;
    CeaseFire();
    if (animator) {
        animator->SetTrigger(Constants::kAnimParamDie);
    } else if (animationDriver) {
        animationDriver->DieTrigger();
    }
    // Movement only halts here; the tweens are killed in OnDeathAirplane, when the unit really
    // leaves play.
    Tween::PauseAll(node);
    ShowDeathEffect();
    PlayDeathSound();

    if (Scenes::ActiveName() == Constants::SCENE_TEST && node->HasTag(Constants::kTagPlayer)) {
        // Neither onKilled nor onDied is raised on this path, and the unit does not go back to the
        // pool.
        node->SetActive(false);  // The editor's test flight is never lost.
    } else {
        OnKilledAirplane();
    }
}

void Airplane::ShowDeathEffect() {
    if (!diedEffect) return;
    const Node& effect = *diedEffect->GetPooledInstance(node->Position())->node;
    // A first child of this name is the wreck, which lies the way the unit did.
    if (effect.ChildCount() > 0 && effect.Child(0)->name == "main") {
        effect.Child(0)->SetRotation(node->LocalRotation() + bonusLocalEulTank);
    }
}

void Airplane::PlayDeathSound() {
    // A boss always plays at 1, other units at a random value from 0.8 to 1.
    PlayClip(diedSound, airplaneType == AirplaneType::Boss ? 1 : Random::Float(kQuietestDeath, 1));
    const Ref<SoundManager> sound = SoundManager::instance;
    if (airplaneType == AirplaneType::Player && sound && sound->noise) sound->noise->Pause();
}

void Airplane::OnKilledAirplane() {
    onKilled.Emit(this);
    if (shakeCamera) {
        if (const Ref<PerlinShake> shake = PerlinShake::OfMainCamera()) shake->enemyShake = true;
    }
    ReturnToPool();
}

void Airplane::ReturnToPool() {
    // Without this guard a second call would raise onDied again for the same life.
    if (IsInPool()) return;
    if (renderer) renderer->SetSortingOrder(cachedRendererLayer);
    // Comes before the base class takes the unit back, so listeners of onDied still see it out of
    // the pool.
    OnDeathAirplane();
    if (present) CeaseFire();
    PooledObject::ReturnToPool();
}

void Airplane::OnDeathAirplane() {
    Tween::KillAll(node);
    onDied.Emit(this);
}

}  // namespace qm
