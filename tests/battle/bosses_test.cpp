// The shipped bosses against a real player's plane.

#include "battle/enemies/bosses/boss_in_world_boss.h"
#include "battle/enemies/bosses/boss_new.h"
#include "battle/enemies/movement/find_target.h"
#include "battle/enemies/movement/float_around.h"
#include "battle/enemies/waves/enemy_spawner.h"
#include "battle/player/guns/laser_bullet.h"
#include "battle/player/skills/shield.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "sortie_test.h"

namespace qm {
namespace {

// Puts each boss through the real spawner and counts what comes of it. Send starts a wave and
// finds its boss, Engage also waits until it has opened fire, and Fight wears it down until the
// spawner's signals bring openWaves back to 0. A test that sends twice must end the first wave
// beforehand, because Send returns the first boss it finds in the scene.
class BossTest : public SortieTest {
protected:
    void SetUp() override {
        SortieTest::SetUp();
        TakeOff();
        // The tests deal all the damage, and the plane has to outlast them.
        plane->maxHealthPoint = kSturdy;
        plane->SetHealthPoint(kSturdy);
        plane->bulletDamage = 0;
        Time::SetScale(3);
    }

    // The text in more is put into the wave's JSON ahead of the formation, so it has to end with a
    // comma.
    template <class Kind = Boss>
    Ref<Kind> Send(std::string_view name, std::string_view more = "") {
        // Each call gets a path of its own, Stage1, Stage2 and so on, so a boss can be sent again
        // with other wave fields.
        const std::string path = fmt::format("Stage{}", ++stages);
        Resources::Define(path, fmt::format(R"({{"asset": "StageData", "diffs": {{"Easy": {{
            "HPMultiplier": 2, "waves": [{{"time": 0, {} "formation": "{}"}}]}}}}}})",
                                            more, name));
        const auto spawner =
            Resources::Require<EnemySpawner>("Battle/EnemySpawner")->GetPooledInstance<EnemySpawner>();
        // The spawner is pooled and may come back with the handlers of an earlier Send. Left
        // connected, they would count one stop or one kill twice.
        spawner->onStop.Clear();
        spawner->onStop.Connect(spawner, [this] { --openWaves; });
        spawner->onEnemyKilled.Clear();
        spawner->onEnemyKilled.Connect(spawner, [this] { ++kills; });
        ++openWaves;
        spawner->Spawn(Resources::Require<StageData>(path)->diffs.at(0), 0);
        RunFrames(3);
        // The vector's at() throws if no boss of this kind has appeared within the three frames.
        return Scenes::FindAll<Kind>().at(0);
    }

    template <class Kind = Boss>
    Ref<Kind> Engage(std::string_view name, std::string_view more = "") {
        const Ref<Kind> boss = Send<Kind>(name, more);
        // ASSERT_TRUE needs a function that returns void, so a boss that stays silent is recorded
        // as a failure here and still returned to the caller.
        EXPECT_TRUE(RunUntil([&] { return boss->hasOpenedFire(); }, 5));
        return boss;
    }

    // What a shot could hit just now.
    static std::vector<Ref<BossUnit>> Targets() {
        std::vector<Ref<BossUnit>> units = Scenes::FindAll<BossUnit>();
        // Units without a collider, or with one that is not live, are dropped. An empty result
        // therefore means that nothing can be hit, which is how the tests detect a boss in the
        // middle of a switch.
        std::erase_if(units, [](Ref<BossUnit> unit) {
            return !unit->Get<Collider>() || !unit->Get<Collider>()->IsLive();
        });
        return units;
    }

    // Wears down whatever can be hit until the wave ends, and tells who was hit in which of the boss's
    // states.
    std::set<std::string> Fight(Ref<Boss> boss) {
        // The 1 added to each hit makes up for the division's remainder. With 1000 health a hit is
        // 41 + 1 = 42, and 24 hits make 1008.
        constexpr int kHitsToKill = 24;
        std::set<std::string> course;
        // The cap of 600 rounds of 0.2 seconds makes a boss that cannot be killed fail its test
        // after 120 seconds instead of hanging it.
        for (int round = 0; round < 600 && openWaves > 0; ++round) {
            // Nothing is hit while the plane holds its fire, as no shot could have been on its
            // way. The other branch is an empty list of the same type.
            for (const Ref<BossUnit> unit : plane->isFiring() ? Targets() : decltype(Targets())()) {
                const std::string_view state = boss->animator->stateName();
                // Noted before the hit, which may itself change the state. The name is that of the
                // unit and the state that of the whole boss, which gives entries such as "Port
                // loop1". States that are not loops are left out.
                if (state.starts_with("loop")) course.insert(fmt::format("{} {}", unit->node->name, state));
                unit->Hit(unit->maxHealthPoint / kHitsToKill + 1);
            }
            RunFor(0.2);
        }
        return course;
    }

    // The name must belong to a node of this boss, since the result of Find is used unchecked.
    static Ref<BossUnit> Unit(Ref<Boss> boss, std::string_view name) {
        return boss->node->Find(name)->Get<BossUnit>();
    }

    // Numbers the stage paths and is not reset within a test.
    int stages = 0;
    int openWaves = 0;
    // Adds up over all the waves of a test, so a test with several fights compares it with a
    // running total.
    int kills = 0;
};

