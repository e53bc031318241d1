#pragma once

#include "core/popups/info_popup.h"
#include "core/widgets/daily_gift_item.h"

namespace qm {

// Presents one reward, and opens it if it is a box. It grants nothing: that is up to the caller.
class DailyGiftPopup : public InfoPopup {
public:
    // A new popup, ready for one of the two Shows.
    static Ref<DailyGiftPopup> Create();

    void Describe(Fields& fields) override;

    void Show(Ref<Giftable> currentGift);
    // For a day of the login calendar. The main button runs `customAction` before it closes the popup.
    void Show(int giftItemIndex, Ref<Giftable> currentGift, Action customAction);

private:
    void Present(Action customAction);

    Ref<DailyGiftItem> giftItem;
};

}  // namespace qm
