#include "support/platform_test.h"
#include "tools/editor/debug/ground_probe.h"

namespace qm {
namespace {

class GroundProbeTest : public PlatformTest {};

TEST_F(GroundProbeTest, MarksTheGroundBelowAndWhereTheBallRests) {
    Spawn(R"({"BoxCollider": {"size": [10, 1]}})")->SetPosition({0, -3});
    const Ref<DebugSphereCast> probe =
        Spawn<DebugSphereCast>(R"({"scale": 2, "CircleCollider": {"radius": 0.25}, "DebugSphereCast": {}})");
    probe->node->SetPosition({0, 2});
    RunFrames(3);
    EXPECT_FLOAT_EQ(probe->radius, 0.5f);
    ASSERT_TRUE(probe->hitPosition);
    EXPECT_NEAR(probe->hitPosition->y, -2.5f, 1e-4f);
    EXPECT_NEAR(probe->hitSphereCenter->y, -2.0f, 1e-4f);
    EXPECT_FALSE(probe->slidePosition);  // Flat ground is no wall.

    probe->node->SetPosition({20, 2});
    RunFrames(2);
    EXPECT_FALSE(probe->hitPosition);
}

}  // namespace
}  // namespace qm
