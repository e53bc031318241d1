/*
 * Fires real guns at dummy airplanes and checks the angles, damage, credit and pooling of what
 * leaves them. A test places its units with Dummy, mounts a gun on one of them through Arm, orders
 * a burst with Fire and lets game time run before it looks at Bullets() or at the target's health.
 * Bullets go back to a pool and are used again, so several tests send them back, or cease fire,
 * before the next shot, and check that nothing of the old shot remains. The later tests cover the
 * records that reconfigure a gun and the bullet templates it fires.
 */
#include "battle/enemies/movement/base_move.h"
#include "battle/player/guns/bullet_kinds.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/guns/laser_bullet.h"
#include "battlefield_test.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/render/particle_system.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Builds guns from short JSON and looks into the bullets they fire. The fields given to Arm are
// pasted as they are behind the other members, so they must be valid JSON members and not empty.
// Giving any replaces the default, so "delay": 0 then no longer applies.
class GunTest : public BattlefieldTest {
protected:
    // A gun that fires one burst at each order.
    Ref<BulletSpawner> Arm(Ref<Airplane> owner, std::string_view bullet,
                           std::string_view fields = "\"delay\": 0",
                           std::string_view kind = "BulletSpawner") {
        // A bare name such as "OrbPink" is looked up under BulletInListBullet/, while a name with
        // a slash, such as "Test/Scythe", is used as the whole path.
        return Spawn<BulletSpawner>(
            fmt::format(
                R"({{"{}": {{"active": true, "forceDirection": true, "bulletPrefab": "@{}{}", {}}}}})", kind,
                bullet.find('/') == bullet.npos ? "BulletInListBullet/" : "", bullet, fields),
            owner->node);
    }

    // A bullet from the pool can still carry movers of earlier shots, so only the enabled ones
    // count.
    static std::vector<Ref<BaseMove>> RunningMovers(Ref<Bullet> bullet) {
        std::vector<Ref<BaseMove>> movers = bullet->node->GetAll<BaseMove>();
        std::erase_if(movers, [](Ref<BaseMove> mover) { return !mover->IsEnabled(); });
        return movers;
    }
};

TEST_F(GunTest, AUnitCanBeHitOnlyBetweenEnteringTheScreenAndDying) {
    const Ref<Airplane> unit = Dummy(AirplaneType::Enemy, {0, 5}, 100);
    std::string events;
    unit->onKilled.Connect(unit, [&] { events += "killed "; });
    unit->onDied.Connect(unit, [&] { events += "died "; });

    // At y = 5 the unit is still off the screen and the hit is lost; at 4.9 it can be hit once
    // frames have run.
    unit->Hit(30);
    EXPECT_EQ(unit->healthPoint(), 100);
    unit->node->SetPosition({0, 4.9f});
    RunFrames(2);
    // Negative damage must not work as a heal.
    unit->Hit(-30);
    EXPECT_EQ(unit->healthPoint(), 100);
    unit->Hit(kIntMax);
    unit->Hit(kIntMax);
    // Health is not held at 0, so the value proves that only the first of the two deadly hits was
    // subtracted. A second subtraction would not even fit in an int.
    EXPECT_EQ(unit->healthPoint(), 100 - kIntMax);
    EXPECT_EQ(events, "killed died ");
}

TEST_F(GunTest, PatternsLeaveAtTheirAngles) {
    const struct {
        const char* fields;
        std::vector<float> turns;
    } cases[] = {
        {R"("bulletLevel": 3)", {10, 0, -10}},
        {R"("bulletLevel": 4)", {15, 5, -5, -15}},
        {R"("concurrentBullet": 3, "concurrentBulletDeltaEuler": 20)", {0, 20, 40}},
        {R"("concurrentBullet": 6, "concurrentBulletDeltaEuler": 10, "yoyoStype": true, "addRotateEul": -10)",
         {-10, 0, 10, 0, -10, 0}},
        {R"("findTarget": true)", {45}},
    };
    // From (0, 2) the player at (2, 0) lies as far to the side as below, hence the 45 degrees of
    // the aimed case.
    const Ref<Airplane> enemy = Dummy(AirplaneType::Enemy, {0, 2});
    Dummy(AirplaneType::Player, {2, 0});
    for (const auto& [fields, expected] : cases) {
        Arm(enemy, "OrbPink", fields)->Fire(false);
        // A burst of several concurrent bullets takes time to leave, and all of it must be out
        // before the angles are read.
        RunFor(0.25);
        std::vector<float> turns;
        for (const Ref<Bullet> bullet : Bullets()) {
            turns.push_back(DeltaAngle(kHeadingDown, bullet->node->Rotation()));
            // Empties Bullets() for the next case.
            bullet->ReturnToPool();
        }
        EXPECT_THAT(turns, testing::UnorderedPointwise(FloatNear(0.01f), expected)) << fields;
    }
}

