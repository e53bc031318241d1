/*
 * Spends a plane's single emergency use when its health falls low. The health event leads to a
 * threshold check, and a skill has to win Claim before it takes effect. The use is kept by the
 * host, so the first skill to claim it shuts out the others.
 */
#include "battle/player/skills/emergency_skills.h"

#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "battle/player/skills/timed_skill.h"
#include "core/events/event_dispatcher.h"
#include "engine/animation/skeleton.h"

namespace qm {
namespace {

constexpr float kShieldGrace = 0.1f;
constexpr float kHiddenOpacity = 0.3f;

}  // namespace

QM_REGISTER(SkillTierPlaneCheckHP);
QM_REGISTER(SkillTierPlaneCallSupport);
QM_REGISTER(SkillTierPlaneResetSkill);
QM_REGISTER(SkillTierPlaneShield);
QM_REGISTER(SkillInvisiblePlane);

void SkillTierPlaneCheckHP::Describe(Fields& fields) {
    SkillTierPlane::Describe(fields);
    fields.Add("hpCheckActive", hpCheckActive);
    fields.Add("effect", effect);
}

void SkillTierPlaneCheckHP::OnStart() {
    // The fatal hit is announced too, after the skill has been detached.
    RegisterListener(EventID::OnPlayerHealChange, this, [this] {
        if (IsLive()) OnPlayerChangeHP();
    });
}

void SkillTierPlaneCheckHP::OnPlayerChangeHP() {
    // The comparison is strict: with a threshold of 0.3, a ratio of 0.25 sets the skill off and
    // 0.3 does not. The list needs an entry for the skill's level, or at() throws.
    if (hpCheckActive.at(level) > host->healthRatio()) Activate();
}

bool SkillTierPlaneCheckHP::Claim() {
    if (!host->ClaimEmergencySkill()) return false;
    // Once the use is taken, later hits need not reach this skill; a failed claim leaves it
    // listening.
    RemoveListener(EventID::OnPlayerHealChange, this);
    if (effect) effect->SetActive(true);
    return true;
}

void SkillTierPlaneCallSupport::Perform() {
    // The controller is tested first, so that the use is not spent when there is nobody to call.
    if (PlayerController::Instance && Claim()) PlayerController::Instance->CallSupportInGame();
}

void SkillTierPlaneResetSkill::Perform() {
    if (PlayerController::Instance && Claim()) PlayerController::Instance->ResetAllSkillActive();
}

void SkillTierPlaneShield::Describe(Fields& fields) {
    SkillTierPlaneCheckHP::Describe(fields);
    fields.Require("durationLevels", durationLevels);
    fields.Require("shieldSpawner", shieldSpawner);
}

Routine SkillTierPlaneShield::Activating() {
    // The shield slightly outlasts the wait below: a level of 3 seconds opens it for 3.1.
    if (Claim()) shieldSpawner->Activate(durationLevels.at(level) + kShieldGrace);
    co_await Seconds(durationLevels.at(level));
}

void SkillTierPlaneShield::Deactivate() {
    SkillTierPlaneCheckHP::Deactivate();
    shieldSpawner->Deactive();
}

void SkillInvisiblePlane::OnPlayerChangeHP() {
    // Claim comes last because it spends the use, which must not happen above half health. The
    // half is rounded down: with a maximum of 101, the skill needs 49 or less.
    if (host->healthPoint() < host->maxHealthPoint / 2 && Claim()) Activate();
}

void SkillInvisiblePlane::Perform() {
    type = EquipmentSkillType::PassiveOnce;  // So that the end of the run does not end the cycle.
    TurnOnSkill();
}

void SkillInvisiblePlane::SetHidden(bool hidden) {
    host->SetCollidersEnabled(!hidden);
    host->skeletonAnimatorPlane->SetAlpha(hidden ? kHiddenOpacity : 1);
}

}  // namespace qm
