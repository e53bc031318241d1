/*
 * Flies the player's plane through whole sorties and checks its stats, steering, power-ups,
 * wingman, skills and autopilot. A test picks the plane with Choose and its devices with
 * FitEquipment before TakeOff puts it in play, then hits it, orders power-ups or lets time run.
 * DieAndRevive takes it through a death, which is where bonuses could be added twice or temporary
 * effects left on. Many effects go through state shared by the whole game, such as the time scale,
 * the saved map speed and the touch input, so tests also check that it is put back.
 */
#include "battle/player/ai_controller.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/pets/pet.h"
#include "battle/player/pets/pet_skills.h"
#include "battle/player/pickups/currency_controller.h"
#include "battle/player/pickups/power_up.h"
#include "battle/player/skills/airplane_skill_kinds.h"
#include "battle/player/skills/shield.h"
#include "battle/player/skills/tier_skills.h"
#include "battle/player/skills/timed_skill.h"
#include "battle/sortie_test.h"
#include "data/game_data.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "platform/device.h"

namespace qm {
namespace {

using Sortie = SortieTest;

// Shows whether the super gun is on, by the bullet speed of the first gun at level 1. That level
// must have at least one gun.
float ShotSpeed(const Player& plane) {
    return plane.mainGun.GunsAt(1).front().bulletSpawner->bulletSpeed;
}

// ---- Stats

TEST_F(Sortie, BonusesRaiseTheRowAndFlatPointsComeOnTop) {
    const PlaneBonuses bonuses{.atkBonus = 0.5f, .hpBonus = 0.25f, .atkPointBonus = 11, .hpPointBonus = 7};
    // 1001 * 1.25 is 1251.25, and the fraction is dropped before the 7 flat points are added.
    EXPECT_EQ(bonuses.Health(1001), 1251 + 7);
    // The row is divided before the bonus: 103 / 4 gives 25, times 1.5 gives 37, and the flat 11 /
    // 4 adds 2. Taking the bonus first would give 38 + 2.
    EXPECT_EQ(bonuses.Damage(103, 4), 37 + 2);
    // A divisor of 0 leaves the row undivided and the flat points out: 103 * 1.5 gives 154.
    EXPECT_EQ(bonuses.Damage(103, 0), 154);
}

TEST_F(Sortie, DevicesSkillsAndItemsAllCountOnceInEachLife) {
    FitEquipment("TitanPlate");
    FitEquipment("DeflectorMesh");
    PlayerPrefsManager::appliedPreItemAmmo.Set(20);
    TakeOff();
    const int health = plane->maxHealthPoint;
    const int damage = plane->bulletDamage;
    EXPECT_GT(health, plane->GetPlaneLevelData().healthPoint * 1.05);
    EXPECT_EQ(damage, FloorToInt(1.3 * (plane->GetPlaneLevelData().attackPoint / 4)));
    plane->Hit(100);
    // Part of the hit is absorbed, so less than 100 is lost.
    EXPECT_GT(plane->healthPoint(), health - 100);

    PlayerPrefsManager::videoAdsRespawn.Set(1);
    DieAndRevive();
    // The revive sets the plane up again; bonuses applied on top of the old ones would show here
    // as higher damage.
    EXPECT_EQ(plane->bulletDamage, damage);
    // With the video revive saved, the plane comes back with 30 percent of its health.
    EXPECT_EQ(plane->healthPoint(), ToInt(health * 0.3f));
}

// "Cooldown Reduce" and "Cooldown Boost", as the device sheet names them, shorten the lock: 10 s with a boost of
// 0.2 and a reduction of 0.3 lock an equipment button for 5 s, a sub-weapon's, which takes no reduction, for 8 s.
TEST_F(Sortie, CooldownBonusesShortenTheLockButNeverEndIt) {
    // Boost and reduction are added before they are taken off: 0.3 and 0.3 leave 4 s of 10, where
    // multiplying them would leave 4.9.
    const std::array<float, 4> locks[] = {{10, 0, 0, 10}, {10, 0.2f, 0.3f, 5}, {10, 0.2f, 0, 8}, {10, 0.3f, 0.3f, 4}};
    for (const auto& [cooldown, boost, reduce, seconds] : locks)
        EXPECT_FLOAT_EQ(SkillLockSeconds(cooldown, boost, reduce), seconds) << boost << " " << reduce;
    // Together these exceed 1, and a plain subtraction would give -6 s.
    EXPECT_GT(SkillLockSeconds(10, 0.8f, 0.8f), 0);
}

// ---- Steering

TEST_F(Sortie, ThePlaneFollowsADragAndStopsAtTheEdges) {
    TakeOff();
    // A unit is 192 pixels, so 192 to the right and 384 up move the plane by (1, 2), from (0, -3)
    // to (1, -1).
    driver.Drag({300, 600}, {492, 984}, 0.2);
    EXPECT_LT(Distance(plane->node->Position(), {1, -1}), 0.01f);
    driver.Drag({10, 10}, {1070, 1900}, 0.2);
    // The drag asks for over 5 units to the right and over 9 up. The plane stops 0.2 short of the
    // side, which is half of 1080 / 192 = 5.625 from the middle, and at 4.5 on top.
    EXPECT_LT(Distance(plane->node->Position(), {2.8125f - 0.2f, 4.5f}), 0.01f);
}

TEST_F(Sortie, AWindowThatNarrowsMidFlightLeavesThePlaneInViewAndInHand) {
    TakeOff();
    // Brings the plane to the right side, where the narrower window would otherwise leave it out
    // of view.
    driver.Drag({540, 960}, {1075, 960}, 0.2);
    Screen::SetOutputSize({380, 1000});
    RunFrames();
    EXPECT_TRUE(plane->isVisible());
    const float x = plane->node->Position().x;
    driver.Drag({800, 1000}, {300, 1000}, 0.2);
    EXPECT_LT(plane->node->Position().x, x - 1.5f);
}

TEST_F(Sortie, AHeldFingerNeverMakesThePlaneJump) {
    const auto slideTo = [&](float x) {
        Input::QueueTouchMove(0, {x, 500});
        RunFrames();
    };
    // The finger is down and moves before the plane is in play; that stretch must not be made up
    // at take-off.
    Input::QueueTouchDown(0, {100, 500});
    RunFrames();
    slideTo(300);
    TakeOff();
    slideTo(301);

    // The slide from 301 to 700 happens during a pause and must be forgotten, not applied when
    // time runs again.
    Time::SetScale(0);
    slideTo(700);
    Time::SetScale(1);
    slideTo(701);

    // A second finger comes and goes far from the first. Neither change may be taken for a move
    // from one finger's place to the other's.
    Input::QueueTouchDown(1, {50, 1500});
    slideTo(702);
    Input::QueueTouchUp(1, {50, 1500});
    slideTo(703);
    slideTo(704);
    // Five slides of one pixel count in play, about 0.026 units. Any of the jumps above would be
    // far over the limit.
    EXPECT_LT(Distance(plane->node->Position(), {0, -3}), 0.05f);
}

// ---- Power-ups

// Ordered while the plane flies in, before it is in play, they find no plane and do nothing.
TEST_F(Sortie, PowerUpsOrderedBeforeThePlaneIsInPlayDoNothing) {
    Launch();
    // The operator ->* needs a plain pointer, which the explicit operator-> call supplies.
    for (const auto order : {&PlayerController::UpgradeGun, &PlayerController::BuffHealth,
                             &PlayerController::OpenShield, &PlayerController::UpgradeSuper,
                             &PlayerController::OpenHoleItem})
        (controller.operator->()->*order)();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(controller->player); }, 3));
    // The early order was dropped, not kept for later: the gun is still at level 1 until it is
    // upgraded again.
    EXPECT_EQ(controller->player->bulletCount, 1);
    controller->UpgradeGun();
    EXPECT_EQ(controller->player->bulletCount, 2);
}

