#pragma once

#include "core/singleton.h"

namespace qm {

// Lets code that is no component wait. Its routines outlive scenes; an action is skipped if its owner has
// not.
class CoroutineHelper : public Singleton<CoroutineHelper> {
public:
    void PlayCoroutine(Action action, float delayTime) { After(Seconds(delayTime), std::move(action)); }
    // Real time, so it also completes while the game is paused.
    void PlayCoroutineRT(Action action, float delayTime) { After(RealSeconds(delayTime), std::move(action)); }
    void PlayCoroutineWaitUntil(Action action, std::function<bool()> condition);
    RoutineHandle StartCoroutineCustom(Routine coAction) { return Run(std::move(coAction)); }

    // Unlike other singletons, this one comes back when it is needed again.
    void OnDestroy() override {}
};

}  // namespace qm
