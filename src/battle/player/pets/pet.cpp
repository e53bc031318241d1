/*
 * Flies a pet beside its host and drives its guns. SetUpPet derives damage, bullet speed and
 * interval from the level's row and keeps them as base values. The surge setters work out the
 * guns' values from that base each time, so surges do not pile up and switching one off restores
 * the base.
 */
#include "battle/player/pets/pet.h"

#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/sub_weapon.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/planes/pet_data.h"
#include "data/planes/plane_spec.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

constexpr float kCatchUp = 9;
constexpr int kSurgeDivisor = 10;
// Its beam lasts half the interval, so the interval stays the same at every level.
constexpr char kLaserPet[] = "Gunbot";
constexpr float kLaserInterval = 5;

}  // namespace

QM_REGISTER(Pet);

void Pet::Describe(Fields& fields) {
    Airplane::Describe(fields);
    fields.Require("bulletSpawners", bulletSpawners);
    fields.Add("defaultFireSpeed", defaultFireSpeed);
    fields.Add("leftPetOffSet", leftPetOffSet);
    fields.Add("rightPetOffSet", rightPetOffSet);
    fields.Add("startPosition", startPosition);
    fields.Add("menuShadow", menuShadow);
}

void Pet::OnStart() {
    // `isGamePlay` must be set before this runs, or the pet is presented as a model and OnUpdate
    // leaves it where it is.
    if (isGamePlay) return node->SetPosition(startPosition);
    present = true;
    if (menuShadow) menuShadow->SetActive(true);
}

void Pet::OnUpdate() {
    if (present || !host || (slotIndex != 0 && slotIndex != 1)) return;
    const Vec2 slot = host->Position() + (slotIndex == 0 ? leftPetOffSet : rightPetOffSet);
    // The step grows with the squared distance: 9 units a second at a distance of 1, but 2.25 at
    // 0.5, so the pet hurries when far and settles gently.
    const float step = Time::Delta() * kCatchUp * SquaredLength(slot - node->Position());
    node->SetPosition(MoveTowards(node->Position(), slot, step));
}

void Pet::SetUpPet(const PetData& petData, const PlaneSpec& planeSpec, float petAtkBonus) {
    petLevel = planeSpec.currentLevel;
    const PetLevel& row = petData.levels.at(petLevel);
    SetupAirplane(kIntMax, FloorToInt((1 + petAtkBonus) * row.attackPoint), -1);
    // Adds to the total, so both pets count; setting a pet up again adds again.
    GameData::Current().playerATK += bulletDamage;

    bulletSpeed = row.attackSpeed;
    // The name is looked up in English so that the match does not depend on the player's language.
    fireInterval =
        LocalizeIn("English", "Pet/" + petData.petName) == kLaserPet
            ? kLaserInterval
            : FireInterval(defaultFireSpeed, bulletSpeed / petData.levels.at(0).attackSpeed, petLevel);
    SetDamageSurge(false);
    SetSpeedSurge(false);
}

void Pet::Fire(bool) {
    node->SetTag(Constants::kTagPet);
    SetDamageSurge(false);
    for (const Ref<BulletSpawner>& gun : bulletSpawners) gun->Fire(false);
}

void Pet::CeaseFire() {
    for (const Ref<BulletSpawner>& gun : bulletSpawners) gun->CeaseFire();
}

void Pet::SetDamageSurge(bool on) {
    for (const Ref<BulletSpawner>& gun : bulletSpawners) {
        // Integer division: damage of 57 surges to 62, and damage below 10 gains nothing.
        gun->bulletDamage = bulletDamage + (on ? bulletDamage / kSurgeDivisor : 0);
    }
}

void Pet::SetSpeedSurge(bool on) {
    const float surge = on ? 1.0f / kSurgeDivisor : 0;
    for (const Ref<BulletSpawner>& gun : bulletSpawners) {
        gun->bulletSpeed = bulletSpeed * (1 + surge);
        // A surge shortens the interval, so 0.7 s becomes 0.63 s.
        gun->fireMaxSpeed = gun->fireMinSpeed = fireInterval * (1 - surge);
    }
}

}  // namespace qm
