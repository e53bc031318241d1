/*
 * Checks easing, curves and noise as plain functions, then tweens on a node in a running engine.
 * The tween tests start tweens, run the engine for a set time and compare the node with values
 * worked out by hand. Callbacks write to a log that shows which tweens completed, and in what
 * order. Tweens advance as frames run, so starting one does not move the node yet.
 */
#include "engine/tween/tween.h"

#include "engine/tween/noise.h"
#include "engine/tween/tween_path.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

TEST(Easing, EveryEaseRunsFromZeroToOneWithoutJumps) {
    for (const Ease ease : EnumValues<Ease>()) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            // With last starting at 0, the first sample has to be close to 0 as well, and the
            // check after the loop wants exactly 1 at the end.
            const float value = Eased(ease, i / 1000.0f);
            ASSERT_NEAR(value, last, 0.05f) << ToString(ease) << " at " << i;
            last = value;
        }
        EXPECT_EQ(last, 1) << ToString(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(Curve, FollowsItsTangentsAndLevelsOffOutside) {
    const Curve curve = FromJsonText<Curve>("[[1, 0, 0, 2], [3, 4, 2, 0], [4, 0]]").value();
    // A key holds time, value, incoming and outgoing slope, the slopes being 0 if left out. From 1
    // to 3 both slopes are 2, a straight line, so 1.5 gives 1. A quarter of the way from 4 down to
    // 0 with level ends gives 4 × (1 - 0.15625) = 3.375.
    for (const auto& [time, value] : {std::pair(0.0f, 0.0f), {1.5f, 1}, {3, 4}, {3.25f, 3.375f}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_FALSE(FromJsonText<Curve>("[[1, 0], [1, 2]]"));
}

TEST(Noise, IsSmoothAndVariesAlongAnAxis) {
    float low = 1, high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        ASSERT_NEAR(PerlinNoise(x, 0), PerlinNoise(x + 0.01f, 0), 0.02f);
        low = std::min(low, PerlinNoise(x, 0));
        high = std::max(high, PerlinNoise(x, 0));
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}

class TweenTest : public EngineTest {
protected:
    // The callback belongs to the whole run and not to the node, so destroying a node does not by
    // itself silence it.
    Action Note(std::string what) {
        return {WholeRun(), [this, what] { log.push_back(what); }};
    }
    float x() const { return node->Position().x; }

    Ref<Node> node = Node::Create("Subject");
    std::vector<std::string> log;
};

TEST_F(TweenTest, StartsFromWhereItsDelayFindsItAndLeavesTheOtherAxisFree) {
    Tween::MoveX(node, 10, 1).Eased(Ease::Linear).Delayed(0.5f);
    Tween::MoveY(node, 3, 1);
    RunFor(0.25);
    node->SetPosition({2, node->Position().y});
    RunFor(0.75);
    // The move in x begins after 0.5 s, from the 2 set in the meantime. At 1 s it is halfway from
    // 2 to 10.
    EXPECT_NEAR(x(), 6, 1e-3);
    RunFor(0.5);
    EXPECT_EQ(node->Position(), Vec2(10, 3));
}

TEST_F(TweenTest, AZeroLengthTweenCompletesOnTheNextUpdateEvenInAChain) {
    // The node is already at the target, so a tween timed by speed has no length. The tween begun
    // in its callback waits for the next update and does not complete within the same one.
    Tween::Move(node, {0, 0}, 2).SpeedBased().OnComplete({node, [&] {
                                                              log.push_back("first");
                                                              Tween::MoveX(node, 1, 0)
                                                                  .OnComplete(Note("second"));
                                                          }});
    EXPECT_TRUE(log.empty());
    RunFrames();
    EXPECT_THAT(log, ElementsAre("first"));
    RunFrames();
    EXPECT_THAT(log, ElementsAre("first", "second"));
    EXPECT_EQ(x(), 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZero) {
    Time::SetScale(0);
    Tween::MoveX(node, 1, 0.1f);
    Tween::Scale(node, 2, 0.1f).Unscaled();
    RunFor(0.2);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(node->LocalScale(), Vec2(2));
}

TEST_F(TweenTest, TweensAreControlledByTargetAndTheirHandlesOutliveThem) {
    const Ref<Node> other = Node::Create("Other");
    const Tween moving =
        Tween::MoveX(node, 4, 1).Looped(2, LoopType::Yoyo).Eased(Ease::Linear).OnComplete(Note("done"));
    const Tween doomed = Tween::MoveX(other, 4, 1).OnComplete(Note("never"));
    RunFor(0.5);
    Tween::PauseAll(node);
    Destroy(other);
    RunFor(1);
    EXPECT_NEAR(x(), 2, 1e-3);
    Tween::ResumeAll(node);
    RunFor(0.75);
    // The tween had run 0.5 s before the pause and now 0.75 s more: 1.25 s is a quarter of the way
    // back from 4, which is 3.
    EXPECT_NEAR(x(), 3, 1e-3);
    moving.Restart();
    RunFor(0.25);
    EXPECT_NEAR(x(), 1, 1e-3);
    Tween::CompleteAll(node);
    EXPECT_EQ(x(), 0);

    // Both tweens are over, so their handles do nothing: "done" stays in the log once.
    moving.Restart().Complete();
    doomed.Resume().Complete();
    RunFor(2);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(TweenTest, ACallbackMayKillOtherTweensOrRaise) {
    Tween::MoveX(node, 1, 0).OnComplete({node, [&] {
                                             // Kills the tween whose callback is running along
                                             // with the one in y, which does not count as
                                             // completing it, so "killed" is not logged. The error
                                             // leaves the other node's tween alone.
                                             Tween::KillAll(node);
                                             Fail("boom");
                                         }});
    Tween::MoveY(node, 1, 0).OnComplete(Note("killed"));
    Tween::MoveX(Node::Create("Other"), 1, 0).OnComplete(Note("unharmed"));
    RunFrames(2);
    ExpectError("boom");
    EXPECT_THAT(log, ElementsAre("unharmed"));
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderOnEveryLoop) {
    Tween::Sequence(node)
        .Append(Tween::MoveX(node, 1, 0.1f))
        .Join(Tween::RotateBy(node, 90, 0.2f))
        .AppendCallback({node, [&] { log.push_back(fmt::format("{} {}", x(), node->Rotation())); }})
        .AppendInterval(0.1f)
        .Append(Tween::MoveX(node, 5, 0.7f).Eased(Ease::Linear).OnComplete(Note("last")))
        .Looped(2)
        .OnComplete(Note("all"));
    // A loop takes 1 s: the turn, joined to the first move, stretches that step to 0.2 s, the
    // pause adds 0.1 and the last move 0.7. At 1.05 s the second loop is halfway through its first
    // move, where the default ease gives 0.75.
    RunFor(1.05);
    EXPECT_NEAR(x(), 0.75f, 1e-3);
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("1 90", "last", "1 90", "last", "all"));
    EXPECT_EQ(x(), 5);
}

TEST_F(TweenTest, OverlappingShakesAndPunchesLeaveNoTrace) {
    for (int i = 0; i < 3; ++i) {
        // Each pass adds a shake and a punch to those begun before. One that put back the pose it
        // found at its start would leave another's offset behind.
        Tween::Shake(node, 1, 5, 40);
        Tween::Punch(node, 0.3f, 0.5f);
        RunFrames(7);
        EXPECT_GT(Length(node->Position()), 0);
    }
    RunFor(1);
    EXPECT_LT(Length(node->Position()), 1e-4);
    EXPECT_NEAR(node->LocalScale().x, 1, 1e-4);
}

TEST_F(TweenTest, ACurvedPathIsFlownAtAnEvenSpeedNoseFirst) {
    const auto route = Spawn<TweenPath>(R"({"TweenPath": {"pathType": "CatmullRom", "orientType": "ToPath",
        "lookAhead": 0.001, "wps": [[0, 5], [0, 4], [2, 0], [-2, -1], [-2, -6]]}})");
    node->SetPosition({1, 5});
    const Tween flight = route->Send(node, 3, {1, 0});
    while (true) {
        const Vec2 before = node->Position();
        RunFrames();
        // The frame in which the flight ends may cover less than a full frame's distance, so it is
        // left out of the speed check.
        if (!flight.IsAlive()) break;
        ASSERT_NEAR(Distance(node->Position(), before), 3 * Time::kFrame, 0.004f);
        ASSERT_GT(glm::dot(Normalized(node->Position() - before), node->Right()), 0.98f);
    }
    EXPECT_EQ(node->Position(), Vec2(-1, -6));
}

TEST_F(TweenTest, NoWaypointIsSkippedAndACallbackCanHoldTheNodeOnOne) {
    std::vector<int> reached;
    Tween::Follow(node, {{1, 0}, {1, 0}, {2, 0}, {3, 0}}, 0.01f)
        .Looped(2, LoopType::Yoyo)
        .OnComplete(Note("home"))
        .OnWaypoint({node, [&](int index) {
                         reached.push_back(index);
                         if (reached.size() == 3) Tween::PauseAll(node);
                     }});
    RunFrames(5);
    // One frame could finish the whole route, yet pausing at the third waypoint holds the node
    // there at x = 2. After resuming, the remaining four are reported in a single frame, the
    // turning point 3 once.
    EXPECT_EQ(x(), 2);
    EXPECT_TRUE(log.empty());
    Tween::ResumeAll(node);
    RunFrames();
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 2, 1, 0));
    EXPECT_THAT(log, ElementsAre("home"));
}

TEST_F(TweenTest, ARoutineWaitsForATween) {
    // The node is a parameter and not a capture: a coroutine's frame keeps its parameters, while
    // captures stay in the lambda object and die with it.
    const auto fly = [](Ref<Node> node) -> Routine {
        co_await Tween::MoveX(node, 1, 0.1f);
        co_await Tween::MoveX(node, node->Position().x * 3, 0.1f);
    };
    const RoutineHandle flight = Make<Component>()->Run(fly(node));
    EXPECT_TRUE(RunUntil([&] { return !flight.IsRunning(); }, 1));
    EXPECT_EQ(x(), 3);
}

}  // namespace
}  // namespace qm