// One boss with the entries that Fight must at least report for it, written as unit name and loop
// state.
struct Bout {
    const char* boss;
    std::vector<std::string> course;  // At least these.
    // Kills signalled in one fight. It is 2 for Janus, which splits into two bosses that each have
    // to be killed.
    int kills = 1;
};

class EveryBoss : public BossTest, public testing::WithParamInterface<Bout> {};

// Fights the same instance twice, so anything that the first life leaves behind, such as a late
// sequence or a dead part, shows up in the second.
TEST_P(EveryBoss, IsFoughtToTheEndAndThenAgainFromItsPool) {
    Ref<Boss> first;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        const Ref<Boss> boss = Send(GetParam().boss);
        if (life == 1) first = boss;
        // Shows that the second boss really is the first one back from the pool. Otherwise the
        // second round would prove nothing about reuse.
        ASSERT_EQ(boss, first);
        // The plane is silent while the boss flies in, and Fight deals no hits until that is over.
        EXPECT_FALSE(plane->isFiring());

        EXPECT_THAT(Fight(boss), testing::IsSupersetOf(GetParam().course));
        ASSERT_EQ(openWaves, 0);
        // The count runs on through both lives: for Janus it is 2 after the first and 4 after the
        // second.
        EXPECT_EQ(kills, life * GetParam().kills);
        EXPECT_TRUE(boss->IsInPool());
        EXPECT_TRUE(plane->isFiring());
    }
}

// The boss's name becomes the suffix of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Bosses, EveryBoss,
    testing::Values(Bout{"Stormcrow", {"Stormcrow loop1", "Stormcrow loop2"}},
                    Bout{"Cinderjaw", {"Cinderjaw loop1", "Cinderjaw loop2"}},
                    Bout{"Dreadwake", {"Port loop1", "Port loop2", "Bow loop2"}},
                    Bout{"Rustback", {"Tower loop1", "North loop1", "West loop2"}},
                    Bout{"Janus", {"Janus loop1", "JanusNight loop1"}, 2},
                    Bout{"Thornwheel", {"Thornwheel loop1", "Thornwheel loop2"}},
                    Bout{"Widowloom", {"Widowloom loop1", "Widowloom loop2"}},
                    Bout{"Sunscorch", {"OuterLeft loop1", "InnerRight loop1", "Furnace loop2"}},
                    Bout{"Broodhaven", {"OuterLeft loop1", "Queen loop1", "Queen loop2"}},
                    Bout{"Nightcrown", {"OuterLeft loop1", "InnerLeft loop2", "Jewel loop3"}},
                    Bout{"Worldeater", {"Worldeater loop1"}}),
    [](const auto& info) { return info.param.boss; });

TEST_F(BossTest, ABossNeverLeavesThePlayerSilent) {
    // On this path it opens fire before its first frame.
    const Ref<Boss> eager = Send("Stormcrow", R"("path": "StopMid",)");
    // Send has already run three frames, and on the usual path the plane would be silent at this
    // point.
    EXPECT_TRUE(plane->isFiring());
    ASSERT_TRUE(RunUntil([&] { return eager->isActiveAirplane; }, 5));
    eager->Hit(kIntMax);
    // The first wave has to be over before the next Send, which would otherwise find the old boss.
    ASSERT_TRUE(RunUntil([&] { return openWaves == 0; }, 5));

    // And this one is bombed on its way in.
    const Ref<Boss> unlucky = Send("Stormcrow");
    ASSERT_TRUE(RunUntil([&] { return unlucky->isActiveAirplane; }, 5));
    ASSERT_FALSE(plane->isFiring());
    // The boss dies before it has opened fire, so its death has to give the plane its guns back,
    // and at once.
    unlucky->Hit(kIntMax);
    EXPECT_TRUE(plane->isFiring());
}

