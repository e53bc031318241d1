/*
 * Carries out the skills that fire missiles, refill the player's plane, run a timed skill or drain
 * a target. Most act from Activate itself, but the drain only connects to its target's health
 * signal there and heals later, on each change. The refill is a routine that runs over many
 * frames, and the protecting skill reuses it and its search for the plane, adding a shield.
 */
#include "battle/player/skills/airplane_skill_kinds.h"

#include "battle/enemies/movement/find_target.h"
#include "battle/player/guns/bullet.h"
#include "battle/player/player.h"
#include "battle/player/skills/timed_skill.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

constexpr float kProtectSeconds = 5;
constexpr int kDrainDivisor = 5;
constexpr float kDrainEffectSeconds = 2;

}  // namespace

QM_REGISTER(AiplaneSkillRocket);
QM_REGISTER(AirplaneSkillShield);
QM_REGISTER(AirplaneSkillRevive);
QM_REGISTER(AirplaneSkillProtect);
QM_REGISTER(AirplaneSkillTimed);
QM_REGISTER(AirplaneSkillSuckBlood);

void AiplaneSkillRocket::Describe(Fields& fields) {
    fields.Add("missleStartPoints", missleStartPoints);
    fields.Add("bulletDamage", bulletDamage);
    fields.Require("misslePrefab", misslePrefab);
}

void AiplaneSkillRocket::Activate() {
    // With no start points the modulo below would divide by zero.
    if (missleStartPoints.empty()) return;
    const std::vector<Node*> enemies = Scenes::WithTag(Constants::kTagEnemy);
    // The longer list sets the number of missiles and the shorter one is reused: 2 start points
    // and 5 enemies give 5 missiles, from points 0, 1, 0, 1, 0. With no enemies, each point still
    // fires one at the plain damage.
    for (size_t i = 0; i < std::max(missleStartPoints.size(), enemies.size()); ++i) {
        const Node& start = *missleStartPoints[i % missleStartPoints.size()];
        const Ref<Bullet> missle = LaunchMissle(*misslePrefab, start, bulletDamage);
        const Ref<Airplane> enemy = enemies.empty() ? nullptr : enemies[i % enemies.size()]->Get<Airplane>();
        if (!enemy) continue;
        missle->Get<FindTarget>()->targetTag = Constants::kTagEnemy;
        if (enemy->airplaneType != AirplaneType::Boss) missle->bulletDamage = enemy->maxHealthPoint;
    }
}

void AirplaneSkillRevive::Describe(Fields& fields) {
    fields.Add("player", player);
    fields.Add("duration", duration);
    fields.Require("skillEffect", skillEffect);
}

bool AirplaneSkillRevive::FindPlayer() {
    // A boss outlives a plane that fell and came back, so a plane that is gone is looked for again.
    if (!player || !player->node->IsActive()) {
        if (const Ref<Node> found = Scenes::FindWithTag(Constants::kTagPlayer)) player = found->Get<Player>();
    }
    // The search may have found nothing, leaving the old plane in place, so the result is checked
    // again before anyone uses it.
    return player && player->node->IsActive() && !player->isDead();
}

void AirplaneSkillRevive::Activate() {
    if (FindPlayer()) Run(Refill());
}

void AirplaneSkillRevive::Deactivate() {
    StopAllRoutines();
    skillEffect->SetActive(false);
}

Routine AirplaneSkillRevive::Refill() {
    // The gap is measured once, so damage taken during the refill does not enlarge it.
    const int gap = player->maxHealthPoint - player->healthPoint();
    skillEffect->SetActive(true);
    int healed = 0;
    for (float counter = 0; counter < duration && player->node->IsActive() && !player->isDead();) {
        // Time is added before the share is worked out, and the share is clamped, so the last step
        // brings the total to the whole gap. With a gap of 100 over 5 seconds and frames of 0.02,
        // the totals are 0, 0, 1 and so on.
        counter += Time::Delta();
        // A frame's share is often less than a point, so it is the running total that gets rounded.
        const int due = FloorToInt(gap * Clamp01(counter / duration));
        player->Heal(due - healed);
        healed = due;
        co_await NextFrame();
    }
    skillEffect->SetActive(false);
}

void AirplaneSkillProtect::Activate() {
    // The plane is needed for its shield below, so the search cannot be left to the base class,
    // which gives no result.
    if (!FindPlayer()) return;
    AirplaneSkillRevive::Activate();
    player->shieldSpawner->Activate(kProtectSeconds);
}

void AirplaneSkillTimed::Describe(Fields& fields) {
    fields.Require("timedSkill", timedSkill);
    fields.Add("duration", duration);
}

void AirplaneSkillTimed::Activate() {
    timedSkill->Activate(duration);
}

void AirplaneSkillTimed::Deactivate() {
    timedSkill->Deactive();
}

void AirplaneSkillSuckBlood::Describe(Fields& fields) {
    fields.Require("targetTag", targetTag);
    fields.Require("parent", parent);
    fields.Add("skillAnimator", skillAnimator);
    fields.Require("skillEffect", skillEffect);
}

void AirplaneSkillSuckBlood::Activate() {
    if (const Ref<Node> found = Scenes::FindWithTag(targetTag)) target = found->Get<Airplane>();
    if (target) target->onUpdateHealthPoint.Connect(this, &AirplaneSkillSuckBlood::OnTargetHit);
}

void AirplaneSkillSuckBlood::OnDisable() {
    // The signal calls into this component, so the connection is dropped when the component is
    // disabled.
    if (target) target->onUpdateHealthPoint.Disconnect(this);
}

void AirplaneSkillSuckBlood::OnTargetHit() {
    if (parent->node->IsActive() && !parent->isDead()) {
        // Integer division: a maximum of 1000 gives 200, and one below 5 gives nothing. A dead
        // owner is skipped, though the effect still shows.
        parent->SetHealthPoint(SaturatingAdd(parent->healthPoint(), parent->maxHealthPoint / kDrainDivisor));
    }
    ShowEffect(true);
    After(Seconds(kDrainEffectSeconds), [this] { ShowEffect(false); });
}

void AirplaneSkillSuckBlood::ShowEffect(bool shown) {
    if (skillAnimator) skillAnimator->SetBool(Constants::kAnimParamUseSkill, shown);
    skillEffect->SetActive(shown);
}

}  // namespace qm
