#pragma once

#include "battle/flow/game_controller.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "support/game_test.h"

namespace qm {

// A shipped play scene, entered without the menus.
class PlaySceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerPrefsManager::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
        PlayerPrefsManager::viewedPlane.Set(0);
    }

    // Runs until the plane has flown in.
    void Enter(std::string_view scene) {
        Scenes::LoadNow(scene);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(plane()); }, 3));
    }

    static Ref<GameController> battle() { return GameController::Instance; }
    static Ref<Player> plane() { return battle()->playerController->player; }
};

}  // namespace qm
