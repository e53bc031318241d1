/*
 * Checks the life of nodes and components, the order of work within a frame, time, routines,
 * signals, scene loads, transforms and seeded runs. Components, routines and signal handlers
 * append lines to a journal kept for the current engine run, and a test compares it with the order
 * it expects. TakeJournal empties it between stages, while Journal leaves it to grow. Much of the
 * work waits for a frame, so a test changes something, runs frames and then looks.
 */
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string>& Journal() {
    struct Lines : std::vector<std::string> {};
    return RunState<Lines>();
}

std::vector<std::string> TakeJournal() {
    return std::exchange(Journal(), {});
}

// Writes down its life.
class Diarist : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(std::string_view what) { Journal().push_back(fmt::format("{} {}", node->name, what)); }
};
QM_REGISTER(Diarist);

// An order of -1 puts this type ahead of Diarist in creating, enabling and starting, even on a
// child: B comes before its parent A. Disabling and destroying still begin at A.
struct EarlyDiarist : Diarist {
    static constexpr int kOrder = -1;
};
QM_REGISTER(EarlyDiarist);

// Runs whatever the test hands it.
struct Puppet : Component {
    void OnFixedStep() override { step(); }
    void OnUpdate() override { update(); }
    void OnLateUpdate() override { late(); }

    // Calling a std::function that holds nothing throws std::bad_function_call, so the hooks a
    // test leaves alone need these empty lambdas.
    std::function<void()> step = [] {};
    std::function<void()> update = [] {};
    std::function<void()> late = [] {};
};

// The line is taken by value: a coroutine copies its parameters into its frame, whereas a
// reference would dangle once the caller's temporary string is gone.
Routine Note(Wait wait, std::string line) {
    co_await wait;
    Journal().push_back(line);
}

using SceneTest = EngineTest;

TEST_F(SceneTest, CreationPrecedesEnablingAndStartingInTheOrderTypesAskFor) {
    const Ref<Node> root = Spawn(R"({"name": "A", "Diarist": {}, "children": {
        "B": {"EarlyDiarist": {}}, "Off": {"active": false, "Diarist": {}}, "Idle": {"Diarist": {"enabled": false}}}})");
    // Off is inactive, so its component is not even created; Idle's component is disabled, so it
    // is created but neither enabled nor started.
    EXPECT_THAT(TakeJournal(), ElementsAre("B create", "A create", "Idle create", "B enable", "A enable"));
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("B start", "A start"));

    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "B disable", "B enable", "A enable"));

    // Destroying waits for the frame, so just after the call the Ref still holds and the node is
    // still active. Idle, which was never enabled, goes without a disable line.
    Destroy(root);
    EXPECT_TRUE(root && root->IsActive());
    RunFrames();
    EXPECT_FALSE(root);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A disable", "B disable", "A destroy", "B destroy", "Idle destroy"));
    EXPECT_THROW(root->SetActive(true), Error);
}

TEST_F(SceneTest, AFrameRunsItsPartsInOrder) {
    // At 50 steps and 60 frames a second, one frame gathers 1/60 s, less than the 1/50 s a step
    // takes; two frames gather enough for one.
    RunFrames();  // The first fixed step falls in the second frame.
    const auto note = [](const char* line) { return [line] { Journal().push_back(line); }; };
    const Ref<Puppet> puppet = Make<Puppet>();
    puppet->step = note("step");
    puppet->update = note("update");
    puppet->late = note("late");
    // Routines and handlers are added in the reverse of the order expected below, so the order of
    // registration cannot produce the result.
    puppet->Run(Note(EndOfFrame(), "end"));
    puppet->Run(Note(NextFrame(), "routine"));
    puppet->Run(Note(NextStep(), "after step"));
    Engine::On(Phase::Commit).Connect(puppet, note("commit"));
    Engine::On(Phase::Tweens).Connect(puppet, note("tweens"));
    Engine::On(Phase::Contacts).Connect(puppet, note("contacts"));
    Engine::On(Phase::Input).Connect(puppet, note("input"));

    engine->RunFrame(note("draw"));
    EXPECT_THAT(TakeJournal(), ElementsAre("input", "step", "contacts", "after step", "update", "routine",
                                           "tweens", "late", "draw", "end", "commit"));
    EXPECT_FALSE(Make<Diarist>()->Has(Hook::Update));
}

