// Everything that the player can take into battle, flown against a target.

#include "battle/flow/hud/progress_button.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/pets/pet.h"
#include "battle/player/pets/pet_skills.h"
#include "battle/player/skills/equipment_skill.h"
#include "battle/sortie_test.h"
#include "engine/render/sprite.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Range;

// One fixture serves four suites. The aliases give each its own name, and so its own range of
// parameters; the number is the index of a plane, a pet, a piece of equipment or a sub-weapon.
class Arsenal : public SortieTest, public testing::WithParamInterface<int> {
protected:
    void PressEveryButton() {
        for (const auto& button : controller->skillPanel->GetAllInChildren<ProgressButton>()) {
            Play("tap " + button->node->name);
            // A button that can't be pressed again right after the tap shows that the tap was
            // taken.
            EXPECT_FALSE(button->interactable());
        }
    }
};
using EveryPlane = Arsenal;
using EveryPet = Arsenal;
using EveryEquipment = Arsenal;
using EverySubWeapon = Arsenal;

TEST_P(EveryPlane, GrowsStrongerWithEachGunLevelAndTheSuperGun) {
    Choose(GetParam());
    TakeOff();
    const Ref<Airplane> target = Target({0, -1.6f});
    // Levels count from 1, so the last comparison is between the top level and the one below it.
    for (int level = 1; level < plane->mainGun.levelCount(); ++level) {
        EXPECT_GT(plane->mainGun.VolleyWeight(level + 1), plane->mainGun.VolleyWeight(level));
    }
    const int first = DamageOver(target, 3);
    // Between 3.5 and 6.5 times the attack a second: an attack of 100 must deal 1050 to 1950 in
    // the three seconds.
    EXPECT_NEAR(first / 3.0 / plane->GetPlaneLevelData().attackPoint, 5, 1.5) << "times its attack a second";

    // One more than there are levels.
    for (int level = 0; level < plane->mainGun.levelCount(); ++level) {
        // The gun must go on dealing damage after each upgrade, including the one past the top.
        plane->UpgradeGun();
        EXPECT_GT(DamageOver(target, 0.5), 0);
    }
    const int last = DamageOver(target, 3);
    EXPECT_GT(last, 2 * first);
    plane->UpgradeSuper();
    EXPECT_GT(DamageOver(target, 3), 1.3 * last);
    // The score must equal the health that the target has lost over the whole fight.
    EXPECT_EQ(plane->score(), kSturdy - target->healthPoint());
}

TEST_P(EveryPlane, FightsWithAllItsSkillsThroughADeath) {
    Choose(GetParam(), kMaxPlaneTier);
    TakeOff();
    EXPECT_THAT(plane->renderer.As<Sprite>()->picture().name(), HasSubstr("LV5"));
    const Ref<Airplane> target = Target({0, -1});
    RunFor(6);
    // Four fifths of the current health, short of a killing blow, so that the death itself is left
    // to DieAndRevive.
    plane->Hit(plane->healthPoint() * 0.8f);
    RunFor(12);
    DieAndRevive();
    EXPECT_GT(DamageOver(target, 2), 0);
}

TEST_P(EveryPet, FollowsShootsAndScoresForThePlane) {
    // The pet has to be unlocked and put in the left slot before take-off for the plane to fly
    // with it.
    PlayerPrefsManager::UpdatePet(GetParam(), PetSkill::kUnlockLevel, PlayerPlaneState::Available);
    PlayerPrefsManager::leftPet.Set(GetParam());
    TakeOff();
    // With the plane's own guns silent, the damage measured below is the pet's.
    plane->CeaseFire();
    const Ref<Airplane> target = Target({-0.85f, 0});
    EXPECT_GT(DamageOver(target, 45), 0);
    EXPECT_EQ(plane->score(), kSturdy - target->healthPoint());
    EXPECT_LT(Distance(plane->pets.at(0)->node->Position(), plane->node->Position()), 1);
}

TEST_P(EveryEquipment, IsDescribedAndServesThroughADeath) {
    const EquipmentData& data = *DataManager::Instance().equipments.at(GetParam());
    // The first and last levels must read differently, and a brace left in the text would mean a
    // placeholder that was never filled.
    EXPECT_NE(data.Description(0), data.Description(DeviceLevels::kCount - 1));
    EXPECT_THAT(data.Description(0), Not(HasSubstr("{")));

    Fit(DeviceType::Equipment,
        *PlaneDeviceSpec::Make(GetParam(), DeviceLevels::kCount - 1, DeviceGrade::Legendary));
    TakeOff();
    // The comparison yields 1 or 0: an active skill has exactly one button on the panel, any other
    // kind has none. PressEveryButton then has nothing to tap for the latter.
    EXPECT_EQ(controller->skillPanel->ChildCount(),
              EquipmentSkill::Of(data)->type == EquipmentSkillType::Active);
    PressEveryButton();
    RunFor(8);
    DieAndRevive();
    PressEveryButton();
    // Reviving must neither lose the skill nor add a second one; inactive nodes are searched so
    // that a hidden leftover counts as well.
    EXPECT_EQ(plane->node->GetAllInChildren<EquipmentSkill>(Search::IncludeInactive).size(), 1u);
}

TEST_P(EverySubWeapon, DealsTheSameDamageAfterADeath) {
    Fit(DeviceType::SubWeapon,
        *PlaneDeviceSpec::Make(GetParam(), DeviceLevels::kCount - 1, DeviceGrade::Rare));
    TakeOff();
    const auto fight = [&] {
        // Silenced at the start of each fight, the one after the revival included, so that the
        // main gun adds nothing to the sub-weapon's damage.
        plane->mainGun.CeaseFire();
        const Ref<Airplane> target = Target({0, 0});
        PressEveryButton();
        const int damage = DamageOver(target, 8);
        // Removed so that the second fight has a single fresh target, like the first.
        Destroy(target->node);
        return damage;
    };
    const int damage = fight();
    EXPECT_GT(damage, 0);
    DieAndRevive();
    // A fifth either way is allowed: 1000 before the death asks for 800 to 1200 after it.
    EXPECT_NEAR(fight(), damage, damage * 0.2);
}

// Range leaves out its end, so this runs 0 to 6. The bounds are fixed numbers: a newly added item
// is tested only once its range is extended.
INSTANTIATE_TEST_SUITE_P(, EveryPlane, Range(0, 7));
INSTANTIATE_TEST_SUITE_P(, EveryPet, Range(0, 7));
INSTANTIATE_TEST_SUITE_P(, EveryEquipment, Range(0, 12));
INSTANTIATE_TEST_SUITE_P(, EverySubWeapon, Range(0, 10));

}  // namespace
}  // namespace qm
