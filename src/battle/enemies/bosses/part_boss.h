#pragma once

#include "battle/enemies/bosses/boss.h"

namespace qm {

// A destructible part of a boss. It is broken once it has used its skill, which it does at half health.
class BossPart : public BossUnit {
public:
    void Describe(Fields& fields) override;
    void Hit(int damage) override;
    // Its destruction: it stays with the boss, switched off.
    void ReturnToPool() override;

    // Whole and in play again.
    void Restore();
    // Joins in its boss's switch.
    void Switch() const;
    bool isBroken() const { return usedSkill; }

    Signal<Ref<BossPart>> onPartHit;

private:
    Ref<AirplaneSkill> skill;
    float activeSkill = 0.5f;
    bool usedSkill = false;
    Ref<Node> wreck;  // Shown in its place.
};

// A boss whose health is shared out among its parts. It switches when all are broken, and dies with the last.
class PartBoss : public Boss {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void SetupAirplane(int hp, int dam, int waveIndex) override;

    // Set by the switch.
    bool activeFasterModePart = false;

protected:
    virtual void CheckPartsStatus();
    // After each hit on a part, until the switch.
    virtual void OnPartsUnbroken(int /*count*/) {}
    virtual void OnPartsDestroyed() { Hit(kIntMax); }

    std::vector<Ref<BossPart>> parts;

private:
    void OnPartHit();
};

// After its switch, its second and third parts swing up and down.
class Boss1 : public PartBoss {
public:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr std::array kSwinging{1, 2};

    void CheckPartsStatus() override;
    void Swing();

    std::array<Vec2, kSwinging.size()> restPositions{};
};

}  // namespace qm
