/*
 * Gives the planes' tier skills their effects, mostly by overriding Perform, which the base class
 * calls once for each run. Some act on host directly, some drive guns of their own, and the aura
 * uses the attack cycle of SkillTierPlane and then works from contact callbacks. Two classes only
 * hold numbers for others to read.
 */
#include "battle/player/skills/tier_skills.h"

#include <algorithm>

#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/pickups/power_up.h"
#include "battle/player/player.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace qm {
namespace {

constexpr float kBeamAllowance = 5;

}  // namespace

QM_REGISTER(SkillUpBase);

void SkillUpBase::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Add("attackBonus", attackBonus);
    fields.Add("hpBonus", hpBonus);
    fields.Add("capBonus", capBonus);
    fields.Add("goldBonus", goldBonus);
}

QM_REGISTER(SkillTierPlaneWithBulletSpawner);
QM_REGISTER(SkillTierPlaneLaser);

void SkillTierPlaneWithBulletSpawner::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Require("bulletSpawner", bulletSpawner);
    fields.Add("ratioPlaneBaseDama", ratioPlaneBaseDama);
}

// Needs host, so it comes after AttachTo and before the first run. A ratio of 0.5 and a volley of
// 40 give each gun 20, not a share of 20.
void SkillTierPlaneWithBulletSpawner::SetupBulletSpawner(int planeBaseDama) {
    for (const Ref<BulletSpawner>& gun : bulletSpawner) {
        gun->bulletDamage = ToInt(ratioPlaneBaseDama * planeBaseDama);
        gun->airplane = host;
    }
}

// The cycle runs on while the plane holds its fire, for a boss that flies in or at the end of a battle.
void SkillTierPlaneWithBulletSpawner::Perform() {
    if (!host->isFiring()) return;
    for (const Ref<BulletSpawner>& gun : bulletSpawner) gun->Fire(false);
}

// In a chain this follows Perform by one frame, so the guns get a single short pull of the
// trigger.
void SkillTierPlaneWithBulletSpawner::Deactivate() {
    for (const Ref<BulletSpawner>& gun : bulletSpawner) gun->CeaseFire();
}

void SkillTierPlaneLaser::Deactivate() {
    // The chain does not wait for this delay; its reload is already counting. A reload below the
    // allowance would let this call silence the next burst.
    After(Seconds(kBeamAllowance), [this] { SkillTierPlaneWithBulletSpawner::Deactivate(); });
}

QM_REGISTER(SkillAttackX);

void SkillAttackX::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Require("layerAttack", layerAttack);
    fields.Require("circleColider2d", circleColider2d);
    fields.Require("effectX", effectX);
    fields.Add("damageDuration", damageDuration);
}

void SkillAttackX::Perform() {
    // Half as much again, with the half rounded down: 41 gives 61. The value is fixed until the
    // next run, even if the main gun changes.
    damage = SaturatingAdd(host->bulletDamage, host->bulletDamage / 2);
    TurnOnSkill();
}

void SkillAttackX::SetAura(bool on) {
    circleColider2d->SetEnabled(on);
    effectX->SetActive(on);
}

void SkillAttackX::OnContactEnter(Collider& other) {
    if (Hurts(other)) Strike(other);
}

void SkillAttackX::OnContactStay(Collider& other) {
    if (!Hurts(other)) return;
    // One timer serves all the bodies in the aura. Each contact adds its time, and the one that
    // fills the timer takes the strike, so two bodies fill it twice as fast as one.
    downTime += Time::Delta();
    if (downTime < damageDuration) return;
    downTime = 0;
    Strike(other);
}

bool SkillAttackX::Hurts(const Collider& other) const {
    return std::count(layerAttack.begin(), layerAttack.end(), other.node->layer) > 0;
}

void SkillAttackX::Strike(const Collider& other) {
    const Ref<IHitable> victim = other.Get<IHitable>();
    if (!victim) return;
    // Read before Hit, while the health is still whole. Overkill earns nothing: a victim with 30
    // points struck for 61 scores 30.
    if (host) host->Score(Clamp(victim->GetHP(), 0, damage));
    victim->Hit(damage);
}

QM_REGISTER(SkillBuffHPPlayer);

void SkillBuffHPPlayer::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Require("amountLevels", amountLevels);
}

void SkillBuffHPPlayer::Perform() {
    // Multiplies before it divides, to lose less: 15 percent of 333 is 4995 / 100 = 49, where
    // dividing first would give 45.
    HealHost(SaturatingMultiply(host->maxHealthPoint, amountLevels.at(level)) / 100);
}

QM_REGISTER(SkillRandomBuff);

void SkillRandomBuff::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Add("listItemRandom", listItemRandom);
}

void SkillRandomBuff::Perform() {
    if (listItemRandom.empty()) return;
    const auto drawn = listItemRandom.begin() + Random::Int(0, Count(listItemRandom));
    PowerUp::Drop(*drawn, host->node->Position());
    // Comes last because erasing invalidates drawn. With a list of three, the fourth run finds it
    // empty and drops nothing.
    listItemRandom.erase(drawn);
}

QM_REGISTER(SkillUpgradeBullet);

void SkillUpgradeBullet::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Require("ratioBulletBonus", ratioBulletBonus);
    fields.Require("bulletBasic", bulletBasic);
    fields.Require("bulletSuper", bulletSuper);
}

void SkillUpgradeBullet::Perform() {
    host->mainGun.SetBullets(host->bulletCount, bulletBasic, bulletSuper);
    // Builds on the current damage, so runs compound: a ratio of 1.5 takes 100 to 150 and then
    // 225. SkillAttackX reads the same field at its next run.
    host->bulletDamage = ToInt(ratioBulletBonus.at(level) * host->bulletDamage);
}

QM_REGISTER(SkillRevivedAtDeath);

void SkillRevivedAtDeath::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Require("hpRevive", hpRevive);
    fields.Require("fxRevive", fxRevive);
}

}  // namespace qm
