/*
 * Counts real time in steps of 0.1 seconds until it passes minTime, and draws the bar from the
 * slower of that clock and the load.
 */
#include "core/scenes/loading_popup.h"

#include "engine/ui/slider.h"

namespace qm {

QM_REGISTER(LoadingPopup);

void LoadingPopup::Describe(Fields& fields) {
    fields.Require("loadingSlider", loadingSlider);
    fields.Add("minTime", minTime);
}

void LoadingPopup::OnUpdate() {
    // With countTime 0.3, minTime 0.5 and a load at 0.4, the bar stands at 0.4, not 0.6.
    loadingSlider->SetValue(std::min(Ratio(countTime, minTime), loadProgress));
}

Routine LoadingPopup::CountTime() {
    constexpr float kTick = 0.1f;
    for (countTime = 0; !loadingDone(); countTime += kTick) co_await RealSeconds(kTick);
}

}  // namespace qm
