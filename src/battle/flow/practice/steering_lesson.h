#pragma once

#include "engine/scene/component.h"

namespace qm {

class Player;

// A new player's first moments: a welcome, a hint how to steer, and a wait for the first touch.
class SteeringLesson : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    // The plane is handed to the player controller once the hint has been read.
    void Begin(Ref<Player> plane, Action onFirstTouch);
    bool movePlaneBegin() const { return awaitsTouch; }

private:
    void BegeinMovePlayer();

    Ref<Node> welcomPopup;
    Ref<Node> movePlayerTutorial;

    Ref<Player> player;
    Action touched;
    bool awaitsTouch = false;
};

// Shows a hint and types in its node "Speech".
void ShowHint(Ref<Node> hint, float typingSeconds);

}  // namespace qm
