#pragma once

#include "battle/enemies/bosses/sequence_fighter.h"
#include "engine/render/picture.h"

namespace qm {

class SpecialRotateBoss;

// The base of every boss. The player holds fire while it flies in, it changes sequence behind a shield, it
// uses its skill once, and it lingers after its death for the explosions.
class Boss : public SequenceFighter {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetupAirplane(int hp, int dam, int waveIndex) override;
    void Fire(bool aPresent) override;
    void CeaseFire() override;
    void Hit(int damage) override;
    void ReturnToPool() override;

    // The player's plane and its pets. A boss that dies while they hold their fire releases them.
    void FirePlayer();
    void CeaseFirePlayer();
    // Has let the player fire since it was sent.
    bool hasOpenedFire() const { return openedFire; }

    // One boss may part into two halves; it has fallen once the last of them has.
    static void PairHalves(Ref<Boss> first, Ref<Boss> second);
    bool hasFallenWhole() const { return !otherHalf || otherHalf->isDead(); }

    Picture iconBoss;

protected:
    // A frame after it is sent.
    virtual void OnFirstFrame();
    // Just before the switch animation.
    virtual void OnTransform() {}
    Routine PlaySwitch() override;

private:
    void CheckSkill();
    void RaiseShield(bool raised) const;
    Routine Linger();

    float activeSkill = 0.5f;  // The fraction of health below which the skill is used.
    Ref<SpecialRotateBoss> specialRotate;
    bool switchNow = false;  // It switches where it is, and without a pause.
    bool ceaseFirePlayer = true;

    Ref<Boss> otherHalf;
    bool openedFire = false;
    bool holdsPlayerFire = false;
    RoutineHandle lingering;
    std::vector<std::pair<Ref<Collider>, bool>> collidersAtCreation;
};

}  // namespace qm