// A fatal hit takes the health past every mark at once, yet it must start neither a switch nor a
// skill, and a second one must not count as another kill.
TEST_F(BossTest, ADeadBossDoesNothingMoreAndLingersInRealTime) {
    const Ref<Boss> boss = Engage("Cinderjaw");
    boss->Hit(kIntMax);
    boss->Hit(kIntMax);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(boss->sequenceIndex, 0);
    EXPECT_FALSE(boss->usedSkill);
    EXPECT_THAT(Targets(), testing::IsEmpty());

    // With the scale at 0 a timer on game time would never run out. The wave still ends between 2
    // and 2.2 seconds later, so the wait does not follow the scale.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(openWaves, 1);
    RunFor(0.2);
    EXPECT_EQ(openWaves, 0);
}

TEST_F(BossTest, ASwitchNeedsHealthBelowItsMarkAndAHitDuringOneStartsTheNext) {
    const Ref<Boss> boss =
        Spawn<Boss>(R"({"base": "Enemies/Stormcrow", "position": [1, 3], "FloatAround": {"enabled": true},
        "Boss": {"maxHealthPoint": 1000, "bulletSpawnerSequences": [
            {"remainHp": 0.75}, {"remainHp": 0.5}, {"bulletSpawners": ["Caw"]}]}})");
    RunFrames(2);
    // Leaves 750 of 1000, which is exactly the 0.75 mark and not below it.
    boss->Hit(250);
    EXPECT_EQ(boss->sequenceIndex, 0);
    // Leaves 250, which is below both marks, but one hit moves the sequence on by one step only.
    boss->Hit(500);
    EXPECT_EQ(boss->sequenceIndex, 1);
    EXPECT_THAT(Targets(), testing::IsEmpty());
    // Health is already under the second mark, so a single point is enough, even though the first
    // switch is still running.
    boss->Hit(1);
    EXPECT_EQ(boss->sequenceIndex, 2);

    ASSERT_TRUE(RunUntil([&] { return boss->animator->stateName() == "loop3"; }, 10));
    ASSERT_TRUE(RunUntil([] { return !Targets().empty(); }, 10));
    // It was spawned at x = 1, so it has moved to the centre for the switch.
    EXPECT_NEAR(boss->node->Position().x, 0, 0.01);
    EXPECT_TRUE(boss->node->Find("Caw")->IsActive());
}

TEST_F(BossTest, ASplittingBossThatDiesUnsplitEndsItsWave) {
    const Ref<Boss> boss = Engage("Janus");
    // Brings the health under half and so starts the split. The next hit comes a second later,
    // before the halves have parted.
    boss->Hit(boss->maxHealthPoint * 2 / 3);
    RunFor(1);
    boss->Hit(kIntMax);
    EXPECT_TRUE(RunUntil([&] { return openWaves == 0; }, 3));
    EXPECT_THAT(Scenes::FindAll<Boss>(), testing::IsEmpty());
}

TEST_F(BossTest, ASplittingBossCannotBeHitUntilItsHalvesAreApartAndThenEachIsHitOnItsOwnHull) {
    // Collects the live colliders under one boss's node, so that each half can be checked
    // separately.
    const auto hitAreas = [](Ref<Boss> boss) {
        std::vector<Ref<Collider>> live = boss->node->GetAll<Collider>();
        std::erase_if(live, [](Ref<Collider> collider) { return !collider->IsLive(); });
        return live;
    };
    const Ref<Boss> boss = Engage("Janus");
    // The extra point puts the health below half whatever the division rounds away.
    boss->Hit(boss->maxHealthPoint / 2 + 1);
    ASSERT_TRUE(boss->usedSkill);
    const int health = boss->healthPoint();
    // The check sits inside the condition, so it is made each time the condition is tried and not
    // just at the end of the wait.
    ASSERT_TRUE(RunUntil([&] {
        if (Scenes::FindAll<Boss>().size() == 2) return true;
        EXPECT_THAT(hitAreas(boss), testing::IsEmpty()) << "at y " << boss->node->Position().y;
        return false;
    }, 6));
    // The split itself neither costs nor restores health.
    EXPECT_EQ(boss->healthPoint(), health);

    const auto hull = [](Ref<Boss> half) { return half->node->Find("Hull")->Get<Sprite>()->WorldBounds(); };
    RunFor(0.5);
    const std::vector<Ref<Boss>> halves = Scenes::FindAll<Boss>();
    for (const Ref<Boss> half : halves) {
        SCOPED_TRACE(half->node->name);
        const std::vector<Ref<Collider>> live = hitAreas(half);
        ASSERT_EQ(live.size(), 1);
        // The hit area has to lie over the half's own hull and be narrower than it, so a collider
        // left in the middle from before the split would fail.
        EXPECT_TRUE(hull(half).Contains(live[0]->bounds().center()));
        EXPECT_LT(live[0]->bounds().width(), hull(half).width());
    }

    // And they keep to their own sides, so that the player has to leave room on both.
    for (int step = 0; step < 100; ++step) {
        // Looked at every 0.2 seconds for 20 seconds, while both halves fly about.
        ASSERT_FALSE(hull(halves[0]).Overlaps(hull(halves[1]))) << "after " << step * 0.2 << " s";
        RunFor(0.2);
    }
}

