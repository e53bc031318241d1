#pragma once

#include <array>
#include <optional>

#include "battle/enemies/bosses/boss_unit.h"
#include "battle/player/skills/airplane_skill.h"

namespace qm {

class Boss;
class EnemyAirplaneMine;
class EnemySpawner;
class FloatAround;

// A run across the screen, for which a boss leaves its drifting and to which it then returns. Only the
// boss's death cuts it short: that pauses the tween it is waiting for.
class BossSortieSkill : public AirplaneSkill {
public:
    void Describe(Fields& fields) override;
    void Activate() final { Run(Perform()); }
    void Deactivate() final {}

protected:
    virtual Routine Fly(Vec2 home) = 0;

    Ref<Boss> host;

private:
    Routine Perform();

    Ref<FloatAround> floatAround;
};

// Rears up, dives off the bottom of the screen and comes back from the top.
class Boss12ScorpionSkill : public BossSortieSkill {
    Routine Fly(Vec2 home) override;
};

// Scuttles off one side, and sweeps across and back with guns of its own.
class Boss13SpiderSkill : public BossSortieSkill {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fly(Vec2 home) override;

    Guns bulletSpawner;
};

// Splits a boss into two of the same health. The wave waits for both.
class AirplaneSkillMitosis : public AirplaneSkill {
public:
    void Describe(Fields& fields) override;
    void Activate() override { Run(Split()); }
    void Deactivate() override {}

    Ref<EnemySpawner> spawner;

private:
    Routine Split();
    Ref<Boss> MakeClone() const;
    void ShowSplitting(bool shown) const;

    Ref<Boss> parent;
    Ref<Boss> airplanePrefab;
    Ref<Animator> skillAnimator;  // Takes the bool "useSkill".
    std::optional<std::array<Vec2, 2>> partedBox;  // Where the parent floats once parted, if not where it did.
};

// Lets an egg-layer's animation lay the egg.
class SpiderEvents : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<EnemyAirplaneMine> host;
};

}  // namespace qm
