/*
 * Sends single waves, written as JSON fragments, into a bare battlefield and checks how planes,
 * guns and special enemies behave as time runs. Send releases a wave, RunFor or RunUntil moves the
 * clock, and the results are read from the live foes and bullets and from the counters openWaves
 * and kills. Many tests take Foes().at(0) as the plane just sent, so leftovers of an earlier round
 * have to be killed or pooled first. Several send a second wave to see what a pooled plane carries
 * over from its last flight.
 */
#include "../battlefield_test.h"
#include "battle/enemies/planes/enemy_airplane.h"
#include "battle/enemies/waves/dda_controller.h"
#include "battle/player/guns/bullet_spawner.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "engine/physics/collider.h"

namespace qm {
namespace {

using WaveTest = BattlefieldTest;

TEST_F(WaveTest, EndsWithItsLastCountedPlaneOrAtOnceWhenItIsAllScenery) {
    Send(R"("enemy": ["RaiderRed", "Depot", "RaiderRed"], "formation": "trio", "path": "StopMid")");
    RunFor(1.5);
    for (const Ref<Airplane> foe : Foes()) {
        // The Depot is not on the enemy side and is spared here. It is the third foe in the last
        // count, beside the two Depots of the next wave.
        if (foe->isEnemySide()) foe->Hit(kIntMax);
    }
    EXPECT_EQ(openWaves, 0);
    EXPECT_EQ(kills, 2);

    Send(R"("enemy": "Depot", "count": 2, "interval": 1, "path": "Ground")");
    EXPECT_EQ(openWaves, 1);
    // With an interval of 1 the second Depot arrives after about a second, and the wave stays open
    // until then.
    RunFor(1.1);
    EXPECT_EQ(openWaves, 0);
    EXPECT_EQ(Count(Foes()), 3);
}

TEST_F(WaveTest, MapSpeedShortensDelaysAndQuickensFlights) {
    PlayerPrefsManager::mapSpeed.Set(2);
    // At map speed 2 the delay of 4 takes 2 seconds: nothing is there at 1.9, and at 3.0 the plane
    // has flown for about one.
    Send(R"("enemy": "MothRed", "delay": 4, "speed": 1, "path": "Down")");
    RunFor(1.9);
    EXPECT_TRUE(Foes().empty());
    RunFor(1.1);
    EXPECT_NEAR(Foes().at(0)->node->Position().y, 4, 0.1);
}

TEST_F(WaveTest, APlaneKilledWhileFlyingInIsCountedAndComesBackWhole) {
    Send(R"("enemy": "RaiderRed", "path": "DropIn")");
    const Ref<Airplane> plane = Foes().at(0);
    RunFor(0.9);
    // The collider is still off during the entry, yet a direct Hit must kill the plane and close
    // its wave.
    EXPECT_FALSE(plane->Get<Collider>()->IsEnabled());
    plane->Hit(kIntMax);
    EXPECT_EQ(openWaves, 0);

    Send(R"("enemy": "RaiderRed", "path": "Down")");
    EXPECT_EQ(Foes().at(0), plane);
    // The same object comes back from the pool, and the collider that was off when it died must be
    // on again.
    EXPECT_TRUE(plane->Get<Collider>()->IsEnabled());
}

TEST_F(WaveTest, AGunWithoutARecordForgetsTheLastWave) {
    Send(R"("enemy": "RaiderRed", "path": "Down", "gun": {"preset": "flower", "InUse": false})");
    const Ref<BulletSpawner> gun = Foes().at(0).As<EnemyAirplane>()->bulletSpawners.at(0);
    EXPECT_EQ(gun->bulletLevel, 12);
    // Pooling the plane lets the next wave reuse it together with its spawner, which still holds
    // the settings of the flower preset. The second wave names no gun, so a single OrbPink shows
    // that none of them survived.
    Foes().at(0)->ReturnToPool();

    Send(R"("enemy": "RaiderRed", "path": "Down")");
    RunFor(1.2);
    ASSERT_EQ(Count(Bullets()), 1);
    EXPECT_EQ(Bullets()[0]->node->name, "OrbPink");
}

TEST_F(WaveTest, DifficultyIsAdjustedOnlyWhereTheClassHasARule) {
    Resources::Define("scenes/MainPlay", R"({"children": {"Adjuster": {"DDAController": {}}}})");
    Scenes::LoadNow("MainPlay");
    const StageDiff diff = Script(R"({
        "adjust": [[], {"hpPercent": 0.1, "concurrentBulletPercent": 0.5, "bulletLevel": 2}],
        "waves": [{"time": 0, "enemy": "RaiderRed", "hp": 101, "path": "Down", "gun": "aimedBurst"}]})");
    DDAController::instance->SetupDDA(*diff.dDADatas[1], diff.waves);

