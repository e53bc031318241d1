// Everything that a stage can name, put through a battle.

#include "../battlefield_test.h"
#include "data/data_manager.h"
#include "data/stage/stage_path.h"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

// The reuse test walks ids 0 to 95, and enemyNames needs an entry for each of them because at()
// throws on a missing one.
constexpr int kFirstBossId = 96;

class RosterTest : public BattlefieldTest {
protected:
    RosterTest() { Time::SetScale(3); }

    // The wait has two stages, each with its own limit of 30. A wave that never closes fails the
    // first and skips the second. The sky is looked at only on frames divisible by 30, so a short
    // gap between two shots rarely passes for an empty one.
    bool AllClear() {
        return RunUntil([this] { return openWaves == 0; }, 30) &&
               RunUntil([] { return Time::Frame() % 30 == 0 && Foes().empty() && Bullets().empty(); }, 30);
    }

    Ref<Airplane> player = Dummy(AirplaneType::Player, {2, -4});
};

TEST_F(RosterTest, EveryEnemyIsKilledThenReusedAndLeavesByItself) {
    for (int id = 0; id < kFirstBossId; ++id) {
        SCOPED_TRACE(DataManager::Instance().enemyNames.at(id));
        const std::string wave = fmt::format(R"("enemy": {}, "path": "StopHigh", "speed": 4)", id);
        Send(wave);
        const Ref<Airplane> enemy = Foes().at(0);
        RunFor(0.4);
        enemy->Hit(kIntMax);
        EXPECT_TRUE(enemy->IsInPool());
        EXPECT_EQ(openWaves, 0);

        // The reference still points at the plane that was just pooled, so these checks hold only
        // if the pool hands out that same object again, live and with full health.
        Send(wave);
        EXPECT_TRUE(enemy->IsLive());
        EXPECT_EQ(enemy->healthPoint(), enemy->maxHealthPoint);
        ASSERT_TRUE(AllClear());
    }
}

TEST_F(RosterTest, EveryPathCrossesTheScreenAndLeadsOffIt) {
    player->node->SetActive(false);
    for (const Ref<StagePath> path : Resources::LoadAll<StagePath>("Paths")) {
        SCOPED_TRACE(path->node->name);
        Send(fmt::format(R"("enemy": "RaiderRed", "gun": "off", "path": "{}")", path->node->name));
        const Ref<Airplane> enemy = Foes().at(0);
        const bool staysOutside = path->node->name == "Anchored";  // There is no ground here to carry it.
        // Pooled by hand, because it would otherwise stay among the foes and AllClear would run
        // out of time.
        if (staysOutside) enemy->ReturnToPool();
        ASSERT_TRUE(AllClear());
        EXPECT_TRUE(enemy->isActiveAirplane || staysOutside);
        // Being outside on one axis is enough: a plane last seen at (4, 0) has left the screen,
        // one at (3, 5) has not.
        EXPECT_FALSE(enemy->node->Position().y < 5.5f && enemy->node->Position().y > -5.5f &&
                     std::abs(enemy->node->Position().x) < 3.5f);
    }
}

TEST_F(RosterTest, EveryGunPresetFiresAndItsBulletsGo) {
    for (const auto& [name, gun] : Resources::Document("LevelData/Presets").json().at("guns").items()) {
        SCOPED_TRACE(name);
        Send(fmt::format(R"("enemy": "BlimpRed", "path": "StopHigh", "speed": 9, "gun": ["off", "{}"])",
                         name));
        // One comparison covers both cases: "off" must stay silent for the whole wait, and every
        // other preset must fire within it.
        EXPECT_EQ(RunUntil([] { return !Bullets().empty(); }, 1), name != "off");
        RunFor(1.2);
        Foes().at(0)->Hit(kIntMax);
        ASSERT_TRUE(AllClear());
    }
}

}  // namespace
}  // namespace qm
