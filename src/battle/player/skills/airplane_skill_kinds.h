#pragma once

#include <string>
#include <vector>

#include "battle/player/skills/airplane_skill.h"

namespace qm {

class Airplane;
class Animator;
class Bullet;
class Player;

// A salvo with a missile for every enemy, each strong enough to destroy its own unless that is a boss.
class AiplaneSkillRocket : public AirplaneSkill {
public:
    void Describe(Fields& fields) override;
    void Activate() override;
    void Deactivate() override {}

private:
    std::vector<Ref<Node>> missleStartPoints;
    int bulletDamage = 0;
    Ref<Bullet> misslePrefab;
};

// Shows a shield.
class AirplaneSkillShield : public AirplaneSkill {
public:
    void Describe(Fields& fields) override { fields.Require("shield", shield); }
    void Activate() override { shield->SetActive(true); }
    void Deactivate() override { shield->SetActive(false); }

    Ref<Node> shield;
};

// Gives a plane the health that it lacks, evenly over `duration`.
class AirplaneSkillRevive : public AirplaneSkill {
public:
    void Describe(Fields& fields) override;
    void Activate() override { Run(Refill()); }
    void Deactivate() override { StopAllRoutines(); }

    Ref<Player> player;

private:
    Routine Refill();

    float duration = 5;
    Ref<Node> skillEffect;
};

// The same, behind the plane's shield.
class AirplaneSkillProtect : public AirplaneSkillRevive {
public:
    void Activate() override;
};

// Heals its owner by a fifth whenever its target's health changes.
class AirplaneSkillSuckBlood : public AirplaneSkill {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Activate() override;
    void Deactivate() override { StopAllRoutines(); }

private:
    void OnTargetHit();
    void ShowEffect(bool shown);

    std::string targetTag;
    Ref<Airplane> target;
    Ref<Airplane> parent;
    Ref<Animator> skillAnimator;
    Ref<Node> skillEffect;
};

}  // namespace qm