    // Only the entry at index 1 holds numbers: index 0 is empty, and -1 and 7 lie outside the
    // list. Those three classes must therefore keep the wave's own values.
    for (const int userClass : {-1, 0, 1, 7}) {
        GameData::UserClass.Set(userClass);
        Release(diff);
        RunFrames(1);
        const Ref<EnemyAirplane> plane = Foes().at(0).As<EnemyAirplane>();
        // A tenth more than 101 is 111.1, which ends as 111. Half more than 3 bullets is 4.5,
        // which ends as 4.
        EXPECT_EQ(plane->healthPoint(), userClass == 1 ? 111 : 101) << userClass;
        EXPECT_EQ(plane->bulletSpawners[0]->concurrentBullet, userClass == 1 ? 4 : 3) << userClass;
        plane->ReturnToPool();
    }
}

TEST_F(WaveTest, ALinkBurnsUntilEitherEndIsGone) {
    const Ref<Airplane> player = Dummy(AirplaneType::Player, {0, 3});
    for (const int end : {0, 1}) {
        // Read anew in each round, because the beam of the round before has already cost the
        // player health.
        const int health = player->healthPoint();
        Send(R"("enemy": "PylonRed", "formation": "fence", "path": "Descend")");
        RunFor(3);
        EXPECT_LT(player->healthPoint(), health);
        const Ref<Bullet> beam = Bullets().at(0);
        Foes().at(end)->Hit(kIntMax);
        EXPECT_TRUE(beam->IsInPool());
        // The other end of the fence is now the first foe, and killing it leaves the next round an
        // empty field.
        Foes().at(0)->Hit(kIntMax);
    }
}

TEST_F(WaveTest, RestingPlanesFireOnlyWhileTheyRest) {
    Send(R"("enemy": "RaiderRed", "path": "PatrolLeft", "gun": {"delay": 0, "pause": [9, 9]})",
         "Battle/RestEnemySpawner");
    // The first bullet marks the start of the rest, so the position taken next is the resting
    // place.
    ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 5));
    const Vec2 resting = Foes().at(0)->node->Position();
    RunFor(2.5);
    EXPECT_LT(Distance(Foes().at(0)->node->Position(), resting), 0.1f);
    EXPECT_TRUE(RunUntil([this] { return openWaves == 0; }));
}

TEST_F(WaveTest, RammingCostsThePlayerTwiceTheDamageAndTheEnemyItsLife) {
    const Ref<Airplane> player = Dummy(AirplaneType::Player, {0, 0});
    Send(R"("enemy": "DartRed", "dam": 30, "path": "Down")");
    ASSERT_TRUE(RunUntil([this] { return openWaves == 0; }));
    // A plane that merely flew off would close the wave too; the kill shows that it died in the
    // collision.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(kSturdy - player->healthPoint(), 60);
}

TEST_F(WaveTest, MinesBurstIntoBulletsOrPlanes) {
    Send(R"("enemy": ["MineRed", "Cluster"], "formation": "pair", "path": "Descend")");
    RunFor(3);
    EXPECT_TRUE(Bullets().empty());
    for (const Ref<Airplane> mine : Foes()) mine->Hit(kIntMax);
    EXPECT_EQ(Count(Bullets()), 6);
    EXPECT_EQ(Count(Foes()), 3);
    // The planes released by the Cluster belong to no wave, so they do not hold this one open.
    EXPECT_EQ(openWaves, 0);
}

TEST_F(WaveTest, ABunkerShootsAndCanBeShotOnlyWhileOpen) {
    Send(R"("enemy": "BunkerRed", "path": "Ground", "offset": [0, -2])");
    const Ref<Collider> collider = Foes().at(0)->Get<Collider>();
    std::string timeline;
    for (int look = 0; look < 7; ++look) {
        RunFor(0.75);
        // Each look adds one sign: '-' for a collider that is off, 'o' for open without bullets,
        // 'F' for open with bullets about. The collider is asked first, so shots still flying
        // after the bunker closes do not count. The expected line reads closed at 0.75 s, open at
        // 1.5 and 2.25, firing at 3, and closed from 3.75 on.
        timeline += !collider->IsEnabled() ? '-' : Bullets().empty() ? 'o' : 'F';
    }
    EXPECT_EQ(timeline, "-ooF---");
}

TEST_F(WaveTest, TheKegTakesEveryEnemyInViewWithIt) {
    Spawn(R"({"layer": 17, "ActiveAirplaneZone": {}, "BoxCollider": {"size": [5.6, 10]}})");
    Send(R"("enemy": ["Keg", "Keg", "CondorRed"], "formation": "trio", "path": "Descend")");
    RunFor(2);
    Foes().at(0)->Hit(kIntMax);
    // One hit on the first Keg has to account for all three: itself, the second Keg and the
    // CondorRed.
    EXPECT_EQ(kills, 3);
}

}  // namespace
}  // namespace qm
