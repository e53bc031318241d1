/*
 * Covers visual effects and a few node and event helpers by running the engine for set times and
 * reading the result. Several tests set the time scale to 0 to tell effects that follow game time
 * from those that follow real time. Others look at what happens between frames and steps, so the
 * order of moves, runs and resets matters in them.
 */
#include <set>

#include "core/effects/fade_in.h"
#include "core/effects/perlin_shake.h"
#include "core/util/node_functions.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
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
    // Read after frames have run in the pause, so that it is the position the shake holds and not
    // one from before it stopped.
    const Vec2 held = shake->node->Position();
    EXPECT_NE(held, Vec2(1, 2));
    RunFor(3);
    EXPECT_EQ(shake->node->Position(), held);

    Time::SetScale(1);
    // Starts a second shake while the first has the node off its place. It must still end at (1,
    // 2), so it may not take the shaken position as its starting point.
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
    // The pulse climbs to full alpha, beyond the sprite's own 0.75, so the value checked at the
    // end must have been put back on stopping.
    EXPECT_TRUE(RunUntil([&] { return sprite->alpha() == 1; }, 1));

    fade->stopLoop = true;
    RunFor(0.1);
    EXPECT_FALSE(fade->node->IsActiveSelf());
    EXPECT_EQ(sprite->alpha(), 0.75f);
}

TEST_F(EffectsTest, ALabelTurnsWithTheCameraOnlyAfterItsNodeMoved) {
    const auto camera = Spawn<Camera>(R"({"rotation": 30, "Camera": {}})");
    const Ref<Node> carrier = Spawn(R"({"children": {
        "Watched": {"AlignToMainCamera": {}, "ResetTransformHasChanged": {}},
        "Unwatched": {"AlignToMainCamera": {}}}})");
    const Ref<Node> watched = carrier->Find("Watched"), unwatched = carrier->Find("Unwatched");
    EXPECT_TRUE(watched->HasChanged()) << "a new node counts as moved";
    RunFor(0.1);
    EXPECT_FLOAT_EQ(unwatched->Rotation(), 30);
    EXPECT_FLOAT_EQ(watched->Rotation(), 0) << "cleared at the end of the first frame, before a step";
    EXPECT_FALSE(watched->HasChanged());

    camera->node->SetRotation(60);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(watched->Rotation(), 0) << "nothing moved it";
    EXPECT_FLOAT_EQ(unwatched->Rotation(), 60) << "turning it counts as moving it, so it turns in every step";

    // The flag is cleared at the end of every frame, and not every frame has a step.
    for (int frame = 0; frame < 3; ++frame) {
        carrier->Move({1, 0});
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(watched->Rotation(), 60) << "its parent moved";
    carrier->Move({1, 0});
    carrier->Move({1, 0});
    // The carrier still counts as moved while the child no longer does. The next move must reach
    // the child all the same, so marking cannot stop at a parent that is already marked.
    watched->ResetHasChanged();
    carrier->Move({1, 0});
    EXPECT_TRUE(watched->HasChanged()) << "a move above it after a reset still reaches it";
}

TEST_F(EffectsTest, AFlipBookTurnsEveryRendererThatShowsItsPicture) {
    Resources::Define("Flip", R"({"Sprite": {"picture": "engine/fx/dot"},
        "TextureAnimated": {"textures": ["engine/fx/dot", "engine/fx/ring", "engine/fx/spark"], "speed": 1}})");
    const Ref<Sprite> same = Spawn<Sprite>(R"({"Sprite": {}})");
    const Ref<Sprite> other = Spawn<Sprite>(R"({"Sprite": {"picture": "engine/fx/glow"}})");
    std::set<std::string> starts;
    // If the three pictures are equally likely, the chance that 20 starts miss one of them is
    // below one in a thousand.
    for (int i = 0; i < 20; ++i) {
        // Put back to the picture the prefab begins with, so that this sprite matches when the
        // flip book starts and is turned along with it.
        same->SetPicture(Picture::Named("engine/fx/dot"));
        const Ref<Sprite> flip = Instantiate(Resources::Require<Sprite>("Flip"));
        std::vector<std::string> shown{flip->picture().name()};
        starts.insert(shown.back());
        // Half a second in, each check falls midway between two flips, which come once a second.
        RunFor(0.5);
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(same->picture(), flip->picture()) << "shown alike, they flip together";
            RunFor(1);
            shown.push_back(flip->picture().name());
        }
        EXPECT_EQ(shown.front(), shown.back()) << "round all three";
        EXPECT_EQ(Count(std::set(shown.begin(), shown.end())), 3);
        EXPECT_EQ(other->picture().name(), "engine/fx/glow");
        Destroy(flip->node);
        // Lets the destruction take effect, so that an old flip book does not go on turning the
        // shared picture in the next round.
        RunFrames();
    }
    EXPECT_EQ(Count(starts), 3) << "it starts at a random picture";
}

TEST_F(EffectsTest, OnceListensOnce) {
    Signal<> event;
    int calls = 0;
    Once(event, {WholeRun(), [&] {
                     ++calls;
                     // Emitting from inside the listener shows that it is taken off before it is
                     // called; otherwise it would call itself again without end.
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
    // The first emit counts twice. The one-off listener also removes the direct connection, so the
    // second emit adds nothing.
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(EffectsTest, SiblingSortGathersNodesFromBothSidesOfThePlace) {
    const Ref<Node> row = Spawn(R"({"children": {"a": {}, "b": {}, "c": {}, "d": {}, "e": {}}})");
    SiblingSort(std::array{row->Find("e"), row->Find("a")}, 2);
    std::string order;
    for (const Node* child : row->Children()) order += child->name;
    // Without e and a the row is b, c, d, and the two go in at index 2 in the order given.
    // Although a came from before that place, e still ends up at index 2.
    EXPECT_EQ(order, "bcead");
}

}  // namespace
}  // namespace qm
