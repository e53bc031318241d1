#pragma once

#include "engine/scene/component.h"

namespace qm {

// Runs queued actions in its next frame hook, where outside services' callbacks may safely touch the game.
// The first one created stays for the run; actions queued before that wait for it.
class MainThreadDispatcher : public Component {
public:
    // Safe from any thread.
    static void ExecuteInUpdate(Action action);
    // Runs the queue now, for when no further frame may come.
    static void Drain();

    static bool Exists();
    // Raises when there is none.
    static MainThreadDispatcher& Instance();

    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace qm
