// What a crowded battle costs, beside what a general physics world would charge just to move the same bodies.
// The budget: at 2,000 bullets a frame takes at most half of that step, 8,000 cost at most 4.6 times 2,000,
// and nothing is allocated.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <filesystem>

#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/units/airplane.h"
#include "data/constants.h"
#include "engine/base/object_heap.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "platform/platform.h"

namespace {

size_t allocations = 0;

// Objects come from a heap of their own, which the operator below does not see.
size_t AllAllocations() {
    // Both counters only ever grow, so a caller takes the difference between two readings.
    return allocations + qm::ObjectHeap::Allocations();
}

}  // namespace

// Replaces the global operator, so a plain new anywhere in the program is counted, library
// containers included. Direct calls to malloc are not.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form has to be replaced too, as both must hand back with free what came from malloc.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace qm {
namespace {

constexpr int kEnemies = 60;
constexpr Vec2 kHalfView{2.8f, 5};
constexpr float kBulletSpeed = 4;
constexpr float kBulletRadius = 0.07f;
constexpr float kEnemyRadius = 0.3f;
constexpr int kWarmUpFrames = 1200;

// Six rows of ten, across the upper half of the view.
Vec2 EnemyPlace(int index) {
    // The division is between integers, so it gives the row. Index 37 is column 7 of row 3, at
    // (1.35, 3.1); the last row lies at 4.5, still inside the view.
    return Vec2(index % 10 * 0.55f - 2.5f, index / 10 * 0.7f + 1);
}

Vec2 PlaceInView(RandomSource& random) {
    return Vec2(random.Float(-1, 1), random.Float(-1, 1)) * kHalfView;
}

// Half of the bullets are the player's and half the enemies'. Each that is spent is fired again.
class Battle {
public:
    explicit Battle(int bullets) : bulletsPerSide(bullets / 2) {
        Instantiate(Resources::Require("Battle/Camera"));
        // Doubled braces come out as single ones, and the lone pair takes the radius.
        Resources::Define(
            "Shot",
            fmt::format(R"({{"Bullet": {{}}, "MoveForward": {{}}, "CircleCollider": {{"radius": {}}}}})",
                        kBulletRadius));
        // Both guns fire this one prefab, so its pool is sized for the two sides together.
        Resources::Require<Bullet>("Shot")->InitPool(bullets);

        playerGun = Arm(Unit(AirplaneType::Player, {0, -3}));
        // Each enemy gets a gun, but only the last is kept, and it fires for all sixty.
        for (int i = 0; i < kEnemies; ++i) enemyGun = Arm(Unit(AirplaneType::Enemy, EnemyPlace(i)));
    }
    // Members are destroyed in reverse order, the platform before the engine, so the engine is
    // shut down here while everything still stands.
    ~Battle() { engine.Shutdown(); }

    // Refilling comes first, so that each frame starts with both sides at full strength. Its cost
    // is part of the frame's.
    void RunFrame() {
        Refill(*playerGun, Constants::kTagPlayerBullet);
        Refill(*enemyGun, Constants::kTagEnemyBullet);
        engine.RunFrame();
    }

private:
    // Static, because it is called to make the first member, before the rest of the battle exists.
    static EngineOptions Options() {
        const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path();
        return {.contentDir = build / "content", .assetsDir = build / "assets"};
    }

