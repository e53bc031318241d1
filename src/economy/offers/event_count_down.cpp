/*
 * Keeps a timed offer's label up to date and hides the offer when its time source says it is off.
 * CountDown asks the virtual RemainTime once a second; the derived classes answer from
 * GameEventManager. Enabling the component starts the loop, which ends itself after HideHost.
 */
#include "economy/offers/event_count_down.h"

#include "core/popups/ui_controller.h"
#include "core/util/display_format.h"
#include "economy/offers/game_event_manager.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(EventCountDown);
QM_REGISTER(StarterDiscountCountDown);
QM_REGISTER(NaviCountDown);

void EventCountDown::Describe(Fields& fields) {
    fields.Require("host", host);
}

void EventCountDown::OnCreate() {
    text = Get<Text>();
}

double EventCountDown::RemainTime() {
    // The plain class reports its offer as off, so its host is hidden a second after it is
    // enabled.
    return GameEventManager::NOT_AVAILABLE;
}

// The last time read stays up for the second in which the offer turns out to be gone.
Routine EventCountDown::CountDown() {
    for (;;) {
        const double left = RemainTime();
        if (left >= 0) text->SetText(ToFullTimeString(left));
        co_await Seconds(1);
        if (left == GameEventManager::NOT_AVAILABLE) {
            HideHost();
            co_return;
        }
    }
}

void EventCountDown::HideHost() {
    // A popup is closed through its own Hide; a host without one, such as a button, is just
    // switched off.
    if (const Ref<UIController> panel = host->GetInChildren<UIController>()) return panel->Hide();
    host->SetActive(false);
}

double StarterDiscountCountDown::RemainTime() {
    return GameEventManager::CheckStarterPackDiscount();
}

double NaviCountDown::RemainTime() {
    return GameEventManager::CheckNaviPack();
}

}  // namespace qm