TEST_F(Sortie, EveryPickupTakesEffectEvenUnderAShield) {
    TakeOff();
    plane->Hit(500);
    const int hurt = plane->healthPoint();
    for (const auto& [type, prefab] : DataManager::Instance().powerUps) {
        // Each item is dropped just above the plane and must be gone within a second, also those
        // that follow the shield.
        PowerUp::Drop(type, plane->node->Position() + Vec2(0, 1.6f));
        ASSERT_TRUE(RunUntil([] { return Scenes::WithTag("Item").empty(); }, 1));
    }
    EXPECT_TRUE(plane->shieldSpawner->shield->IsActive());
    EXPECT_EQ(plane->bulletCount, 2);
    EXPECT_TRUE(plane->mainGun.isSuper());
    EXPECT_EQ(Time::Scale(), 3);
    const float widened = plane->itemHole->radius();

    RunFor(8);
    // The heal is a fifth of the full health, added once.
    EXPECT_EQ(plane->healthPoint(), hurt + plane->maxHealthPoint / 5);
    EXPECT_FALSE(plane->shieldSpawner->shield->IsActive() || plane->mainGun.isSuper());
    EXPECT_EQ(Time::Scale(), 1);
    // The pickup widens the reach five times, and its end must undo exactly that.
    EXPECT_FLOAT_EQ(plane->itemHole->radius(), widened / 5);
}

