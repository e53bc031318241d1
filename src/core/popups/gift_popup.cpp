/*
 * Turns rewards into opened ones, then grants them, shows them, or does both. GiftPopup keeps the
 * opened list in `shown`, so the devices drawn in the cells are the same objects that are applied
 * now or by the caller later. Rewards are granted while the popup is being filled, before its
 * panel starts to show.
 */
#include "core/popups/gift_popup.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/info_popup.h"
#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace qm {

Gifts OpenBoxes(const Gifts& gifts) {
    Gifts opened;
    for (const Ref<Giftable> gift : gifts) {
        const Ref<BoxGift> boxes = gift.As<BoxGift>();
        if (!boxes || boxes->isOpened) opened.push_back(gift);
        // An unopened gift of 3 boxes adds three entries, each with its own generated device, and
        // the original entry is left out. An amount of 0 adds nothing.
        for (int i = 0; boxes && !boxes->isOpened && i < boxes->reward.amount; ++i) {
            const Ref<BoxGift> box = BoxGift::Make(boxes->reward.type);
            box->reward.GenerateGiftDevice();
            box->isOpened = true;
            opened.push_back(box);
        }
    }
    return opened;
}

// Opening is repeatable: gifts taken from a popup's `shown` are marked as opened, so they pass
// through and keep their devices.
void GrantGifts(const Gifts& gifts) {
    for (const Ref<Giftable> gift : OpenBoxes(gifts)) gift->Apply();
}

QM_REGISTER(GiftPopup);

Ref<GiftPopup> GiftPopup::Open(const Gifts& gifts, GiftMessage message) {
    const Ref<GiftPopup> popup = Instantiate(DataManager::Instance().giftPopupPrefab.ref())->Get<GiftPopup>();
    popup->Show(gifts, std::move(message));
    return popup;
}

void GiftPopup::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("giftContainer", giftContainer);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("titleText", titleText);
    fields.Require("descriptionText", descriptionText);
    fields.Add("textButton", textButton);
}

void GiftPopup::Show(const Gifts& gifts, GiftMessage message) {
    if (textButton) textButton->SetText(ToUpper(Localize(message.applyReward ? "claim" : "ok")));
    ShowLine(titleText, message.title.value_or(Localize("congrat")));
    ShowLine(descriptionText, message.description.value_or(Localize("got_gift")));

    // A box that is only looked at opens too; `shown` keeps its device for whoever grants it later.
    shown = OpenBoxes(gifts);
    for (const Ref<Giftable> gift : shown) {
        // Maximum energy gets no cell, but it is still applied below.
        if (!gift.As<MaxEnergyGift>())
            Instantiate(itemPrefab, giftContainer)->UpdateView(gift, /*openBox=*/true);
        if (message.applyReward) gift->Apply();
    }

    // The action is copied into the handler because `message` is gone by the time the panel hides.
    // It runs before OnNewPopupHide is posted, the reverse of InfoPopup's order.
    panel->onHide.Connect(this, [this, onHideAction = message.onHideAction] {
        Destroy(node);
        onHideAction();
        PostEvent(EventID::OnNewPopupHide, panel->node);
    });
    panel->Show();
    PostEvent(EventID::OnNewPopupShow, panel->node);
}

}  // namespace qm
