// What enemies do only when there is a battle controller and a real player.

#include "../battlefield_test.h"
#include "../sortie_test.h"
#include "battle/flow/game_controller.h"
#include "battle/player/pickups/currency_buff.h"
#include "battle/player/pickups/currency_controller.h"
#include "data/game_data.h"
#include "battle/enemies/hazards/fire_ball.h"
#include "battle/enemies/hazards/screen_impediment.h"
#include "data/stage/boss_event_data.h"
#include "engine/animation/skeleton.h"
#include "engine/tween/visual.h"

namespace qm {
namespace {

// Adds a battle controller to the sortie and ties it to the player and the currency controller by
// hand, since its node is created bare. Tests build a one-wave script with Wave and launch it with
// Send.
class EnemiesInBattle : public SortieTest {
protected:
    void SetUp() override {
        SortieTest::SetUp();
        TakeOff();
        // The plane's own shots would wound the enemies and upset the tests that count hits.
        plane->CeaseFire();
        const Ref<Node> host = Node::Create("Battle");
        battle = host->Add<GameController>();
        battle->playerController = controller;
        battle->currencyController = Scenes::Find<CurrencyController>();
    }

    // Takes only the fields of the wave and wraps them in a script whose single wave starts at
    // time 0.
    static StageDiff Wave(std::string_view fields) {
        return BattlefieldTest::Script(fmt::format(R"({{"waves": [{{"time": 0, {}}}]}})", fields));
    }
    // Returns the first foe on the field, so it suits waves that bring a single enemy.
    Ref<Airplane> Send(const StageDiff& diff) {
        Resources::Require<EnemySpawner>("Battle/EnemySpawner")
            ->GetPooledInstance<EnemySpawner>()
            ->Spawn(diff, 0);
        RunFrames();
        return BattlefieldTest::Foes().at(0);
    }