// The first hit brings on one switch and the second, from a known home position, the sortie that
// is timed. The end of the sortie is taken to be the moment FloatAround is enabled again.
TEST_F(BossTest, SortiesEndWhereTheyBegan) {
    for (const auto& [name, seconds] : {std::pair{"Cinderjaw", 7.5}, {"Widowloom", 10}}) {
        SCOPED_TRACE(name);
        const Ref<Boss> boss = Engage(name);
        boss->Hit(boss->maxHealthPoint / 2);
        ASSERT_TRUE(RunUntil([] { return !Targets().empty(); }, 10));
        const Vec2 home = boss->node->Position();
        boss->Hit(boss->maxHealthPoint / 4);

        const double start = Time::Now();
        // Makes sure that the boss has really flown off. Without this, one that stayed at home
        // would pass the check of its position.
        ASSERT_TRUE(RunUntil([&] { return Distance(boss->node->Position(), home) > 6; }, 5));
        const float rest = boss->animator->node->LocalRotation();
        boss->animator->node->SetLocalRotation(rest + 12);  // As a turn of the body in mid-sortie would.
        ASSERT_TRUE(RunUntil([&] { return boss->Get<FloatAround>()->IsEnabled(); }, 5));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.3);
        EXPECT_LT(Distance(boss->node->Position(), home), 0.05);
        // Only Widowloom is expected to undo the turn by itself, so the rotation is put back by
        // hand afterwards for both.
        if (name == std::string_view("Widowloom")) {
            EXPECT_EQ(boss->animator->node->LocalRotation(), rest);
        }
        boss->animator->node->SetLocalRotation(rest);
        // Ends the wave, so that the next round's Send finds its own boss.
        Fight(boss);
    }
}

// Hurt enough, a boss spills repairs for the player: the wounds of the moment mended over five seconds; the
// fortress's broken west gun adds a shield.
TEST_F(BossTest, HurtBossesSpillRepairsForThePlayer) {
    for (const auto& [name, part, shielded] : {std::tuple{"Stormcrow", "", false}, {"Rustback", "West", true}}) {
        SCOPED_TRACE(name);
        const Ref<Boss> boss = Engage(name);
        // Where a part is named, that unit is hurt; otherwise it is the boss itself.
        const Ref<Airplane> hurt = *part ? Ref<Airplane>(Unit(boss, part)) : Ref<Airplane>(boss);
        if (*part) {
            Unit(boss, "Tower")->Hit(kIntMax);  // The ring is bared once the turret has fled.
            ASSERT_TRUE(RunUntil([&] { return hurt->Get<Collider>()->IsLive(); }, 20));
        }
        // At normal speed the seconds of RunFor match the five seconds of the mending.
        Time::SetScale(1);
        plane->SetCollidersEnabled(false);  // Only the spill may change its health.
        plane->SetHealthPoint(kSturdy - 4000);
        // Stops 10 points above half health, and the 20 points that follow end 10 below it.
        hurt->Hit(hurt->maxHealthPoint / 2 - 10);
        EXPECT_EQ(plane->healthPoint(), kSturdy - 4000) << "not until its health is under the mark";
        hurt->Hit(20);
        const Ref<Node> spill = boss->node->Find("Spill");
        EXPECT_TRUE(spill->IsActive());
        EXPECT_EQ(plane->node->GetInChildren<Shield>() != nullptr, shielded);
        RunFor(2.5);
        // 4000 points over five seconds are 800 a second: 2000 are mended after 2.5 seconds and
        // 3920 after 4.9, which leaves 80.
        EXPECT_NEAR(plane->healthPoint(), kSturdy - 2000, 100);
        RunFor(2.4);
        EXPECT_NEAR(plane->healthPoint(), kSturdy - 80, 60);
        RunFor(0.3);
        EXPECT_FALSE(spill->IsActive());
        // Clears the field before the next boss is sent.
        boss->Hit(kIntMax);
        RunFor(3);
    }
}

