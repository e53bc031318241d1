/*
 * Checks the movers one at a time on small nodes described in JSON, without a battle around them.
 * Put and PutPlayer spawn plain nodes, while Take draws from the pool of a template named "Unit",
 * so that a second call can show what a mover carries over from its last life. Most tests run the
 * clock for a set time and then compare position, heading or activity with values worked out from
 * the speeds in the JSON. The order of calls matters where an instance is reused: it has to be
 * back in the pool before it is taken again.
 */
#include "battle/enemies/movement/find_target.h"
#include "battle/enemies/movement/float_around.h"
#include "battle/enemies/planes/enemy_airplane_boss_event.h"
#include "battle/player/guns/bullet.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace qm {
namespace {

// Supplies the nodes and the clock for the tests. Both Put and Take add the outer braces
// themselves, so callers pass only the members of the JSON object.
class MovementTest : public EngineTest {
protected:
    Ref<Node> Put(std::string_view members) { return Spawn(fmt::format("{{{}}}", members)); }
    Ref<Node> PutPlayer(Vec2 at) {
        return Put(fmt::format(R"("tag": "Player", "Airplane": {{}}, "position": [{}, {}])", at.x, at.y));
    }
    // Takes an instance from the pool of a template that is defined on first use.
    Ref<PooledObject> Take(std::string_view members, Vec2 at, float heading = -90) {
        // The first call fixes the template. While "Unit" exists, the members passed later are
        // ignored, so one test can work with only one template.
        if (!Resources::Exists("Unit")) Resources::Define("Unit", fmt::format("{{{}}}", members));
        return Resources::Require<PooledObject>("Unit")->GetPooledInstance(at, heading);
    }
    // Counts fixed steps and not frames, because in slow motion a frame may pass without a step.
    void RunSteps(int count) {
        const int64_t last = Time::Step() + count;
        while (Time::Step() < last) RunFrames();
    }
};

TEST_F(MovementTest, SpeedProfilesAreFollowedAndStartOverOnReuse) {
    // Each list holds the speed expected in successive steps. For the mover with speed 3 and step
    // 0.75 it goes 2.25, 1.5 and then stays at 1, as 0.75 would be below its floor.
    const std::pair<std::string_view, std::vector<float>> cases[] = {
        {R"("MoveFastForward": {"speed": 5, "initSpeed": 0, "step": 1})", {1, 4, 5, 5}},
        {R"("MoveSlowForward": {"speed": 1, "initSpeed": 5, "step": 2})", {2, 1, 1}},
        {R"("MoveSlowForward": {"speed": 2, "initSpeed": 2, "step": 0})", {2, 2}},
        {R"("MoveBackward": {"speed": 0.06})", {0.02f, -0.02f, -0.06f}},
        {R"("MoveSlowFastForward": {"speed": 3, "step": 0.75})", {2.25f, 1.5f, 1, 1, 1}},
        {R"("MoveSlowFastForward": {"speed": 2, "step": 1, "faster": true})", {1, 0, 1, 2}},
        {R"("MoveSlowFastForward": {"speed": -1, "step": 0.5, "backAndFaster": true, "delayBeforeFaster": 0.05})",
         {-0.5f, 0, 0, 0, 0.5f, 1}},
    };
    // The profile is the same in slow motion.
    Time::SetScale(0.5f);
    for (const auto& [mover, speeds] : cases) {
        const Ref<Node> node = Put(mover);
        // The second use must give the same figures from the first step on, so a mover has to
        // forget the speed it had reached when it was switched off.
        for (int use = 0; use < 2; ++use) {
            node->SetActive(true);
            for (const float speed : speeds) {
                const float before = node->Position().x;
                RunSteps(1);
                // The nodes face along x, so the distance covered in x during one step, divided by
                // the step's length, is the speed.
                EXPECT_NEAR((node->Position().x - before) / Time::kFixedStep, speed, 1e-3) << mover;
            }
            node->Get<BaseMove>()->Pause();
            node->SetActive(false);
        }
    }
}

TEST_F(MovementTest, ABoomerangTurnsInThreePartsButNotWhileTheBattleIsPaused) {
    const Ref<Node> node = Put(R"("rotation": 270, "Boomerang": {"speed": 1})");
    Time::SetScale(0);
    RunFrames(5);
    // The first 10 degrees are turned at once, and then nothing more happens while time stands
    // still.
    EXPECT_EQ(node->Rotation(), 280);
    Time::SetScale(1);
    // From 280 it turns 20 degrees in 20 frames, then 160 in 16, then 20 in 20, and after that it
    // holds 80. The frames add up from one entry to the next.
    for (const auto& [frames, heading] : {std::pair(20, 260), {16, 100}, {20, 80}, {50, 80}}) {
        RunFrames(frames);
        EXPECT_EQ(node->Rotation(), heading);
    }
}

TEST_F(MovementTest, AZigzagDescendsWithinItsRangeAndASnakeWithinItsAngle) {
    const Ref<Node> zigzag = Put(R"("position": [1, 0], "MoveTowardZiczac": {"speed": 9})");
    const Ref<Node> snake = Put(R"("MoveForwardWithAngle": {"speed": 1, "angle": 20})");
    float left = 1, right = 1;
    for (int step = 0; step < 400; ++step) {
        const float y = zigzag->Position().y;
        RunSteps(1);
        // It has to sink in every single step, even where it turns from one side to the other.
        ASSERT_LT(zigzag->Position().y, y);
        // Taken as a signed difference, so that a rotation of 350 counts as -10.
        ASSERT_LE(std::abs(DeltaAngle(0, snake->Rotation())), 20);
        left = std::min(left, zigzag->Position().x);
        right = std::max(right, zigzag->Position().x);
    }
    // It starts at x = 1 and has to reach between 1.5 and 2 units to either side.
    EXPECT_NEAR(left, -0.75f, 0.25f);
    EXPECT_NEAR(right, 2.75f, 0.25f);
    // The turns to both sides cancel out, so the snake stays on its line.
    EXPECT_NEAR(snake->Position().y, 0, 0.05f);
}

TEST_F(MovementTest, HomingStopsWhenItsAcquisitionsAreSpent) {
    const Ref<Node> player = PutPlayer({2, -3});
    const auto launch = [&](int findTime) {
        return Put(fmt::format(R"("position": [-2, 4], "rotation": 270,
            "FindTarget": {{"speed": 5, "targetTag": "Player", "findTime": {}}})",
                               findTime));
    };
    // With no acquisition at all it must keep its heading of 270 throughout, even when the player
    // is moved into its column.
    const Ref<Node> blind = launch(0);
    const Ref<Node> homing = launch(1);
    ASSERT_TRUE(RunUntil([&] { return Distance(homing->Position(), player->Position()) < 1.3f; }, 3));
    const float heading = homing->Rotation();
    // The one acquisition is used up by now, so the missile must fly on without turning after the
    // player.
    player->SetPosition({-2, 3});
    RunFor(1);
    EXPECT_EQ(homing->Rotation(), heading);
    EXPECT_EQ(blind->Rotation(), 270);
}

