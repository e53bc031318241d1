/*
 * Checks the services shared by the whole game: the event bus, typed events, singletons, delayed
 * callbacks and the queue that carries work to the main thread. Listeners and actions append to
 * lists, so a lost, doubled or misplaced call shows in the contents. Two tests use real threads,
 * and they order them with atomics and joins before reading any result. Queued actions need a
 * MainThreadDispatcher and a frame to run.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "core/coroutine_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_manager.h"
#include "core/main_thread_dispatcher.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using CoreServicesTest = EngineTest;

// Hears both kinds of event in one list: OnWave is registered by hand with the bus, and OnEvent is
// called for typed events.
struct Listener : Object, EventListener<int> {
    void OnWave(int wave) { heard.push_back(wave); }
    void OnEvent(const int& value) override { heard.push_back(value); }

    std::vector<int> heard;
};

TEST_F(CoreServicesTest, TheBusDeliversArgumentsOncePerRegistration) {
    Listener listener;
    // Registering for None has no effect, so the 9 posted below is not heard.
    RegisterListener(EventID::None, &listener, &Listener::OnWave);
    RegisterListener(EventID::OnChangeWave, &listener, &Listener::OnWave);
    // Registrations are counted, not merged: wave 1 arrives twice. One removal takes away one of
    // them, so wave 2 still arrives once.
    RegisterListener(EventID::OnChangeWave, &listener, &Listener::OnWave);
    PostEvent(EventID::None, 9);
    PostEvent(EventID::OnChangeWave, 1);
    RemoveListener(EventID::OnChangeWave, &listener, &Listener::OnWave);
    PostEvent(EventID::OnChangeWave, 2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 2));

    const Ref<Node> panel = Node::Create("Panel");
    std::vector<Ref<Node>> shown;
    RegisterListener(EventID::OnNewPopupShow, &listener, [&](Ref<Node> node) { shown.push_back(node); });
    PostEvent(EventID::OnNewPopupShow, panel);
    // A raw pointer must reach a listener that takes a Ref just as the Ref above does.
    PostEvent(EventID::OnNewPopupShow, panel.get());
    EXPECT_THAT(shown, ElementsAre(panel, panel));
}

TEST_F(CoreServicesTest, TypedEventsReachEachLivingListenerOnce) {
    Listener listener;
    // This listener dies at the end of the statement while still registered, and the event below
    // must not be sent to it.
    std::make_unique<Listener>()->EventStartListening();
    listener.EventStartListening();
    // Unlike on the bus, starting twice counts once: 7 is heard a single time, and one stop is
    // enough to miss 8. Stopping again without a start throws.
    listener.EventStartListening();
    EventManager::TriggerEvent(7);
    listener.EventStopListening();
    EventManager::TriggerEvent(8);
    EXPECT_THAT(listener.heard, ElementsAre(7));
    EXPECT_THROW(listener.EventStopListening(), Error);
}

struct Concierge : Singleton<Concierge> {
    void OnCreated() override { ++created; }

    int created = 0;
};

TEST_F(CoreServicesTest, AMadeSingletonOutlivesScenesButNotItsDestruction) {
    Resources::Define("scenes/Next", "{}");
    const Ref<Concierge> made = Concierge::Instance();
    Scenes::LoadNow("Next");
    EXPECT_EQ(Concierge::Instance(), made);
    EXPECT_EQ(made->created, 1);

    // The two types differ after destruction: Concierge stays gone and Instance gives null, while
    // CoroutineHelper is made anew when asked for.
    Destroy(made->node);
    Destroy(CoroutineHelper::Instance()->node);
    RunFrames();
    EXPECT_FALSE(Concierge::Instance());
    EXPECT_TRUE(CoroutineHelper::Instance());
}

// Looks itself and another singleton up while it is being made.
struct Doorman : Singleton<Doorman> {
    void OnCreated() override {
        // The instance must already be known at this point. If it were recorded only after
        // OnCreated, this lookup would start making a second one.
        self = Instance();
        concierge = Concierge::Instance();
    }

    Ref<Doorman> self;
    Ref<Concierge> concierge;
};

TEST_F(CoreServicesTest, ASingletonMayLookTypesUpWhileItIsMade) {
    const Ref<Doorman> doorman = Doorman::Instance();
    EXPECT_EQ(doorman->self, doorman);
    EXPECT_EQ(doorman->concierge, Concierge::Instance());
    EXPECT_EQ(Count(Scenes::FindAll<Doorman>()), 1);
}

// Takes its time to be made, and asks for itself on the way.
struct Registry : SingletonObject<Registry> {
    void OnCreated() override {
        // Lets the second thread make its call only when creation is under way.
        making = true;
        while (!secondCaller) std::this_thread::yield();
        // The flag is raised just before that thread calls Instance, so the pause gives it time to
        // get there and find the object unfinished.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++created;
        // The creating thread must get the object back here without waiting for itself.
        EXPECT_EQ(&Instance(), this);
        // Set last, so a caller that reads false was given the object too early.
        ready = true;
    }

    // Static because the threads need these flags before an instance exists. They are not reset,
    // so the handshake works once per process.
    static inline std::atomic<bool> making = false;
    static inline std::atomic<bool> secondCaller = false;
    std::atomic<int> created = 0;
    std::atomic<bool> ready = false;
};

TEST_F(CoreServicesTest, ASecondCallerWaitsUntilThePlainSingletonIsMade) {
    bool sawItReady = false;
    Registry* seen = nullptr;
    std::thread first([] { Registry::Instance(); });
    std::thread second([&] {
        while (!Registry::making) std::this_thread::yield();
        Registry::secondCaller = true;
        Registry& registry = Registry::Instance();
        seen = &registry;
        sawItReady = registry.ready;
    });
    // Joining comes first: seen and sawItReady are plain variables, and only the finished threads
    // make them readable here without a race.
    first.join();
    second.join();
    EXPECT_EQ(seen, &Registry::Instance());
    EXPECT_TRUE(sawItReady);
    EXPECT_EQ(Registry::Instance().created, 1);
}

TEST_F(CoreServicesTest, OnlyRealTimeDelaysEndDuringAPause) {
    std::vector<int> ran;
    Time::SetScale(0);
    // This delay counts game time, which stands still, while the RT variant counts real time.
    // After two seconds only the second has run.
    CoroutineHelper::Instance()->PlayCoroutine({WholeRun(), [&] { ran.push_back(1); }}, 1);
    CoroutineHelper::Instance()->PlayCoroutineRT({WholeRun(), [&] { ran.push_back(2); }}, 1);
    RunFor(2);
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(CoreServicesTest, AFailingQueuedActionDoesNotLoseTheRest) {
    std::vector<int> ran;
    const auto queue = [](auto action) { MainThreadDispatcher::ExecuteInUpdate({WholeRun(), action}); };
    // The failure must be reported and must not keep the next action from running in the same
    // frame.
    queue([] { Fail("broken callback"); });
    queue([&] {
        ran.push_back(1);
        // An action queued by a running action waits for the next frame, so one that keeps
        // queueing itself cannot hold up a frame forever.
        queue([&] { ran.push_back(2); });
    });
    // The actions above were queued before this dispatcher was made and must be kept for it.
    Make<MainThreadDispatcher>();
    const auto duplicate = Make<MainThreadDispatcher>();

    RunFrames();
    ExpectError("broken callback");
    EXPECT_THAT(ran, ElementsAre(1));
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(MainThreadDispatcher::Exists());
}

TEST_F(CoreServicesTest, ActionsQueuedFromAnotherThreadRunOnTheNextFrameInOrder) {
    Make<MainThreadDispatcher>();
    std::vector<int> ran;
    std::vector<std::jthread> workers;
    // Run state is made on the main thread; a worker only queues.
    Object* const owner = WholeRun();
    for (int worker = 0; worker < 4; ++worker) {
        // The list is captured by reference but touched only by the actions, which run on the main
        // thread, so it needs no lock. The loop variable is copied because it changes while the
        // worker runs.
        workers.emplace_back([&ran, owner, worker] {
            for (int i = 0; i < 250; ++i) {
                MainThreadDispatcher::ExecuteInUpdate({owner, [&ran, worker] { ran.push_back(worker); }});
            }
        });
    }
    // The main thread goes on with its frames while the workers queue.
    RunFrames();
    // Destroying a jthread joins it, so all 4 x 250 actions are queued before the last frames run.
    workers.clear();
    RunFrames();
    EXPECT_EQ(Count(ran), 1000);
    // Workers interleave freely, so only the counts are checked here; order is checked below with
    // a single worker.
    for (int worker = 0; worker < 4; ++worker) EXPECT_EQ(std::ranges::count(ran, worker), 250);

    ran.clear();
    std::jthread([&ran, owner] {
        for (int i = 1; i <= 3; ++i)
            MainThreadDispatcher::ExecuteInUpdate({owner, [&ran, i] { ran.push_back(i); }});
    }).join();
    // Queueing must not run anything on the calling thread, even though that thread has already
    // ended.
    EXPECT_TRUE(ran.empty());
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace qm
