/*
 * Unlocks a perk by the pet's level and runs it. Unlock either raises a flag on the skill or
 * starts Cycle, which switches SetIncreased on and off in turn.
 */
#include "battle/player/pets/pet_skills.h"

#include "battle/player/pets/pet.h"
#include "battle/player/pickups/power_up.h"
#include "battle/player/player.h"
#include "engine/base/random.h"

namespace qm {
namespace {

constexpr Vec2 kDropOffset{0, 3};
constexpr int kHealDivisor = 10;

}  // namespace

QM_REGISTER(Pet1Skill);
QM_REGISTER(Pet2Skill);
QM_REGISTER(Pet3Skill);
QM_REGISTER(Pet4Skill);
QM_REGISTER(Pet5Skill);
QM_REGISTER(Pet6Skill);
QM_REGISTER(Pet7Skill);

void PetSkill::OnStart() {
    pet = Get<Pet>();
    // SetUpPet must have set `petLevel` by now. Level 25 itself qualifies.
    if (pet->petLevel >= kUnlockLevel) Unlock();
}

Ref<Player> PetSkill::Owner() const {
    return pet->host && pet->host->IsActive() ? pet->host->Get<Player>() : nullptr;
}

void TimedPetSkill::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("cooldownTime", cooldownTime);
    fields.Add("effect", effect);
}

Routine TimedPetSkill::Cycle() {
    for (bool increased = true;; increased = !increased) {
        // The wait comes first, so a perk begins with its rest: with 10 and 20 it turns on at 20
        // s, off at 30 s and on again at 50 s.
        co_await Seconds(increased ? cooldownTime : duration);
        SetIncreased(increased);
        if (effect) effect->SetActive(increased);
    }
}

void Pet1Skill::SetIncreased(bool increased) {
    pet->SetDamageSurge(increased);
}

void Pet4Skill::SetIncreased(bool increased) {
    pet->SetSpeedSurge(increased);
}

void Pet6Skill::Describe(Fields& fields) {
    TimedPetSkill::Describe(fields);
    fields.Require("randomDropItems", randomDropItems);
}

void Pet6Skill::SetIncreased(bool increased) {
    // A turn without an active plane is skipped, not saved up.
    if (increased && Owner())
        PowerUp::Drop(Random::Pick(randomDropItems), pet->host->Position() + kDropOffset);
}

void Pet7Skill::SetIncreased(bool increased) {
    const Ref<Player> player = Owner();
    if (increased && player) player->Heal(player->healthPoint() / kHealDivisor);
}

}  // namespace qm
