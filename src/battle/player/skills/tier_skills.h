// The tier skills that work by themselves. Those that wait for danger are in emergency_skills.h.
#pragma once

#include <vector>

#include "battle/player/skills/skill_tier_plane.h"

namespace qm {

class Bullet;
class BulletSpawner;

// Plain bonuses, as fractions. Only its template is ever read.
class SkillUpBase : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;
    float CapacityBonus(int) const override { return capBonus; }

    float attackBonus = 0;
    float hpBonus = 0;
    float capBonus = 0;
    float goldBonus = 0;
};

// Fires guns of its own for an instant.
class SkillTierPlaneWithBulletSpawner : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;
    void Deactivate() override;

    // Takes the damage of one volley of the main gun.
    void SetupBulletSpawner(int planeBaseDama);

private:
    void Perform() override;

    std::vector<Ref<BulletSpawner>> bulletSpawner;
    float ratioPlaneBaseDama = 1;
};

// The same, but it leaves its beams time to burn.
class SkillTierPlaneLaser : public SkillTierPlaneWithBulletSpawner {
public:
    void Deactivate() override;
};

// An aura that hurts what enters it, and keeps hurting one at a time of those that stay.
class SkillAttackX : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;

private:
    void Perform() override;
    void Attack() override { SetAura(true); }
    void EndAttack() override { SetAura(false); }
    void SetAura(bool on);
    bool Hurts(const Collider& other) const;
    void Strike(const Collider& other);

    std::vector<int> layerAttack;
    Ref<Collider> circleColider2d;
    Ref<Node> effectX;
    float damageDuration = 0.5f;
    int damage = 50;
    float downTime = 0;
};

// Heals a percentage of the plane's full health.
class SkillBuffHPPlayer : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    std::vector<int> amountLevels;
};

// Hands the plane each power-up of a list once, in random order.
class SkillRandomBuff : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    std::vector<PowerUpType> listItemRandom{PowerUpType::Super, PowerUpType::Health, PowerUpType::Shield};
};

// Gives the main gun other bullets and multiplies its damage, again with every run.
class SkillUpgradeBullet : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    std::vector<float> ratioBulletBonus;
    Ref<Bullet> bulletBasic;
    Ref<Bullet> bulletSuper;
};

// Lets the plane survive a fatal hit. It only holds the numbers: the plane does the rest.
class SkillRevivedAtDeath : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;

    std::vector<float> hpRevive;  // Fractions of full health.
    Ref<Node> fxRevive;
};

}  // namespace qm
