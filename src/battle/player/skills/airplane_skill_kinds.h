#pragma once

#include <string>
#include <vector>

#include "battle/player/skills/airplane_skill.h"

namespace qm {

class Airplane;
class Animator;
class Bullet;
class Player;
class TimedSkill;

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

// Gives a plane the health that it lacks, evenly over `duration`. On a boss it gives the player's plane, found
// when the skill fires, what a broken boss spills.
class AirplaneSkillRevive : public AirplaneSkill {
public:
    void Describe(Fields& fields) override;
    void Activate() override;
    // Also puts the effect away, which a stopped refill would leave showing.
    void Deactivate() override;

    Ref<Player> player;

protected:
    // False when there is no plane to give to.
    bool FindPlayer();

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

// Runs a timed skill, such as a missile launcher, for `duration` once the boss or part that holds it is hurt enough.
class AirplaneSkillTimed : public AirplaneSkill {
public:
    void Describe(Fields& fields) override;
    void Activate() override;
    void Deactivate() override;

private:
    Ref<TimedSkill> timedSkill;
    float duration = 5;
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
