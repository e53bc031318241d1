/*
 * Shows a star box's gifts and hands them over on a claim. Show unpacks the boxes into `gifts` and
 * sets the buttons; OnClickClaimButton then logs and applies that same list, so Show has to come
 * first. After a claim the saved progress moves on, onClaimed fires and the panel closes.
 */
#include "hangar/profile/star_box_popup.h"

#include "core/popups/gift_popup.h"
#include "core/widgets/daily_gift_item.h"
#include "data/player_prefs_manager.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

// The time from the claim until the panel hides, during which the effect can be seen.
constexpr float kOpeningSeconds = 1;

}  // namespace

QM_REGISTER(StarBoxPopup);

void StarBoxPopup::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("giftContainer", giftContainer);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("starText", starText);
    fields.Require("claimButton", claimButton);
    fields.Require("closeButton", closeButton);
    fields.Require("textWarningCollectStar", textWarningCollectStar);
    fields.Require("claimStarBoxFX", claimStarBoxFX);
    fields.Require("chest", chest);
    fields.Add("onClaimed", onClaimed);
    fields.Operation("OnClickClaimButton", &StarBoxPopup::OnClickClaimButton);
}

void StarBoxPopup::Show(const Gifts& boxGifts, std::string_view stars, bool canClaim) {
    gifts = OpenBoxes(boxGifts);
    giftContainer->DestroyChildren();
    // Removes the effect that an earlier claim left on the chest.
    chest->DestroyChildren();
    for (const Ref<Giftable> gift : gifts) Instantiate(itemPrefab, giftContainer)->UpdateView(gift);
    starText->SetText(stars);
    claimButton->SetInteractable(canClaim);
    // A claim turns the close button off, so each showing has to turn it on again.
    closeButton->SetInteractable(true);
    textWarningCollectStar->SetActive(!canClaim);
    panel->Show();
}

void StarBoxPopup::OnClickClaimButton() {
    Instantiate(claimStarBoxFX, chest);
    // Both buttons go dead until the panel hides. A second tap in that second would apply the
    // gifts and advance the progress again.
    claimButton->SetInteractable(false);
    closeButton->SetInteractable(false);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::campaign, "star_box", 0, gifts);
    for (const Ref<Giftable> gift : gifts) gift->Apply();
    PlayerPrefsManager::starBoxProgress.Add(1);
    // Comes after the progress is saved, so a listener that reads it finds the next box.
    onClaimed.Emit();
    After(Seconds(kOpeningSeconds), [this] { panel->Hide(); });
}

}  // namespace qm