TEST_F(MovementTest, AParkedTankKeepsItsLookAndLeavesBelowTheScreenOnEveryUse) {
    constexpr std::string_view kTank = R"("Airplane": {"animator": "Mesh"},
        "MoveForward": {"speed": 10, "moveDown": true}, "children": {"Mesh": {"rotation": 90, "Animator": {}}})";
    for (const float heading : {0.0f, 180.0f}) {
        const Ref<Node> tank = Take(kTank, {0, 0}, heading)->node;
        RunSteps(2);
        EXPECT_EQ(tank->Rotation(), 270);
        // The node itself turns to 270 to drive down, while the mesh keeps the heading it was
        // placed with plus its own 90 degrees.
        EXPECT_EQ(tank->Child(0)->Rotation(), heading + 90);
        EXPECT_TRUE(RunUntil([&] { return !tank->IsActive(); }, 1));
    }
}

TEST_F(MovementTest, ABombDetonatesOnTimeAndIsDormantAgainWhenReused) {
    constexpr std::string_view kBomb = R"("scale": 0.5, "Bullet": {},
        "CircleCollider": {"enabled": false, "radius": 0.15},
        "FindTargetNear": {"speedMove": 1, "timeToDie": 1, "animator": "."},
        "BombFire": {"findTarget": ".", "bullet": "."},
        "Animator": {"machine": {"states": {"idle": {"on": {"warning": "blast"}},
            "blast": {"events": [[0.1, ".BombFire.Fire"], [0.5, ".BombFire.ReturnToPool"]]}}}})";
    // The first bomb is sent back in mid-blast and the second one runs its course, so the second
    // has to start dormant although the first was left armed and at full scale.
    for (const bool clearedAway : {true, false}) {
        const Ref<Bullet> bomb = Take(kBomb, {0, 2}).As<Bullet>();
        bomb->Get<BaseMove>()->SetEnabled(true);
        // The warning comes at 1 second, the blast's Fire event at 1.1 and its return to the pool
        // at 1.5. The checks fall at 0.9, 1.3 and 1.6.
        RunFor(0.9);
        EXPECT_FALSE(bomb->Get<Collider>()->IsEnabled());
        EXPECT_EQ(bomb->node->LocalScale().x, 0.5f);
        RunFor(0.4);
        EXPECT_TRUE(bomb->Get<Collider>()->IsEnabled());
        EXPECT_EQ(bomb->node->LocalScale().x, 1);
        // It fell from 2 at speed 1 for one second and then stood still, so the blast does not
        // drift.
        EXPECT_NEAR(bomb->node->Position().y, 1, 0.03f);
        if (clearedAway) bomb->ReturnToPool();
        RunFor(0.3);
        EXPECT_FALSE(bomb->node->IsActive());
    }
}

