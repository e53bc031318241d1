#pragma once

#include "battle/enemies/waves/enemy_spawner.h"
#include "battle/player/guns/bullet.h"
#include "battle/player/units/airplane.h"
#include "support/platform_test.h"

namespace qm {

// A bare battle: the camera, and whatever units and waves a test puts in front of it.
class BattlefieldTest : public PlatformTest {
public:
    // A difficulty from the text of a stage script.
    static StageDiff Script(std::string_view difficulty) {
        const std::string path = fmt::format("Stage{}", std::hash<std::string_view>()(difficulty));
        if (!Resources::Exists(path)) {
            Resources::Define(
                path, fmt::format(R"({{"asset": "StageData", "diffs": {{"Easy": {}}}}})", difficulty));
        }
        return Resources::Require<StageData>(path)->diffs.at(0);
    }

    static std::vector<Ref<Airplane>> Foes() {
        std::vector<Ref<Airplane>> foes = Scenes::FindAll<Airplane>();
        std::erase_if(foes, [](Ref<Airplane> unit) { return unit->isPlayerSide(); });
        return foes;
    }

protected:
    static constexpr int kSturdy = 1'000'000;

    BattlefieldTest() { Instantiate(Resources::Require("Battle/Camera")); }

    // A unit with a collider and no guns, which can already be hit if it is on screen.
    Ref<Airplane> Dummy(AirplaneType type, Vec2 position, int health = kSturdy) {
        const bool isPlayer = type == AirplaneType::Player;
        const Ref<Airplane> unit = Spawn<Airplane>(fmt::format(
            R"({{"tag": "{}", "layer": {}, "position": [{}, {}], "CircleCollider": {{"radius": 0.2}},
                 "Airplane": {{"airplaneType": "{}", "maxHealthPoint": {}}}}})",
            isPlayer ? "Player" : "Enemy", isPlayer ? 9 : 8, position.x, position.y, ToString(type), health));
        RunFrames(2);
        return unit;
    }

    void Release(const StageDiff& diff, int wave = 0, std::string_view kind = "Battle/EnemySpawner") {
        const auto spawner = Resources::Require<EnemySpawner>(kind)->GetPooledInstance<EnemySpawner>();
        ++openWaves;
        spawner->onStop.Clear();
        spawner->onStop.Connect(spawner, [this] { --openWaves; });
        spawner->onEnemyKilled.Clear();
        spawner->onEnemyKilled.Connect(spawner, [this] { ++kills; });
        spawner->Spawn(diff, wave);
    }
    // Releases a wave given by its fields, and runs until its first planes are out.
    void Send(std::string_view wave, std::string_view kind = "Battle/EnemySpawner") {
        Release(Script(fmt::format(R"({{"waves": [{{"time": 0, {}}}]}})", wave)), 0, kind);
        RunFrames(1);
    }

    static std::vector<Ref<Bullet>> Bullets() { return Scenes::FindAll<Bullet>(); }

    int openWaves = 0;
    int kills = 0;
};

}  // namespace qm
