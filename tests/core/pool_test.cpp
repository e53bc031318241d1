/*
 * Exercises two kinds of pool on one pellet prefab: the pool behind the prefab, which hands out an
 * instance and takes it back through ReturnToPool, and the rotating pool, which searches its
 * children with a predicate. Identity, parent, activity and instance counts tell reuse from
 * creation. The prefab carries a one-second SelfDestroy, so a taken pellet goes back without being
 * asked once enough time is run.
 */
#include "core/effects/self_destroy.h"
#include "core/pools/pooled_object.h"
#include "core/pools/rotating_pool.h"
#include "support/engine_test.h"

namespace qm {
namespace {

// Notes where it was when it was last switched on.
struct Pellet : PooledObject {
    void OnEnable() override { enabledAt = node->Position(); }

    Vec2 enabledAt{0, 0};
};
QM_REGISTER(Pellet);

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        Resources::Define("Pellet", R"({"Pellet": {}, "SelfDestroy": {"duration": 1}})");
        prefab = Resources::Require<Pellet>("Pellet");
    }

    Ref<Pellet> Take(Vec2 position = {0, 0}, Ref<Node> parent = nullptr) {
        return prefab->GetPooledInstance<Pellet>(position, parent);
    }
    // Counts inactive pellets as well, so pellets waiting in a pool are included and a rise means
    // that a new one was made.
    int Made() const { return Count(Scenes::FindAll<Pellet>(Search::IncludeInactive)); }

    Ref<Pellet> prefab;
};

TEST_F(PoolTest, InstancesAreReusedAndPlacedBeforeTheyWake) {
    const Ref<Pellet> first = Take({1, 2});
    EXPECT_EQ(first->enabledAt, Vec2(1, 2));
    first->ReturnToPool();
    EXPECT_FALSE(first->node->IsActiveSelf());

    const Ref<Node> carrier = Node::Create("Carrier");
    carrier->SetPosition({10, 0});
    // The carrier's offset of 10 does not shift the requested position: the pellet wakes at {3,
    // 4}, not at {13, 4}.
    EXPECT_EQ(Take({3, 4}, carrier), first);
    EXPECT_EQ(first->enabledAt, Vec2(3, 4));
    EXPECT_EQ(first->node->Parent(), carrier);

    RunFor(1.1);
    // Going back also undoes the parenting to the carrier.
    EXPECT_EQ(first->node->Parent()->name, "Pellet Pool") << "its timer restarted, and returned it";
}

TEST_F(PoolTest, AnInstanceIsNeverHandedToTwoUsers) {
    const Ref<Pellet> twice = Take();
    twice->ReturnToPool();
    // A second return must not list the instance again, or the two takes that follow would both
    // get it.
    twice->ReturnToPool();
    EXPECT_EQ(prefab->GetPooledInstance<Pellet>({0, 0}, 0, nullptr, false), twice);
    const Ref<Pellet> revived = Take();
    EXPECT_NE(revived, twice);

    revived->ReturnToPool();
    // Switched on behind the pool's back, the instance is in use again, so the pool has to skip it
    // although it was returned.
    revived->node->SetActive(true);
    const Ref<Pellet> doomed = Take();
    EXPECT_NE(doomed, revived);

    doomed->ReturnToPool();
    // No frame runs between this and the next take, so the pool must notice the destruction at
    // once.
    Destroy(doomed->node);
    EXPECT_NE(Take(), doomed);
}

TEST_F(PoolTest, APrefilledPoolGrowsOnlyWhenItRunsDry) {
    prefab->InitPool(5);
    // Each round returns its pellet before the next one takes, so these 100 takes need no growth.
    // The five after them hold on to theirs and use up the prefilled stock.
    for (int i = 0; i < 100; ++i) Take()->ReturnToPool();
    for (int i = 0; i < 5; ++i) Take();
    EXPECT_EQ(Made(), 5);
    Take();
    EXPECT_EQ(Made(), 6);
}

TEST_F(PoolTest, APoolDiesWithItsSceneAndIsMadeAgain) {
    Resources::Define("scenes/Next", "{}");
    const Ref<Pellet> old = Take();
    Scenes::LoadNow("Next");
    // The reference turns false because its node went with the scene. The prefab stays usable, and
    // the next take has to build a pool anew rather than reach into the dead one.
    EXPECT_FALSE(old);
    EXPECT_TRUE(Take()->node->IsActive());
}

