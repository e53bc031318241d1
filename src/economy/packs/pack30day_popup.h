#pragma once

#include "data/enums.h"
#include "engine/prelude.h"

namespace qm {

class Text;

// The card of a pack that pays daily: its grant button until it is taken, then the time left of its 30 days.
// A finished pack's card goes for good. The airman pack has only the first part.
class Pack30dayPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Refresh(); }

    // What the card does each time it is shown; the shop runs it again after a grant.
    void Refresh();
    void UpdateView();

private:
    Routine CountDown();

    IAPPackName iapPackName = IAPPackName::AirBornePack;
    Ref<Text> timeEndPack;
    Ref<Node> buttonIap;
    RoutineHandle countDown;
};

}  // namespace qm
