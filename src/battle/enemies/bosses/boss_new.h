#pragma once

#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/bosses/boss_gun.h"

namespace qm {

struct BossGunItem {
    float hpLevel = 0;  // The gun's health, as a fraction of the boss's.
    Ref<BossGun> bossGun;

    void Describe(Fields& fields);
};

// One stage of a phase boss's fight. The last phase of the list is the boss's death.
struct BossPhase {
    bool bossSwitch = false;              // It opens with the switch animation.
    std::vector<Ref<BossGun>> bossGunIn;  // Destroying these opens it.
    std::vector<BossGunItem> bossGunOut;  // What it brings into play.

    void Describe(Fields& fields);
    Guns Spawners() const;
};

struct FXHideInPhase {
    std::vector<Ref<Node>> fx;

    void Describe(Fields& fields) { fields.Add("fx", fx); }
};

// A boss that is fought through its guns, phase by phase.
class BossNew : public Boss {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void TakeOrders(const WaveOrders& orders) override;
    // The first call opens the fight; later ones only set the current phase firing again.
    void Fire(bool aPresent) override;
    void CeaseFire() override;

    // Both in the order of a stage's records: phase by phase, gun by gun.
    std::vector<BossGunItem*> GunItems();
    Guns Spawners() const;

    std::vector<BossPhase> bossPhase;
    int currentBossPhaseValue = 0;  // The next phase to open.

private:
    void OnTransform() override { HideFXGunDestroy(currentBossPhaseValue); }
    void ReportTotalHealth() const;
    void OnPartHit();
    Routine OpenFight();
    Routine ActiveNextPhase();
    void SetupPhase(int index);
    void FinishOpening();
    void HideFXGunDestroy(int index) const;

    bool custormFXHideSwitch = false;  // A switch hides `fxNeedHideWhenSwitch`, not the wrecks' effects.
    std::vector<FXHideInPhase> fxNeedHideWhenSwitch;
    float delayFire = 0;  // In real time.

    bool phaseIsOpening = false;
    std::vector<float> templateHpLevels;
};

// A phase boss with no behaviour of its own.
class Boss28 : public BossNew {};

// Lets the editor give a phase boss the look of any of its phases.
class BossPhaseStateSwitcher : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("OnPhaseStateSwitch", OnPhaseStateSwitch); }
    void Switch(int phaseIndex) const;

private:
    OrderedMap<int, Signal<int>> OnPhaseStateSwitch;
};

}  // namespace qm