TEST_F(SceneTest, TimeScaleGovernsStepsAndScaledWaitsOnly) {
    for (const auto& [scale, steps, scaledWaitEnds] :
         {std::tuple{0.0f, 0, false}, {1.0f, 50, false}, {3.0f, 150, true}}) {
        const Ref<Puppet> puppet = Make<Puppet>();
        int stepCount = 0;
        int frameCount = 0;
        // Counts a step only if its delta is the plain fixed step. Scale 3 must therefore give
        // more steps, 3 × 50 = 150 in a second, and not longer ones.
        puppet->step = [&] { stepCount += Time::Delta() == Time::kFixedStep; };
        puppet->update = [&] { ++frameCount; };
        Time::SetScale(scale);
        const RoutineHandle scaled = puppet->Run(Note(Seconds(3), ""));
        const RoutineHandle real = puppet->Run(Note(RealSeconds(1), ""));
        RunFor(1);
        EXPECT_EQ(stepCount, steps);
        EXPECT_EQ(frameCount, 60);
        EXPECT_EQ(scaled.IsRunning(), !scaledWaitEnds);
        EXPECT_FALSE(real.IsRunning());
        // The lambdas refer to counters that die with this pass of the loop, so the puppet has to
        // stop running before the next one.
        puppet->node->SetActive(false);
    }
}

// A lower drawing rate spreads its drawings evenly over the frames, which keep their own rate.
TEST_F(SceneTest, ADrawingRateDrawsThatManyFramesASecond) {
    for (const auto& [rate, drawings] : {std::pair{0, 60}, {60, 60}, {240, 60}, {30, 30}, {45, 45}, {1, 1}}) {
        Time::SetDrawingRate(rate);
        int drawn = 0;
        for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
            drawn += Time::TakeDrawing();
            RunFrames(1);
        }
        EXPECT_EQ(drawn, drawings) << rate;
    }
    Time::SetDrawingRate(0);
}

// Deactivating the node ends its routines, but this one is in the middle of running, so it goes on
// to its next co_await and stops there. Activating the node again does not bring it back.
Routine SwitchOwnNodeOff(Ref<Node> node) {
    co_await Note(NextFrame(), "nested");
    node->SetActive(false);
    Journal().push_back("ran on");
    node->SetActive(true);
    co_await NextFrame();
    Journal().push_back("never");
}

TEST_F(SceneTest, ARoutineThatDeactivatesItsNodeRunsOnToItsNextWait) {
    const Ref<Puppet> puppet = Make<Puppet>();
    puppet->Run(SwitchOwnNodeOff(puppet->node));
    puppet->SetEnabled(false);
    RunFrames(5);
    EXPECT_THAT(TakeJournal(), ElementsAre("nested", "ran on"));

    puppet->node->SetActive(false);
    EXPECT_FALSE(puppet->Run(Note(NextFrame(), "never")).IsRunning());
}

Routine AwaitLine(std::string line, RoutineHandle other) {
    co_await other;
    co_await Until([&] { return std::ranges::count(Journal(), line) > 0; });
    Journal().push_back("seen");
}

TEST_F(SceneTest, RoutinesAwaitConditionsAndEachOtherAndCanBeStopped) {
    const Ref<Puppet> puppet = Make<Puppet>();
    const std::string line = "a line too long for a small string";
    const RoutineHandle stopped = puppet->Run(Note(Seconds(5), "never"));
    puppet->Run(AwaitLine(line, stopped));
    puppet->Run(Note(Seconds(0.1f), line));
    RunFrames(6);
    EXPECT_THAT(Journal(), ElementsAre(line));
    // Stopping a routine releases whoever awaits it. The 6 seconds run past the stopped wait of 5,
    // so its line would show up if it were still alive.
    stopped.Stop();
    RunFor(6);
    EXPECT_THAT(Journal(), ElementsAre(line, "seen"));
}

// Fails only after a wait, so the error arises when the engine resumes the routine, not inside
// Run. It passes through the co_await in AwaitFailure and ends that routine too.
Routine FollowEmptyRef() {
    co_await NextFrame();
    Ref<Node>()->SetActive(true);
}

Routine AwaitFailure() {
    co_await FollowEmptyRef();
    Journal().push_back("never");
}

