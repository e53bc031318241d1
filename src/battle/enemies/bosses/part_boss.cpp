/*
 * Runs bosses that are fought through their parts. BossPart::Hit emits onPartHit once the damage
 * is done, and PartBoss::OnPartHit then looks at all the parts to decide whether the fight goes
 * on, moves to its next sequence or has run out of parts. A fallen part is switched off rather
 * than given up, so that Restore can bring it back when the boss is next enabled. Boss1 adds parts
 * that swing after the switch.
 */
#include "battle/enemies/bosses/part_boss.h"

#include <algorithm>

#include "battle/player/skills/airplane_skill.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace qm {

namespace {

constexpr float kSwingDelay = 3;
constexpr float kSwingSeconds = 2.5f;

}  // namespace

QM_REGISTER(BossPart);
QM_REGISTER(Boss1);

void BossPart::Describe(Fields& fields) {
    BossUnit::Describe(fields);
    fields.Add("skill", skill);
    fields.Add("activeSkill", activeSkill);
    fields.Add("wreck", wreck);
    fields.Operation("HideAnimator", [this] { HideAnimator(); });
}

void BossPart::Restore() {
    usedSkill = false;
    if (skill) skill->Deactivate();
    Show(wreck, false);
    SetHealthPoint(maxHealthPoint);
    node->SetActive(true);
}

void BossPart::Hit(int damage) {
    if (isDead()) return;
    BossUnit::Hit(damage);
    // The flag is exchanged last, so only a hit that meets the threshold sets it. With an
    // activeSkill of 0.5 and 1000 health, the first hit that leaves 500 or less starts the skill,
    // and later ones do not.
    if (skill && activeSkill * maxHealthPoint >= healthPoint() && !std::exchange(usedSkill, true)) {
        skill->Activate();
    }
    onPartHit.Emit(this);
}

void BossPart::Switch() const {
    if (skill) skill->Deactivate();
    if (animator) animator->SetTrigger(Constants::kAnimParamSwitch);
}

void BossPart::ReturnToPool() {
    ShakeCameraAndDevice();
    CeaseGuns(AllGuns());
    node->SetActive(false);
    if (!wreck) return;
    // The wreck is a node of its own, so it is moved to where the part fell before it shows.
    wreck->SetPosition(node->Position());
    wreck->SetActive(true);
}

void PartBoss::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields.Require("parts", parts);
}

void PartBoss::OnCreate() {
    Boss::OnCreate();
    for (const Ref<BossPart> part : parts) part->onPartHit.Connect(this, &PartBoss::OnPartHit);
}

void PartBoss::OnEnable() {
    activeFasterModePart = false;
    for (const Ref<BossPart> part : parts) part->Restore();
    Boss::OnEnable();
}

void PartBoss::SetupAirplane(int hp, int dam, int waveIndex) {
    Boss::SetupAirplane(hp, dam, waveIndex);
    for (const Ref<BossPart> part : parts) {
        // A health of 1000 over 3 parts gives 333 each, and 2 over 3 gives 1 rather than 0. The
        // list must not be empty, as its size is the divisor.
        part->SetupAirplane(std::max(1, maxHealthPoint / Count(parts)), bulletDamage, -1);
    }
}

// The loss of all parts is tested first because it counts in any sequence. Broken parts matter
// only in sequence 0, so later hits do not bring on the switch again.
void PartBoss::OnPartHit() {
    if (isDead()) return;
    if (std::all_of(parts.begin(), parts.end(), [](Ref<BossPart> part) { return part->isDead(); })) {
        return OnPartsDestroyed();
    }
    if (sequenceIndex > 0) return;
    const int unbroken =
        std::count_if(parts.begin(), parts.end(), [](Ref<BossPart> part) { return !part->isBroken(); });
    unbroken == 0 ? CheckPartsStatus() : OnPartsUnbroken(unbroken);
}

void PartBoss::CheckPartsStatus() {
    activeFasterModePart = true;
    for (const Ref<BossPart> part : parts) part->Switch();
    // A maximum of 1000 leaves 499, just under half, whatever health the boss had before.
    SetHealthPoint(maxHealthPoint / 2 - 1);
    ActiveNextSequence();
}

void Boss1::OnCreate() {
    PartBoss::OnCreate();
    // The rest positions are taken before a swing can move the parts, and OnEnable relies on them.
    for (int i = 0; i < Count(kSwinging); ++i)
        restPositions[i] = parts.at(kSwinging[i])->node->LocalPosition();
}

void Boss1::OnEnable() {
    for (int i = 0; i < Count(kSwinging); ++i) {
        const Ref<Node> part = parts[kSwinging[i]]->node;
        // The swing loops for ever, so one left from an earlier fight would pull the part away
        // from its rest position again.
        Tween::KillAll(part);
        part->SetLocalPosition(restPositions[i]);
    }
    PartBoss::OnEnable();
}

void Boss1::CheckPartsStatus() {
    PartBoss::CheckPartsStatus();
    After(Seconds(kSwingDelay), [this] { Swing(); });
}

void Boss1::Swing() {
    for (const int index : kSwinging) {
        const Ref<Node> part = parts[index]->node;
        // From a local y of 2, the part goes to -2 in 2.5 seconds and back in the next 2.5; a part
        // at 0 stays where it is.
        Tween::LocalMoveY(part, -part->LocalPosition().y, kSwingSeconds)
            .Looped(Tween::kForever, LoopType::Yoyo);
    }
}

}  // namespace qm
