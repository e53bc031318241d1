/*
 * Fills one reward cell, which has two icon images: one goes with an amount, the other stands
 * alone for boxes and for rewards already taken. Plane cards go through UpdateCardPlane instead,
 * which uses a picture and count of their own.
 */
#include "shell/level/item_first_win.h"

#include "core/util/display_format.h"
#include "data/rewards/gifts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(ItemFirstWin);

void ItemFirstWin::Describe(Fields& fields) {
    fields.Require("itemThump", itemThump);
    fields.Require("itemValue", itemValue);
    fields.Require("itemThumpRewarded", itemThumpRewarded);
    fields.Add("rewardedObj", rewardedObj);
    fields.Add("planeSprite", planeSprite);
    fields.Add("cardNumber", cardNumber);
    fields.Add("hightlightFx", hightlightFx);
    fields.Add("boxTransform", boxTransform);
}

void ItemFirstWin::setData(Picture icon, int amount, bool boxGift) {
    itemThump->SetPicture(icon);
    itemValue->SetText(ToFullNumberString(amount));
    itemValue->node->SetActive(!boxGift);
}

void ItemFirstWin::setData(Picture icon, int amount, bool reward, bool boxGift) {
    // An open reward of 500 coins gives false, so the icon with the amount shows; a box, or a
    // taken reward, gives true and swaps the images.
    const bool iconOnly = boxGift || !reward;
    setData(icon, amount, iconOnly);
    itemThump->node->SetActive(!iconOnly);
    itemThumpRewarded->SetPicture(icon);
    itemThumpRewarded->node->SetActive(iconOnly);
    if (rewardedObj) rewardedObj->SetActive(!reward);
}

void ItemFirstWin::UpdateCardPlane(Ref<PlaneCardGift> gift, bool reward) {
    if (rewardedObj) rewardedObj->SetActive(!reward);
    if (!planeSprite) return;
    planeSprite->SetPicture(gift->Thumbnail());
    planeSprite->node->Parent()->SetActive(true);
    // A taken card keeps its picture but loses its count.
    cardNumber->SetText(reward ? fmt::format("x{}", gift->value) : "");
}

}  // namespace qm
