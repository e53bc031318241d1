/*
 * Drives the PvP menu by scripted presses and checks which plane ends up selected and how the menu
 * closes without a network.
 */
#include "core/popups/ui_controller.h"
#include "data/player_prefs_manager.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using PvpTest = GameTest;

TEST_F(PvpTest, SelectsOnlyOwnedPlanesEvenFromOneBeyondItsList) {
    // Planes 0 and 5 are the ones made available. The selection starts at 5, where the first press
    // must leave it, and the second moves it to 0.
    for (const int plane : {0, 5}) Saved::UpdatePlayerPlane(plane, 0, PlayerPlaneState::Available, false);
    Saved::selectedAirplane.Set(5);
    Spawn<UIController>(R"({"base": "live/PvpMenu"})")->Show();
    Play("press PvpPlane#2\nuntil text HALCYON 1\nexpect selected_airplane 5");
    Play("press PvpPlane\nuntil text KESTREL 1\nexpect selected_airplane 0\nlegible");
}

TEST_F(PvpTest, ClosesWithItsMessageWhenOffline) {
    Device::OverrideReachability(false);
    Spawn<UIController>(R"({"base": "live/PvpMenu"})")->Show();
    Play("press InfoPopup/CloseButton\nuntil no node Planes 2");
}

}  // namespace
}  // namespace qm
