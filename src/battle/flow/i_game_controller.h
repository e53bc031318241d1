#pragma once

#include <vector>

#include "engine/base/object.h"

namespace qm {

class Node;
class Player;

// A game mode, as the battle controller and the player's side see it.
class IGameController {
public:
    // The plane has flown in, and the battle may start.
    virtual void StartGame() = 0;
    // Once for each end of the battle. `canRevive` is true when the player died, false when the waves ran
    // out.
    virtual void FinishGame(bool canRevive) = 0;
    virtual void PauseGame() = 0;
    virtual void UpdateCombo() = 0;
    virtual void OnAIDied() {}
    virtual void OnOnlinePlayerDied() {}

    // Asked at the end of the fly-in. A mode that teaches steering answers true and takes the plane: it then
    // hands it to the player controller itself, and StartGame is not called.
    virtual bool BeginMovePlayerTutorial(Ref<Player> /*plane*/) { return false; }
    // A skill button has finished cooling down.
    virtual void BeginUseSkill() {}
    // Whether the stage's scripted drops stand in for the enemies' own power-ups.
    virtual bool UsesDropRules() const { return false; }
    // The pieces of the scene that the battle brings out by itself later on, such as its banners, whose
    // pictures are made ready as it starts.
    virtual std::vector<Ref<Node>> LaterSights() const { return {}; }
    // Its results, whose pictures are made ready once the battle is decided, a second or more before they
    // show: held through the whole fight, they would only add to its memory.
    virtual std::vector<Ref<Node>> EndSights() const { return {}; }

protected:
    ~IGameController() = default;
};

}  // namespace qm