TEST_F(SceneTest, AnErrorEndsOnlyItsOwnOperation) {
    Make<Puppet>("Faulty")->update = [] { Fail("boom"); };
    const Ref<Puppet> sound = Make<Puppet>();
    sound->update = [] { Journal().push_back("sound"); };
    sound->Run(AwaitFailure());
    RunFrames();
    EXPECT_THAT(Journal(), ElementsAre("sound"));
    EXPECT_THAT(Errors::Take(),
                ElementsAre("Puppet::OnUpdate of \"Faulty\": boom", testing::HasSubstr("empty Ref<Node>")));
}

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST_F(SceneTest, SignalsDispatchOverASnapshotAndSkipDeadOwners) {
    // Emission 1 still reaches removed twice, though one of its connections has just been cut,
    // skips dying and leaves out late. Emission 2 reaches removed and late once each. By emission
    // 3 removed has no connection left and late has two, hence its 2, 3, 3.
    Signal<int> signal;
    Listener removed;
    Listener late;
    auto dying = std::make_unique<Listener>();
    signal.Connect(WholeRun(), [&] {
        signal.Disconnect(&removed, &Listener::Hear);
        signal.Connect(&late, &Listener::Hear);
        dying.reset();
    });
    signal.Connect(&removed, &Listener::Hear);
    signal.Connect(&removed, &Listener::Hear);
    signal.Connect(dying.get(), [] { ADD_FAILURE(); });
    for (const int value : {1, 2, 3}) signal.Emit(value);
    EXPECT_THAT(removed.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(late.heard, ElementsAre(2, 3, 3));
}

TEST_F(SceneTest, ALoadWaitsForItsActivationAndDestroysTheOldSceneFirst) {
    Resources::Define("scenes/Old", R"({"Diarist": {}, "children": {"Kept": {"tag": "Keeper"}}})");
    Resources::Define("scenes/New", R"({"Diarist": {}})");
    Resources::Define("scenes/Extra", R"({"tag": "Extra"})");
    Scenes::LoadNow("Old");
    Scenes::KeepAcrossLoads(Scenes::FindByName("Kept"));
    const Ref<SceneLoad> load = Scenes::Load("New");
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_EQ(Scenes::ActiveName(), "Old");

    TakeJournal();
    load->allowActivation = true;
    Scenes::Load("Extra", LoadMode::Additive);
    RunFrames();
    // One frame does all of this: Old is gone before New is created, New also starts, and Extra
    // arrives as well. Kept outlives the scene it came from.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Old disable", "Old destroy", "New create", "New enable", "New start"));
    EXPECT_EQ(Scenes::ActiveName(), "New");
    EXPECT_TRUE(Scenes::FindWithTag("Keeper") && Scenes::FindWithTag("Extra"));

    Scenes::Unload("Extra");
    RunFrames();
    EXPECT_THAT(Scenes::WithTag("Extra"), IsEmpty());
}

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsTheWorldPose) {
    const Ref<Node> arm = Spawn(
        R"({"position": [1, 0], "rotation": -270, "scale": 2, "children": {"Hand": {"position": [1, 0]}}})");
    const Ref<Node> hand = arm->Find("Hand");
    // Scale 2 makes the hand's offset (2, 0), the turn of -270 degrees, which equals 90, makes it
    // (0, 2), and the arm's own position adds (1, 0).
    EXPECT_LT(Distance(hand->Position(), {1, 2}), 1e-5);
    arm->Move({1, 0});
    hand->SetParent(nullptr);
    EXPECT_LT(Distance(hand->LocalPosition(), {2, 2}), 1e-5);
    EXPECT_EQ(hand->Rotation(), 90);
    EXPECT_LT(Distance(hand->Right(), {0, 1}), 1e-5);
    EXPECT_THROW(hand->SetParent(hand), Error);
}

TEST_F(SceneTest, WhatMovesInFixedStepsIsDrawnMovingEvenly) {
    const Ref<Puppet> puppet = Make<Puppet>();
    const Ref<Node> rider = Node::Create("Rider", puppet->node);
    // A step moves the node 6 × 0.02 = 0.12, but six frames share five steps, so the bare position
    // would advance by 0.12 or by nothing. The draw matrix has to even this out to 0.1 a frame,
    // for a child too.
    puppet->step = [&] { puppet->node->Move({6 * Time::Delta(), 0}); };
    RunFrames(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rider->DrawMatrix().origin.x;
        RunFrames();
        EXPECT_NEAR(rider->DrawMatrix().origin.x - before, 0.1, 1e-4);
    }
}

TEST_F(SceneTest, ANewRunStartsCleanAndRepeatsWithItsSeed) {
    const auto play = [&](uint64_t seed) {
        engine.emplace(TestEngineOptions(seed));
        Make<Puppet>()->step = [] {
            Journal().push_back(fmt::format("{} {}", Time::Now(), Random::Int(0, 1000)));
        };
        RunFor(0.5);
        // A next run that inherited this scale would take no steps and write nothing, instead of
        // the 0.5 / 0.02 = 25 lines expected.
        Time::SetScale(0);
        return Journal();
    };
    const std::vector<std::string> first = play(7);
    EXPECT_EQ(first.size(), 25u);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace qm
