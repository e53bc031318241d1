/*
 * Runs small scenes through the physics steps and compares the contacts that nodes hear of, in
 * order, with what is expected. Put makes a node with a shape and a Witness, each Witness writes
 * to the fixture's one log, and HeardIn runs steps and takes that log. Ray casts, overlap queries
 * and steering are checked on the same kind of scene.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/steering.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTarget = 1;
constexpr int kShot = 2;
// The layer matrix below does not name this layer, so nothing on it makes contacts, though queries
// can still find it.
constexpr int kGhost = 3;
constexpr std::string_view kDot = R"("CircleCollider": {"radius": 0.05})";
// A cup that opens upward.
constexpr std::string_view kCup =
    R"("PolygonCollider": {"points": [[-2,2], [-1,2], [-1,-1], [1,-1], [1,2], [2,2], [2,-2], [0,-2], [-2,-2]]})";

// Writes lines such as "a enter b", its own node first. The log must be set before the first
// contact, as Put does. Stays are only counted, since a line for each step would swamp the log.
struct Witness : Component {
    void OnContactEnter(Collider& other) override {
        Note("enter", other);
        // Runs after the note, so whatever it sets off is logged behind the enter that caused it.
        if (onEnter) onEnter();
    }
    void OnContactStay(Collider&) override { ++stays; }
    void OnContactExit(Collider& other) override { Note("exit", other); }
    void Note(std::string_view what, Collider& other) {
        log->push_back(fmt::format("{} {} {}", node->name, what, other.node->name));
    }

    std::vector<std::string>* log = nullptr;
    std::function<void()> onEnter;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // A pair needs naming on one side only: Shot lists Target but not the reverse, and both
        // still hear of the contact. Two shots ignore each other.
        Resources::Define("LayerMatrix", R"({"asset": "LayerMatrix", "layers": {
            "Target": {"layer": 1, "touches": ["Target"]},
            "Shot": {"layer": 2, "fast": true, "touches": ["Target"]}}})");
    }

    Ref<Witness> Put(std::string name, int layer, Vec2 at, std::string_view shape = kDot) {
        // The shape is the inside of a JSON object, so it may bring further components, a rotation
        // or children. Layer and position are set before a step runs, so no contact arises at the
        // spawning place.
        const Ref<Node> node = Spawn(fmt::format("{{{}}}", shape));
        node->name = name;
        node->layer = layer;
        node->SetPosition(at);
        const Ref<Witness> witness = node->Add<Witness>();
        witness->log = &log;
        return witness;
    }
    // Counts physics steps, not frames. The log is emptied as it is returned, so each call yields
    // only what is new.
    std::vector<std::string> HeardIn(int steps) {
        const int64_t last = Time::Step() + steps;
        while (Time::Step() < last) RunFrames();
        return std::exchange(log, {});
    }

    std::vector<std::string> log;
};

TEST_F(PhysicsTest, BothSidesHearOfEnterStayAndExitOnPairedLayersOnly) {
    const auto a = Put("a", kTarget, {0, 0});
    const auto b = Put("b", kTarget, {0, 0});
    const auto ghost = Put("ghost", kGhost, {0, 0});
    EXPECT_THAT(HeardIn(3), ElementsAre("a enter b", "b enter a"));
    // Of three steps the first sent the enter and the other two a stay each.
    EXPECT_EQ(std::pair(a->stays, b->stays), std::pair(2, 2));

    b->node->layer = kGhost;
    ghost->node->layer = kShot;
    // A change of layer counts like a move: the old pair ends before the new one begins.
    EXPECT_THAT(HeardIn(1), ElementsAre("a exit b", "b exit a", "ghost enter a", "a enter ghost"));
    ghost->node->Move({1, 0});
    EXPECT_THAT(HeardIn(1), ElementsAre("ghost exit a", "a exit ghost"));
}

TEST_F(PhysicsTest, DisablingSendsExitAndEnablingANewEnter) {
    Put("a", kTarget, {0, 0});
    const auto b = Put("b", kShot, {0, 0});
    HeardIn(1);
    // No step runs between the two calls, yet the break must be heard as an exit and a new enter.
    b->Get<Collider>()->SetEnabled(false);
    b->Get<Collider>()->SetEnabled(true);
    EXPECT_THAT(HeardIn(1), ElementsAre("b exit a", "a exit b", "b enter a", "a enter b"));
    Destroy(b->node);
    EXPECT_THAT(HeardIn(3), testing::Contains("a exit b").Times(1));
}

TEST_F(PhysicsTest, ANodeDeactivatedInAStepGetsNoMoreEvenIfItIsReusedAtOnce) {
    const auto victim = Put("victim", kTarget, {0, 0});
    // The victim is switched off, moved and switched on within the callback. It must not hear of
    // the contact under way, nor may the second shot, found at the old place, still reach it.
    Put("first", kShot, {0, 0})->onEnter = [&] {
        victim->node->SetActive(false);
        victim->node->SetPosition({9, 9});
        victim->node->SetActive(true);
    };
    Put("second", kShot, {0, 0});
    EXPECT_THAT(HeardIn(2), ElementsAre("first enter victim", "first exit victim"));
}

TEST_F(PhysicsTest, AFastShotHitsTheFirstThingInItsWayAtAnyTimeScale) {
    // The farther target is made first, so taking hits in order of creation would fail.
    Put("far", kTarget, {3.6f, 0});
    Put("near", kTarget, {3.3f, 0});
    for (const float scale : {1.0f, 3.0f}) {
        Time::SetScale(scale);
        const auto shot = Put("shot", kShot, {0, 0});
        shot->onEnter = [shot] { shot->node->SetActive(false); };
        shot->node->Add<RigidBody>()->velocity = {50, 0};
        EXPECT_THAT(HeardIn(8), ElementsAre("shot enter near", "near enter shot", "near exit shot")) << scale;
    }
}

TEST_F(PhysicsTest, AShotThatIsReusedOrJumpsHitsNothingOnTheWay) {
    Put("between", kTarget, {1, 0});
    const auto shot = Put("shot", kShot, {0, 0});
    HeardIn(1);
    shot->node->SetActive(false);
    shot->node->SetActive(true);
    // A shot on the fast layer is checked along its way, but neither a reused node nor one set to
    // a new position has flown there. The target at 1 lies between 0 and 2 and again between 2 and
    // -8.
    shot->node->SetPosition({2, 0});
    EXPECT_THAT(HeardIn(1), IsEmpty());
    shot->node->SetPosition({-8, 0});
    EXPECT_THAT(HeardIn(1), IsEmpty());
}

TEST_F(PhysicsTest, ShapesFollowTheirOutlinesAndTheirNodes) {
    // The point outside the cup lies in its hollow, which a convex hull would fill. The turned box
    // reaches 2 along its diagonal, and (1, 1) is about 1.41 along it. The scaled circle moves its
    // centre to -3 and stays round: 1.4 above is inside, 1.7 aslant is not. An edge has thickness
    // but no filled inside.
    const struct {
        std::string_view shape;
        Vec2 inside, outside;
    } cases[] = {
        {kCup, {1.5f, 1.9f}, {0, 1}},
        {R"("rotation": 45, "BoxCollider": {"size": [4, 0.2]})", {1, 1}, {1, -1}},
        {R"("scale": [-3, 1], "CircleCollider": {"offset": [1, 0]})", {-3, 1.4f}, {-1.8f, 1.2f}},
        {R"("EdgeCollider": {"points": [[0, 0], [2, 2], [4, 0]], "edgeRadius": 0.2})", {3, 1.2f}, {2, 0.5f}},
    };
    for (const auto& [shape, inside, outside] : cases) {
        const auto subject = Put("it", kTarget, {0, 0}, shape);
        const auto hit = Put("hit", kShot, inside);
        const auto miss = Put("miss", kShot, outside);
        EXPECT_THAT(HeardIn(1), ElementsAre("hit enter it", "it enter hit")) << shape;
        EXPECT_EQ(Physics::OverlapCircle(inside, 0.01f, LayerBit(kTarget)).size(), 1u) << shape;
        // Clears the stage for the next shape; the log is emptied as well, so no leftover exit
        // counts there.
        for (const auto& witness : {subject, hit, miss}) witness->node->SetActive(false);
        log.clear();
    }
    // The side from (3, 0) to (0, 1) crosses the one from (0, 0) to (3, 3), and such an outline is
    // refused.
    EXPECT_THROW(Spawn(R"({"PolygonCollider": {"points": [[0, 0], [3, 3], [3, 0], [0, 1]]}})"), ContentError);
}

TEST_F(PhysicsTest, AColliderReshapedInPlayReachesWhatItsNewShapeDoes) {
    Put("far", kTarget, {2, 0});
    const Ref<CircleCollider> circle = Put("grower", kTarget, {0, 0})->Get<CircleCollider>();
    HeardIn(1);
    // Nothing moves here, so the new radius alone must bring the contact about: 2 reaches the dot
    // at 2, and 0.5 lets go of it.
    circle->SetRadius(2);
    EXPECT_THAT(HeardIn(1), ElementsAre("far enter grower", "grower enter far"));
    EXPECT_EQ(Physics::OverlapCircle({1.5f, 0}, 0.01f, LayerBit(kTarget)).size(), 1u);
    circle->SetRadius(0.5f);
    EXPECT_THAT(HeardIn(1), ElementsAre("far exit grower", "grower exit far"));
}

TEST_F(PhysicsTest, ARayStopsAtTheNearestMaskedColliderThatItEnters) {
    Put("cup", kTarget, {0, 0}, kCup);
    Put("ghost", kGhost, {0, 3});
    Put("muzzle", kTarget, {0, 5});
    // The ray starts inside the muzzle, which does not count, and the mask leaves out the ghost.
    // It then passes between the cup's arms to the floor at -1. The direction need not have length
    // 1.
    const auto hit = Physics::RayCast({0, 5}, {0, -2}, 10, LayerBit(kTarget));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -1, 1e-4);
    EXPECT_EQ(hit->normal, Vec2(0, 1));
    // Without a mask the ghost is hit at its upper rim, 3.05, which is 1.95 from the start and so
    // beyond a reach of 1.9.
    EXPECT_NEAR(Physics::RayCast({0, 5}, {0, -1}, 10).value().distance, 1.95f, 1e-4);
    EXPECT_FALSE(Physics::RayCast({0, 5}, {0, -1}, 1.9f));
}

// Flies to a point unless there is something to avoid.
struct Pilot : Component {
    // Each wish is asked for only if the one before gave no push: other bodies first, then walls,
    // then the goal.
    void OnFixedStep() override {
        Vec2 push = Get<BodyAvoidance>()->Steering(node->GetInChildren<ProximitySensor>()->targets());
        if (push == Vec2(0)) push = Get<WallAvoidance>()->Steering();
        if (push == Vec2(0)) push = Get<SteeringBody>()->Arrive(goal);
        Get<SteeringBody>()->Steer(push);
    }

    Vec2 goal{0, 3};
};

TEST_F(PhysicsTest, SteeringDodgesShotsArrivesAndStopsShortOfWalls) {
    const auto plane = Put("plane", kTarget, {0, 0}, R"("CircleCollider": {"radius": 0.2}, "SteeringBody": {},
        "BodyAvoidance": {}, "WallAvoidance": {"wallLayers": [3]},
        "children": {"Eye": {"layer": 1, "CircleCollider": {"radius": 3}, "ProximitySensor": {}}})");
    const Ref<Pilot> pilot = plane->node->Add<Pilot>();
    // The wall's lower face is at 4.5, above the first goal at 3 but in the way of the later one
    // at 9. The shot comes straight down at the plane.
    Put("wall", kGhost, {0, 5}, R"("BoxCollider": {"size": [20, 1]})");
    Put("shot", kShot, {0, 6})->node->Add<RigidBody>()->velocity = {0, -4};
    EXPECT_THAT(HeardIn(200), testing::Not(testing::Contains("shot enter plane")));
    EXPECT_LT(Distance(plane->node->Position(), pilot->goal), 0.06f);
    EXPECT_THAT(plane->node->GetInChildren<ProximitySensor>()->targets(), testing::SizeIs(1))
        << "only itself";

    pilot->goal = {0, 9};
    // False means that the time ran out without the plane's centre getting past the wall's face.
    EXPECT_FALSE(RunUntil([&] { return plane->node->Position().y > 4.5f; }, 4));
}

}  // namespace
}  // namespace qm