    // It circles its place, and outlasts any number of hits.
    static Ref<Airplane> Unit(AirplaneType type, Vec2 place) {
        const std::string name = ToString(type);
        // The template is defined once for each type, and the sixty enemies share theirs.
        if (!Resources::Exists(name)) {
            Resources::Define(name, fmt::format(R"({{"tag": "{0}", "layer": {1}, "position": [0.2, 0],
                "Airplane": {{"airplaneType": "{0}", "maxHealthPoint": {2}}}, "MoveCircle": {{"speed": 180}},
                "CircleCollider": {{"radius": {3}}}}})",
                                                name,
                                                type == AirplaneType::Player ? Constants::kLayerPlayer
                                                                             : Constants::kLayerEnemy,
                                                kIntMax, kEnemyRadius));
        }
        // The template sets its own position, 0.2 to the side, so the place goes to a parent node
        // and the unit keeps that offset from it.
        const Ref<Node> pivot = Node::Create("Pivot");
        pivot->SetPosition(place);
        return Instantiate(Resources::Require<Airplane>(name), pivot);
    }

    // The gun sits on a node of its own rather than under the unit, so Refill can move it about
    // without moving the plane.
    static Ref<BulletSpawner> Arm(Ref<Airplane> unit) {
        const Ref<BulletSpawner> gun = Node::Create("Gun")->Add<BulletSpawner>();
        gun->airplane = unit;
        gun->bulletPrefab = Resources::Require<Bullet>("Shot");
        gun->bulletSpeed = kBulletSpeed;
        gun->bulletDamage = 1;
        gun->forceDirection = true;
        return gun;
    }

    void Refill(BulletSpawner& gun, std::string_view tag) {
        // The living are counted once, and each shot is taken to add one. With 250 a side and 238
        // alive, it fires 12 times; at full strength, not at all.
        for (int live = Count(Scenes::WithTag(tag)); live < bulletsPerSide; ++live) {
            gun.node->SetPosition(PlaceInView(random));
            gun.BulletAtIndex(0, 0, false);
        }
    }

    Engine engine{Options()};
    Platform platform{PlatformOptions()};
    // A fixed seed repeats the same sequence of places in every run.
    RandomSource random{1};
    int bulletsPerSide;
    Ref<BulletSpawner> playerGun;
    Ref<BulletSpawner> enemyGun;
};

void BattleFrame(benchmark::State& state) {
    Battle battle(state.range(0));
    // Untimed, so that the pools and containers have grown and the spread of bullets has settled
    // before anything is counted.
    for (int i = 0; i < kWarmUpFrames; ++i) battle.RunFrame();

    size_t allocated = 0;
    for (auto _ : state) {
        // Read inside the loop, so that what the benchmark library allocates between frames stays
        // out of the sum.
        const size_t before = AllAllocations();
        battle.RunFrame();
        allocated += AllAllocations() - before;
    }
    // This is the total over all timed frames, not an average: one allocation a frame over 1,000
    // frames shows as 1,000.
    state.counters["allocations"] = allocated;
    if (Errors::Count() > 0) state.SkipWithError("the engine caught errors");
}

// Box2D copies the shape and the definitions, so these locals may go when it returns. Bodies are
// dynamic because two that are not never make a contact, and a pair is tested only if each one's
// mask holds the other's category.
b2Body* AddSensor(b2World& world, Vec2 place, float radius, uint16 category, uint16 touches) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = {place.x, place.y};
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.isSensor = true;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = touches;

    b2Body* sensor = world.CreateBody(&body);
    sensor->CreateFixture(&fixture);
    return sensor;
}

void BareWorld(benchmark::State& state) {
    // One bit each, as Box2D matches them by masking.
    enum : uint16 { kPlayer = 1, kEnemy = 2, kPlayerBullet = 4, kEnemyBullet = 8 };
    b2World world({0, 0});
    RandomSource random(1);
    AddSensor(world, {0, -3}, kEnemyRadius, kPlayer, kEnemyBullet);
    for (int i = 0; i < kEnemies; ++i) AddSensor(world, EnemyPlace(i), kEnemyRadius, kEnemy, kPlayerBullet);

    std::vector<b2Body*> bullets;
    for (int i = 0; i < state.range(0); ++i) {
        // Even bullets are the player's and rise, odd ones are the enemies' and fall, which splits
        // them in half as in the battle.
        const bool rising = i % 2 == 0;
        bullets.push_back(AddSensor(world, PlaceInView(random), kBulletRadius,
                                    rising ? kPlayerBullet : kEnemyBullet, rising ? kEnemy : kPlayer));
        bullets.back()->SetLinearVelocity({0, rising ? kBulletSpeed : -kBulletSpeed});
    }

    for (auto _ : state) {
        // One iteration of each solver is enough, since sensors are never pushed apart.
        world.Step(Time::kFixedStep, 1, 1);
        for (b2Body* bullet : bullets) {
            const b2Vec2 at = bullet->GetPosition();
            // A bullet that leaves comes in again at the opposite edge with its velocity kept, so
            // the number stays constant: from 5.03 it goes to -5. Exactly 5 is not beyond the
            // edge, so it is not sent straight back.
            if (std::abs(at.y) > kHalfView.y)
                bullet->SetTransform({at.x, -std::copysign(kHalfView.y, at.y)}, 0);
        }
    }
}

// Both benchmarks take the same sizes, so their rows can be set side by side.
BENCHMARK(BattleFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareWorld)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