    Ref<GameController> battle;
};

TEST_F(EnemiesInBattle, ShotsAndRamsAreChargedToTheirWave) {
    RunFor(2);
    const int health = plane->healthPoint();
    // With a pause of 9 seconds the gun has no second turn within the five seconds that are run.
    Send(Wave(R"("enemy": "RaiderRed", "dam": 30, "path": "Down", "gun": {"delay": 0.6, "pause": [9, 9]})"));
    RunFor(5);
    EXPECT_EQ(battle->waveHit.at(0), 2);
    // The wave is charged with two hits of 30, while the plane has lost 90 in all, so the tally
    // and the plane's loss are checked separately.
    EXPECT_EQ(battle->waveDamage.at(0), 60);
    EXPECT_EQ(health - plane->healthPoint(), 90);
}

TEST_F(EnemiesInBattle, AnAnchoredUnitRidesTheGroundAndLeavesWithIt) {
    battle->tankParent = Node::Create("Ground");
    battle->tankParent->SetPosition({0, -10});
    const Ref<Airplane> flak = Send(Wave(R"("enemy": "Flak", "path": "Anchored", "offset": [1, 10])"));
    battle->tankParent->Move({0, -4});
    RunFor(0.5);
    EXPECT_LT(Distance(flak->node->Position(), {1, 2.2f}), 0.05f);
    // Only the ground is moved. Ten units further down the unit is well below the screen and has
    // to go back to its pool.
    battle->tankParent->Move({0, -10});
    RunFor(0.1);
    EXPECT_TRUE(flak->IsInPool());
}

TEST_F(EnemiesInBattle, TheSeasonalVisitorIsCutToThePlayerAndShedsAllItsSocks) {
    GameData::Current().multiplierHpBossEvent = 2;
    StageDiff diff = Wave(R"("enemy": "Sleigh", "path": "StopHigh", "gun": "off")");
    // The per-level enemyStat exists on the event wave, so the scripted wave is copied into one.
    // The copy has to come before diff.waves is replaced.
    const auto wave = std::make_shared<BossEventWave>();
    wave->CloneFromStageWave(*diff.waves[0]);
    wave->enemyStat = {{.liveTime = 15, .baubleCanGet = 20}};
    diff.waves = {wave};

    const Ref<Airplane> sleigh = Send(diff);
    // The multiplier times the live time times the plane's attack: with an attack of 100 this
    // would be 2 * 15 * 100 = 3000.
    EXPECT_EQ(sleigh->maxHealthPoint, 2 * 15 * plane->GetPlaneLevelData().attackPoint);
    RunFor(2);
    sleigh->Hit(sleigh->maxHealthPoint / 2);
    // Half its health brings exactly one pickup, and the rest are held back until it dies.
    EXPECT_EQ(Count(Scenes::FindAll<CurrencyBuff>()), 1);
    sleigh->Hit(kIntMax);
    RunFor(0.3);
    EXPECT_THAT(Count(Scenes::FindAll<CurrencyBuff>()), testing::AllOf(testing::Ge(8), testing::Le(12)));
}

TEST_F(EnemiesInBattle, TheSupplyPlaneSpillsAtEveryTwelfthHit) {
    const Ref<Airplane> mule = Send(Wave(R"("enemy": "Mule", "path": "StopHigh")"));
    RunFor(2);
    // Hits 12 and 24 each spill one, and hit 25 shows that no third follows early.
    for (int hit = 0; hit < 25; ++hit) mule->Hit(1);
    EXPECT_EQ(Count(Scenes::FindAll<PowerUp>()), 2);
}

// The tandem rotor has no state machine: its skeleton sways, shudders at each hit and kicks back at each shell.
TEST_F(EnemiesInBattle, TheTandemRotorPlaysItsHitsAndShotsOnItsSkeleton) {
    const Ref<Airplane> ox = Send(Wave(R"("enemy": "OxRed", "path": "StopHigh", "gun": {"delay": 2.5, "pause": [9, 9]})"));
    const Ref<Skeleton> body = ox->node->Find("Body")->Get<Skeleton>();
    // The gun's delay is 2.5 seconds, so after 2 seconds the shudder can be checked before any
    // recoil is due.
    RunFor(2);
    EXPECT_TRUE(body->IsPlaying("sway"));
    ox->Hit(1);
    EXPECT_TRUE(body->IsPlaying("shudder"));
    ASSERT_TRUE(RunUntil([&] { return body->IsPlaying("recoil"); }, 3));
    // The recoil plays on top of the sway and does not replace it.
    EXPECT_TRUE(body->IsPlaying("sway"));
}

// The smog thins the moment the plane is in it, and is whole again the moment it leaves.
TEST_F(EnemiesInBattle, SmogThinsAtOnceWhileThePlaneIsInIt) {
    const Ref<ScreenImpediment> smog = Spawn<ScreenImpediment>(R"({"base": "Enemies/Smog"})");
    const Ref<Node> cloud = smog->node->Parent();
    const Ref<Visual> look = Visual::Of(*smog->node);
    // The cloud, which is the smog's parent, is what moves, while the alpha is read from the
    // smog's own node.
    cloud->SetPosition(plane->node->Position());
    RunFrames(2);
    EXPECT_FLOAT_EQ(look->alpha(), 0.3f);
    cloud->SetPosition({0, 30});
    RunFrames(2);
    EXPECT_FLOAT_EQ(look->alpha(), 1);
}

// Each time it comes from the pool it sets up its guns again, and their bonus goes on their own speed.
TEST_F(EnemiesInBattle, AFireStormFromThePoolSetsUpItsGunsAfresh) {
    Resources::Define("Test/Storm", R"({"base": "Enemies/FireStorm", "FireBallAirplane": {"bonusSpeedBullet": 1.5}})");
    const Ref<FireBallAirplane> storm = Resources::Require("Test/Storm")->Get<FireBallAirplane>();
    Ref<FireBallAirplane> first;
    for (int flight = 0; flight < 3; ++flight) {
        const Ref<FireBallAirplane> carrier = storm->GetPooledInstance<FireBallAirplane>({0, 0});
        if (!first) first = carrier;
        EXPECT_EQ(carrier, first);
        const Ref<BulletSpawner> gun = carrier->node->GetInChildren<BulletSpawner>();
        // If the bonus were added to the last flight's speed, the second flight would read 8 and
        // the third 9.5.
        EXPECT_FLOAT_EQ(gun->bulletSpeed, 5 + 1.5f) << flight;
        EXPECT_FLOAT_EQ(gun->fireMaxSpeed, 0.9f) << flight;
        // Spoiled on purpose: the next flight must read 0.9 again, which shows that the value is
        // set anew and not just left alone.
        gun->fireMaxSpeed = 7;
        RunFor(1);
        carrier->ReturnToPool();
    }
}

}  // namespace
}  // namespace qm
