/*
 * Checks two debug tools of the editor: a probe that looks for the ground below it with a circle,
 * and a text that listens to a test button's static events and ranks nodes by distance. Both tests
 * build their nodes by hand and run frames before they read what the components worked out.
 */
#include "engine/base/format.h"
#include "support/platform_test.h"
#include "tools/editor/debug/ground_probe.h"
#include "tools/editor/debug/test_events.h"

namespace qm {
namespace {

class GroundProbeTest : public PlatformTest {};

TEST_F(GroundProbeTest, MarksTheGroundBelowAndWhereTheBallRests) {
    Spawn(R"({"BoxCollider": {"size": [10, 1]}})")->SetPosition({0, -3});
    const Ref<DebugSphereCast> probe =
        Spawn<DebugSphereCast>(R"({"scale": 2, "CircleCollider": {"radius": 0.25}, "DebugSphereCast": {}})");
    probe->node->SetPosition({0, 2});
    RunFrames(3);
    // The collider's radius of 0.25 is doubled by the node's scale of 2.
    EXPECT_FLOAT_EQ(probe->radius, 0.5f);
    ASSERT_TRUE(probe->hitPosition);
    // The box is 1 high around y = -3, so its top is at -2.5. The resting circle's centre is one
    // radius higher, at -2.
    EXPECT_NEAR(probe->hitPosition->y, -2.5f, 1e-4f);
    EXPECT_NEAR(probe->hitSphereCenter->y, -2.0f, 1e-4f);
    EXPECT_FALSE(probe->slidePosition);  // Flat ground is no wall.

    // The box reaches from x = -5 to 5, so at 20 there is no ground and the earlier hit has to be
    // cleared.
    probe->node->SetPosition({20, 2});
    RunFrames(2);
    EXPECT_FALSE(probe->hitPosition);
}

// The logger hears the test button's events and action while it is shown, and ranks its targets by distance.
TEST_F(GroundProbeTest, TheLoggerHearsTheTestEventsAndRanksItsTargets) {
    std::vector<Ref<Node>> targets;
    for (const auto& [name, x] : std::vector<std::pair<const char*, float>>{{"Far", 5}, {"Near", 1}, {"Mid", 3}}) {
        targets.push_back(Spawn(Format(R"({{"name": "{0}"}})", name)));
        targets.back()->SetPosition({x, 0});
    }
    const Ref<MyText> logger = Make<MyText>("Logger");
    logger->gEnemy = targets;
    const Ref<OLVButtonClick> button = Make<OLVButtonClick>("Button");
    RunFrames(1);
    EXPECT_EQ(logger->NearestLine(), "Near: 1 vs Mid: 3 vs Far: 5") << "three targets, all of them shown";

    targets[0]->SetPosition({0.5f, 0});
    RunFrames(1);
    EXPECT_EQ(logger->NearestLine(), "Far: 0.5 vs Near: 1 vs Mid: 3");

    OLVButtonClick::OnMrRuskClick().Emit();
    OLVButtonClick::OnMrRuskHandler().Emit(button, "test Event");
    OLVButtonClick::acHandler();
    EXPECT_EQ(logger->text, "------------test Event_+_+_+_+_+_+_+_+_");

    logger->node->SetActive(false);
    OLVButtonClick::OnMrRuskClick().Emit();
    OLVButtonClick::OnMrRuskHandler().Emit(button, "test Event");
    EXPECT_FALSE(OLVButtonClick::acHandler) << "the action goes with the logger";
    // The unchanged text shows that neither event reached the hidden logger.
    EXPECT_EQ(logger->text, "------------test Event_+_+_+_+_+_+_+_+_");
}

}  // namespace
}  // namespace qm