// Takes a pellet from its pool each time it is switched on, while its own pool is still handing it out.
struct Launcher : PooledObject {
    void OnEnable() override { load = Resources::Require<Pellet>("Pellet")->GetPooledInstance<Pellet>(); }

    Ref<Pellet> load;
};
QM_REGISTER(Launcher);

TEST_F(PoolTest, APoolMayBeAskedAgainWhileItHandsOut) {
    Resources::Define("Launcher", R"({"Launcher": {}})");
    const Ref<Launcher> launcher = Resources::Require<Launcher>("Launcher")->GetPooledInstance<Launcher>();
    ASSERT_TRUE(launcher->load);
    launcher->ReturnToPool();
    // Taking the launcher again wakes it a second time. Its first pellet was not returned, so it
    // gets another, which makes two.
    EXPECT_EQ(Resources::Require<Launcher>("Launcher")->GetPooledInstance<Launcher>(), launcher);
    EXPECT_EQ(Made(), 2);
}

TEST_F(PoolTest, ARotatingPoolHandsOutWhatItFindsOrOnlyNewInstances) {
    struct Case {
        std::vector<int> free;  // among 4 made first, with steps of 2
        int number;
        // Sibling indices in the order the pool gave them out; 4 and above were made during the
        // call.
        std::vector<int> taken;
        int made;
    };
    // It looks at no more than 4 - number + 1 of them; finding too few, it hands out none of them.
    const Case cases[] = {
        {{0, 2}, 2, {0, 2}, 4},
        {{3}, 1, {3}, 4},
        {{0, 3}, 2, {4, 5}, 6},
        {{}, 3, {4, 5, 6}, 8},
        {{0, 1, 2, 3}, 4, {4, 5, 6, 7}, 8},
        {{0, 1, 2, 3}, 0, {}, 4},
    };
    // With 0 and 3 free and 2 wanted, the pool looks at 4 - 2 + 1 = 3 children, finds only 0, and
    // hands out the new 4 and 5 after one step. Wanting 3 with none free takes two steps of 2,
    // which leaves 8 children. Wanting 4 allows a look at a single child, so even four free ones
    // are not enough.
    for (const Case& test : cases) {
        const auto pool = Spawn<GameObjectPool>(
            R"({"GameObjectPool": {"Prefab": "@Pellet", "PreCreatedNumber": 4, "GrowStep": 2}})");
        const auto isFree = [&](Node& node) {
            return std::ranges::count(test.free, node.SiblingIndex()) > 0;
        };
        std::vector<int> taken;
        for (const Ref<Node>& node : pool->Get(isFree, test.number)) taken.push_back(node->SiblingIndex());
        EXPECT_EQ(taken, test.taken) << test.number << " of " << Count(test.free);
        EXPECT_EQ(pool->node->ChildCount(), test.made);
        Destroy(pool->node);
        RunFrames();
    }
}

TEST_F(PoolTest, ARotatingPoolGrowsByAStepWhenNoneIsFree) {
    const auto pool = Spawn<GameObjectPool>(
        R"({"GameObjectPool": {"Prefab": "@Pellet", "PreCreatedNumber": 0, "GrowStep": 3}})");
    const auto none = [](Node&) { return false; };
    // Growing from 0 to 3 children hands out index 0, and growing from 3 to 6 hands out index 3:
    // the result is the first of the new step.
    const Ref<Node> first = pool->GetFirst(none);
    EXPECT_EQ(first, pool->node->Child(0));
    const Ref<Node> fourth = pool->GetFirst(none);
    EXPECT_EQ(fourth, pool->node->Child(3));
    EXPECT_EQ(pool->node->ChildCount(), 6);
    const Ref<Node> second = pool->node->Child(1);
    // The search must reach child 1 wherever the rotation stands after the last growth, and
    // finding it makes nothing new.
    EXPECT_EQ(pool->GetFirst([&](Node& node) { return second == &node; }), second);
    EXPECT_EQ(pool->node->ChildCount(), 6);
}

}  // namespace
}  // namespace qm
