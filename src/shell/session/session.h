#pragma once

#include <optional>
#include <vector>

#include "shell/session/lasting.h"

namespace qm {

// What the menu may offer once the game has started.
QM_ENUM(FirstPresent, DailyGift, RefundPopup, StarterPack, NaviPack);

// Keeps the queue of start-up popups, so that each is offered once in a run, and saves the cloud copy when
// the player leaves the game.
class Session : public Lasting<Session> {
public:
    // Nothing once the queue is used up.
    static std::optional<FirstPresent> TakeNextPopup();

    void Describe(Fields& fields) override;
    void OnAppPause(bool paused) override;

private:
    std::vector<FirstPresent> popups;
    int currentPopupIndex = 0;
};

// A host for routines that must outlive the scene that began them.
class PlayerPrefsSingleton : public Lasting<PlayerPrefsSingleton> {};

}  // namespace qm
