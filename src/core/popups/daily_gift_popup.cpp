/*
 * Fills the gift cell first, then wires the main button and the panel's end, and only then shows
 * the panel. Both forms of Show meet in Present, and the popup's node is destroyed once the panel
 * reports that it is hidden.
 */
#include "core/popups/daily_gift_popup.h"

#include "core/events/event_dispatcher.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"

namespace qm {

QM_REGISTER(DailyGiftPopup);

Ref<DailyGiftPopup> DailyGiftPopup::Create() {
    return Instantiate(DataManager::Instance().dailyGiftPopupPrefab)->Get<DailyGiftPopup>();
}

void DailyGiftPopup::Describe(Fields& fields) {
    InfoPopup::Describe(fields);
    fields.Require("giftItem", giftItem);
}

void DailyGiftPopup::Show(Ref<Giftable> currentGift) {
    giftItem->UpdateView(currentGift, true);
    Present(nullptr);
}

void DailyGiftPopup::Show(int giftItemIndex, Ref<Giftable> currentGift, Action customAction) {
    giftItem->UpdateView(giftItemIndex, currentGift, true);
    Present(std::move(customAction));
}

void DailyGiftPopup::Present(Action customAction) {
    giftItem->buttonComponent->SetInteractable(false);
    // Connected before the hiding handler, so the caller's action comes first. The plain Show
    // passes null here, which leaves the button only to close.
    customButton->onClick.Connect(std::move(customAction));
    customButton->onClick.Connect(this, [this] { panel->Hide(); });
    panel->onHide.Connect(this, [this] {
        Destroy(node);
        PostEvent(EventID::OnNewPopupHide, panel->node);
    });
    panel->Show();
    PostEvent(EventID::OnNewPopupShow, panel->node);
}

}  // namespace qm