TEST_F(Sortie, CoinsAreCountedOnceAndMissedOnesLeavePlay) {
    TakeOff();
    const Ref<CurrencyController> purse = Scenes::Find<CurrencyController>();
    // The second round can draw coins that have already been collected or missed, and each must
    // count again as a new one.
    for (int round = 1; round <= 2; ++round) {
        for (const GameCurrencyType type : {GameCurrencyType::Gold, GameCurrencyType::Sock}) {
            // This coin comes within the plane's reach; the next one, two units further to the
            // side, passes it by.
            purse->GetCurrencyByType(type, false)->GetPooledInstance({0.5f, -1});
            purse->GetCurrencyByType(type, false)->GetPooledInstance({2.5f, -1});
            RunFor(4);
            EXPECT_EQ(purse->currencyCollects.at(type), round);
            EXPECT_TRUE(Scenes::WithTag("Item").empty());
        }
    }
}

TEST_F(Sortie, TheEndOfABoostLeavesAPauseAlone) {
    TakeOff();
    plane->Boost();
    // Pauses in the middle of the boost. Its end may undo its own speed-up but must not set the
    // game running again.
    Time::SetScale(0);
    RunFor(DataManager::Instance().powerupBoostDuration + 1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Sortie, ASecondSuperGunInTheLastSecondOnlyProlongsIt) {
    TakeOff();
    const float normal = ShotSpeed(*plane);
    plane->UpgradeSuper();
    const float super = ShotSpeed(*plane);
    RunFor(DataManager::Instance().powerupAmmoDuration - 0.5);
    plane->UpgradeSuper();
    // Runs past the moment when the first super gun would have ended. A second speed-up on top of
    // the first would also show here, as a speed above the super one.
    RunFor(3);
    EXPECT_EQ(ShotSpeed(*plane), super);
    RunFor(4);
    EXPECT_FLOAT_EQ(ShotSpeed(*plane), normal);
}

// The upgrade bought before death counts after it: with a second one the plane reaches level 3,
// whose guns must all be switched on.
TEST_F(Sortie, DeathEndsTheSuperGunAndTheHoleButKeepsUpgrades) {
    TakeOff();
    const float speed = ShotSpeed(*plane);
    const float reach = plane->itemHole->radius();
    plane->UpgradeGun();
    plane->UpgradeSuper();
    plane->OpenHoleItem();
    DieAndRevive();
    EXPECT_FLOAT_EQ(ShotSpeed(*plane), speed);
    EXPECT_EQ(plane->itemHole->radius(), reach);

    plane->UpgradeGun();
    for (const auto& entry : plane->mainGun.GunsAt(3)) EXPECT_TRUE(entry.bulletSpawner->node->IsActive());
    plane->OpenHoleItem();
    EXPECT_GT(plane->itemHole->radius(), reach);
}

TEST_F(Sortie, ALowHealthBonusOutlastsEveryChangeOfGunAndAddsToASkillsBoost) {
    FitEquipment("Overcharger");
    TakeOff();
    plane->bonuses.atkBonusOnLowHP = 0.5f;
    // The share of the plane's damage that the firing guns deal on top of their weight.
    const auto boost = [&](int level) {
        // Dividing by the gun's weight and the plane's damage leaves the bonus alone: a gun that
        // deals 1.5 times its share gives 0.5.
        const WeightedBulletSpawner& gun = plane->mainGun.GunsAt(level).front();
        return Ratio(gun.bulletSpawner->bulletDamage, gun.weight * plane->bulletDamage) - 1;
    };
    // Damage is in whole points, so the ratio is off by a little.
    constexpr float kCloseEnough = 0.02f;

    // Leaves about 40 percent of the health, low enough for the bonus.
    plane->Hit(plane->maxHealthPoint * 6 / 10);
    EXPECT_NEAR(boost(plane->bulletCount), 0.5f, kCloseEnough);
    plane->UpgradeGun();
    EXPECT_NEAR(boost(plane->bulletCount), 0.5f, kCloseEnough);
    plane->UpgradeSuper();
    // The super guns are the last level of the main gun, and bulletCount does not point to them.
    EXPECT_NEAR(boost(plane->mainGun.levelCount()), 0.5f, kCloseEnough);
    RunFor(DataManager::Instance().powerupAmmoDuration + 1);
    EXPECT_NEAR(boost(plane->bulletCount), 0.5f, kCloseEnough);

    plane->ActivateEquipmentSkill(0);
    // The skill adds 1 to the 0.5. Multiplying the two would give 2.
    EXPECT_NEAR(boost(plane->bulletCount), 1.5f, kCloseEnough);
    RunFor(4);
    EXPECT_NEAR(boost(plane->bulletCount), 0.5f, kCloseEnough);
}

// ---- The wingman

TEST_F(Sortie, TheRevivedPlaneIsThePlayersEvenInTheWingmansBody) {
    Choose(Sunhawk, 2);
    PlayerPrefsManager::leftPet.Set(0);
    TakeOff();
    // Neither the player's revive by video nor the player's figures for the battle are the wingman's.
    PlayerPrefsManager::videoAdsRespawn.Set(1);
    const GameData before = GameData::Current();
    // Low health sets off the emergency skill, which calls the wingman.
    plane->Hit(plane->maxHealthPoint * 0.6f);
    const Ref<Player> wingman = controller->AI;
    ASSERT_TRUE(wingman);
    // If the wingman took the player's video revive, it would start at 30 percent instead.
    EXPECT_EQ(wingman->healthPoint(), wingman->maxHealthPoint);
    EXPECT_EQ(GameData::Current().playerHP, before.playerHP);
    EXPECT_EQ(GameData::Current().playerATK, before.playerATK);
    EXPECT_EQ(GameData::Current().realHealthPlayer, before.realHealthPlayer);
    PlayerPrefsManager::videoAdsRespawn.Set(0);
    // Something for the wingman to shoot at, so that it earns a score of its own, which must not
    // replace the player's later on.
    const Ref<Airplane> target = Target({-2, 3});
    RunFor(6);
    EXPECT_GT(wingman->score(), 0);
    ASSERT_TRUE(RunUntil([&] { return !wingman->node->IsActive(); }, 30));

    // Without a target left, nothing can change the score set below.
    Destroy(target->node);
    RunFrames();
    plane->SetScore(1234);
    DieAndRevive();
    // The player goes on in the wingman's body, so the tag, the score and the pets have to move
    // over, and the AI must let go of the controls.
    ASSERT_EQ(plane, wingman);
    EXPECT_TRUE(plane->node->HasTag("Player"));
    EXPECT_EQ(plane->score(), 1234);
    EXPECT_EQ(plane->pets.at(0)->host, plane->node);
    EXPECT_FALSE(plane->Get<AIController>()->IsEnabled());
    plane->Hit(plane->maxHealthPoint * 0.6f);
    EXPECT_FALSE(controller->AI) << "the emergency skill is used up";
}

TEST_F(Sortie, FiveSecondsOfflineWithAWingmanEndTheFlight) {
    TakeOff();
    controller->CallSupportInGame();
    Device::OverrideReachability(false);
    // The limit lies between 4.5 s and 5.5 s without a connection.
    RunFor(4.5);
    EXPECT_FALSE(plane->isDead());
    RunFor(1);
    EXPECT_TRUE(plane->isDead());
}

// ---- Skills

TEST_F(Sortie, SecondWindSavesThePlaneOnce) {
    Choose(Kestrel, kMaxPlaneTier);
    TakeOff();
    plane->Hit(kIntMax);
    EXPECT_NEAR(plane->healthRatio(), 0.4f, 0.001f);
    EXPECT_TRUE(plane->shieldSpawner->shield->IsActive());
    // No time has passed, so the shield from the rescue is still up, yet a hit dealt straight to
    // the plane kills it. The skill does not work twice.
    plane->Hit(kIntMax);
    EXPECT_TRUE(plane->isDead());
}

TEST_F(Sortie, VanishingMakesThePlaneUntouchableForAWhile) {
    Choose(Nightjar);
    TakeOff();
    // Low health triggers the vanishing; the collider is off at 5 s and back on at 7 s.
    plane->Hit(plane->maxHealthPoint * 0.6f);
    RunFor(5);
    EXPECT_FALSE(plane->Get<Collider>()->IsEnabled());
    RunFor(2);
    EXPECT_TRUE(plane->Get<Collider>()->IsEnabled());
}

TEST_F(Sortie, TheBarrierStopsOneHitAndComesBack) {
    FitEquipment("AegisCore");
    TakeOff();
    const Ref<Shield> barrier = plane->node->GetInChildren<Shield>();
    // Down at 29 s and back by 31 s, and again after a second hit, so the barrier is not used up
    // by its first return.
    for (int round = 0; round < 2; ++round) {
        barrier->Hit(1);
        RunFor(29);
        EXPECT_FALSE(barrier->IsLive());
        RunFor(2);
        EXPECT_TRUE(barrier->IsLive());
    }
}

TEST_F(Sortie, QuittingABattleRestoresItsPace) {
    FitEquipment("Ramjet");
    FitEquipment("StasisWing");
    TakeOff();
    EXPECT_GT(PlayerPrefsManager::mapSpeed(), 1);
    EXPECT_LT(PlayerPrefsManager::enemyBulletSpeed(), 1);
    // The battle goes away with neither a win nor a loss. Both speeds are saved settings that
    // would otherwise carry over into the next battle.
    Destroy(controller->node);
    RunFrames();
    EXPECT_EQ(PlayerPrefsManager::mapSpeed(), 1);
    EXPECT_EQ(PlayerPrefsManager::enemyBulletSpeed(), 1);
}

TEST_F(Sortie, ChargedRoundsWorkBeyondTheLastGunLevel) {
    TakeOff();
    // No gun level 99 exists, so a skill that looked up the guns by this count unchecked would
    // read past the last one.
    plane->bulletCount = 99;
    const int damage = plane->bulletDamage;
    Resources::Require<SkillUpgradeBullet>("Skills/Tier/UpgradeBulletPlane")->AttachTo(*plane)->Activate();
    EXPECT_GT(plane->bulletDamage, damage);
}

TEST_F(Sortie, ASurpriseGiftReachesThePlane) {
    Choose(Yulewing);
    TakeOff();
    // The gift lies right at the plane as soon as it is in play.
    EXPECT_EQ(Scenes::FindWithTag("Item")->Position(), plane->node->Position());
}

TEST_F(Sortie, APetsSurgeNeverLeavesItWeaker) {
    PlayerPrefsManager::UpdatePet(0, PetSkill::kUnlockLevel, PlayerPlaneState::Available);
    PlayerPrefsManager::leftPet.Set(0);
    TakeOff();
    Pet& pet = *plane->pets.at(0);
    const BulletSpawner& gun = *pet.bulletSpawners.at(0);
    RunFor(20);
    // By now the surge is on and the gun deals more than the pet's plain damage.
    EXPECT_GT(gun.bulletDamage, pet.bulletDamage);
    DieAndRevive();
    RunFor(10);
    // After a death the gun must be back at exactly the pet's damage, neither weakened nor still
    // boosted.
    EXPECT_EQ(gun.bulletDamage, pet.bulletDamage);

    const float interval = gun.fireMaxSpeed;
    pet.SetUpPet(*DataManager::Instance().pets.at(0), PlayerPrefsManager::petDataList().at(0), 0);
    // Setting the pet up a second time must not shorten or stretch the firing interval again.
    EXPECT_EQ(gun.fireMaxSpeed, interval);
}

TEST_F(Sortie, TheEndlessItemsShieldThePlaneAndClearTheSkyOnce) {
    // The scene has to be defined before it can be loaded by name.
    Resources::Define("scenes/Endless", R"({"base": "Battle/Camera"})");
    Scenes::LoadNow("Endless");
    PlayerPrefsManager::endlessSkill.Set({0, 1, 1});
    TakeOff();
    EXPECT_TRUE(plane->node->GetInChildren<Shield>());
    // The health is refilled each time, so that both rounds set off the same emergency; only in
    // the first does it destroy the target.
    for (const bool first : {true, false}) {
        const Ref<Airplane> target = Target({2, 2});
        plane->SetHealthPoint(plane->maxHealthPoint);
        plane->Hit(plane->maxHealthPoint * 0.8f);
        RunFor(3);
        EXPECT_EQ(target->isDead(), first);
    }
}

TEST_F(Sortie, AHealOverTimeLosesNoFractions) {
    TakeOff();
    plane->Hit(60);
    const auto skill =
        Spawn<AirplaneSkillProtect>(R"({"AirplaneSkillProtect": {}, "children": {"SkillEffect": {}}})");
    skill->player = plane;
    skill->Activate();
    RunFor(2.5);
    // 60 points return in 5 s, 12 a second. At usual frame rates that is less than one point a
    // frame, so rounding down each frame would heal nothing.
    EXPECT_NEAR(plane->healthPoint(), plane->maxHealthPoint - 30, 1);
    RunFor(2.6);
    EXPECT_EQ(plane->healthPoint(), plane->maxHealthPoint);
}

TEST_F(Sortie, ThePlanesSkillGunsHoldTheirFireWithIt) {
    Choose(Halcyon, 3);  // A lightning gun, and a fan of gold bullets.
    TakeOff();
    const auto shooting = [] { return !Scenes::WithTag("PlayerBullet").empty(); };
    ASSERT_TRUE(RunUntil(shooting, 6));
    plane->CeaseFire();
    RunFor(3);  // For the last shots to leave.
    // Twice as long as the first shots were given to appear, so a skill gun still running on its
    // own timer would be caught.
    EXPECT_FALSE(RunUntil(shooting, 12));
    plane->Fire(false);
    EXPECT_TRUE(RunUntil(shooting, 1));
}

TEST_F(Sortie, MissileLaunchersFindTheirEnemies) {
    const Ref<Airplane> target = Target({2, 3}, 5000);
    Spawn<MissleSpawner>(R"({"MissleSpawner": {"misslePrefab": "@Shots/Missile", "bulletDamage": 10}})")
        ->Activate(5);
    // Three missiles of 10 have found the target.
    EXPECT_EQ(DamageOver(target, 8), 30);
    Spawn<AirplaneSkill>(
        R"({"AiplaneSkillRocket": {"misslePrefab": "@Shots/Missile", "missleStartPoints": ["."]}})")
        ->Activate();
    RunFor(3);
    // The rocket has to take the remaining 4970 in one go.
    EXPECT_TRUE(target->isDead());
}

// Only a boss's own shield hurts: a part that fights as a boss does, as a tank's turret under its dome, is no boss.
TEST_F(Sortie, ABossShieldHurtsThePlaneAndLifeStealFeedsOnThat) {
    TakeOff();
    // The plane's own bullets would change the boss's health, which is compared exactly below.
    plane->CeaseFire();
    plane->SetupAirplane(5000, 1, -1);
    // The extra members are pasted behind maxHealthPoint, so they must begin with a comma.
    const auto shielded = [&](std::string_view kind, std::string_view more = "") {
        return Spawn<Airplane>(fmt::format(R"({{
            "{}": {{"airplaneType": "Boss", "maxHealthPoint": 100 {}}},
            "AirplaneSkillSuckBlood": {{"targetTag": "Player", "parent": "."}},
            "children": {{"SkillEffect": {{}}, "Shield": {{"layer": 8, "Shield": {{}}, "CircleCollider": {{}}}}}}}})",
                                           kind, more));
    };
    const Ref<Airplane> turret = shielded("Airplane");
    turret->node->SetPosition(plane->node->Position());
    RunFor(1);
    // The turret has the Boss type, but its component is a plain Airplane, so touching its shield
    // costs nothing.
    EXPECT_EQ(plane->healthPoint(), 5000);
    turret->node->SetActive(false);

    const Ref<Airplane> boss = shielded("Boss", R"(, "bulletSpawnerSequences": [{}])");
    boss->SetHealthPoint(10);
    boss->Get<AirplaneSkill>()->Activate();
    boss->node->SetPosition(plane->node->Position());
    RunFor(1);
    // The shield takes 1000 of the 5000, and through the active skill the boss rises from 10 to
    // 30.
    EXPECT_EQ(plane->healthPoint(), 4000);
    EXPECT_EQ(boss->healthPoint(), 30);
}