// A broken left rack sends a missile at every enemy, and a broken right rack fires wild for a while.
TEST_F(BossTest, TheBattleshipsBrokenRacksTurnOnItsFleet) {
    const Ref<Boss> boss = Engage("Dreadwake");
    // Homing objects count only if they carry the player's bullet tag, which leaves out those the
    // enemies launch.
    const auto missiles = [] {
        return std::ranges::count_if(Scenes::FindAll<FindTarget>(), [](Ref<FindTarget> homing) {
            return homing->node->HasTag(Constants::kTagPlayerBullet);
        });
    };
    // Counted before the rack breaks, since that is the moment the missiles are sent.
    const int enemies = Count(Scenes::WithTag(Constants::kTagEnemy));
    const Ref<BossUnit> left = Unit(boss, "LeftRack");
    left->Hit(left->maxHealthPoint / 2 + 1);
    EXPECT_EQ(missiles(), enemies);

    RunFor(3);
    // The left rack's missiles must be gone, or they would be taken for the right rack's.
    ASSERT_EQ(missiles(), 0);
    const Ref<BossUnit> right = Unit(boss, "RightRack");
    right->Hit(right->maxHealthPoint / 2 + 1);
    int launched = 0;
    // Sampled every 0.1 seconds for 12 seconds and the peak kept, because a missile may come and
    // go between two looks.
    for (int step = 0; step < 120; ++step, RunFor(0.1)) launched = std::max<int>(launched, missiles());
    EXPECT_GE(launched, 1);
    RunFor(4);
    EXPECT_EQ(missiles(), 0) << "the launcher runs for nine seconds";
}

// Once broken, the mothership's queen mends herself by a fifth at every change of the player's health.
TEST_F(BossTest, TheBrokenQueenFeedsOnThePlayersWounds) {
    const Ref<Boss> boss = Engage("Broodhaven");
    const Ref<BossUnit> queen = Unit(boss, "Queen");
    // With its colliders off, the plane loses health only through the test's own hits.
    plane->SetCollidersEnabled(false);
    for (const char* turret : {"OuterLeft", "InnerLeft", "InnerRight", "OuterRight"}) Unit(boss, turret)->Hit(kIntMax);
    ASSERT_TRUE(RunUntil([&] { return queen->node->IsActive() && queen->isActiveAirplane; }, 120));
    plane->Hit(1);
    // She is still whole and at full health here, and the plane's wound does not lift her above
    // her maximum.
    EXPECT_EQ(queen->healthPoint(), queen->maxHealthPoint);
    queen->Hit(queen->maxHealthPoint * 3 / 4);
    const int broken = queen->healthPoint();
    plane->Hit(1);
    // With a maximum of 1000 she is down to 250, and one wound to the plane brings her to 450.
    EXPECT_EQ(queen->healthPoint(), broken + queen->maxHealthPoint / 5);
    EXPECT_TRUE(queen->node->Find("Maw")->IsActive());
    RunFor(2.2);
    EXPECT_FALSE(queen->node->Find("Maw")->IsActive());
}

TEST_F(BossTest, APhaseBossSharesOutItsUnscaledHealthAndIgnoresStrayOrdersToFire) {
    const Ref<BossNew> boss = Engage<BossNew>("Sunscorch", R"("hp": 5000, "bossGunHP": [0.1],)");
    // 5000 * 0.1 = 500. The stage's HPMultiplier of 2 is not applied, and OuterRight, which has no
    // entry in the list, gets 5000 * 0.15 = 750.
    EXPECT_EQ(Unit(boss, "OuterLeft")->healthPoint(), 500);
    EXPECT_EQ(Unit(boss, "OuterRight")->healthPoint(), 750);
    for (int i = 0; i < 5; ++i) boss->Fire(false);
    EXPECT_EQ(boss->currentBossPhaseValue, 1);
    Fight(boss);
    ASSERT_EQ(openWaves, 0);

    Engage("Sunscorch", R"("hp": 5000,)");
    // The same instance comes back from the pool, and without bossGunHP the left gun has its usual
    // share again, so the earlier override has not stuck.
    EXPECT_EQ(Unit(boss, "OuterLeft")->healthPoint(), 750);
}