TEST_F(GunTest, AKillIsCreditedOnlyForMoreDamageThanTheTargetHad) {
    const Ref<Airplane> player = Dummy(AirplaneType::Player, {0, -2});
    const Ref<Airplane> pet = Spawn<Airplane>(R"({"Airplane": {"airplaneType": "Pet"}})");
    // The shot deals 30. Both enemies die of it, but at 30 health the damage only equals what was
    // left, so just the second kill, at 29, is credited.
    for (const int health : {30, 29}) {
        const Ref<Airplane> enemy = Dummy(AirplaneType::Enemy, {0, 1}, health);
        Arm(pet, "OrbPink")->Fire(false);
        RunFor(0.5);
        EXPECT_TRUE(enemy->isDead());
        enemy->node->SetActive(false);
    }
    // A pet's kill goes to the player's count and not to its own.
    EXPECT_EQ(player->killCount, 1);
    EXPECT_EQ(pet->killCount, 0);
}

TEST_F(GunTest, AReusedBulletRunsOnlyTheMoverOfItsNewShot) {
    PlayerPrefsManager::enemyBulletSpeed.Set(1.5f);
    const Ref<BulletSpawner> gun = Arm(Dummy(AirplaneType::Enemy, {0, 2}), "Crescent");
    for (const BulletMoveType type : EnumValues<BulletMoveType>()) {
        gun->typeMove = type;
        // The comma makes the gun fire before the bullet is fetched. Since the bullet is returned
        // at the end of each round, the next type gets a used one.
        const Ref<Bullet> bullet = (gun->Fire(false), Bullets().at(0));
        const std::vector<Ref<BaseMove>> movers = RunningMovers(bullet);
        ASSERT_EQ(Count(movers), type == BulletMoveType::Flame ? 0 : 1) << ToString(type);
        // The saved factor of 1.5 is already in the mover's speed: 5 * 1.5 = 7.5.
        for (const Ref<BaseMove> mover : movers) EXPECT_EQ(mover->speed, 7.5f);
        bullet->ReturnToPool();
    }
}

TEST_F(GunTest, ABeamWarnsThenHitsAtIntervalsAndReachesItsPoolWhenCeased) {
    const Ref<Airplane> player = Dummy(AirplaneType::Player, {0, -3});
    const Ref<BulletSpawner> gun = Arm(Dummy(AirplaneType::Enemy, {0, 3}), "BeamPink");
    gun->Fire(false);
    const Ref<Bullet> beam = Bullets().at(0);
    // The beam is visible but harmless while it warns; the next 0.9 s then bring exactly three
    // hits, not one per frame.
    RunFor(0.95);
    EXPECT_EQ(player->healthPoint(), kSturdy);
    RunFor(0.9);
    EXPECT_EQ(kSturdy - player->healthPoint(), 3 * gun->bulletDamage);

    gun->CeaseFire();
    EXPECT_TRUE(beam->IsInPool());
    gun->Fire(false);
    // The same object must come back out of the pool, and the beam must later return there without
    // being told to cease.
    EXPECT_THAT(Bullets(), ElementsAre(beam));
    RunFor(4);
    EXPECT_TRUE(beam->IsInPool());
}

TEST_F(GunTest, LightningSharesItsDamageAmongTheTargets) {
    const Ref<BulletSpawner> gun = Arm(Dummy(AirplaneType::Player, {0, -3}), "BeamZigzag",
                                       R"("bulletLevel": 3, "findTarget": true)", "LightningBulletSpawner");
    const auto bolts = [&] {
        // Withdraws the previous bolts, so that Bullets() holds the new volley alone.
        gun->CeaseFire();
        gun->Fire(false);
        std::vector<int> damages;
        for (const Ref<Bullet> bolt : Bullets()) damages.push_back(bolt->bulletDamage);
        return damages;
    };
    // With nobody to hit, a single bolt carries the whole 90; two enemies get 45 each.
    EXPECT_THAT(bolts(), ElementsAre(90));
    Dummy(AirplaneType::Enemy, {-1, 2});
    Dummy(AirplaneType::Enemy, {1, 3});
    EXPECT_THAT(bolts(), ElementsAre(45, 45));
}

TEST_F(GunTest, SpecialBulletsDealTheirOwnDamage) {
    // Both templates must be defined before Arm names them.
    Resources::Define("Test/Scythe",
                      R"({"BulletEndlessSkill": {}, "MoveForward": {}, "CircleCollider": {"radius": 0.1}})");
    Resources::Define("Test/Blast", R"({"MoveForward": {}, "CircleCollider": {"radius": 0.5},
        "BulletPlane4UpgradeGun": {"distanceTotakeDama": [0.1, 1], "ratioDama": [7, 3, 0.5]}})");
    const struct {
        const char* bullet;
        AirplaneType target;
        int damage;
    } cases[] = {{"Test/Scythe", AirplaneType::Enemy, 1000},
                 {"Test/Scythe", AirplaneType::Boss, 50},
                 {"Test/Blast", AirplaneType::Enemy, 45},
                 {"Test/Blast", AirplaneType::Boss, 7}};
    const Ref<Airplane> player = Dummy(AirplaneType::Player, {0, -2});
    for (const auto& [bullet, type, damage] : cases) {
        const Ref<Airplane> target = Dummy(type, {0, 1}, 1000);
        Arm(player, bullet)->Fire(false);
        RunFor(2);
        EXPECT_EQ(1000 - target->healthPoint(), damage) << bullet << " on " << ToString(type);
        // Takes the target out of play, so that the next case's shot meets only its own.
        target->node->SetActive(false);
    }
}

