// The perks that pets gain at a high level, one for each pet.
#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace qm {

class Pet;
class Player;

// A perk of the pet on the same node. Whether the pet has earned it is decided once, at the start.
class PetSkill : public Component {
public:
    static constexpr int kUnlockLevel = 25;

    void OnStart() final;

protected:
    virtual void Unlock() = 0;
    // Empty while there is no living plane to follow.
    Ref<Player> Owner() const;

    Ref<Pet> pet;
};

// A perk that rests for `cooldownTime`, then acts for `duration`, over and over.
class TimedPetSkill : public PetSkill {
public:
    void Describe(Fields& fields) override;

protected:
    TimedPetSkill(int duration, int cooldownTime) : duration(duration), cooldownTime(cooldownTime) {}

    void Unlock() override { Run(Cycle()); }
    virtual void SetIncreased(bool increased) = 0;

private:
    Routine Cycle();

    int duration;
    int cooldownTime;
    Ref<Node> effect;  // Shown while it acts.
};

// Surges of damage.
class Pet1Skill : public TimedPetSkill {
public:
    Pet1Skill() : TimedPetSkill(10, 20) {}

private:
    void SetIncreased(bool increased) override;
};

// More gold at the end of the battle.
class Pet2Skill : public PetSkill {
public:
    static inline Ref<Pet2Skill> instance;

    void OnCreate() override { instance = instance ? instance : this; }

    bool isGoldBonus = false;

private:
    void Unlock() override { isGoldBonus = true; }
};

// The next beam to start is wider.
class Pet3Skill : public PetSkill {
public:
    static inline Ref<Pet3Skill> instance;

    void OnCreate() override { instance = instance ? instance : this; }

    bool isLargeBullet = false;

private:
    void Unlock() override { isLargeBullet = true; }
};

// Surges of speed.
class Pet4Skill : public TimedPetSkill {
public:
    Pet4Skill() : TimedPetSkill(5, 20) {}

private:
    void SetIncreased(bool increased) override;
};

// More score at the end of the battle.
class Pet5Skill : public PetSkill {
public:
    static inline Ref<Pet5Skill> instance;

    void OnCreate() override { instance = instance ? instance : this; }

    bool isScoreBonus = false;

private:
    void Unlock() override { isScoreBonus = true; }
};

// Now and then a power-up, dropped ahead of the plane.
class Pet6Skill : public TimedPetSkill {
public:
    Pet6Skill() : TimedPetSkill(0, 40) {}

    void Describe(Fields& fields) override;

private:
    void SetIncreased(bool increased) override;

    std::vector<PowerUpType> randomDropItems;
};

// Heals the plane by a tenth of the health that it has.
class Pet7Skill : public TimedPetSkill {
public:
    Pet7Skill() : TimedPetSkill(0, 5) {}

private:
    void SetIncreased(bool increased) override;
};

}  // namespace qm
