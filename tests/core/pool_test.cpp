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
    EXPECT_EQ(Take({3, 4}, carrier), first);
    EXPECT_EQ(first->enabledAt, Vec2(3, 4));
    EXPECT_EQ(first->node->Parent(), carrier);

    RunFor(1.1);
    EXPECT_EQ(first->node->Parent()->name, "Pellet Pool") << "its timer restarted, and returned it";
}

TEST_F(PoolTest, AnInstanceIsNeverHandedToTwoUsers) {
    const Ref<Pellet> twice = Take();
    twice->ReturnToPool();
    twice->ReturnToPool();
    EXPECT_EQ(prefab->GetPooledInstance<Pellet>({0, 0}, 0, nullptr, false), twice);
    const Ref<Pellet> revived = Take();
    EXPECT_NE(revived, twice);

    revived->ReturnToPool();
    revived->node->SetActive(true);
    const Ref<Pellet> doomed = Take();
    EXPECT_NE(doomed, revived);

    doomed->ReturnToPool();
    Destroy(doomed->node);
    EXPECT_NE(Take(), doomed);
}

TEST_F(PoolTest, APrefilledPoolGrowsOnlyWhenItRunsDry) {
    prefab->InitPool(5);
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
    EXPECT_FALSE(old);
    EXPECT_TRUE(Take()->node->IsActive());
}

TEST_F(PoolTest, ARotatingPoolKeepsTheFreeInstancesItFound) {
    const auto pool = Spawn<GameObjectPool>(
        R"({"GameObjectPool": {"Prefab": "@Pellet", "PreCreatedNumber": 3, "GrowStep": 2}})");
    const Ref<Node> free = pool->node->Child(2);
    const auto taken = pool->Get([&](Node& node) { return free == &node; }, 3);
    EXPECT_THAT(taken, testing::ElementsAre(free, pool->node->Child(3), pool->node->Child(4)));
    EXPECT_EQ(Made(), 5);
}

}  // namespace
}  // namespace qm
