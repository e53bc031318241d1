#include "core/effects/fade_in.h"
#include "core/effects/perlin_shake.h"
#include "core/util/node_functions.h"
#include "engine/tween/visual.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AShakeHoldsDuringAPauseAndEndsWhereItBegan) {
    const auto shake = Spawn<PerlinShake>(R"({"position": [1, 2], "PerlinShake": {}})");
    shake->testPosition = true;
    RunFor(0.31);
    Time::SetScale(0);
    RunFrames();
    const Vec2 held = shake->node->Position();
    EXPECT_NE(held, Vec2(1, 2));
    RunFor(3);
    EXPECT_EQ(shake->node->Position(), held);

    Time::SetScale(1);
    shake->enemyShake = true;
    RunFor(0.6);
    EXPECT_EQ(shake->node->Position(), Vec2(1, 2)) << "the short shake replaced the long one";
}

TEST_F(EffectsTest, APulseRunsInRealTimeUntilStoppedAndRestoresItsAlpha) {
    const auto fade =
        Spawn<FadeIn>(R"({"Sprite": {"color": [1, 1, 1, 0.75]}, "FadeIn": {"loopFade": true}})");
    const Ref<Visual> sprite = fade->Get<Visual>();
    Time::SetScale(0);
    EXPECT_TRUE(RunUntil([&] { return sprite->alpha() == 0; }, 1));
    EXPECT_TRUE(RunUntil([&] { return sprite->alpha() == 1; }, 1));

    fade->stopLoop = true;
    RunFor(0.1);
    EXPECT_FALSE(fade->node->IsActiveSelf());
    EXPECT_EQ(sprite->alpha(), 0.75f);
}

TEST_F(EffectsTest, OnceListensOnce) {
    Signal<> event;
    int calls = 0;
    Once(event, {WholeRun(), [&] {
                     ++calls;
                     event.Emit();
                 }});
    event.Emit();
    event.Emit();
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, OnceTakesAMemberFunctionOffTheEventWhereverItWasConnected) {
    struct Counter : Object {
        void Count() { ++calls; }
        int calls = 0;
    } counter;
    Signal<> event;
    event.Connect(&counter, &Counter::Count);
    Once(event, &counter, &Counter::Count);
    event.Emit();  // directly, and once more through the one-off listener
    event.Emit();
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(EffectsTest, SiblingSortGathersNodesFromBothSidesOfThePlace) {
    const Ref<Node> row = Spawn(R"({"children": {"a": {}, "b": {}, "c": {}, "d": {}, "e": {}}})");
    SiblingSort(std::array{row->Find("e"), row->Find("a")}, 2);
    std::string order;
    for (const Node* child : row->Children()) order += child->name;
    EXPECT_EQ(order, "bcead");
}

}  // namespace
}  // namespace qm