TEST_F(GunTest, ARecordSurvivesTheRoundTripAndTheTemplateComesBack) {
    const Ref<BulletSpawner> gun = Arm(Dummy(AirplaneType::Enemy, {0, 3}), "Globe", R"("bulletLevel": 7)");
    // Taken before any record is applied, as this is the state that the reset must bring back.
    const BulletSpawnerData own = gun->SaveDataBulletSpawner().value();
    const StageDiff diff = Script(R"({"waves": [{"time": 0, "enemy": 0, "path": "P0", "gun": "ambush"}]})");
    const BulletSpawnerData& record = *diff.waves[0]->planes[0].bulletSpawnerDatas[0];

    gun->UpdateData(record, 0, 0, nullptr);
    EXPECT_EQ(gun->SaveDataBulletSpawner(), record);
    gun->ResetDataDefault();
    EXPECT_EQ(gun->SaveDataBulletSpawner(), own);
}

TEST_F(GunTest, EveryBulletHasAFlashOfItsOwn) {
    const Ref<BulletSpawner> gun = Arm(Dummy(AirplaneType::Enemy, {0, 3}), "Globe",
                                       R"("bulletLevel": 3, "concurrentBullet": 2, "concurrentBulletDelta": 0.05,
                                           "fireEff": "@Effects/MuzzleFlash")");
    const auto flashes = [&] { return Count(gun->node->GetAllInChildren<ParticleSystem>()); };
    gun->Fire(false);
    // Three bullets leave at once and three more 0.05 s later. A flash shared by a burst, or
    // reused by the second one, would give a smaller count.
    EXPECT_EQ(flashes(), 3);
    RunFor(0.06);
    EXPECT_EQ(flashes(), 6);
}

// The template itself changes, so that every beam or shell made from it afterwards starts so, whoever fires it.
TEST_F(GunTest, ARecordSetsUpTheTemplateItNamesAndTheSettingsOfItsOwnMovementOnly) {
    const Ref<BulletSpawner> gun = Arm(Dummy(AirplaneType::Enemy, {0, 3}), "Globe");
    // Fills in the settings of beams, shells and several movements at once, so that a setting
    // applied where it does not belong shows up.
    const auto recordFor = [&](std::string_view bullet, BulletMoveType move) {
        BulletSpawnerData record = gun->SaveDataBulletSpawner().value();
        record.bulletPrefabID = *DataManager::Instance().InitDictionaryBullets().Find(std::string(bullet));
        record.typeMove = move;
        record.widthLaser = 0.9f, record.durationlaser = 4, record.deltaTimeHit = 0.7f, record.timeWarn = 0.4f;
        record.bulletSpeed = 6;
        record.flyTimeMax = 1.5f, record.flyTimeMin = 1.2f, record.damaPercent = 3;
        record.delayFind = 2, record.deltaEuler = 40, record.rangeZiczac = 5;
        return record;
    };
    // Makes a fresh bullet without the gun, which shows that the template itself was changed.
    const auto made = [](std::string_view bullet) {
        return Instantiate(Resources::Require(fmt::format("BulletInListBullet/{}", bullet)))->Get<Bullet>();
    };

    gun->UpdateData(recordFor("BeamPink", BulletMoveType::Boomerang), 0, 0, nullptr);
    const Ref<LaserBullet> beam = made("BeamPink").As<LaserBullet>();
    EXPECT_EQ(std::tuple(beam->width, beam->duration, beam->hitDelta, beam->warn, beam->bulletSpeedBomp),
              std::tuple(0.9f, 4, 0.7f, 0.4f, 6));
    EXPECT_EQ(beam->moveType, BulletMoveType::None);
    EXPECT_EQ(gun->deltaEuler, 25) << "a beam takes no movement's settings";

    gun->UpdateData(recordFor("Shell", BulletMoveType::Boomerang), 0, 0, nullptr);
    const Ref<PreBullet> shell = made("Shell").As<PreBullet>();
    EXPECT_EQ(std::tuple(shell->flyTimeMax, shell->flyTimeMin, shell->damaPercent), std::tuple(1.5f, 1.2f, 3));
    // Boomerang takes deltaEuler from the record; delayFind and rangeZiczac keep their old 0 and
    // 1, though the record says 2 and 5.
    EXPECT_EQ(std::tuple(gun->deltaEuler, gun->delayFind, gun->rangeZiczac), std::tuple(40, 0, 1));

    gun->UpdateData(recordFor("Globe", BulletMoveType::Ziczac), 0, 0, nullptr);
    EXPECT_EQ(std::tuple(gun->deltaEuler, gun->delayFind, gun->rangeZiczac), std::tuple(40, 0, 5));
}

}  // namespace
}  // namespace qm