TEST_F(BossTest, APartBossSwitchesOnceEveryPartIsBrokenOrDestroyed) {
    const Ref<Boss> boss = Engage("Dreadwake", R"("hp": 500,)");
    Unit(boss, "Bow")->Hit(kIntMax);
    for (const char* part : {"Port", "Starboard", "LeftRack"}) Unit(boss, part)->Hit(100);
    // The other parts are destroyed or have taken 100. At 99 this one is a single point short, and
    // it alone holds back the switch.
    Unit(boss, "RightRack")->Hit(99);
    EXPECT_EQ(boss->sequenceIndex, 0);
    Unit(boss, "RightRack")->Hit(1);
    EXPECT_EQ(boss->sequenceIndex, 1);
    EXPECT_EQ(boss->healthPoint(), 499);
}

TEST_F(BossTest, ABossKilledInMidSwingComesBackAsNew) {
    const Ref<Boss> boss = Engage("Thornwheel");
    boss->Hit(boss->maxHealthPoint / 2);
    // At rest the boss points to 270, so more than 10 degrees away from it means that a swing is
    // under way.
    ASSERT_TRUE(RunUntil([&] { return std::abs(boss->node->Rotation() - 270) > 10; }, 10));
    boss->Hit(kIntMax);
    EXPECT_THAT(Scenes::FindAll<LaserBullet>(), testing::IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return openWaves == 0; }, 3));

    ASSERT_EQ(Engage("Thornwheel"), boss);
    // The wait is expected to fail: for five seconds of the new life no laser may appear.
    EXPECT_FALSE(RunUntil([] { return !Scenes::FindAll<LaserBullet>().empty(); }, 5));
    EXPECT_NEAR(boss->node->Rotation(), 270, 0.01);
}

TEST_F(BossTest, TouchingABossIsFatalAndDoesItNoHarm) {
    const Ref<Boss> boss = Engage("Stormcrow");
    // A second airplane of the player's type is put on the boss. Its 100000 health shows that the
    // touch kills outright and does not merely wound.
    const Ref<Airplane> intruder = Spawn<Airplane>(R"({"layer": 9, "position": [0, 2.8], "CircleCollider": {},
        "Airplane": {"airplaneType": "Player", "maxHealthPoint": 100000}})");
    RunFrames(3);
    EXPECT_TRUE(intruder->isDead());
    EXPECT_EQ(boss->healthPoint(), boss->maxHealthPoint);
}

TEST_F(BossTest, TheWorldBossGoesByTheClockOnlyInItsOwnScene) {
    int clockStarts = 0;
    // Connected before the scene is loaded and still needed after it, so the handler must not
    // belong to anything in the old scene.
    BossInWorldBoss::OpenedFire().Connect(WholeRun(), [&] { ++clockStarts; });
    const Ref<BossInWorldBoss> visitor = Engage<BossInWorldBoss>("Worldeater");
    RunFor(6);
    // Outside its own scene the boss stays in its first phase and does not signal that the clock
    // should start.
    EXPECT_EQ(visitor->phase(), 0);
    EXPECT_EQ(clockStarts, 0);

    Resources::Define("scenes/WorldBoss", R"({"children": {"Camera": {"base": "Battle/Camera"}}})");
    Scenes::LoadNow("WorldBoss");
    Time::SetScale(3);
    const Ref<BossInWorldBoss> boss = Engage<BossInWorldBoss>("Worldeater");
    EXPECT_EQ(clockStarts, 1);
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return boss->phase() == 1; }, 10));
    EXPECT_NEAR(Time::Now() - start, 10, 0.8);  // Its second pattern comes ten seconds in.
    ASSERT_TRUE(RunUntil([&] { return boss->node->Find("Maelstrom")->IsActive(); }, 15));
    // The two patterns do not overlap: once the Maelstrom is on, the Breath must be off.
    EXPECT_FALSE(boss->node->Find("Breath")->IsActive());
}

}  // namespace
}  // namespace qm
