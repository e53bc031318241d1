#pragma once

#include <string>

#include "engine/prelude.h"

namespace qm {

class SpecialIAPPack;

// A timed offer as the scene describes it. The timing rules below do not read it.
class GameEvent : public Asset {
public:
    void Describe(Fields& fields) override;

    float duration = 0;
    std::string packId;
};

// Knows how long each timed offer has left, in seconds; NOT_AVAILABLE when an offer is not on. There is one
// for the run: the first made keeps living across scene loads, and a later one removes itself.
class GameEventManager : public Component {
public:
    static constexpr int NOT_AVAILABLE = -1;
    // Empty until the first scene that carries one.
    static inline Ref<GameEventManager> Instance;
    static inline bool oneRunToGame = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    // Never runs out until the pack is taken. Too large to be shown as a time.
    static double CheckStarterPack();
    // Holds at one second until the VIP pack is taken.
    static double CheckStarterPackDiscount();
    // The navy offer is never on.
    static double CheckNaviPack();

    // Seconds left of the first special pack whose rules hold and that is not yet bought, which becomes the
    // current one. A first pack whose time has run out hides those after it until its time is next checked.
    double CheckSpecialPack();
    // Seconds left of the special pack at that place in the list. A pack whose time has run out counts as
    // bought, and there is no current pack any longer.
    static double CheckSpecialPackTime(int value);

    Ref<SpecialIAPPack> GetCurrentSpecialPack() const { return currentSpecialPack; }
    int GetCurrentSpecialPackID() const { return currentSpecialPackID; }

    Ref<GameEvent> starterDiscount;
    Ref<GameEvent> navi;

private:
    Ref<SpecialIAPPack> currentSpecialPack;
    int currentSpecialPackID = NOT_AVAILABLE;
};

}  // namespace qm