TEST_F(MovementTest, AMineSinksUntilThePlayerIsNearAndThenDarts) {
    const Ref<Node> player = PutPlayer({0.6f, 0});
    const Ref<Node> mine = Take(R"("Airplane": {},
        "FindTargetNear": {"speed": 4, "speedMove": 2, "timeToDie": 9, "targetTag": "Player"})",
                                {0, 3})
                               ->node;
    RunFor(1);
    // After a second at speed 2 it is at (0, 1) and has not yet moved sideways.
    EXPECT_EQ(mine->Position().x, 0);
    // About 1.2 units remain, which a dart at speed 4 covers within the half second. Sinking alone
    // would never bring it closer than 0.6.
    EXPECT_TRUE(RunUntil([&] { return Distance(mine->Position(), player->Position()) < 0.1f; }, 0.5));
    // This is at most 4.5 seconds in all, so it goes because it has reached the player and not
    // because its 9 seconds are up.
    EXPECT_TRUE(RunUntil([&] { return !mine->IsActive(); }, 3));
}

TEST_F(MovementTest, AFloaterHoldsTheCentreThroughASkillAndFloatsAgainInItsNextLife) {
    constexpr std::string_view kBoss = R"("Airplane": {},
        "FloatAround": {"speed": 4, "minPosition": [-2, 2], "maxPosition": [2, 3], "minDistance": 0.25})";
    const Ref<PooledObject> boss = Take(kBoss, {0, 3});
    const Ref<FloatAround> mover = boss->Get<FloatAround>();
    // A wait that is meant to run out: in 20 seconds it must not leave its bounds.
    EXPECT_FALSE(RunUntil([&] { return std::abs(boss->node->Position().x) > 2; }, 20));

    mover->startMoveCenter = true;
    // The request for the centre is made first and takes effect when the mover is enabled again.
    mover->SetEnabled(false);
    mover->SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return mover->doneMoveCenter; }, 3));
    EXPECT_FALSE(RunUntil([&] { return boss->node->Position().x != 0; }, 1));

    mover->SetEnabled(false);
    boss->ReturnToPool();
    // Must be the same instance, as the point is that the finished move to the centre does not
    // hold it there in its next life.
    ASSERT_EQ(Take(kBoss, {0, 3}), boss);
    mover->SetEnabled(true);
    EXPECT_TRUE(RunUntil([&] { return std::abs(boss->node->Position().x) > 1; }, 3));
    EXPECT_FALSE(mover->doneMoveCenter);
}

TEST_F(MovementTest, TheEventBossLeavesAfterItsLiveTimeOnEveryVisit) {
    constexpr std::string_view kVisitor = R"("EnemyAirplaneBossEvent": {},
        "FloatAroundBossEvent": {"airplane": ".", "speed": 2, "minPosition": [-2, 2], "maxPosition": [2, 3]})";
    // The second visit is shorter, so a live time left over from the first would keep the visitor
    // too long.
    for (const float liveTime : {3.0f, 1.0f}) {
        const auto visitor = Take(kVisitor, {0, 3}).As<EnemyAirplaneBossEvent>();
        visitor->SetupEventAirplane(10, liveTime);
        RunFor(liveTime + 2.1);
        EXPECT_TRUE(visitor->node->IsActive());
        // Its floating range ends at y = 3, so at this height it is on its way out over the top.
        // The climb is over between 2.1 and 2.3 seconds after the live time.
        EXPECT_GT(visitor->node->Position().y, 5.5f);
        RunFor(0.2);
        EXPECT_FALSE(visitor->node->IsActive());
    }
}

TEST_F(MovementTest, ScriptedMoversKeepTheirTimetables) {
    PutPlayer({-2, 3});
    const Ref<Node> fighter =
        Take(R"("Airplane": {}, "FightAfterSecond": {"speedMove": 1, "targetTag": "Player",
        "timeBeforeFigh": 1, "timeFigh": 2, "timeMove": 3, "timeToDie": 7.5})",
             {0, 4})
            ->node;
    const Ref<Node> puff = Put(R"("MoveAndDisapear": {"speed": 1, "disapearAfter": 5})");
    RunFor(2.9);
    // It moves down for one second, from 4 to 3, and then stops to fight. The player stands to its
    // left at the same height, hence the heading of 180.
    EXPECT_NEAR(fighter->Position().y, 3, 0.05f);
    EXPECT_NEAR(fighter->Rotation(), 180, 4);
    EXPECT_NEAR(puff->Position().x, 2, 0.05f);
    RunFor(4.5);
    // The fight ends at 3 seconds, and three more seconds at speed 1 take it from 3 to 0.
    EXPECT_NEAR(fighter->Position().y, 0, 0.1f);
    // The puff was spawned outside any pool and is destroyed, so its reference turns empty, while
    // the pooled fighter is merely inactive at the end.
    EXPECT_FALSE(puff);
    RunFor(0.2);
    EXPECT_FALSE(fighter->IsActive());
}

}  // namespace
}  // namespace qm
