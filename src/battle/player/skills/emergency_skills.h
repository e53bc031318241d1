// The tier skills that a hit sets off. A plane gets one use a battle out of all of them together.
#pragma once

#include <vector>

#include "battle/player/skills/skill_tier_plane.h"

namespace qm {

class ShieldSpawner;

// Runs when a hit leaves the plane below a fraction of its health.
class SkillTierPlaneCheckHP : public SkillTierPlane {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

protected:
    virtual void OnPlayerChangeHP();
    // Takes the plane's one use, if it is still there, and shows that it did.
    bool Claim();

private:
    std::vector<float> hpCheckActive;
    Ref<Node> effect;
};

// Summons the wingman.
class SkillTierPlaneCallSupport : public SkillTierPlaneCheckHP {
    void Perform() override;
};

// Ends the cooldown of every skill button.
class SkillTierPlaneResetSkill : public SkillTierPlaneCheckHP {
    void Perform() override;
};

// Opens a shield of its own.
class SkillTierPlaneShield : public SkillTierPlaneCheckHP {
public:
    void Describe(Fields& fields) override;
    void Deactivate() override;

private:
    Routine Activating() override;

    std::vector<float> durationLevels;
    Ref<ShieldSpawner> shieldSpawner;
};

// Below half health the plane fades, and nothing can touch it.
class SkillInvisiblePlane : public SkillTierPlaneCheckHP {
    void OnPlayerChangeHP() override;
    void Perform() override;
    void Attack() override { SetHidden(true); }
    void EndAttack() override { SetHidden(false); }
    void SetHidden(bool hidden);
};

}  // namespace qm
