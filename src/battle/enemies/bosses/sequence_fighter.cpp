/*
 * Takes a boss unit through its bullet patterns as health falls. ActiveNextSequence tests health
 * against the current pattern's mark and runs a routine that silences that pattern's guns, raises
 * the index, plays the subclass's interlude and fires again. `sequenceIndex` ties these steps
 * together, so its place in the order matters.
 */
#include "battle/enemies/bosses/sequence_fighter.h"

#include "battle/enemies/movement/base_move.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/skills/airplane_skill.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace qm {

namespace {

constexpr char kLoopState[] = "loop";

}  // namespace

void BulletSpawnerSequence::Describe(Fields& fields) {
    fields.Add("remainHp", remainHp);
    fields.Add("bulletSpawners", bulletSpawners);
}

void SequenceFighter::Describe(Fields& fields) {
    BossUnit::Describe(fields);
    fields.Add("shieldBossSwitch", shieldBossSwitch);
    fields.Require("bulletSpawnerSequences", bulletSpawnerSequences);
    fields.Add("manualActiveSquence", manualActiveSquence);
    fields.Add("skill", skill);
}

void SequenceFighter::OnCreate() {
    BossUnit::OnCreate();
    move = Get<BaseMove>();
}

void SequenceFighter::OnEnable() {
    // Reset ahead of the base class's enabling, so that whatever that starts finds the first
    // pattern.
    sequenceIndex = 0;
    usedSkill = bossSwitch = false;
    if (skill) skill->Deactivate();
    Show(shieldBossSwitch, false);
    PauseMove(false);
    BossUnit::OnEnable();
}

void SequenceFighter::CeaseFire() {
    CeaseGuns(bulletSpawnerSequences.at(sequenceIndex).bulletSpawners);
}

void SequenceFighter::UseSkill() {
    // The exchange marks the skill as used before it activates, so further calls do nothing until
    // the unit is enabled again.
    if (skill && !std::exchange(usedSkill, true)) skill->Activate();
}

void SequenceFighter::ActiveNextSequence() {
    if (isDead() || sequenceIndex >= Count(bulletSpawnerSequences) - 1) return;
    // With a mark of 0.5 and a full health of 200, a health of 100 still returns here, and 99 goes
    // on to the switch.
    if (bulletSpawnerSequences[sequenceIndex].remainHp * maxHealthPoint <= healthPoint()) return;
    // Each hit that passes starts a switch of its own; one that comes during a switch tests the next mark.
    Run(Switch());
}

Routine SequenceFighter::Switch() {
    PauseMove(true);
    // Before the index moves, or the old pattern's guns would go on firing. The qualified call
    // passes over any subclass's override.
    SequenceFighter::CeaseFire();
    ++sequenceIndex;
    if (animator) co_await PlaySwitch();
    Fire(false);
    PauseMove(false);
}

Routine SequenceFighter::Transform() {
    // States count from one, so index 1 waits for "loop2".
    const std::string goal = kLoopState + std::to_string(sequenceIndex + 1);
    do {
        // Once from each loop on the way, as one switch may have overtaken another.
        if (animator->stateName().starts_with(kLoopState)) animator->SetTrigger(Constants::kAnimParamSwitch);
        co_await NextFrame();
    } while (!animator->IsInState(goal));
}

void SequenceFighter::PauseMove(bool paused) const {
    if (move) paused ? move->Pause() : move->UnPause();
}

void SequenceFighter::SetHullCollider(bool enabled) const {
    if (const Ref<PolygonCollider> hull = Get<PolygonCollider>()) hull->SetEnabled(enabled);
}

}  // namespace qm