// ---- The autopilot

TEST_F(Sortie, TheAutopilotDodgesAimsAndCollects) {
    TakeOff();
    Play("autopilot on");
    // One volley every 0.8 s makes 25 in 20 s. Each is a fan of three, 18 degrees apart and aimed
    // at the plane, so standing still means being hit.
    const Ref<Airplane> sniper = Spawn<Airplane>(R"({
        "position": [-1, 4], "Airplane": {"airplaneType": "Enemy"},
        "children": {"Gun": {"BulletSpawner": {
            "bulletPrefab": "@BulletInListBullet/OrbPink", "findTarget": true, "bulletLevel": 3, "bulletDeltaEuler": 18,
            "bulletSpeed": 3.5, "fireMinSpeed": 0.8, "fireMaxSpeed": 0.8}}}})");
    sniper->node->GetInChildren<BulletSpawner>()->Fire(false);
    const Ref<Airplane> target = Target({2, 2}, 2000);
    // Far off to the side and away from the target, so the autopilot has to go and fetch it.
    PowerUp::Drop(PowerUpType::Upgrade, {-2.2f, 4});
    RunFor(20);
    EXPECT_TRUE(target->isDead());
    EXPECT_EQ(plane->bulletCount, 2);
    EXPECT_LE(GameData::Current().countHit, 5) << "of 25 aimed volleys";

    Play("autopilot off\nwait 0.1");
    // The autopilot steers by touch, and a finger left down would go on holding the plane.
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace qm
