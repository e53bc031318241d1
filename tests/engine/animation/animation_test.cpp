/*
 * Runs Animator and Skeleton on small machines and figures written as JSON and checks what reaches
 * the nodes. Decal and Diary are the receiving end: one keeps the picture and colour that tracks
 * and skins set, the other notes the events that fire. Time moves only by RunFrames, RunFor or
 * Advance, so expected values follow from the seconds spent so far.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/tween/visual.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Draws nothing: it holds the last colour and picture it was given, for tests to read. White is
// the colour at rest, to which a finished colour track must return.
struct Decal : Component, Visual {
    Color color() const override { return tint; }
    void SetColor(Color value) override { tint = value; }
    void ShowPicture(std::string_view name) override { picture = name; }

    Color tint = kWhite;
    std::string picture;
};
QM_REGISTER(Decal);

struct Diary : Component {
    void Describe(Fields& fields) override {
        // The text between the brackets of an event arrives here: "Note(start)" adds "start".
        fields.Operation("Note", [this](std::string text) { notes.push_back(text); });
        fields.Operation("Leave", [this] { node->SetActive(false); });
    }

    std::vector<std::string> notes;
};
QM_REGISTER(Diary);

// Adds nothing to Diary but a second registered name, so that one node can carry two recorders and
// an event can pick one by ".Scrapbook".
struct Scrapbook : Diary {};
QM_REGISTER(Scrapbook);

using AnimationTest = EngineTest;

// The first state, loop1, is where the machine starts. Tracks on position are offsets from rest:
// Wing rests at x 1, so a track value of 2 puts it at 3. The flash overlay is a machine of its own
// that changes only the colour, and "any" transitions are open from every state of their machine.
constexpr std::string_view kBoss = R"({"Animator": {"machine": {
    "states": {
        "loop1": {"on": {"switch & !busy": "unfold", "pose < -0.01": "bank"}},
        "bank": {"blend": 0.5, "tracks": {"Wing.rotation": -20}, "on": {"pose > -0.01": "loop1"}},
        "unfold": {"length": 1, "tracks": {"Wing.x": [0, 2], "Wing.picture": ["shut", "open"]}, "next": "loop2"},
        "loop2": {"tracks": {"Wing.x": 2}},
        "dead": {"tracks": {"Wing.alpha": [[0, 1], [0.5, 0]], "Wing.active": [[0, true], [0.5, false]]}}},
    "any": {"die": "dead"},
    "overlays": {"flash": {"any": {"hit": "hit"},
        "states": {"idle": {}, "hit": {"length": 0.1, "tracks": {"Wing.color": "#f00"}, "next": "idle"}}}}}},
    "children": {"Wing": {"position": [1, 0], "Decal": {}}}})";

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndOverlaysDoNotDisturbIt) {
    const auto boss = Spawn<Animator>(kBoss);
    const auto wing = boss->node->GetInChildren<Decal>();
    boss->SetBool("busy", true);
    // The condition also wants !busy, so this trigger stays set without effect until busy is
    // cleared. The unknown one below must simply do nothing.
    boss->SetTrigger("switch");
    boss->SetTrigger("unheard of");
    RunFrames(3);
    EXPECT_EQ(boss->stateName(), "loop1");

    boss->SetBool("busy", false);
    RunFor(0.25);
    boss->SetTrigger("hit");
    RunFrames(3);
    // The waiting trigger is taken as soon as busy clears, and from then 0.25 seconds and three
    // frames of 1/60 have passed: 0.3 of a state one second long. Wing is at 1 + 0.3 * 2 = 1.6.
    // The hit overlay is 0.05 seconds into its 0.1, so the red still shows, and pictures switch
    // instead of blending, so "shut" remains.
    EXPECT_NEAR(boss->normalizedTime(), 0.3f, 1e-4);
    EXPECT_NEAR(wing->node->LocalPosition().x, 1.6f, 1e-4);
    EXPECT_EQ(wing->tint, Color::Hex(0xff0000));
    EXPECT_EQ(wing->picture, "shut");

    wing->node->Move({10, 0});  // As a layout would.
    RunFor(1);
    EXPECT_EQ(boss->stateName(), "loop2");
    // Taking the transition used the trigger up.
    EXPECT_FALSE(boss->GetBool("switch"));
    // Rest 1, the outside move of 10 and the track's 2 make 13. A track that wrote absolute
    // positions would undo the move.
    EXPECT_FLOAT_EQ(wing->node->LocalPosition().x, 13);
    EXPECT_EQ(wing->tint, kWhite);
    EXPECT_EQ(wing->picture, "open");
}

TEST_F(AnimationTest, AStateBlendsInAndWhatItMovedGoesBackToRest) {
    const auto boss = Spawn<Animator>(kBoss);
    boss->SetFloat("pose", -0.1f);
    RunFor(0.25);
    // Halfway through the blend of 0.5 seconds the wing has half of its -20 degrees, and -10 reads
    // as 350.
    EXPECT_NEAR(boss->node->Child(0)->LocalRotation(), 350, 1e-2);
    boss->SetFloat("pose", 0);
    // loop1 has no blend and no rotation track, so the wing is back at rest at once rather than
    // easing there.
    RunFrames();
    EXPECT_EQ(boss->node->Child(0)->LocalRotation(), 0);
}

TEST_F(AnimationTest, AReusedNodeStartsAfresh) {
    const auto boss = Spawn<Animator>(kBoss);
    const auto wing = boss->node->GetInChildren<Decal>();
    boss->SetTrigger("die");
    RunFor(1);
    EXPECT_FALSE(wing->node->IsActive());
    boss->node->SetActive(false);
    // Set while the node is inactive, this trigger must not outlive the restart, or the boss would
    // be dead again after the first frame. The bool set next to it is kept.
    boss->SetTrigger("die");
    boss->SetBool("busy", true);
    boss->node->SetActive(true);
    // Rest values are back on activation itself, before any frame has run.
    EXPECT_TRUE(wing->node->IsActive());
    EXPECT_EQ(wing->alpha(), 1);
    RunFrames();
    EXPECT_EQ(boss->stateName(), "loop1");
    EXPECT_TRUE(boss->GetBool("busy"));
}

TEST_F(AnimationTest, APanelFinishesOncePerVisitWhileTheGameIsPaused) {
    Resources::Define("Panel", R"({"asset": "AnimatorController", "machine": {
        "states": {"Idle": {}, "Show": {"length": 0.2, "tracks": {"scale": [0, 1]}}, "Hide": {"tracks": {"scale": 0}}},
        "any": {"Play & Is Show": "Show", "Play & !Is Show": "Hide"}}})");
    const auto panel =
        Spawn<Animator>(R"({"scale": 2, "Animator": {"controller": "Panel", "unscaled": true}})");
    std::vector<std::string> finished;
    panel->onStateFinish.Connect(panel, [&](std::string_view state) { finished.emplace_back(state); });
    // Game time stands still from here, and only the "unscaled" setting keeps the panel moving.
    Time::SetScale(0);
    // The second Show enters the state it is already in, which counts as a new visit and finishes
    // again. Each run of 0.5 seconds outlasts the 0.2 of Show, yet gives one finish per visit.
    // Hide has no length and still reports one.
    for (const bool show : {true, true, false}) {
        panel->SetBool("Is Show", show);
        panel->SetTrigger("Play");
        RunFor(0.5);
        // Scale tracks multiply the scale at rest, so the end value 1 gives 2 here.
        EXPECT_EQ(panel->node->LocalScale().x, show ? 2 : 0);
    }
    EXPECT_THAT(finished, ElementsAre("Show", "Show", "Hide"));
    panel->SetController(nullptr);
    // Hide had left the scale at 0, and taking the controller away restores the rest value.
    EXPECT_EQ(panel->node->LocalScale().x, 2);
}

TEST_F(AnimationTest, EventsComeOnceEachInOrderUntilOneStopsTheNode) {
    // The raw string needs its "json" delimiter because the event texts contain a bracket followed
    // by a quote, which would end a plain one. The events of "spin" are written out of order on
    // purpose; they must fire by time.
    const auto diary =
        Spawn<Diary>(R"json({"Diary": {}, "Scrapbook": {}, "children": {"Mesh": {"Animator": {"machine": {
        "states": {
            "spin": {"length": 1, "loop": true, "events": [[1, "Note(end)"], [0, "Note(start)"]]},
            "bang": {"events": [[0.1, ".Scrapbook.Note(bang)"], [0.2, "Leave"], [0.3, "Note(late)"]]}}}}}}})json");
    const auto animator = diary->node->GetInChildren<Animator>();
    animator->Advance(0);
    // Advancing by 0 has already fired "start". These 2.5 seconds pass the end of the loop twice,
    // giving end, start, end, start, and must not repeat the first one.
    animator->Advance(2.5f);
    animator->Play("bang");
    // One step covers all three events of "bang". Leave switches the node off at 0.2, so the note
    // at 0.3 must not come.
    animator->Advance(1);
    EXPECT_THAT(diary->notes, ElementsAre("start", "end", "start", "end", "start"));
    EXPECT_THAT(diary->Get<Scrapbook>()->notes, ElementsAre("bang"));
}

TEST_F(AnimationTest, MistakesInAMachineAreLoadErrors) {
    // Each row is the body of a single state "a" and a piece of the expected message. A plain list
    // of values is spread over the clip and so needs a length, while a list of [time, value] pairs
    // brings its own times, which may not run backwards.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"next": "b"})", "a.next: there is no state b"},
        {R"({"on": {"pose > x": "a"}})", "needs a number"},
        {R"({"tracks": {"Wing.spin": 1}})", "cannot change spin"},
        {R"({"tracks": {"x": [0, 1]}})", "need the clip's length"},
        {R"({"tracks": {"x": [[1, 0], [0, 1]]}})", "must not decrease"},
        {R"({"length": 1, "events": [[2, "Note"]]})", "beyond"},
        {R"({"lop": true})", "unknown field"},
    };
    for (const auto& [state, complaint] : cases) {
        const std::string json =
            std::string(R"({"Animator": {"machine": {"states": {"a": )") + state + "}}}}";
        EXPECT_THAT([&] { Spawn(json); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

// Gun has two named attachments and starts on the first, "open". LV2 names a picture for Hull
// alone, so Gun has to come from the default skin. Gun is also a child of Hull and moves with it.
constexpr std::string_view kFigure = R"({"Skeleton": {
    "skins": {"default": {"Hull": "grey", "Gun": {"open": "gun", "wreck": "stump"}}, "LV2": {"Hull": "gold"}},
    "clips": {"idle": {"length": 1, "loop": true, "tracks": {"Hull.y": [0, 1]}},
              "kick": {"length": 0.5, "tracks": {"Gun.x": [0, -1]}}},
    "startingAnimation": "idle"},
    "children": {"Hull": {"Decal": {}, "children": {"Gun": {"Decal": {}}}}}})";

TEST_F(AnimationTest, SlotsShowTheSkinsPicturesAndFallBackOnTheDefaultSkin) {
    const auto figure = Spawn<Skeleton>(kFigure);
    const auto shown = [&] {
        return figure->FindBone("Hull")->Get<Decal>()->picture + "+" +
               figure->FindBone("Gun")->Get<Decal>()->picture;
    };
    EXPECT_EQ(shown(), "grey+gun");
    EXPECT_TRUE(figure->SetAttachment("Gun", "wreck"));
    // The skins know no "hit" for Gun, so the call reports false and the picture stays.
    EXPECT_FALSE(figure->SetAttachment("Gun", "hit"));
    // Changing the skin keeps the attachment chosen for each slot: Gun stays on "wreck".
    figure->SetSkin("LV2");
    EXPECT_EQ(shown(), "gold+stump");
    figure->ClearSlot("Hull");
    EXPECT_EQ(shown(), "+stump");
    // Back to the first attachments, but in the current skin, hence gold and not grey.
    figure->SetSlotsToSetupPose();
    EXPECT_EQ(shown(), "gold+gun");

    figure->SetAlpha(0);
    // Coming from 0 shows that alpha is set against the value at rest; scaling the current value
    // would leave it at 0.
    figure->SetAlpha(0.7f);
    EXPECT_EQ(figure->FindBone("Gun")->Get<Decal>()->alpha(), 0.7f);
}

TEST_F(AnimationTest, TracksRunSideBySideWithTheirQueues) {
    const auto figure = Spawn<Skeleton>(kFigure);
    int kicks = 0;
    // Only track 1 is counted, as the looping idle on the other track may complete too.
    figure->onComplete.Connect(figure, [&](int track, std::string_view) { kicks += track == 1; });
    figure->SetAnimation(1, "kick", false);
    figure->AddAnimation(1, "kick", false);
    RunFor(1.25);
    EXPECT_EQ(kicks, 2);
    // Both kicks are over after 1 second, and the last pose is held, so Gun stays at x -1. Hull's
    // idle is 0.25 into its second round and lifts Gun by that much.
    EXPECT_LT(Distance(figure->FindBone("Gun")->Position(), {-1, 0.25f}), 1e-3);

    figure->node->SetActive(false);
    figure->node->SetActive(true);
    // Reactivation drops the held kick and starts idle from 0, so both offsets are gone.
    EXPECT_EQ(figure->FindBone("Gun")->Position(), Vec2(0));
    EXPECT_TRUE(figure->IsPlaying("idle"));
}

}  // namespace
}  // namespace qm
